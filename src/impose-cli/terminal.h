// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The person at the other end: what the program writes for them, which may go into a
// closed pipe or a full disk, and the questions it asks at the terminal.

#include "textsink.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace terminal {

// Descriptors 0 to 2 that the caller left closed are taken by /dev/null the wrong way
// round, before anything else is opened: no file of the program's lands on them, and a
// summary written there fails instead of going into that file.
void reserveStandardDescriptors();

// While one lives, Qt's notice that it switched a locale that is not UTF-8 (LC_ALL=C) to
// one that is goes unsaid: the switch is what the program needs, and its standard error
// carries its own lines alone. Anything else Qt says meanwhile still goes there.
class QuietLocaleSwitch
{
public:
    QuietLocaleSwitch();
    ~QuietLocaleSwitch();
    Q_DISABLE_COPY_MOVE(QuietLocaleSwitch)
};

// A line; file names in it come out as the bytes they were given as.
void say(FILE *stream, const QString &line);
// Raw bytes, such as the help.
void put(FILE *stream, const QByteArray &bytes);
// "lagomat-impose: " and the line, on standard error.
void complain(const QString &line);
// Whether everything written to `stream` reached it; else lostWrite() says why.
bool delivered(FILE *stream);
int lostWrite();

// The report, written to standard output as it comes.
class StandardOutput : public plan::TextSink
{
public:
    StandardOutput() = default;
    void write(const QString &piece) override;
};

// Whether questions can be asked: standard input is a terminal.
bool canAsk();

// While one lives, Ctrl+C says `said` and ends the program as an interrupted one
// (status 130): nothing more is done. Asking is only safe to stop there.
class StopOnInterrupt
{
public:
    explicit StopOnInterrupt(const QString &said);
    ~StopOnInterrupt();
    Q_DISABLE_COPY_MOVE(StopOnInterrupt)

private:
    void (*m_before)(int) = nullptr; // the handler before, back afterwards
};

// Asks on standard error and waits for Enter; false where input ends instead.
bool ask(const QString &question);

} // namespace terminal

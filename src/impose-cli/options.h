// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "imposer.h"

#include <QString>
#include <QStringList>

// The command line of lagomat-impose.
struct Options
{
    enum class Action { Impose, Report, ListPrinters, TestSheet, Help, Version };
    Action action = Action::Impose;
    impose::Settings settings;
    QString input; // "-" is standard input
    QString output; // "-" is standard output
    QString passwordFile; // the password is read later, from this file
    bool quiet = false;
    bool verbose = false; // every message of the PDF library, each once
    bool print = false; // send the sheets to a printer
    bool writeFile = true; // printing, only with -o
    QString printer; // empty: the default destination
    int copies = 1;
};

struct ParsedArguments
{
    Options options;
    QString error; // a usage error, one line; empty when the line is good
    // The line itself could not be read (an unknown option, no input, two inputs): the
    // usage follows the error. A refused value or pairing says what to do on its own.
    bool unreadable = false;
    QString help;
};

ParsedArguments parseArguments(const QStringList &arguments);

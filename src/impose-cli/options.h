// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "imposer.h"

#include <QString>
#include <QStringList>

// The command line of lagomat-impose.
struct Options
{
    enum class Action { Impose, Report, Help, Version };
    Action action = Action::Impose;
    impose::Request request; // the password is read later, from passwordFile
    QString passwordFile;
    bool quiet = false;
};

struct ParsedArguments
{
    Options options;
    QString error; // a usage error, one line; empty when the line is good
    QString help;
};

ParsedArguments parseArguments(const QStringList &arguments);

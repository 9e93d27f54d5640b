// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "failure.h"
#include "printing.h"

#include <QString>

// A failure as the command line says it: what, which file, what to do, in one line.
QString describe(const impose::Failure &failure);

// A print fault as the command line says it.
QString describe(const print::PrintFailure &failure);

// A name as the command line shows it; "-" is standard input or output.
QString shownName(const QString &path, bool output = false);

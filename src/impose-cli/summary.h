// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "imposer.h"
#include "options.h"
#include "printing.h"

#include <QStringList>

// What the command line says after imposing: the document's blocks, the files written,
// and how to print them, line by line.
QStringList summary(const Options &options, const impose::Result &result);

// What the command line says after sending the sheets to a printer as job `id`.
QStringList printedSummary(const Options &options, const impose::Result &result,
                           const print::Job &job, int id);

// What the command line says after a hand-fed run sent as jobs `first` to `last`.
QStringList handFedSummary(const Options &options, const impose::Result &result,
                           const print::Job &job, int first, int last);

// `text` as one word for a POSIX shell, quoted only where it must be.
QString shellWord(const QString &text);

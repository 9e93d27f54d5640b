// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every sentence lagomat-impose says beside its summary: failures, warnings, the questions
// of a hand-fed run and the test sheet's words.

#include "covering.h"
#include "failure.h"
#include "imposer.h"
#include "printing.h"
#include "runs.h"
#include "source.h"
#include "testsheet.h"

#include <QString>
#include <QStringList>

// A failure as the command line says it: what, which file, what to do, in one line.
QString describe(const impose::Failure &failure);

// A print fault as the command line says it.
QString describe(const print::PrintFailure &failure);

// A name as the command line shows it; "-" is standard input or output.
QString shownName(const QString &path, bool output = false);

// "A4, 297 x 210 mm", "296 x 210 mm, about A4", or only the size where it has no name.
QString paperText(double width, double height);

// The system's words for an errno.
QString systemText(int error);

// The two lines after a usage error.
QStringList usageLines();

// What the PDF library found that can change the print, a line each; with `verbose`,
// every message it gave first.
QStringList findingsWarnings(const impose::Findings &findings, const QString &input, bool verbose);

// What the sheets came to that a binder should know before printing them; `stray` are
// older files numbered like a split's.
QStringList resultWarnings(const impose::Result &result, const QStringList &stray);
// With --verbose: how many pages lacked the page box asked for, and what placed them.
QStringList pageBoxNote(impose::PageBox box, const impose::Result &result);
// With --verbose: whether the sheets were appended to the input's bytes, and if not, why.
QString writtenNote(const impose::WayWritten &way, const QString &input);

QString cannotReadPasswordFile(const QString &path, int error);
QString cannotWriteReport(int error);
QString cannotWriteOutput(int error);
QString cannotWriteSummary(bool toStandardOutput, int error);

// A hand-fed run at the terminal: the question once run `run` is sent as job `job`.
QString askAfter(const print::Run &run, int job);
// Said when Ctrl+C or the end of input stops a run at a question.
QString stoppedPrinting();
// A hand-fed run needs a terminal to ask at; `testSheet` for the test sheet's run.
QString noTerminalToAsk(bool testSheet);
// The part of a job's name that says which run it is, after the document's name.
QString runName(const print::Run &run);
// "the default printer", or the printer's name.
QString printerName(const QString &printer);

// The duplex test sheet's words, for a person at a terminal.
impose::TestSheetText testSheetText();
// The cover and the case sent: on which paper, as which jobs.
QString coverSent(const QString &paper, const QList<int> &jobs);
QString caseSent(const QString &paper, int job);
// The words on the case's cutting template.
impose::CaseWords caseWords();
QString testSheetWritten(const QString &output, const QString &paper);
QString testSheetToPrint();
QString testSheetSent(const QString &paper, const QString &printer, const QList<int> &jobs,
                      bool byHand);

// The printers, a line each, the default one marked; a line for none.
QStringList printerLines(const QList<print::Destination> &printers);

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

// The block's size where its thickness is known, and the cover and the case written.
QStringList coveringLines(const Options &options, const impose::Result &result);

// Its paragraphs, in the order it says them.
// "book.pdf: 30 pages, 2 blocks of 3 sheets and a last one of 2, 8 sheets in all"
QString blocksLine(const Options &options, const impose::Result &result);
// "wrote book-booklet.pdf: 16 sides on A4, 297 x 210 mm, landscape"
QString writtenLine(const impose::Result &result);
// Pages printed below their own size: "the pages print at 50% of their size, 74 x 105 mm".
QStringList scaledLines(const impose::Result &result);
// For automatic paper that a home printer does not take: which option to use instead.
QStringList printerPaperAdvice(const Options &options, const impose::Result &result);
// How to fold a block, and the grain that folds cleanly.
QStringList folding(plan::Binding binding, const impose::Result &result,
                    const impose::Finishing &finishing);
// How to print: both sides flipped on an edge, or by hand with the backs' order.
QStringList printingHow(const Options &options);
// By hand: an lp line for each block's fronts and one for its backs.
QStringList handFedLines(const Options &options, const impose::Result &result);

// By hand, before the first job: the plan and how much paper to load for `copies`.
QStringList handFedPlan(const Options &options, const impose::Result &result, int copies);
// What the command line says after sending the sheets to a printer as job `id`.
QStringList printedSummary(const Options &options, const impose::Result &result,
                           const print::Job &job, int id);

// What the command line says after a hand-fed run sent as jobs `first` to `last`.
QStringList handFedSummary(const Options &options, const impose::Result &result,
                           const print::Job &job, int first, int last);

// `text` as one word for a POSIX shell, quoted only where it must be.
QString shellWord(const QString &text);

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The user's PDF as print-ready sheets: the document's pages placed two to a side, in
// the plan's order, written as a new PDF.

#include "covering.h"
#include "documentplan.h"
#include "failure.h"
#include "output.h"
#include "paper.h"
#include "settings.h"
#include "source.h"
#include "update.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <utility>

namespace impose {

// Progress and cancelling, for work off a window's thread.
struct Control
{
    std::function<void(int percent)> progress; // called on the imposing thread
    const std::atomic_bool *cancelled = nullptr; // set from any thread: Failure Cancelled
    CaseWords caseWords; // the case template's words
    // The sheets as a whole new file, never as an update appended to the document's bytes.
    bool rewrite = false;
};

struct WrittenFile
{
    QString path; // empty in memory
    int firstBlock = 0; // index into the plan's blocks
    int blockCount = 0;
};

struct Result
{
    plan::DocumentPlan plan;
    double paperWidth = 0; // points
    double paperHeight = 0;
    Cutting cutting; // with several blocks a sheet, how each is cut into its parts
    QList<Side> sides; // in print order
    QList<WrittenFile> files;
    Findings findings; // what the PDF library found and worked around in the input
    bool shrunkForCreep = false; // some pages were made smaller to keep them off the fold
    // Mm of the trim allowance at the fore-edge that the creep took: the outermost sheet's
    // pages lie that much nearer the fore-edge, so that much less is cut off there.
    double creepFromAllowance = 0;
    double smallestScale = 1; // the smallest any page was printed at, of its own size
    double largestScale = 0; // the largest, 0 where no page was printed
    double smallestWidth = 0; // the page printed smallest, as printed, points
    double smallestHeight = 0;
    // The backs are written turned end for end, as the printer's flip turns them back.
    bool backsTurned = false;
    // With collation bars, the blocks after which their staircase starts again at the
    // head, as more would not fit down the spine; 0 where all fit.
    int collationRestartsEvery = 0;
    // Pages without the page box asked for, placed by the box it falls back to.
    int pagesWithoutBox = 0;
    double bleed = 0; // mm printed beyond the trim box where cut; 0 where no page has one
    // With a trim allowance, where each side's pages end once trimmed: the sides in print
    // order, in points on the sheet as printed, its origin at the bottom left.
    QList<QList<Box>> finishedEdges;
    // Where pages wider than tall print below 60% of their size on the paper named: the
    // spine that shrinks them least, and the smallest they print at bound there.
    std::optional<plan::Spine> betterSpine;
    double betterScale = 0;
    double pageWidth = 0; // the largest page as printed, points, as the reader sees it
    double pageHeight = 0;
    BlockSize block; // the text block as bound
    CoverPages coverPages; // with a cover
    std::optional<CoverSheet> cover;
    QString coverFile; // where the cover and the case went; empty in memory
    std::optional<CaseTemplate> caseTemplate;
    bool caseInInches = false; // on Letter, measured in inches as well
    QString caseFile;
    // Whether the sheets were appended to the document's bytes, and if not, why.
    WayWritten written;
};

// The documents a plan makes: one, or with split one a block, or a group of `up` blocks
// where they share their sheets.
QList<WrittenFile> partsOf(const plan::DocumentPlan &plan, bool split, int up = 1);

// The book's pages of the source, as these settings list them (empty: all, where no cover
// takes any), and the cover's pages taken out of them. Throws Failure BadValue where the
// list or the spine names a page the source does not have, BadSetting where the cover
// leaves no page for the blocks.
struct BookPages
{
    QList<int> pages;
    CoverPages cover;
};
BookPages bookPagesOf(const Source &source, const Settings &settings);

// The plan of the book these settings make of the source: its pages, or those they list,
// without the cover's. Throws as bookPagesOf.
plan::DocumentPlan planOf(const Source &source, const Settings &settings);

// A sheet as it is printed, in points, and how it is cut into parts once printed.
struct PrintedSheet
{
    double width = 0;
    double height = 0;
    Cutting cutting;
};

// Named paper as the sheets are printed on it, in points: landscape, upright in quarto,
// turned a quarter where the spine is at the head. With `up` blocks a sheet, the paper is
// cut into as many parts across its long side, which keeps each part nearest the paper's
// own shape, and each part is turned so.
PrintedSheet turnedPaper(const Paper &paper, plan::Binding binding, int up = 1);

// The sheet for these settings, in points, as it is printed: the paper, or for automatic
// paper the document's most common page size as many times as the fold puts on a side,
// across and down as the spine places them, each with `cutRoom` points at the edges that
// are cut; `up` of those side by side or one above the other, whichever comes nearer the
// shape of A-series paper. Throws Failure.
PrintedSheet sheetSize(const Source &source, const plan::DocumentPlan &plan, const Paper &paper,
                       double cutRoom = 0, int up = 1);

// Lays the source out and writes it to `output`; a file already there stays as it is
// until every part is complete. Every setting is checked against the document before the
// output is prepared. Throws Failure and nothing else: a fault of this program's own is
// Internal. The same source may be imposed again with other settings.
Result impose(Source &source, const Settings &settings, Output &output,
              const Control &control = {});

} // namespace impose

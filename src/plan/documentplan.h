// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "blockplan.h"
#include "pagelist.h"
#include "sheets.h"

#include <QList>

namespace plan {

// The block sizes asked for when nobody says otherwise, in sheets per block: for folio;
// sheets folded more often make thicker sections, see defaultLimits.
constexpr int defaultFewestSheets = 4;
constexpr int defaultMostSheets = 10;
// The block sizes that can be asked for at all.
constexpr int smallestBlockSize = 1;
constexpr int largestBlockSize = 64;

struct Limits
{
    int fewest = defaultFewestSheets;
    int most = defaultMostSheets;
    bool fixed = false; // asked for as one size, fewest and most alike
};

// What folds cleanly by hand: folio 4 to 10 sheets a block, quarto 1 to 2 folded together,
// octavo one sheet a block; single leaves and the Japanese fold as folio, the zine one
// sheet a block, each its own book.
Limits defaultLimits(Fold fold);
// The most sheets of a block that still fold cleanly by hand as one stack.
int mostFoldedTogether(Fold fold);

// A document's plan: its own pages with the flyleaves' blank pages before and after them,
// the block size chosen within the limits, and every block's sheets.
struct DocumentPlan
{
    Binding binding;
    int pages = 0; // the book's own: the document's, or those listed
    int flyleaves = 0; // blank leaves at each end, two pages each
    int plannedPages = 0;
    // The document's pages the book shows, in order, 0 for a blank; empty: all of them.
    QList<int> pageList;
    BlockPlan blockPlan;
    QList<Block> blocks;

    // The document's page that a planned page shows; 0 for a flyleaf or a blank.
    int documentPage(int planned) const;
    int sheetCount() const;
    int sideCount() const; // printed: both sides of each sheet, or its front alone
    // The most sheets folded together as one stack: a block's, or 1 where each sheet is
    // folded alone (folio, inset, those printed on one side), 0 for single leaves, which
    // are not folded. Above mostFoldedTogether, no hand folds them cleanly.
    int sheetsFoldedTogether() const;
};

// The blocks as a summary says them: how many alike, of how many sheets, and the short
// block with fewer sheets where there is one; it stands where the binding puts it.
struct BlocksShape
{
    int alike = 0;
    int sheets = 0;
    int shortSheets = 0; // 0: every block alike
};
BlocksShape shapeOf(const DocumentPlan &plan);

// The plan of a book of `pages` pages: the document's own, or with `pageList` those it
// lists, in its order.
DocumentPlan planDocument(int pages, int flyleaves, Limits limits, Binding binding = {},
                          const QList<int> &pageList = {});

// The window's report of the plan, numbered with the document's own pages: a flyleaf
// is a blank (0), as are the pages that fill the last block after the back flyleaves.
// Folded more than once, each side lists its rows from the top, " / " between them, each
// row from the left, a page on its head marked "*". Printed on one side only, the sheets
// have fronts alone.
void writeReport(const DocumentPlan &documentPlan, TextSink &sink);

// A side's cells as the report lists them, in the reading direction, and how many stand
// in each of its rows.
QList<Cell> listedSide(const QList<Cell> &cells, Binding binding);
int listedColumns(Binding binding);

} // namespace plan

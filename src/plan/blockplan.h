// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

#include <functional>

namespace plan {

class TextSink;
struct Block;

// How a document of `pages` pages falls into blocks of `sheetsPerBlock` sheets, each sheet
// carrying `pagesPerSheet` pages: 4 folded once, 8 twice, 16 three times.
struct BlockPlan
{
    int pages = 0;
    int pagesPerSheet = 4;
    int sheetsPerBlock = 0;
    int pagesPerBlock = 0;
    int fullBlocks = 0;
    int fullPages = 0;
    int rest = 0; // pages left for a last, partly filled block
    int lastSheets = 0; // sheets of that last block; 0 when there is none
};

// Counts down from `upper` to `lower` + 1 and takes the first size that divides the page
// count exactly, else the one whose last block comes closest to full (the larger on a tie).
// With equal limits the size is that limit.
int chooseBlockSize(int pages, int lower, int upper, int pagesPerSheet = 4);

BlockPlan makePlan(int pages, int sheetsPerBlock, int pagesPerSheet = 4);

// The report's summary lines, up to the line that ends them.
void writeSummary(const BlockPlan &blockPlan, TextSink &sink);

// The number a planned page shows in the report, 0 for a blank.
using ShownPage = std::function<int(int planned)>;

// Writes the summary and the front and back page pairs of every block, in print order;
// planned pages past the document's end are blank (0).
void writeReport(const BlockPlan &blockPlan, TextSink &sink);
// The same with each planned page shown as `shown` numbers it.
void writeReport(const BlockPlan &blockPlan, TextSink &sink, const ShownPage &shown);

// The report of sheets folded more than once, in the window's words: each side its rows
// from the top, " / " between them, each row from the left, a page on its head marked "*";
// the fronts from the outermost sheet, the backs from the innermost.
void writeGridReport(const BlockPlan &blockPlan, const QList<Block> &blocks, int columns,
                     TextSink &sink, const ShownPage &shown);

// One block's section: planned pages `first` + 1 to `end`, `span` halves a side.
void listBlock(TextSink &sink, int index, int first, int end, int span, const ShownPage &shown);

} // namespace plan

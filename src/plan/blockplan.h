// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace plan {

class TextSink;

// How a document of `pages` pages falls into blocks of `sheetsPerBlock` sheets.
struct BlockPlan
{
    int pages = 0;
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
int chooseBlockSize(int pages, int lower, int upper);

BlockPlan makePlan(int pages, int sheetsPerBlock);

// Writes the summary and the front and back page pairs of every block, in print order.
void writeReport(const BlockPlan &blockPlan, TextSink &sink);

// One block's section; pages past `limit` are blank (0), unless `limit` is 0.
void listBlock(TextSink &sink, int index, int first, int end, int span, int limit);

} // namespace plan

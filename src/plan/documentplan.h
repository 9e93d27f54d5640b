// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "blockplan.h"
#include "sheets.h"

#include <QList>

namespace plan {

// The block sizes asked for when nobody says otherwise, in sheets per block.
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

// A document's plan: its own pages with the flyleaves' blank pages before and after them,
// the block size chosen within the limits, and every block's sheets.
struct DocumentPlan
{
    Fold fold = Fold::Folio;
    int pages = 0; // the document's own
    int flyleaves = 0; // blank leaves at each end, two pages each
    int plannedPages = 0;
    BlockPlan blockPlan;
    QList<Block> blocks;

    // The document's page that a planned page shows; 0 for a flyleaf or a blank.
    int documentPage(int planned) const;
    int sheetCount() const;
};

DocumentPlan planDocument(int pages, int flyleaves, Limits limits, Fold fold = Fold::Folio);

// The window's report of the plan, numbered with the document's own pages: a flyleaf
// is a blank (0), as are the pages that fill the last block after the back flyleaves.
// Folded more than once, each side lists its rows from the top, " / " between them, each
// row from the left, a page on its head marked "*".
void writeReport(const DocumentPlan &documentPlan, TextSink &sink);

} // namespace plan

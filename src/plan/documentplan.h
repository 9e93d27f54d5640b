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

struct Limits
{
    int fewest = defaultFewestSheets;
    int most = defaultMostSheets;
};

// A document's plan: its own pages with the flyleaves' blank pages before and after them,
// the block size chosen within the limits, and every block's sheets.
struct DocumentPlan
{
    int pages = 0; // the document's own
    int flyleaves = 0; // blank leaves at each end, two pages each
    int plannedPages = 0;
    BlockPlan blockPlan;
    QList<Block> blocks;

    // The document's page that a planned page shows; 0 for a flyleaf or a blank.
    int documentPage(int planned) const;
    int sheetCount() const;
};

DocumentPlan planDocument(int pages, int flyleaves, Limits limits);

// The window's report of the plan, numbered with the document's own pages: a flyleaf
// is a blank (0), as are the pages that fill the last block after the back flyleaves.
void writeReport(const DocumentPlan &documentPlan, TextSink &sink);

} // namespace plan

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "documentplan.h"

namespace plan {

int DocumentPlan::documentPage(int planned) const
{
    const int page = planned - 2 * flyleaves;
    return planned >= 1 && page >= 1 && page <= pages ? page : 0;
}

int DocumentPlan::sheetCount() const
{
    int sheets = 0;
    for (const Block &block : blocks)
        sheets += block.sheetCount();
    return sheets;
}

DocumentPlan planDocument(int pages, int flyleaves, Limits limits, Fold fold)
{
    DocumentPlan documentPlan;
    documentPlan.fold = fold;
    documentPlan.pages = pages;
    documentPlan.flyleaves = flyleaves;
    // Flyleaves are blank leaves at both ends, planned like pages.
    documentPlan.plannedPages = pages + 4 * flyleaves;
    const int perSheet = pagesPerSheet(fold);
    documentPlan.blockPlan = makePlan(
        documentPlan.plannedPages,
        chooseBlockSize(documentPlan.plannedPages, limits.fewest, limits.most, perSheet), perSheet);
    documentPlan.blocks = blocksOf(documentPlan.blockPlan);
    return documentPlan;
}

void writeReport(const DocumentPlan &documentPlan, TextSink &sink)
{
    const auto shown = [&documentPlan](int planned) { return documentPlan.documentPage(planned); };
    if (documentPlan.fold == Fold::Folio)
        writeReport(documentPlan.blockPlan, sink, shown);
    else
        writeGridReport(documentPlan.blockPlan, documentPlan.blocks, columnsOf(documentPlan.fold),
                        sink, shown);
}

} // namespace plan

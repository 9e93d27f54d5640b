// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "documentplan.h"

#include <algorithm>

namespace plan {

Limits defaultLimits(Fold fold)
{
    switch (fold) {
    case Fold::Quarto:
        return { 1, 2, false };
    case Fold::Octavo:
    case Fold::Zine: // each sheet its own book
        return { 1, 1, false };
    case Fold::Folio:
    case Fold::Leaves: // what a hand cuts cleanly at once
    case Fold::Stab:
        break;
    }
    return { defaultFewestSheets, defaultMostSheets, false };
}

int mostFoldedTogether(Fold fold) { return defaultLimits(fold).most; }

int DocumentPlan::documentPage(int planned) const
{
    const int page = planned - 2 * flyleaves;
    if (planned < 1 || page < 1 || page > pages)
        return 0;
    return pageList.isEmpty() ? page : pageList.at(page - 1);
}

BlocksShape shapeOf(const DocumentPlan &plan)
{
    BlocksShape shape;
    const QList<Block> &blocks = plan.blocks;
    for (const Block &block : blocks)
        shape.sheets = std::max(shape.sheets, block.sheetCount());
    shape.alike = int(blocks.size());
    // A short block as large as the others is counted with them.
    for (const Block &block : blocks) {
        if (block.last && blocks.size() > 1 && block.sheetCount() < shape.sheets) {
            shape.shortSheets = block.sheetCount();
            --shape.alike;
        }
    }
    return shape;
}

int DocumentPlan::sheetsFoldedTogether() const
{
    if (binding.fold == Fold::Leaves)
        return 0;
    if (binding.fold == Fold::Folio || binding.inset || oneSided(binding.fold))
        return blocks.isEmpty() ? 0 : 1;
    int most = 0;
    for (const Block &block : blocks)
        most = std::max(most, block.sheetCount());
    return most;
}

int DocumentPlan::sheetCount() const
{
    int sheets = 0;
    for (const Block &block : blocks)
        sheets += block.sheetCount();
    return sheets;
}

int DocumentPlan::sideCount() const { return (oneSided(binding.fold) ? 1 : 2) * sheetCount(); }

DocumentPlan planDocument(int pages, int flyleaves, Limits limits, Binding binding,
                          const QList<int> &pageList)
{
    DocumentPlan documentPlan;
    documentPlan.binding = binding;
    documentPlan.pageList = pageList;
    documentPlan.pages = pageList.isEmpty() ? pages : int(pageList.size());
    const Fold fold = binding.fold;
    documentPlan.flyleaves = flyleaves;
    // Flyleaves are blank leaves at both ends, planned like pages.
    documentPlan.plannedPages = documentPlan.pages + 4 * flyleaves;
    const int perSheet = pagesPerSheet(fold);
    documentPlan.blockPlan = makePlan(
        documentPlan.plannedPages,
        chooseBlockSize(documentPlan.plannedPages, limits.fewest, limits.most, perSheet), perSheet);
    documentPlan.blocks = blocksOf(documentPlan.blockPlan, binding);
    return documentPlan;
}

// Bound on the right, each row from the right; bound at the head, the printed sheet's rows
// from the top, each from the left, a page on its head as it lies there.
QList<Cell> listedSide(const QList<Cell> &cells, Binding binding)
{
    const int columns = columnsOf(binding.fold);
    QList<Cell> side = cells;
    if (side.isEmpty())
        return side;
    if (binding.spine == Spine::Right) {
        for (qsizetype row = 0; row < side.size(); row += columns)
            std::reverse(side.begin() + row, side.begin() + row + columns);
    } else if (binding.spine == Spine::Top) {
        // The left-bound frame turned a quarter clockwise: its columns become rows from
        // the top, its rows columns from the right; a page left of its spine there has
        // its head towards it, which now points down.
        const int rows = rowsOf(binding.fold);
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r) {
                Cell cell = cells.at(r * columns + c);
                cell.upsideDown = clockwiseAtHead(binding, c, cell.position);
                side[c * rows + (rows - 1 - r)] = cell;
            }
        }
    }
    return side;
}

int listedColumns(Binding binding)
{
    return binding.spine == Spine::Top ? rowsOf(binding.fold) : columnsOf(binding.fold);
}

void writeReport(const DocumentPlan &documentPlan, TextSink &sink)
{
    const auto shown = [&documentPlan](int planned) { return documentPlan.documentPage(planned); };
    const Binding &binding = documentPlan.binding;
    const bool asTheWindow = binding.spine == Spine::Left && binding.shortBlock == ShortBlock::Last;
    if (binding.fold == Fold::Folio && asTheWindow) {
        writeReport(documentPlan.blockPlan, sink, shown);
        return;
    }
    QList<Block> blocks = documentPlan.blocks;
    for (Block &block : blocks) {
        for (GridSheet &grid : block.grids) {
            grid.front = listedSide(grid.front, binding);
            grid.back = listedSide(grid.back, binding);
        }
    }
    writeGridReport(documentPlan.blockPlan, blocks, listedColumns(binding), sink, shown);
}

} // namespace plan

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets.h"

#include "blockplan.h"

#include <algorithm>
#include <functional>

namespace plan {

namespace {

    // A piece of a sheet as it is folded: where it lies in the folded stack, which of its
    // faces looks up, and whether its head still points to the top.
    struct Panel
    {
        int sheet = 0;
        int cell = 0; // on the front, rows from the top
        int x = 0;
        int y = 0;
        int layer = 0; // from the bottom
        bool frontUp = true;
        bool headUp = true;
    };

    // One fold of the stack, fronts down: the part before the middle goes up over the rest,
    // its layers in reverse order on top of the `layers` there are.
    void foldOnce(std::vector<Panel> &panels, FoldStep step, int &width, int &height, int &layers)
    {
        const int half = (step.vertical ? width : height) / 2;
        for (Panel &panel : panels) {
            int &along = step.vertical ? panel.x : panel.y;
            if (along < half) {
                along = 2 * half - 1 - along;
                panel.layer = 2 * layers - 1 - panel.layer;
                panel.frontUp = !panel.frontUp;
                if (!step.vertical)
                    panel.headUp = !panel.headUp;
            }
            along -= half;
        }
        (step.vertical ? width : height) = half;
        layers *= 2;
    }

    // Folds the sheets of a block as `foldingSteps` says and reads the folded block from
    // its cover, the spine on the left: each piece, from the top down, carries the next
    // page on its upper face and the one after on its lower face.
    QList<GridSheet> foldedGrids(int sheetCount, Fold fold, int first, int pages,
                                 const std::function<int(int)> &position = {})
    {
        int width = columnsOf(fold);
        int height = rowsOf(fold);
        const int cells = width * height;
        // Folding the stack fronts up, halves back behind, is folding it fronts down,
        // the first sheet at the bottom, halves up over the rest, as seen from below.
        std::vector<Panel> panels;
        panels.reserve(size_t(sheetCount) * size_t(cells));
        for (int sheet = 0; sheet < sheetCount; ++sheet) {
            for (int cell = 0; cell < cells; ++cell) {
                panels.push_back(
                    { sheet, cell, width - 1 - cell % width, cell / width, sheet, false, true });
            }
        }
        int layers = sheetCount;
        for (const FoldStep step : foldingSteps(fold))
            foldOnce(panels, step, width, height, layers);
        std::sort(panels.begin(), panels.end(),
                  [](const Panel &a, const Panel &b) { return a.layer > b.layer; });
        const int leaves = int(panels.size());
        QList<GridSheet> grids(sheetCount);
        for (GridSheet &grid : grids) {
            grid.front.resize(cells);
            grid.back.resize(cells);
        }
        const int columns = columnsOf(fold);
        for (int k = 0; k < leaves; ++k) {
            const Panel &panel = panels.at(size_t(k));
            // The block's own position for a position of the folded stack.
            const auto at = [&position](int place) { return position ? position(place) : place; };
            const auto planned = [first, pages](int page) {
                return first + page > pages ? 0 : first + page;
            };
            const int depth = std::min(k, leaves - 1 - k);
            const Cell upper { planned(at(2 * k + 1)), !panel.headUp, depth, at(2 * k + 1) };
            const Cell lower { planned(at(2 * k + 2)), !panel.headUp, depth, at(2 * k + 2) };
            GridSheet &grid = grids[panel.sheet];
            const int column = panel.cell % columns;
            // The back, seen turned over about the vertical middle, mirrors the columns.
            const int behind = panel.cell - column + (columns - 1 - column);
            grid.front[panel.cell] = panel.frontUp ? upper : lower;
            grid.back[behind] = panel.frontUp ? lower : upper;
        }
        return grids;
    }

    // Each sheet folded on its own, the folded sheets one in the other, the first outside:
    // a sheet holds the next pages of the block's first half and the same number before
    // those of the others at its end.
    QList<GridSheet> insetGrids(int sheetCount, Fold fold, int first, int pages)
    {
        const int perSheet = pagesPerSheet(fold);
        const int half = perSheet / 2;
        const int total = perSheet * sheetCount;
        QList<GridSheet> grids;
        grids.reserve(sheetCount);
        for (int k = 0; k < sheetCount; ++k) {
            const auto position = [k, half, total](int place) {
                return place <= half ? k * half + place : total - (k + 1) * half + place - half;
            };
            GridSheet sheet = foldedGrids(1, fold, first, pages, position).constFirst();
            // Its leaves lie inside those of the sheets around it.
            for (QList<Cell> *side : { &sheet.front, &sheet.back }) {
                for (Cell &cell : *side)
                    cell.depth += k * perSheet / 4;
            }
            grids.append(sheet);
        }
        return grids;
    }

    // A stack cut through its middle, the left half laid on the right one: sheet k carries
    // leaf k on its left and leaf n + k on its right, each with its back behind it.
    QList<GridSheet> leafGrids(int sheetCount, int first, int pages)
    {
        QList<GridSheet> grids;
        grids.reserve(sheetCount);
        const auto cell = [first, pages](int position) {
            return Cell { first + position > pages ? 0 : first + position, false, 0, position };
        };
        for (int k = 0; k < sheetCount; ++k) {
            const int left = 2 * k + 1;
            const int right = 2 * (sheetCount + k) + 1;
            // The back, seen turned over about the vertical middle, mirrors the columns.
            grids.append({ { cell(left), cell(right) }, { cell(right + 1), cell(left + 1) } });
        }
        return grids;
    }

    // Each sheet a leaf folded in its middle, print outside: its face at the spine's side.
    QList<GridSheet> stabGrids(int sheetCount, int first, int pages)
    {
        QList<GridSheet> grids;
        grids.reserve(sheetCount);
        const auto cell = [first, pages](int position) {
            return Cell { first + position > pages ? 0 : first + position, false, 0, position };
        };
        for (int k = 0; k < sheetCount; ++k)
            grids.append({ { cell(2 * k + 1), cell(2 * k + 2) }, {} });
        return grids;
    }

    // One book of 8 pages a sheet: the cover at the bottom right, the pages behind it
    // leftwards, then on their heads from the top right back to the left.
    QList<GridSheet> zineGrids(int sheetCount, int first, int pages)
    {
        QList<GridSheet> grids;
        grids.reserve(sheetCount);
        for (int k = 0; k < sheetCount; ++k) {
            const auto cell = [first, pages, k](int position, bool onHead) {
                const int planned = first + 8 * k + position;
                return Cell { planned > pages ? 0 : planned, onHead, 0, 8 * k + position };
            };
            grids.append({ { cell(5, true), cell(4, true), cell(3, true), cell(2, true),
                             cell(6, false), cell(7, false), cell(8, false), cell(1, false) },
                           {} });
        }
        return grids;
    }

    // The mirror of each side: each row from the right.
    void mirrored(QList<GridSheet> &grids, Fold fold)
    {
        const int columns = columnsOf(fold);
        for (GridSheet &grid : grids) {
            for (QList<Cell> *side : { &grid.front, &grid.back }) {
                for (qsizetype row = 0; row < side->size(); row += columns)
                    std::reverse(side->begin() + row, side->begin() + row + columns);
            }
        }
    }

    Block blockOf(int number, int first, int sheetCount, int pages, bool last, Binding binding)
    {
        const Fold fold = binding.fold;
        Block block;
        block.number = number;
        block.firstPage = first + 1;
        block.lastPage = std::min(first + pagesPerSheet(fold) * sheetCount, pages);
        block.last = last;
        // Folio sheets nest the same whether folded together or one by one.
        if (fold == Fold::Leaves)
            block.grids = leafGrids(sheetCount, first, pages);
        else if (fold == Fold::Stab)
            block.grids = stabGrids(sheetCount, first, pages);
        else if (fold == Fold::Zine)
            block.grids = zineGrids(sheetCount, first, pages);
        else if (binding.inset && fold != Fold::Folio)
            block.grids = insetGrids(sheetCount, fold, first, pages);
        else
            block.grids = foldedGrids(sheetCount, fold, first, pages);
        if (binding.spine == Spine::Right)
            mirrored(block.grids, fold);
        // Folded once, each side is a pair: the report's.
        if (fold == Fold::Folio) {
            block.sheets.reserve(sheetCount);
            for (const GridSheet &grid : block.grids) {
                block.sheets.append(Sheet { { grid.front.at(0).page, grid.front.at(1).page },
                                            { grid.back.at(0).page, grid.back.at(1).page } });
            }
        }
        return block;
    }

} // namespace

bool oneSided(Fold fold) { return fold == Fold::Stab || fold == Fold::Zine; }

int pagesPerSheet(Fold fold) { return (oneSided(fold) ? 1 : 2) * columnsOf(fold) * rowsOf(fold); }

Fold foldOf(int pagesPerSheet)
{
    return pagesPerSheet == 16 ? Fold::Octavo : pagesPerSheet == 8 ? Fold::Quarto : Fold::Folio;
}

int columnsOf(Fold fold) { return fold == Fold::Octavo || fold == Fold::Zine ? 4 : 2; }

int rowsOf(Fold fold)
{
    return fold == Fold::Quarto || fold == Fold::Octavo || fold == Fold::Zine ? 2 : 1;
}

bool spineOnRightOf(Binding binding, int column)
{
    if (binding.fold == Fold::Leaves)
        return binding.spine == Spine::Right;
    if (binding.fold == Fold::Stab)
        return column % 2 == 1;
    return column % 2 == 0;
}

bool clockwiseAtHead(Binding binding, int column, int position)
{
    const bool leafBack = oneSided(binding.fold) && position % 2 == 0;
    return spineOnRightOf(binding, column) != leafBack;
}

Edge edgeBroughtOver(FoldStep step, Spine spine)
{
    if (spine == Spine::Top)
        return step.vertical ? Edge::Bottom : Edge::Left;
    if (step.vertical)
        return spine == Spine::Right ? Edge::Right : Edge::Left;
    return Edge::Top;
}

QList<FoldStep> foldingSteps(Fold fold)
{
    switch (fold) {
    case Fold::Quarto:
        return { { false }, { true } };
    case Fold::Octavo:
        return { { true }, { false }, { true } };
    case Fold::Leaves:
    case Fold::Zine:
        return {};
    case Fold::Folio:
    case Fold::Stab:
        break;
    }
    return { { true } };
}

QList<Block> blocksOf(const BlockPlan &blockPlan, Binding binding)
{
    Binding bound = binding;
    // Those that fold no stack are not told by their pages a sheet.
    if (binding.fold != Fold::Leaves && !oneSided(binding.fold))
        bound.fold = foldOf(blockPlan.pagesPerSheet);
    // Each block's sheets, the short one where the binding puts it.
    QList<int> sizes(blockPlan.fullBlocks, blockPlan.sheetsPerBlock);
    qsizetype shortAt = -1;
    if (blockPlan.rest > 0) {
        shortAt = sizes.size();
        if (binding.shortBlock == ShortBlock::First)
            shortAt = 0;
        else if (binding.shortBlock == ShortBlock::SecondToLast)
            shortAt = std::max(qsizetype(0), sizes.size() - 1);
        sizes.insert(shortAt, blockPlan.lastSheets);
    }
    QList<Block> blocks;
    blocks.reserve(sizes.size());
    int first = 0;
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        blocks.append(
            blockOf(int(i) + 1, first, sizes.at(i), blockPlan.pages, i == shortAt, bound));
        first += blockPlan.pagesPerSheet * sizes.at(i);
    }
    return blocks;
}

QList<int> readingOrder(const Block &block)
{
    // Folded with the front outside, a sheet's right half becomes the leaf that is turned
    // first: the front's right page, then the back's left page behind it. Its left half
    // becomes the closing leaf: the back's right page, then the front's left page.
    QList<int> pages;
    pages.reserve(4 * block.sheets.size());
    for (const Sheet &sheet : block.sheets)
        pages << sheet.front.right << sheet.back.left;
    for (auto sheet = block.sheets.crbegin(); sheet != block.sheets.crend(); ++sheet)
        pages << sheet->back.right << sheet->front.left;
    return pages;
}

} // namespace plan

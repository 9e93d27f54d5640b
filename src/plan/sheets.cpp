// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets.h"

#include "blockplan.h"

#include <algorithm>

namespace plan {

namespace {

    Block blockOf(int number, int first, int sheetCount, int pages, bool last)
    {
        const int end = first + 4 * sheetCount;
        const auto shown = [pages](int page) { return page > pages ? 0 : page; };
        Block block;
        block.number = number;
        block.firstPage = first + 1;
        block.lastPage = std::min(end, pages);
        block.last = last;
        block.sheets.reserve(sheetCount);
        // Sheet k holds the k-th page from each end of the block on its front and the two
        // pages behind them on its back.
        for (int k = 0; k < sheetCount; ++k) {
            block.sheets.append(Sheet { { shown(end - 2 * k), shown(first + 1 + 2 * k) },
                                        { shown(first + 2 + 2 * k), shown(end - 1 - 2 * k) } });
        }
        return block;
    }

} // namespace

QList<Block> blocksOf(const BlockPlan &blockPlan)
{
    QList<Block> blocks;
    blocks.reserve(blockPlan.fullBlocks + 1);
    for (int i = 0; i < blockPlan.fullBlocks; ++i) {
        blocks.append(blockOf(i + 1, i * blockPlan.pagesPerBlock, blockPlan.sheetsPerBlock,
                              blockPlan.pages, false));
    }
    if (blockPlan.rest > 0) {
        blocks.append(blockOf(blockPlan.fullBlocks + 1, blockPlan.fullPages, blockPlan.lastSheets,
                              blockPlan.pages, true));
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

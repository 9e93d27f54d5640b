// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "blockplan.h"

#include "sheets.h"
#include "textsink.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <utility>

namespace plan {

namespace {

    // The report's words share the window's translation context.
    QString tr(const char *text) { return QCoreApplication::translate("Lagomat", text); }

    int sheetsFor(int pages, int pagesPerSheet)
    {
        return (pages + pagesPerSheet - 1) / pagesPerSheet;
    }

    // Whole numbers below a million print as plain digits in this format.
    QString general(int value) { return QString::number(double(value), 'g', 6); }

    // "Block: 2 ( Dokumentseite 13 bis 24)", a block's first and last page shown.
    void writeHeader(TextSink &sink, int number, int first, int last)
    {
        sink.write(tr("\nBlock: ") + QString::number(number) + tr(" ( Dokumentseite ") +
                   QString::number(first) + tr(" bis ") + QString::number(last) + QLatin1Char(')'));
    }

    void writeLastBlockLine(TextSink &sink, int sheets)
    {
        sink.write(tr("\nletzter Block (") + general(sheets) + tr(" Blatt):"));
    }

    // One side of a sheet folded more than once: its rows from the top, each from the
    // left, a page on its head marked.
    QString grid(const QList<Cell> &cells, int columns, const ShownPage &shown)
    {
        QString text;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0)
                text += i % columns == 0 ? QLatin1String(" / ") : QLatin1String(",");
            const Cell cell = cells.at(i);
            const int page = shown(cell.page);
            text += QString::number(page);
            if (cell.upsideDown && page != 0)
                text += QLatin1Char('*');
        }
        return text;
    }

    // The first and the last page a block shows, 0 for none.
    std::pair<int, int> shownRange(const Block &block, const ShownPage &shown)
    {
        int first = 0;
        int last = 0;
        for (const GridSheet &sheet : block.grids) {
            for (const QList<Cell> *cells : { &sheet.front, &sheet.back }) {
                for (const Cell cell : *cells) {
                    const int page = shown(cell.page);
                    if (page == 0)
                        continue;
                    first = first == 0 ? page : std::min(first, page);
                    last = std::max(last, page);
                }
            }
        }
        return { first, last };
    }

    void writePairs(TextSink &sink, int count, int a, int b, const ShownPage &shown)
    {
        for (int k = 0; k < count; ++k) {
            sink.write(QLatin1Char(' ') + QString::number(shown(a - 2 * k)) + QLatin1Char(',') +
                       QString::number(shown(b + 2 * k)) + QLatin1String(" ,"));
        }
    }

} // namespace

int chooseBlockSize(int pages, int lower, int upper, int pagesPerSheet)
{
    int best = upper;
    int bestDiff = upper;
    for (int candidate = upper; lower < candidate; --candidate) {
        const int rest = pages % (pagesPerSheet * candidate);
        if (rest == 0)
            return candidate;
        const int diff = candidate - sheetsFor(rest, pagesPerSheet);
        if (diff < bestDiff) {
            bestDiff = diff;
            best = candidate;
        }
    }
    return best;
}

BlockPlan makePlan(int pages, int sheetsPerBlock, int pagesPerSheet)
{
    BlockPlan blockPlan;
    blockPlan.pages = pages;
    blockPlan.pagesPerSheet = pagesPerSheet;
    blockPlan.sheetsPerBlock = sheetsPerBlock;
    blockPlan.pagesPerBlock = pagesPerSheet * sheetsPerBlock;
    blockPlan.fullBlocks = pages / blockPlan.pagesPerBlock;
    blockPlan.fullPages = blockPlan.fullBlocks * blockPlan.pagesPerBlock;
    blockPlan.rest = pages - blockPlan.fullPages;
    blockPlan.lastSheets = sheetsFor(blockPlan.rest, pagesPerSheet);
    return blockPlan;
}

void listBlock(TextSink &sink, int index, int first, int end, int span, const ShownPage &shown)
{
    // The header names the first and the last page the block shows, 0 for none.
    int shownFirst = 0;
    int shownLast = 0;
    for (int planned = first + 1; planned <= end; ++planned) {
        const int page = shown(planned);
        if (page == 0)
            continue;
        if (shownFirst == 0)
            shownFirst = page;
        shownLast = page;
    }
    writeHeader(sink, index + 1, shownFirst, shownLast);
    sink.write(tr("\nVorderseite:"));
    // Front sides run from the outermost sheet inwards, back sides from the innermost out.
    writePairs(sink, span / 2, end, first + 1, shown);
    sink.write(tr("\nRueckseite :"));
    writePairs(sink, span / 2, first + span, end - span + 1, shown);
    sink.write(QStringLiteral("\n"));
}

void writeReport(const BlockPlan &blockPlan, TextSink &sink)
{
    const int pages = blockPlan.pages;
    writeReport(blockPlan, sink, [pages](int planned) { return planned > pages ? 0 : planned; });
}

void writeSummary(const BlockPlan &blockPlan, TextSink &sink)
{
    sink.write(QString::number(blockPlan.fullBlocks) + tr(" Block a ") +
               QString::number(blockPlan.sheetsPerBlock) + tr(" Blatt, ") +
               QString::number(blockPlan.pagesPerBlock) + tr(" Seiten/Block => ") +
               QString::number(blockPlan.fullPages) + QLatin1Char('\n'));
    if (blockPlan.rest > 0) {
        sink.write(tr("1 Block a ") + general(blockPlan.lastSheets) + tr(" Blatt, ") +
                   general(blockPlan.rest) + tr(" Seiten\n"));
    }
    sink.write(QStringLiteral("-------------\n"));
}

void writeReport(const BlockPlan &blockPlan, TextSink &sink, const ShownPage &shown)
{
    writeSummary(blockPlan, sink);
    for (int i = 0; i < blockPlan.fullBlocks; ++i) {
        const int first = i * blockPlan.pagesPerBlock;
        listBlock(sink, i, first, first + blockPlan.pagesPerBlock, 2 * blockPlan.sheetsPerBlock,
                  shown);
    }
    if (blockPlan.rest > 0) {
        writeLastBlockLine(sink, blockPlan.lastSheets);
        listBlock(sink, blockPlan.fullBlocks, blockPlan.fullPages,
                  blockPlan.fullPages + 4 * blockPlan.lastSheets, 2 * blockPlan.lastSheets, shown);
    }
    sink.write(QStringLiteral("\n---------------\n"));
}

void writeGridReport(const BlockPlan &blockPlan, const QList<Block> &blocks, int columns,
                     TextSink &sink, const ShownPage &shown)
{
    writeSummary(blockPlan, sink);
    for (const Block &block : blocks) {
        // The short block is the last one only where the book puts it last.
        if (block.last && &block == &blocks.constLast())
            writeLastBlockLine(sink, block.sheetCount());
        const auto [first, last] = shownRange(block, shown);
        writeHeader(sink, block.number, first, last);
        // Fronts from the outermost sheet, backs from the innermost, as for one fold.
        sink.write(tr("\nVorderseite:"));
        for (const GridSheet &sheet : block.grids)
            sink.write(QLatin1Char(' ') + grid(sheet.front, columns, shown) + QLatin1String(" ,"));
        // Printed on one side only, there is no back to list.
        if (!block.grids.isEmpty() && !block.grids.constFirst().back.isEmpty()) {
            sink.write(tr("\nRueckseite :"));
            for (auto sheet = block.grids.crbegin(); sheet != block.grids.crend(); ++sheet)
                sink.write(QLatin1Char(' ') + grid(sheet->back, columns, shown) +
                           QLatin1String(" ,"));
        }
        sink.write(QStringLiteral("\n"));
    }
    sink.write(QStringLiteral("\n---------------\n"));
}

} // namespace plan

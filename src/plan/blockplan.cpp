// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "blockplan.h"

#include "textsink.h"

#include <QCoreApplication>
#include <QString>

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
    sink.write(tr("\nBlock: ") + QString::number(index + 1) + tr(" ( Dokumentseite ") +
               QString::number(shownFirst) + tr(" bis ") + QString::number(shownLast) +
               QLatin1Char(')'));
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
        sink.write(tr("\nletzter Block (") + general(blockPlan.lastSheets) + tr(" Blatt):"));
        listBlock(sink, blockPlan.fullBlocks, blockPlan.fullPages,
                  blockPlan.fullPages + 4 * blockPlan.lastSheets, 2 * blockPlan.lastSheets, shown);
    }
    sink.write(QStringLiteral("\n---------------\n"));
}

} // namespace plan

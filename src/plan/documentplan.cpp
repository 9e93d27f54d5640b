// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "documentplan.h"

#include "textsink.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <utility>

namespace plan {

namespace {

    QString tr(const char *text) { return QCoreApplication::translate("Lagomat", text); }

    QString side(const QList<Cell> &cells, int columns, const DocumentPlan &documentPlan)
    {
        QString text;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0)
                text += i % columns == 0 ? QLatin1String(" / ") : QLatin1String(",");
            const Cell cell = cells.at(i);
            const int page = documentPlan.documentPage(cell.page);
            text += QString::number(page);
            if (cell.upsideDown && page != 0)
                text += QLatin1Char('*');
        }
        return text;
    }

    // The first and the last of the document's pages in a block, 0 for none.
    std::pair<int, int> shownRange(const Block &block, const DocumentPlan &documentPlan)
    {
        int first = 0;
        int last = 0;
        for (const GridSheet &grid : block.grids) {
            for (const QList<Cell> *cells : { &grid.front, &grid.back }) {
                for (const Cell cell : *cells) {
                    const int page = documentPlan.documentPage(cell.page);
                    if (page == 0)
                        continue;
                    first = first == 0 ? page : std::min(first, page);
                    last = std::max(last, page);
                }
            }
        }
        return { first, last };
    }

    // The report of a plan whose sheets are folded more than once, in the window's words.
    void writeGridReport(const DocumentPlan &documentPlan, TextSink &sink)
    {
        writeSummary(documentPlan.blockPlan, sink);
        const int columns = columnsOf(documentPlan.fold);
        for (const Block &block : documentPlan.blocks) {
            if (block.last)
                sink.write(tr("\nletzter Block (") + QString::number(block.sheetCount()) +
                           tr(" Blatt):"));
            const auto [first, last] = shownRange(block, documentPlan);
            sink.write(tr("\nBlock: ") + QString::number(block.number) + tr(" ( Dokumentseite ") +
                       QString::number(first) + tr(" bis ") + QString::number(last) +
                       QLatin1Char(')'));
            // Fronts from the outermost sheet, backs from the innermost, as for one fold.
            sink.write(tr("\nVorderseite:"));
            for (const GridSheet &grid : block.grids)
                sink.write(QLatin1Char(' ') + side(grid.front, columns, documentPlan) +
                           QLatin1String(" ,"));
            sink.write(tr("\nRueckseite :"));
            for (auto grid = block.grids.crbegin(); grid != block.grids.crend(); ++grid)
                sink.write(QLatin1Char(' ') + side(grid->back, columns, documentPlan) +
                           QLatin1String(" ,"));
            sink.write(QStringLiteral("\n"));
        }
        sink.write(QStringLiteral("\n---------------\n"));
    }

} // namespace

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
    if (documentPlan.fold != Fold::Folio) {
        writeGridReport(documentPlan, sink);
        return;
    }
    writeReport(documentPlan.blockPlan, sink,
                [&documentPlan](int planned) { return documentPlan.documentPage(planned); });
}

} // namespace plan

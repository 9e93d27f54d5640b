// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "book.h"

#include <QHash>

#include <algorithm>

namespace sheets {

// Folds the printed sides back into a book and checks them against the plan. readBack() gives the
// places of each block in reading order, the plan's cells say which page belongs at each position,
// and the joined pages are cut into spreads. pagesBySide() turns the result round, from spreads
// back to the sides they came from.
QList<Spread> spreadsOf(const QList<impose::Side> &sides, const impose::Result &result,
                        impose::Duplex duplex, bool landscape)
{
    const plan::DocumentPlan &plan = result.plan;
    const QList<QList<impose::Place>> folded =
        impose::readBack(sides, plan.binding, duplex, landscape, result.cutting);
    QList<BookPage> pages;
    for (qsizetype b = 0; b < folded.size() && b < plan.blocks.size(); ++b) {
        // The plan's page for each place of the block, counted from its cover.
        QHash<int, int> planned;
        for (const plan::GridSheet &grid : plan.blocks.at(b).grids) {
            for (const QList<plan::Cell> *face : { &grid.front, &grid.back }) {
                for (const plan::Cell &cell : *face)
                    planned.insert(cell.position, cell.page);
            }
        }
        const QList<impose::Place> &places = folded.at(b);
        for (qsizetype i = 0; i < places.size(); ++i) {
            const impose::Place &place = places.at(i);
            const impose::Side &side = sides.at(place.side);
            // Places count from 0 and plan positions from 1, hence the + 1; a position without a
            // cell looks up as 0.
            pages.append({ place, int(b), side.sheet, side.back,
                           plan.documentPage(planned.value(int(i) + 1)) });
        }
    }
    // Each zine is a book of its own: its cover alone, its spreads, its back cover alone.
    const qsizetype bookLength = plan.binding.fold == plan::Fold::Zine
        ? plan::pagesPerSheet(plan::Fold::Zine)
        : pages.size();
    QList<Spread> spreads;
    // Without pages bookLength may be 0, but then the loop is not entered.
    for (qsizetype first = 0; first < pages.size(); first += bookLength) {
        const qsizetype end = std::min(pages.size(), first + bookLength);
        // Steps by one after the first page, then by two: 8 pages give 1, 2-3, 4-5, 6-7 and 8.
        for (qsizetype i = first; i < end; i += i == first ? 1 : 2)
            spreads.append({ pages.mid(i, std::min<qsizetype>(i == first ? 1 : 2, end - i)) });
    }
    return spreads;
}

QList<QList<BookPage>> pagesBySide(const QList<Spread> &spreads, qsizetype sides)
{
    QList<QList<BookPage>> bySide(sides);
    for (const Spread &spread : spreads) {
        for (const BookPage &page : spread.pages) {
            // Pages whose side lies outside the list asked for are dropped; a side without pages
            // keeps an empty list.
            if (page.place.side >= 0 && page.place.side < sides)
                bySide[page.place.side].append(page);
        }
    }
    return bySide;
}

} // namespace sheets

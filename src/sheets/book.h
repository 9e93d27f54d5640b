// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The book as its spreads, read back from the printed sides by folding them: which place
// of which side becomes each page, and which page of the book it should be.

#include "imposer.h"
#include "readback.h"

#include <QList>

namespace sheets {

struct BookPage
{
    impose::Place place; // where it is printed
    int block = 0; // index into the blocks
    int sheet = 0;
    bool back = false;
    int page = 0; // the document's page that belongs there, 0 for a blank
};

// The first page alone, then two facing pages, in reading order; the last alone where
// the book ends on a left-hand page. Each zine is a book of its own.
struct Spread
{
    QList<BookPage> pages;
};

// `sides` in print order, of a sheet `landscape` as printed.
QList<Spread> spreadsOf(const QList<impose::Side> &sides, const impose::Result &result,
                        impose::Duplex duplex, bool landscape);

// For each side, the book's pages that its places become.
QList<QList<BookPage>> pagesBySide(const QList<Spread> &spreads, qsizetype sides);

} // namespace sheets

Q_DECLARE_TYPEINFO(sheets::BookPage, Q_PRIMITIVE_TYPE);

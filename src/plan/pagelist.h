// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Part of a document, in the order a binder assembles it: pages, runs of pages that may
// go backwards, and blank pages, such as "3-40", "1,blank,2-" or "10-1".

#include <QList>
#include <QString>

#include <optional>

namespace plan {

struct PageRange
{
    int first = 0; // from 1; 0: from the first page
    int last = 0; // 0: to the last page
    bool blank = false;
    bool operator==(PageRange other) const
    {
        return first == other.first && last == other.last && blank == other.blank;
    }
};

using PageList = QList<PageRange>;

// The list `text` writes, comma separated: N, N-M, N-, -M, blank. Nothing where an item
// is none of those, and then `refused` names it; a list of no items is none either, and
// then `refused` is empty. An empty item, as after a last comma, lists nothing.
std::optional<PageList> parsePageList(const QString &text, QString *refused = nullptr);

// As parsePageList reads it back.
QString pageListText(const PageList &list);

// The pages `list` names of a document of `pageCount` pages, 0 for a blank; nothing
// where an item names a page outside it, and then `outside` names that item.
std::optional<QList<int>> listedPages(const PageList &list, int pageCount,
                                      QString *outside = nullptr);

} // namespace plan

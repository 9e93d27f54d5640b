// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pagelist.h"

#include <QStringList>

namespace plan {

namespace {

    // A page number, from 1.
    std::optional<int> number(const QString &text)
    {
        bool ok = false;
        // Text that is no number and a value too large for int both leave ok false; 0 and
        // negatives fail the second test, so 0 stays free to mean an open end.
        const int value = text.trimmed().toInt(&ok);
        if (!ok || value < 1)
            return std::nullopt;
        return value;
    }

    QString itemText(PageRange range)
    {
        if (range.blank)
            return QStringLiteral("blank");
        // "5-5" comes back as "5". Both ends 0 must not take this path, as "0" would not parse
        // again.
        if (range.first == range.last && range.first != 0)
            return QString::number(range.first);
        return (range.first == 0 ? QString() : QString::number(range.first)) + QLatin1Char('-') +
            (range.last == 0 ? QString() : QString::number(range.last));
    }

} // namespace

// The first bad item discards the whole list; on success `refused` is left untouched.
std::optional<PageList> parsePageList(const QString &text, QString *refused)
{
    PageList list;
    for (const QString &part : text.split(QLatin1Char(','))) {
        const QString item = part.trimmed();
        // A comma too many, as at the end of "1-10,", lists nothing more.
        if (item.isEmpty())
            continue;
        PageRange range;
        // Only the first dash splits: "3--5" leaves "-5" as its end, which number() refuses.
        const qsizetype dash = item.indexOf(QLatin1Char('-'));
        bool ok = true;
        if (item == QLatin1String("blank")) {
            range.blank = true;
        } else if (dash < 0) {
            const std::optional<int> page = number(item);
            ok = page.has_value();
            range.first = range.last = page.value_or(0);
        } else {
            const QString from = item.left(dash).trimmed();
            const QString to = item.mid(dash + 1).trimmed();
            // A missing side becomes 0, the open end, while a written 0 is refused: "-5" parses,
            // "0-5" does not.
            const std::optional<int> first = from.isEmpty() ? std::optional<int>(0) : number(from);
            const std::optional<int> last = to.isEmpty() ? std::optional<int>(0) : number(to);
            // "-" alone says nothing.
            ok = first && last && !(from.isEmpty() && to.isEmpty());
            range.first = first.value_or(0);
            range.last = last.value_or(0);
        }
        if (!ok) {
            if (refused != nullptr)
                *refused = item;
            return std::nullopt;
        }
        list.append(range);
    }
    // Reached by text such as "" or " , ", where every item was skipped.
    if (list.isEmpty()) {
        if (refused != nullptr)
            refused->clear();
        return std::nullopt;
    }
    return list;
}

QString pageListText(const PageList &list)
{
    QStringList items;
    for (const PageRange &range : list)
        items << itemText(range);
    return items.join(QLatin1Char(','));
}

// Order and repeats are kept: "3,1,3" gives 3, 1, 3.
std::optional<QList<int>> listedPages(const PageList &list, int pageCount, QString *outside)
{
    QList<int> pages;
    for (const PageRange &range : list) {
        if (range.blank) {
            pages.append(0);
            continue;
        }
        const int first = range.first == 0 ? 1 : range.first;
        const int last = range.last == 0 ? pageCount : range.last;
        // Both ends are tested because a run may go backwards. With 10 pages, "12-" becomes 12 to
        // 10 and is refused here instead of counting down.
        if (first > pageCount || last > pageCount) {
            if (outside != nullptr)
                *outside = itemText(range);
            return std::nullopt;
        }
        const int step = last >= first ? 1 : -1;
        // The end is tested after appending, so it is included in either direction: "3-1" gives 3,
        // 2, 1, and "5-5" gives 5 once.
        for (int page = first;; page += step) {
            pages.append(page);
            if (page == last)
                break;
        }
    }
    return pages;
}

} // namespace plan

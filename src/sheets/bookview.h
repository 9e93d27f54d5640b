// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The folded book as spreads in reading order, each page cut out of its rendered side,
// turned as folding turns it: creep, gutter, marks and blanks as they will be. A strip of
// the blocks above to jump by.

#include "book.h"

#include <QAbstractListModel>
#include <QCache>
#include <QImage>
#include <QWidget>

class QListView;
class QListWidget;
class QPdfDocument;

namespace sheets {

class BookModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit BookModel(QObject *parent = nullptr);

    // The spreads of the sides in `document`, as the book binds them.
    void setBook(QPdfDocument *document, const QList<Spread> &spreads, plan::Binding binding,
                 impose::Cutting cutting);
    void clear();
    const QList<Spread> &spreads() const { return m_spreads; }
    // A spread drawn `height` pixels a page high, its pages as they face one another.
    QImage spread(int row, int height) const;
    // Its pages in the order shown, from the left or, bound at the head, from the top.
    QList<BookPage> shownPages(int row) const;
    QString label(int row) const;
    // A page of the book as the window names it: its number, or "blank".
    static QString pageName(int page);
    void setPageHeight(int height);
    int pageHeight() const { return m_height; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QImage side(int index, int height) const;

    QPdfDocument *m_document = nullptr;
    QList<Spread> m_spreads;
    plan::Binding m_binding;
    impose::Cutting m_cutting;
    int m_height = 240;
    // Rendered sides, most recently used kept, in kilobytes.
    mutable QCache<int, QImage> m_sides { qsizetype(96) * 1024 };
};

class BookView : public QWidget
{
    Q_OBJECT

public:
    explicit BookView(QWidget *parent = nullptr);

    void setBook(QPdfDocument *document, const QList<Spread> &spreads, plan::Binding binding,
                 impose::Cutting cutting);
    void clear();
    BookModel *model() const { return m_model; }
    QListView *spreads() const { return m_list; }
    QListWidget *blocks() const { return m_blocks; }
    // Brings the spread that holds that side's first page into sight.
    void showSide(int side);

signals:
    // A page of a spread was opened: its side is to be shown.
    void sideOpened(int side);

private:
    void fillBlocks();
    void blockChosen(int row);

    BookModel *m_model = nullptr;
    QListWidget *m_blocks = nullptr;
    QListView *m_list = nullptr;
    QList<int> m_firstSpreads; // each block's first spread
};

} // namespace sheets

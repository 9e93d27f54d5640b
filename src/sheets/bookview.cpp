// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bookview.h"

#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPdfDocument>
#include <QVBoxLayout>

namespace sheets {

namespace {

    // Shows the folded book as a list of spreads, with a strip of blocks to jump by. BookModel
    // renders whole sides of the PDF, caches them, and cuts, turns and pairs their places into one
    // picture for each spread. BookView sets the page height before the book, sizes the icons to
    // match, then builds the block strip from the model's spreads. Choosing a block scrolls the
    // list, and opening a spread emits the side of its first page.
    bool atHead(plan::Binding binding) { return binding.spine == plan::Spine::Top; }

} // namespace

BookModel::BookModel(QObject *parent) : QAbstractListModel(parent) { }

// All fields change between the begin and end of the reset, so a view never sees new spreads with
// an old binding. The cached sides belong to the previous document and are dropped. The document
// is not owned and has to stay alive until it is replaced or cleared.
void BookModel::setBook(QPdfDocument *document, const QList<Spread> &spreads, plan::Binding binding,
                        impose::Cutting cutting)
{
    beginResetModel();
    m_document = document;
    m_spreads = spreads;
    m_binding = binding;
    m_cutting = cutting;
    m_sides.clear();
    endResetModel();
}

void BookModel::clear() { setBook(nullptr, {}, {}, {}); }

QString BookModel::pageName(int page) { return page == 0 ? tr("blank") : QString::number(page); }

void BookModel::setPageHeight(int height)
{
    // At least 16 pixels; an unchanged height returns below and keeps the rendered sides.
    height = std::max(height, 16);
    if (height == m_height)
        return;
    beginResetModel();
    m_height = height;
    // The cache is keyed by side alone, not by height, so pictures of the old height have to go.
    m_sides.clear();
    endResetModel();
}

int BookModel::rowCount(const QModelIndex &parent) const
{
    // A list has no rows beneath its items, so a valid parent has none.
    return parent.isValid() ? 0 : int(m_spreads.size());
}

QList<BookPage> BookModel::shownPages(int row) const
{
    QList<BookPage> pages = m_spreads.value(row).pages;
    // Bound on the right the book opens the other way: the later page stands on the left.
    if (m_binding.spine == plan::Spine::Right)
        std::reverse(pages.begin(), pages.end());
    return pages;
}

QString BookModel::label(int row) const
{
    QStringList numbers;
    QStringList from;
    const QList<BookPage> pages = shownPages(row);
    // Goes through the pages as shown, so the numbers stand in the same order as the picture:
    // "Pages 2 | 3", or "Pages 3 | 2" when bound on the right.
    for (const BookPage &page : pages) {
        numbers << pageName(page.page);
        from << tr("block %1 · sheet %2 · %3")
                    .arg(QString::number(page.block + 1), QString::number(page.sheet + 1),
                         page.back ? tr("back") : tr("front"));
    }
    const QString separator = atHead(m_binding) ? QStringLiteral(" / ") : QStringLiteral(" | ");
    return (pages.size() == 1 ? tr("Page %1") : tr("Pages %1")).arg(numbers.join(separator)) +
        QLatin1Char('\n') + from.join(separator);
}

QImage BookModel::side(int index, int height) const
{
    if (QImage *cached = m_sides.object(index))
        return *cached;
    if (m_document == nullptr)
        return {};
    const QSizeF points = m_document->pagePointSize(index);
    const int rows = impose::placeRows(m_binding, m_cutting);
    // Written this way round it catches a height that is not a number as well as zero, before the
    // division.
    if (!(points.height() > 0))
        return {};
    // Scales the side so that one place, not the whole side, is `height` pixels high: at 240 with
    // two rows, a side of 600 points becomes 480 pixels, a scale of 0.8.
    const double scale = double(height) * rows / points.height();
    QImage image = m_document->render(index, (points * scale).toSize());
    // The cache takes ownership of the copy and may delete it at once if it is too large, so the
    // local image is what gets returned. The cost is in kilobytes, like the cache's limit.
    m_sides.insert(index, new QImage(image), int(image.sizeInBytes() / 1024));
    return image;
}

QImage BookModel::spread(int row, int height) const
{
    const int columns = impose::placeColumns(m_binding, m_cutting);
    const int rows = impose::placeRows(m_binding, m_cutting);
    const QList<BookPage> pages = shownPages(row);
    if (pages.isEmpty() || m_document == nullptr)
        return {};
    // Each page cut out of its side at the size of the first.
    const QImage first = side(pages.constFirst().place.side, height);
    const QSize page(first.width() / columns, first.height() / rows);
    const bool stacked = atHead(m_binding);
    // Room for two pages even when one stands alone, so that all spreads of a book have the same
    // size.
    QImage image(stacked ? QSize(page.width(), 2 * page.height())
                         : QSize(2 * page.width(), page.height()),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; the half without a page has to be cleared.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The first page faces the inside of the cover: it stands where a right-hand page does.
    const bool alone = pages.size() == 1;
    const bool firstPage = row == 0;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const BookPage &at = pages.at(i);
        const QImage sideImage = side(at.place.side, height);
        // Multiplied before dividing, so that rounding does not add up: in 1002 pixels with 4
        // columns, column 3 starts at 751, not at 3 × 250.
        const QRect cell(at.place.column * sideImage.width() / columns,
                         at.place.row * sideImage.height() / rows, sideImage.width() / columns,
                         sideImage.height() / rows);
        // Rounding or another side size can make the cut differ from the first page, so it is
        // fitted to the slot.
        QImage cut = sideImage.copy(cell).scaled(page);
        // Mirrored both ways is a half turn, which sets a page printed head down upright.
        if (!at.place.upright)
            cut = cut.mirrored(true, true);
        int slot = int(i);
        if (alone) {
            // The opening page takes the later slot and a closing page the earlier; binding on the
            // right swaps them. Bound on the left, row 0 gives true and slot 1, the right half.
            const bool later = firstPage != (m_binding.spine == plan::Spine::Right);
            slot = later ? 1 : 0;
        }
        const QPoint origin =
            stacked ? QPoint(0, slot * page.height()) : QPoint(slot * page.width(), 0);
        painter.drawImage(origin, cut);
        painter.setPen(QColor(0, 0, 0, 60));
        // A one-pixel outline reaches a pixel beyond its rectangle to the right and below, so it
        // is drawn one smaller to stay within the page.
        painter.drawRect(QRect(origin, page).adjusted(0, 0, -1, -1));
    }
    // The spine between the pages.
    painter.setPen(QPen(QColor(0, 0, 0, 90), 1));
    if (stacked)
        painter.drawLine(0, page.height(), page.width(), page.height());
    else
        painter.drawLine(page.width(), 0, page.width(), page.height());
    return image;
}

// The label also serves as accessible text and tooltip. The picture is put together anew at each
// request; only the sides behind it are cached.
QVariant BookModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_spreads.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return label(index.row());
    case Qt::DecorationRole:
        return spread(index.row(), m_height);
    default:
        return {};
    }
}

BookView::BookView(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_blocks = new QListWidget(this);
    m_blocks->setAccessibleName(tr("Blocks"));
    m_blocks->setToolTip(tr("Every block of the book: choose one to see its spreads."));
    m_blocks->setFlow(QListView::LeftToRight);
    m_blocks->setWrapping(false);
    m_blocks->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_blocks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_blocks->setUniformItemSizes(true);
    // Fixed from the font, two lines and a margin, so the strip does not take height from the
    // book.
    m_blocks->setFixedHeight(m_blocks->fontMetrics().height() * 2 + 8);
    layout->addWidget(m_blocks);
    m_model = new BookModel(this);
    m_list = new QListView(this);
    m_list->setAccessibleName(tr("Book"));
    m_list->setModel(m_model);
    // Lets the list measure one spread for all, rather than ask for the picture of each to lay
    // itself out. This relies on every spread having the same size.
    m_list->setUniformItemSizes(true);
    m_list->setWordWrap(true);
    m_list->setSpacing(6);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_list, 1);
    connect(m_blocks, &QListWidget::currentRowChanged, this, &BookView::blockChosen);
    connect(m_list, &QListView::activated, this, [this](const QModelIndex &index) {
        // Taken from the stored spread, not from shownPages(), so the side opened is that of the
        // first page in reading order for any binding.
        const QList<BookPage> pages = m_model->spreads().value(index.row()).pages;
        if (!pages.isEmpty())
            emit sideOpened(pages.constFirst().place.side);
    });
}

void BookView::setBook(QPdfDocument *document, const QList<Spread> &spreads, plan::Binding binding,
                       impose::Cutting cutting)
{
    // Read before the model is reset, since the reset loses the current index.
    const int row = m_list->currentIndex().row();
    const bool stacked = binding.spine == plan::Spine::Top;
    const int height = std::max(m_list->fontMetrics().height() * 14, 160);
    // The height first: setting the book forgets the rendered sides once.
    m_model->setPageHeight(stacked ? height / 2 : height);
    m_model->setBook(document, spreads, binding, cutting);
    // Every spread has the size of two pages, a page the share of its side, worked out
    // without rendering one.
    if (document != nullptr && document->pageCount() > 0) {
        // The first side stands for all of them.
        const QSizeF side = document->pagePointSize(0);
        const double pageHeight = side.height() / impose::placeRows(binding, cutting);
        const double pageWidth = side.width() / impose::placeColumns(binding, cutting);
        const int shownHeight = m_model->pageHeight();
        // A side of 842 by 595 points with two columns and one row has pages 421 wide; shown 240
        // high they are 240 × 421 / 595, so 169 pixels wide.
        const int shownWidth = pageHeight > 0 ? int(shownHeight * pageWidth / pageHeight) : 0;
        m_list->setIconSize(stacked ? QSize(shownWidth, 2 * shownHeight)
                                    : QSize(2 * shownWidth, shownHeight));
    }
    // Reads the spreads from the model, so it has to follow setBook() there.
    fillBlocks();
    // Goes back to the row that was current, if the new book is long enough to have it.
    if (row >= 0 && row < spreads.size())
        m_list->setCurrentIndex(m_model->index(row));
}

void BookView::clear()
{
    m_model->clear();
    m_blocks->clear();
    m_firstSpreads.clear();
}

void BookView::fillBlocks()
{
    // Keeps the rebuilding from reaching blockChosen() while m_firstSpreads is only partly filled.
    const QSignalBlocker blocker(m_blocks);
    m_blocks->clear();
    m_firstSpreads.clear();
    const QList<Spread> &spreads = m_model->spreads();
    int block = -1;
    for (qsizetype i = 0; i < spreads.size(); ++i) {
        for (const BookPage &page : spreads.at(i).pages) {
            // Only a block index higher than the last adds an entry, so row n of the strip and
            // entry n of m_firstSpreads belong together. A block can begin in the middle of a
            // spread: with two blocks of 8 pages, page 9 shares spread 4 with page 8, giving the
            // entries 0 and 4.
            if (page.block <= block)
                continue;
            block = page.block;
            m_firstSpreads.append(int(i));
            m_blocks->addItem(tr("Block %1").arg(block + 1));
        }
    }
}

void BookView::blockChosen(int row)
{
    // With no row chosen the index is -1, which finds no entry and leaves the list where it is.
    const int spread = m_firstSpreads.value(row, -1);
    if (spread < 0)
        return;
    const QModelIndex index = m_model->index(spread);
    m_list->setCurrentIndex(index);
    m_list->scrollTo(index, QAbstractItemView::PositionAtTop);
}

void BookView::showSide(int side)
{
    const QList<Spread> &spreads = m_model->spreads();
    for (qsizetype i = 0; i < spreads.size(); ++i) {
        for (const BookPage &page : spreads.at(i).pages) {
            // Stops at the first match in reading order, as one side can hold pages of several
            // spreads. A side that no page uses moves nothing.
            if (page.place.side != side)
                continue;
            const QModelIndex index = m_model->index(int(i));
            m_list->setCurrentIndex(index);
            m_list->scrollTo(index);
            return;
        }
    }
}

} // namespace sheets

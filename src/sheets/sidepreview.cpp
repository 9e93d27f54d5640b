// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sidepreview.h"

#include "bookview.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QScreen>
#include <QScrollBar>

namespace sheets {

// Draws a binder's guides over the page that QPdfView renders: folds, cuts, trim edges and page
// badges. setGuides and setTrims store the guides as shares of the side, so that no zoom, scroll
// or resize makes them stale. paintEvent lets the base class draw first, asks sideRect where the
// page lies in the viewport, and scales the shares to that rectangle. The navigator's current page
// is the index into both the page lists and the trims, so these must follow the order of the
// document's pages. The setters repaint through viewport()->update(), since a scroll area paints
// on its viewport.
SidePreview::SidePreview(QWidget *parent) : QPdfView(parent) { }

void SidePreview::setGuides(const QList<QList<BookPage>> &pages, plan::Binding binding,
                            impose::Cutting cutting)
{
    m_pages = pages;
    m_binding = binding;
    m_cutting = cutting;
    // The folds of the left-bound frame; bound at the head it lies turned a quarter.
    // Their lines are symmetric, so neither mirroring nor the turned backs move them.
    std::vector<impose::FoldLine> folds = impose::foldLinesOf(binding.fold, 1, 1);
    if (binding.spine == plan::Spine::Top) {
        for (impose::FoldLine &fold : folds)
            fold.vertical = !fold.vertical;
    }
    // Each part of a sheet cut apart has the folds of its own, and a cut beside the next.
    m_folds.clear();
    const int parts = cutting.parts;
    for (int part = 0; part < parts; ++part) {
        for (impose::FoldLine fold : folds) {
            // Moves a position within one part to its share of the whole side: of two parts, a
            // fold at 0.5 lands at 0.25 in the first and 0.75 in the second. With one part the
            // value stays as it is.
            const auto scaled = [part, parts](double at) { return (part + at) / parts; };
            // A fold parallel to the cuts moves with its part. One that crosses them keeps its
            // position and is shortened to the part's stretch.
            if (fold.vertical == cutting.across) {
                fold.at = scaled(fold.at);
            } else {
                // Asked once, before from and to are overwritten, so that both ends go by the same
                // answer. A whole fold in the second of two parts then runs from 0.5 to 1.
                const bool whole = fold.whole();
                fold.from = scaled(whole ? 0 : fold.from);
                fold.to = scaled(whole ? 1 : fold.to);
            }
            m_folds.push_back(fold);
        }
        // The cut lies at the leading edge of its part, so the first part has none: three parts
        // give cuts at 1/3 and 2/3.
        if (part > 0) {
            impose::FoldLine cut;
            cut.vertical = cutting.across;
            cut.at = double(part) / parts;
            cut.stays = false;
            cut.cut = true;
            m_folds.push_back(cut);
        }
    }
    viewport()->update();
}

void SidePreview::setTrims(const QList<QList<QRectF>> &trims)
{
    m_trims = trims;
    viewport()->update();
}

void SidePreview::clearGuides()
{
    m_pages.clear();
    m_folds.clear();
    m_trims.clear();
    viewport()->update();
}

void SidePreview::setGuidesShown(bool shown)
{
    m_shown = shown;
    viewport()->update();
}

// The view lays the side out as its own layout does: the side at the screen's resolution
// times the zoom, or fitted into the viewport inside the margins, centred across.
QRectF SidePreview::sideRect() const
{
    const QPdfDocument *shown = document();
    const int page = pageNavigator()->currentPage();
    if (shown == nullptr || shown->status() != QPdfDocument::Status::Ready || page < 0 ||
        page >= shown->pageCount())
        return {};
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Page sizes are in points, 72 to the inch: at 96 dots per inch the factor is 4/3, and a page
    // of 595 × 842 points becomes 793 × 1123 pixels.
    const double resolution = screen != nullptr ? screen->logicalDotsPerInch() / 72.0 : 1.0;
    const QMargins margins = documentMargins();
    const QSize viewportSize = viewport()->size();
    QSize size = (shown->pagePointSize(page) * resolution).toSize();
    switch (zoomMode()) {
    case ZoomMode::Custom:
        // Starts again from the points, so that the zoom is applied before the size is rounded to
        // whole pixels.
        size = (shown->pagePointSize(page) * resolution * zoomFactor()).toSize();
        break;
    case ZoomMode::FitToWidth:
        size *= double(viewportSize.width() - margins.left() - margins.right()) / size.width();
        break;
    case ZoomMode::FitInView:
        // The height gives up the page spacing, not the top and bottom margins.
        size.scale(viewportSize - QSize(margins.left() + margins.right(), pageSpacing()),
                   Qt::KeepAspectRatio);
        break;
    }
    const int totalWidth = size.width() + margins.left() + margins.right();
    // A side of 600 in a viewport of 1000 starts at 200. One of 1200 with margins of 6 is wider
    // than the viewport, so it starts at 6 and the scroll bar does the rest.
    const int x = (std::max(totalWidth, viewportSize.width()) - size.width()) / 2;
    return { QPointF(x - horizontalScrollBar()->value(),
                     margins.top() - verticalScrollBar()->value()),
             QSizeF(size) };
}

QList<QPair<QRectF, QString>> SidePreview::labels(int side) const
{
    QList<QPair<QRectF, QString>> labels;
    if (side < 0 || side >= m_pages.size())
        return labels;
    // Held as doubles so that 1 / columns is no integer division: in 4 columns and 2 rows, column
    // 1 of row 0 gives a cell at 0.25, 0, sized 0.25 × 0.5.
    const double columns = impose::placeColumns(m_binding, m_cutting);
    const double rows = impose::placeRows(m_binding, m_cutting);
    for (const BookPage &at : m_pages.at(side)) {
        const QRectF cell(at.place.column / columns, at.place.row / rows, 1 / columns, 1 / rows);
        labels.append({ cell, BookModel::pageName(at.page) });
    }
    return labels;
}

void SidePreview::paintEvent(QPaintEvent *event)
{
    // Has to come first: the page would otherwise be painted over the guides, and its painter must
    // be done with the viewport before another is opened on it.
    QPdfView::paintEvent(event);
    // Without pages nothing is drawn, not even trims that have been set.
    if (!m_shown || m_pages.isEmpty())
        return;
    const QRectF side = sideRect();
    if (side.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor guide(0, 120, 215);
    for (const impose::FoldLine &fold : m_folds) {
        QPen pen(guide, fold.stays ? 2 : 1.5,
                 fold.cut         ? Qt::DashDotLine
                     : fold.stays ? Qt::SolidLine
                                  : Qt::DashLine);
        painter.setPen(pen);
        const double from = fold.whole() ? 0 : fold.from;
        const double to = fold.whole() ? 1 : fold.to;
        if (fold.vertical) {
            const double x = side.left() + fold.at * side.width();
            painter.drawLine(QPointF(x, side.top() + from * side.height()),
                             QPointF(x, side.top() + to * side.height()));
        } else {
            const double y = side.top() + fold.at * side.height();
            painter.drawLine(QPointF(side.left() + from * side.width(), y),
                             QPointF(side.left() + to * side.width(), y));
        }
    }
    // Where the block is trimmed once sewn: each page's finished edge, dotted.
    const int shownSide = pageNavigator()->currentPage();
    // Trims are set apart from the pages, so the list may be empty or shorter than the document.
    if (shownSide >= 0 && shownSide < m_trims.size()) {
        painter.setPen(QPen(QColor(215, 80, 0), 1.5, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        for (const QRectF &trim : m_trims.at(shownSide))
            painter.drawRect(QRectF(side.left() + trim.left() * side.width(),
                                    side.top() + trim.top() * side.height(),
                                    trim.width() * side.width(), trim.height() * side.height()));
    }
    // Each place's page in a badge at its corner, beside what is printed there.
    QFont font = painter.font();
    font.setBold(true);
    const QList<QPair<QRectF, QString>> shown = labels(pageNavigator()->currentPage());
    for (const auto &[cell, text] : shown) {
        const QRectF place(side.left() + cell.left() * side.width(),
                           side.top() + cell.top() * side.height(), cell.width() * side.width(),
                           cell.height() * side.height());
        // A place 216 pixels high gets letters of 12 pixels; one of 90 would get 5 and is held at
        // 9, one of 400 would get 22 and is held at 16.
        font.setPixelSize(std::clamp(int(place.height() / 18), 9, 16));
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        // The extra line height in the width leaves half a line of space at either end of the
        // text.
        const QSizeF size(metrics.horizontalAdvance(text) + metrics.height(),
                          metrics.height() * 1.3);
        const double inset = std::min(place.width(), place.height()) / 20;
        const QRectF badge(place.topLeft() + QPointF(inset, inset), size);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 120, 215, 200));
        painter.drawRoundedRect(badge, size.height() / 3, size.height() / 3);
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, text);
    }
}

} // namespace sheets

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The preview of one side with the binder's guides over it, never printed or saved: each
// place's page as folding makes it, the spine's folds solid, the folds cut open dashed.

#include "book.h"
#include "finishing.h"

#include <QPdfView>

namespace sheets {

class SidePreview : public QPdfView
{
    Q_OBJECT

public:
    explicit SidePreview(QWidget *parent = nullptr);

    // The pages each side's places become, and the folds across every side.
    void setGuides(const QList<QList<BookPage>> &pages, plan::Binding binding,
                   impose::Cutting cutting);
    // Where each side's pages end once trimmed, as shares of the side, from its top left.
    void setTrims(const QList<QList<QRectF>> &trims);
    const QList<QList<QRectF>> &trims() const { return m_trims; }
    void clearGuides();
    void setGuidesShown(bool shown);
    bool guidesShown() const { return m_shown; }
    // Where the side shown lies in the viewport, as drawn.
    QRectF sideRect() const;
    // The guides' labels on side `side`, each in its place, as fractions of the side.
    QList<QPair<QRectF, QString>> labels(int side) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QList<BookPage>> m_pages;
    plan::Binding m_binding;
    impose::Cutting m_cutting;
    std::vector<impose::FoldLine> m_folds; // as fractions of the side
    QList<QList<QRectF>> m_trims;
    bool m_shown = true;
};

} // namespace sheets

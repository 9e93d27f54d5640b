// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout.h"

#include <algorithm>
#include <cmath>

namespace impose {

namespace {

    bool quarterTurned(int rotate) { return rotate == 90 || rotate == 270; }

} // namespace

double PageView::width() const
{
    return (quarterTurned(rotate) ? box.height() : box.width()) * userUnit;
}

double PageView::height() const
{
    return (quarterTurned(rotate) ? box.width() : box.height()) * userUnit;
}

std::optional<Matrix> placeInHalf(const PageView &page, const Box &half)
{
    const double shownWidth = page.width();
    const double shownHeight = page.height();
    if (!(shownWidth > 0 && shownHeight > 0) || !std::isfinite(shownWidth) ||
        !std::isfinite(shownHeight))
        return std::nullopt;
    const double fit = std::min(half.width() / shownWidth, half.height() / shownHeight);
    const double k = fit * page.userUnit; // page units to points
    const double tx = half.llx + (half.width() - shownWidth * fit) / 2;
    const double ty = half.lly + (half.height() - shownHeight * fit) / 2;
    const Box &box = page.box;
    // The box moved to the origin, turned clockwise as a viewer turns it, scaled, then
    // moved to its place in the half.
    switch (page.rotate) {
    case 90:
        return Matrix { 0, -k, k, 0, tx - k * box.lly, ty + k * box.urx };
    case 180:
        return Matrix { -k, 0, 0, -k, tx + k * box.urx, ty + k * box.ury };
    case 270:
        return Matrix { 0, k, -k, 0, tx + k * box.ury, ty - k * box.llx };
    default:
        return Matrix { k, 0, 0, k, tx - k * box.llx, ty - k * box.lly };
    }
}

Matrix turned(const Matrix &placement, double sheetWidth, double sheetHeight)
{
    return { -placement.a,
             -placement.b,
             -placement.c,
             -placement.d,
             sheetWidth - placement.e,
             sheetHeight - placement.f };
}

QList<Side> sidesInOrder(const QList<plan::Block> &blocks, Duplex duplex, bool reverseBacks)
{
    QList<Side> sides;
    for (int b = 0; b < int(blocks.size()); ++b) {
        const QList<plan::Sheet> &sheets = blocks.at(b).sheets;
        const int count = int(sheets.size());
        if (duplex != Duplex::Manual) {
            for (int k = 0; k < count; ++k) {
                sides.append({ b, k, false, sheets.at(k).front });
                sides.append({ b, k, true, sheets.at(k).back });
            }
            continue;
        }
        for (int k = 0; k < count; ++k)
            sides.append({ b, k, false, sheets.at(k).front });
        for (int i = 0; i < count; ++i) {
            const int k = reverseBacks ? i : count - 1 - i;
            sides.append({ b, k, true, sheets.at(k).back });
        }
    }
    return sides;
}

} // namespace impose

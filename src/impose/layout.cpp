// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout.h"

#include <algorithm>
#include <cmath>

namespace impose {

namespace {

    bool quarterTurned(int rotate) { return rotate == 90 || rotate == 270; }

    // Creep moves the page towards the fold; where that would take it over the fold, the
    // page is made smaller instead, its outer edge where the shift puts it. True then.
    bool creep(double &x, double &fit, double shownWidth, const Box &half, bool foldOnRight,
               double shift)
    {
        x += foldOnRight ? shift : -shift;
        const double placedWidth = shownWidth * fit;
        const double over = foldOnRight ? x + placedWidth - half.urx : half.llx - x;
        if (over <= 1e-9)
            return false;
        const double outer = foldOnRight ? x : x + placedWidth;
        fit *= (placedWidth - over) / placedWidth;
        x = foldOnRight ? outer : outer - shownWidth * fit;
        return true;
    }

} // namespace

double PageView::width() const
{
    return (quarterTurned(rotate) ? box.height() : box.width()) * userUnit;
}

double PageView::height() const
{
    return (quarterTurned(rotate) ? box.width() : box.height()) * userUnit;
}

std::optional<Placement> placeInHalf(const PageView &page, const Box &half, bool foldOnRight,
                                     const Fitting &fitting)
{
    const double shownWidth = page.width();
    const double shownHeight = page.height();
    if (!(shownWidth > 0 && shownHeight > 0) || !std::isfinite(shownWidth) ||
        !std::isfinite(shownHeight))
        return std::nullopt;
    // The half less its gutter, which lies beside the fold.
    const double left = half.llx + (foldOnRight ? 0 : fitting.gutter);
    const double width = half.width() - fitting.gutter;
    if (!(width > 0))
        return std::nullopt;
    // Fitted, a page fills the room that the largest creep leaves beside the gutter and is
    // placed in it; at its own size it keeps the size and is placed in the whole half.
    const double room = fitting.scaleToFit ? width - fitting.creepRoom : width;
    if (!(room > 0))
        return std::nullopt;
    const double roomLeft = foldOnRight ? left : left + width - room;
    double fit = std::min(room / shownWidth, half.height() / shownHeight);
    if (!fitting.scaleToFit)
        fit = std::min(fit, 1.0);
    double x = fitting.againstFold ? (foldOnRight ? roomLeft + room - shownWidth * fit : roomLeft)
                                   : roomLeft + (room - shownWidth * fit) / 2;
    const bool shrunk =
        fitting.creep > 0 && creep(x, fit, shownWidth, half, foldOnRight, fitting.creep);
    if (!(fit > 0))
        return std::nullopt;
    const double k = fit * page.userUnit; // page units to points
    const double tx = x;
    const double ty = half.lly + (half.height() - shownHeight * fit) / 2;
    const Box &box = page.box;
    Placement placed;
    placed.area = { tx, ty, tx + shownWidth * fit, ty + shownHeight * fit };
    placed.scale = fit;
    placed.shrunkForCreep = shrunk;
    // The box moved to the origin, turned clockwise as a viewer turns it, scaled, then
    // moved to its place in the half.
    switch (page.rotate) {
    case 90:
        placed.matrix = { 0, -k, k, 0, tx - k * box.lly, ty + k * box.urx };
        break;
    case 180:
        placed.matrix = { -k, 0, 0, -k, tx + k * box.urx, ty + k * box.ury };
        break;
    case 270:
        placed.matrix = { 0, k, -k, 0, tx + k * box.ury, ty - k * box.llx };
        break;
    default:
        placed.matrix = { k, 0, 0, k, tx - k * box.llx, ty - k * box.lly };
        break;
    }
    return placed;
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

std::pair<double, double> partSize(double width, double height, Cutting cutting)
{
    const int parts = std::max(1, cutting.parts);
    return { cutting.across ? width / parts : width, cutting.across ? height : height / parts };
}

Box partIn(Cutting cutting, int part, bool back, bool atHead, double width, double height)
{
    // The frame's left edge is the sheet's head at the head: parts across the sheet lie up
    // the frame from its foot, parts down the sheet along it from its left.
    const bool alongWidth = cutting.across != atHead;
    const int parts = std::max(1, cutting.parts);
    const double partWidth = alongWidth ? width / parts : width;
    const double partHeight = alongWidth ? height : height / parts;
    double x = alongWidth ? part * partWidth : 0;
    const double y = alongWidth ? 0 : (atHead ? part : parts - 1 - part) * partHeight;
    if (back)
        x = width - x - partWidth;
    return { x, y, x + partWidth, y + partHeight };
}

bool turnsAboutVertical(Duplex duplex, plan::Spine spine, bool landscape)
{
    if (duplex == Duplex::Manual)
        return spine != plan::Spine::Top;
    return (duplex == Duplex::Short) == landscape;
}

namespace {

    // A group's side of sheet `k`: each block's, or nothing past its sheets.
    Side sideOf(const QList<plan::Block> &blocks, int first, int parts, int k, bool back)
    {
        Side side { first, k, back, {} };
        side.parts.reserve(parts);
        for (int b = first; b < first + parts; ++b) {
            const bool has = b < int(blocks.size()) && k < blocks.at(b).sheetCount();
            if (!has) {
                side.parts.append(Part {});
                continue;
            }
            const plan::GridSheet &grid = blocks.at(b).grids.at(k);
            side.parts.append({ b, back ? grid.back : grid.front });
        }
        return side;
    }

    int groupSheets(const QList<plan::Block> &blocks, int first, int parts)
    {
        int most = 0;
        for (int b = first; b < std::min(first + parts, int(blocks.size())); ++b)
            most = std::max(most, blocks.at(b).sheetCount());
        return most;
    }

} // namespace

QList<Side> sidesInOrder(const QList<plan::Block> &blocks, Duplex duplex, bool reverseBacks,
                         int parts)
{
    parts = std::max(1, parts);
    QList<Side> sides;
    const bool twoSided =
        blocks.isEmpty() || !blocks.constFirst().grids.constFirst().back.isEmpty();
    for (int first = 0; first < int(blocks.size()); first += parts) {
        const int count = groupSheets(blocks, first, parts);
        if (duplex != Duplex::Manual || !twoSided) {
            for (int k = 0; k < count; ++k) {
                sides.append(sideOf(blocks, first, parts, k, false));
                // Printed on one side, a sheet has no back.
                if (twoSided)
                    sides.append(sideOf(blocks, first, parts, k, true));
            }
            continue;
        }
        for (int k = 0; k < count; ++k)
            sides.append(sideOf(blocks, first, parts, k, false));
        for (int i = 0; i < count; ++i)
            sides.append(sideOf(blocks, first, parts, reverseBacks ? i : count - 1 - i, true));
    }
    return sides;
}

int printedSheets(const QList<plan::Block> &blocks, int parts)
{
    parts = std::max(1, parts);
    int sheets = 0;
    for (int first = 0; first < int(blocks.size()); first += parts)
        sheets += groupSheets(blocks, first, parts);
    return sheets;
}

bool anyPartBlank(const QList<Side> &sides)
{
    return std::any_of(sides.cbegin(), sides.cend(), [](const Side &side) {
        return std::any_of(side.parts.cbegin(), side.parts.cend(),
                           [](const Part &part) { return part.block < 0; });
    });
}

qsizetype nearestSide(const QList<Side> &sides, int block, int sheet, bool back)
{
    qsizetype best = 0;
    // Farther blocks weigh more than any sheet, and a sheet more than the face.
    const auto distance = [&](const Side &side) {
        return std::abs(side.block - block) * 4096LL + std::abs(side.sheet - sheet) * 2LL +
            (side.back == back ? 0 : 1);
    };
    for (qsizetype i = 1; i < sides.size(); ++i) {
        if (distance(sides.at(i)) < distance(sides.at(best)))
            best = i;
    }
    return best;
}

QList<HandFedBlock> handFedBlocks(const QList<plan::Block> &blocks, int firstBlock, int blockCount,
                                  int parts)
{
    parts = std::max(1, parts);
    QList<HandFedBlock> runs;
    int side = 1;
    for (int b = firstBlock; b < firstBlock + blockCount; b += parts) {
        const int count = groupSheets(blocks, b, std::min(parts, firstBlock + blockCount - b));
        runs.append({ b, side, side + count - 1, side + count, side + 2 * count - 1 });
        side += 2 * count;
    }
    return runs;
}

QString sideRange(int first, int last)
{
    return first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last);
}

} // namespace impose

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "finishing.h"

#include "units.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace impose {

namespace {

    constexpr double markLength = points(5);
    constexpr double markGap = points(2); // between a mark and the page it belongs to
    constexpr double tooShort = 1; // points; a mark shorter than this is left out

    double length(const Line &line)
    {
        return std::abs(line.x1 - line.x0) + std::abs(line.y1 - line.y0);
    }

    // Cuts a mark that starts at (x0, y0) and runs away from its page where it would meet
    // another page or leave the sheet.
    Line clipped(Line line, const Box &printable, const std::vector<Box> &pages)
    {
        const double gap = markGap / 2;
        for (const Box &page : pages) {
            if (line.y0 == line.y1 && line.y0 > page.lly && line.y0 < page.ury) {
                if (line.x1 > line.x0 && page.llx >= line.x0 && page.llx < line.x1)
                    line.x1 = page.llx - gap;
                if (line.x1 < line.x0 && page.urx <= line.x0 && page.urx > line.x1)
                    line.x1 = page.urx + gap;
            }
            if (line.x0 == line.x1 && line.x0 > page.llx && line.x0 < page.urx) {
                if (line.y1 > line.y0 && page.lly >= line.y0 && page.lly < line.y1)
                    line.y1 = page.lly - gap;
                if (line.y1 < line.y0 && page.ury <= line.y0 && page.ury > line.y1)
                    line.y1 = page.ury + gap;
            }
        }
        line.x1 = std::clamp(line.x1, printable.llx, printable.urx);
        line.y1 = std::clamp(line.y1, printable.lly, printable.ury);
        return line;
    }

    bool insideAPage(const Line &line, const std::vector<Box> &pages)
    {
        const double x = (line.x0 + line.x1) / 2;
        const double y = (line.y0 + line.y1) / 2;
        return std::any_of(pages.cbegin(), pages.cend(), [x, y](const Box &page) {
            return x >= page.llx && x <= page.urx && y >= page.lly && y <= page.ury;
        });
    }

    // A mark worth drawing: long enough, where the printer prints, off every page, and not
    // along the sheet's own edge, which is the trim there.
    bool keep(const Line &line, double width, double height, const Box &printable,
              const std::vector<Box> &pages)
    {
        const bool onEdge =
            (line.y0 == line.y1 && (line.y0 < tooShort || line.y0 > height - tooShort)) ||
            (line.x0 == line.x1 && (line.x0 < tooShort || line.x0 > width - tooShort));
        return length(line) >= tooShort && !onEdge && !insideAPage(line, pages) &&
            line.x0 >= printable.llx && line.x0 <= printable.urx && line.y0 >= printable.lly &&
            line.y0 <= printable.ury;
    }

} // namespace

double creepOf(const Finishing &finishing, int depth, int pairs)
{
    if (pairs < 2)
        return 0;
    // A creep given is what the binder measured; else the paper's.
    const double total =
        finishing.creep > 0 ? finishing.creep : finishing.paperThickness * (pairs - 1);
    return points(total) * depth / (pairs - 1);
}

Box printableOf(double width, double height, double margin)
{
    return { margin, margin, width - margin, height - margin };
}

Box clippedTo(const Box &area, const Box &within)
{
    return { std::max(area.llx, within.llx), std::max(area.lly, within.lly),
             std::min(area.urx, within.urx), std::min(area.ury, within.ury) };
}

Box areaOf(double width, double height, const std::vector<Box> &pages)
{
    if (pages.empty())
        return { 0, 0, width, height };
    Box area = pages.front();
    for (const Box &page : pages) {
        area.llx = std::min(area.llx, page.llx);
        area.lly = std::min(area.lly, page.lly);
        area.urx = std::max(area.urx, page.urx);
        area.ury = std::max(area.ury, page.ury);
    }
    return area;
}

std::vector<FoldLine> foldLinesOf(plan::Fold fold, double width, double height)
{
    switch (fold) {
    case plan::Fold::Quarto:
        return { { false, height / 2, false }, { true, width / 2, true } };
    case plan::Fold::Octavo:
        return { { true, width / 2, false },
                 { false, height / 2, false },
                 { true, width / 4, true },
                 { true, 3 * width / 4, true } };
    case plan::Fold::Leaves:
        return { { true, width / 2, false, true } };
    case plan::Fold::Zine:
        return { { true, width / 4, true },
                 { true, width / 2, true },
                 { true, 3 * width / 4, true },
                 { false, height / 2, true, false, 0, width / 4 },
                 { false, height / 2, false, true, width / 4, 3 * width / 4 },
                 { false, height / 2, true, false, 3 * width / 4, width } };
    case plan::Fold::Folio:
    case plan::Fold::Stab:
        break;
    }
    return { { true, width / 2, true } };
}

std::vector<Line> foldMarks(double width, double height, const Box &printable,
                            const std::vector<Box> &pages, const FoldLine &fold)
{
    const Box area = areaOf(width, height, pages);
    // Along the fold: before the pages' area and after it.
    const double low = fold.vertical ? area.lly : area.llx;
    const double high = fold.vertical ? area.ury : area.urx;
    const double first = fold.vertical ? printable.lly : printable.llx;
    const double last = fold.vertical ? printable.ury : printable.urx;
    const double length = fold.vertical ? height : width;
    const auto line = [&fold](double from, double to) -> Line {
        return fold.vertical ? Line { fold.at, from, fold.at, to }
                             : Line { from, fold.at, to, fold.at };
    };
    std::vector<Line> lines;
    const double belowEnd = std::min(low - markGap, last);
    const double belowStart = std::max(first, belowEnd - markLength);
    if (belowEnd - belowStart >= tooShort && belowEnd >= tooShort)
        lines.push_back(line(belowStart, belowEnd));
    const double aboveStart = std::max(high + markGap, first);
    const double aboveEnd = std::min(last, aboveStart + markLength);
    if (aboveEnd - aboveStart >= tooShort && length - aboveStart >= tooShort)
        lines.push_back(line(aboveStart, aboveEnd));
    return lines;
}

std::vector<Line> cropMarks(double width, double height, const Box &printable,
                            const std::vector<Box> &pages, double cellWidth, double cellHeight,
                            double bleed)
{
    const double gap = markGap + bleed;
    std::vector<Line> lines;
    for (const Box &page : pages) {
        if (page.width() >= cellWidth - 0.5 && page.height() >= cellHeight - 0.5)
            continue; // it fills its place: the sheet's edge or a fold is the trim
        // At each corner, a mark along each edge, running outwards from the corner.
        const std::array<std::pair<double, double>, 4> corners { { { page.llx, page.lly },
                                                                   { page.llx, page.ury },
                                                                   { page.urx, page.lly },
                                                                   { page.urx, page.ury } } };
        for (const auto &[x, y] : corners) {
            const double outX = x == page.llx ? -1 : 1;
            const double outY = y == page.lly ? -1 : 1;
            const std::array<Line, 2> candidates { {
                { x + outX * gap, y, x + outX * (gap + markLength), y },
                { x, y + outY * gap, x, y + outY * (gap + markLength) },
            } };
            for (const Line &candidate : candidates) {
                const Line line = clipped(candidate, printable, pages);
                if (keep(line, width, height, printable, pages))
                    lines.push_back(line);
            }
        }
    }
    return lines;
}

double sewingMarginOf(const Finishing &finishing, double spine)
{
    if (finishing.sewingMargin > 0)
        return points(finishing.sewingMargin);
    return points(std::clamp(std::round(millimetres(spine) / 14), 10.0, 20.0));
}

namespace {

    // `stations` heights evenly spaced between `margin` from the head and from the tail of
    // `area`, each `reach` inside `printable`; a station the printer cannot reach is drawn
    // at the nearest place it can.
    std::vector<double> stationHeights(const Box &area, const Box &printable, int stations,
                                       double margin, double reach)
    {
        double top = std::min(area.ury - margin, printable.ury - reach);
        double bottom = std::max(area.lly + margin, printable.lly + reach);
        if (top < bottom)
            top = bottom = (top + bottom) / 2;
        std::vector<double> heights;
        heights.reserve(size_t(std::max(stations, 0)));
        for (int i = 0; i < stations; ++i) {
            heights.push_back(stations == 1 ? (top + bottom) / 2
                                            : top - i * (top - bottom) / (stations - 1));
        }
        return heights;
    }

} // namespace

std::vector<Line> sewingMarks(double fold, const Box &area, const Box &printable, int stations,
                              double margin, double tapes)
{
    const double reach = tapes > 0 ? (tapes + tapeClearance) / 2 : 0;
    const std::vector<double> heights = stationHeights(area, printable, stations, margin, reach);
    std::vector<Line> lines;
    for (size_t i = 0; i < heights.size(); ++i) {
        const double y = heights.at(i);
        const auto mark = [&](double at) {
            lines.push_back({ fold - sewingMarkReach, at, fold + sewingMarkReach, at });
        };
        // The stations at head and tail are single holes for the kettle stitch.
        const bool kettle = i == 0 || i + 1 == heights.size();
        if (tapes > 0 && !kettle) {
            mark(y + reach);
            mark(y - reach);
        } else {
            mark(y);
        }
    }
    return lines;
}

std::vector<Line> stabHoles(double x, const Box &area, const Box &printable, int holes,
                            double margin)
{
    std::vector<Line> lines;
    for (const double y : stationHeights(area, printable, holes, margin, stabHoleReach)) {
        lines.push_back({ x - stabHoleReach, y, x + stabHoleReach, y });
        lines.push_back({ x, y - stabHoleReach, x, y + stabHoleReach });
    }
    return lines;
}

int collationBarsPerRun(const Box &area)
{
    // Each bar at least 2 mm high, a fifth of its step free above it for its number.
    // A whole number of steps where the division falls a rounding short of it.
    return std::max(1, int(area.height() / points(2.5) + 1e-6));
}

Box collationBar(double fold, const Box &area, int block, int blocks)
{
    const int run = std::min(blocks, collationBarsPerRun(area));
    block %= run;
    blocks = run;
    const double span = area.height();
    const double step = blocks > 1 ? span / blocks : span;
    const double barHeight = std::min(points(6), step * 0.8);
    const double top = blocks > 1 ? area.ury - block * (span - barHeight) / (blocks - 1) : area.ury;
    return { fold - points(1.5), top - barHeight, fold + points(1.5), top };
}

} // namespace impose

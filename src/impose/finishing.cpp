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
    Line clipped(Line line, double width, double height, const std::vector<Box> &pages)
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
        line.x1 = std::clamp(line.x1, 0.0, width);
        line.y1 = std::clamp(line.y1, 0.0, height);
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

    // A mark worth drawing: long enough, on the sheet, off every page, and not along the
    // sheet's own edge, which is the trim there.
    bool keep(const Line &line, double width, double height, const std::vector<Box> &pages)
    {
        const bool onEdge =
            (line.y0 == line.y1 && (line.y0 < tooShort || line.y0 > height - tooShort)) ||
            (line.x0 == line.x1 && (line.x0 < tooShort || line.x0 > width - tooShort));
        return length(line) >= tooShort && !onEdge && !insideAPage(line, pages) && line.x0 >= 0 &&
            line.x0 <= width && line.y0 >= 0 && line.y0 <= height;
    }

} // namespace

double creepOf(const Finishing &finishing, int sheet, int sheetsInBlock)
{
    if (sheetsInBlock < 2)
        return 0;
    const double total = finishing.paperThickness > 0
        ? finishing.paperThickness * (sheetsInBlock - 1)
        : finishing.creep;
    return points(total) * sheet / (sheetsInBlock - 1);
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

std::vector<Line> foldMarks(double width, double height, const std::vector<Box> &pages)
{
    const Box area = areaOf(width, height, pages);
    const double fold = width / 2;
    std::vector<Line> lines;
    const double belowEnd = area.lly - markGap;
    if (belowEnd >= tooShort)
        lines.push_back({ fold, std::max(0.0, belowEnd - markLength), fold, belowEnd });
    const double aboveStart = area.ury + markGap;
    if (height - aboveStart >= tooShort)
        lines.push_back({ fold, aboveStart, fold, std::min(height, aboveStart + markLength) });
    return lines;
}

std::vector<Line> cropMarks(double width, double height, const std::vector<Box> &pages)
{
    const double half = width / 2;
    std::vector<Line> lines;
    for (const Box &page : pages) {
        if (page.width() >= half - 0.5 && page.height() >= height - 0.5)
            continue; // it fills its half: the sheet's edge is the trim
        // At each corner, a mark along each edge, running outwards from the corner.
        const std::array<std::pair<double, double>, 4> corners { { { page.llx, page.lly },
                                                                   { page.llx, page.ury },
                                                                   { page.urx, page.lly },
                                                                   { page.urx, page.ury } } };
        for (const auto &[x, y] : corners) {
            const double outX = x == page.llx ? -1 : 1;
            const double outY = y == page.lly ? -1 : 1;
            const std::array<Line, 2> candidates { {
                { x + outX * markGap, y, x + outX * (markGap + markLength), y },
                { x, y + outY * markGap, x, y + outY * (markGap + markLength) },
            } };
            for (const Line &candidate : candidates) {
                const Line line = clipped(candidate, width, height, pages);
                if (keep(line, width, height, pages))
                    lines.push_back(line);
            }
        }
    }
    return lines;
}

std::vector<Line> sewingMarks(double width, const Box &area, int stations, double margin,
                              double tapes)
{
    const double fold = width / 2;
    const double top = area.ury - margin;
    const double bottom = area.lly + margin;
    std::vector<Line> lines;
    for (int i = 0; i < stations; ++i) {
        const double y =
            stations == 1 ? (top + bottom) / 2 : top - i * (top - bottom) / (stations - 1);
        const auto mark = [&](double at) {
            lines.push_back({ fold - points(3), at, fold + points(3), at });
        };
        if (tapes > 0) {
            mark(y + tapes / 2);
            mark(y - tapes / 2);
        } else {
            mark(y);
        }
    }
    return lines;
}

int collationBarsPerRun(const Box &area)
{
    // Each bar at least 2 mm high, a fifth of its step free above it for its number.
    // A whole number of steps where the division falls a rounding short of it.
    return std::max(1, int(area.height() / points(2.5) + 1e-6));
}

Box collationBar(double width, const Box &area, int block, int blocks)
{
    const int run = std::min(blocks, collationBarsPerRun(area));
    block %= run;
    blocks = run;
    const double fold = width / 2;
    const double span = area.height();
    const double step = blocks > 1 ? span / blocks : span;
    const double barHeight = std::min(points(6), step * 0.8);
    const double top = blocks > 1 ? area.ury - block * (span - barHeight) / (blocks - 1) : area.ury;
    return { fold - points(1.5), top - barHeight, fold + points(1.5), top };
}

} // namespace impose

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "marks.h"

#include "units.h"

#include <QString>

namespace impose {

namespace {

    // Written the same in every locale.
    std::string number(double value)
    {
        std::string result = QString::number(value, 'f', 3).toStdString();
        result.erase(result.find_last_not_of('0') + 1);
        if (result.back() == '.')
            result.pop_back();
        return result == "-0" ? "0" : result;
    }

    // The lines stroked in their own graphics state, set up by `pen`.
    std::string strokes(const std::vector<Line> &lines, const std::string &pen)
    {
        if (lines.empty())
            return {};
        std::string content = "q " + pen + " 0 J\n";
        for (const Line &line : lines) {
            content += number(line.x0) + ' ' + number(line.y0) + " m " + number(line.x1) + ' ' +
                number(line.y1) + " l S\n";
        }
        return content + "Q\n";
    }

} // namespace

std::string registrationStrokes(const std::vector<Line> &lines)
{
    return strokes(lines, "/Reg CS 1 SCN 0.25 w");
}

std::string cutStrokes(const std::vector<Line> &lines)
{
    return strokes(lines, "/Reg CS 1 SCN 0.25 w [2 1] 0 d");
}

std::string blackStrokes(const std::vector<Line> &lines, double lineWidth)
{
    return strokes(lines, "0 G " + number(lineWidth) + " w");
}

std::string collationMark(const Box &bar, int blockNumber)
{
    const double size = 6; // points
    return "q 0 g " + number(bar.llx) + ' ' + number(bar.lly) + ' ' + number(bar.width()) + ' ' +
        number(bar.height()) + " re f\nBT /Mk " + number(size) + " Tf " +
        number(bar.urx + points(1)) + ' ' + number(bar.lly + (bar.height() - size * 0.7) / 2) +
        " Td (" + std::to_string(blockNumber) + ") Tj ET Q\n";
}

} // namespace impose

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "marks.h"

#include "units.h"

#include <QString>

#include <algorithm>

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
    // Helvetica's digits are 0.556 of the type size wide and 0.718 high. The number stands
    // white inside the bar, so it never reaches onto either page's gutter; a long number
    // gets smaller type.
    const std::string digits = std::to_string(blockNumber);
    const double size = std::min(
        { 6.0, bar.width() * 0.85 / (0.556 * double(digits.size())), bar.height() * 0.8 / 0.718 });
    const double x = (bar.llx + bar.urx - 0.556 * size * double(digits.size())) / 2;
    const double y = (bar.lly + bar.ury - 0.718 * size) / 2;
    return "q 0 g " + number(bar.llx) + ' ' + number(bar.lly) + ' ' + number(bar.width()) + ' ' +
        number(bar.height()) + " re f\n1 g BT /Mk " + number(size) + " Tf " + number(x) + ' ' +
        number(y) + " Td (" + digits + ") Tj ET Q\n";
}

QByteArray pdfString(const QString &text)
{
    QByteArray out = "(";
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        const char byte = code < 256 ? char(code) : '?';
        if (byte == '(' || byte == ')' || byte == '\\')
            out += '\\';
        out += byte;
    }
    return out + ')';
}

} // namespace impose

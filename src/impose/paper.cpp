// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paper.h"

#include "units.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace impose {

namespace {

    // Turns paper names and typed sizes into landscape sheets in points, and sheet sizes back into
    // names. The parser, the names given back and the comparison with printer paper draw on one
    // table of portrait sizes. Going back, two tests decide, each blind to which way up the sheet
    // lies: the larger difference of the two sides, and a tolerance of 1.5% of the named paper's
    // short side. No state is kept between calls, so they may come in any order.
    struct Named
    {
        const char *name;
        double width; // points, portrait
        double height;
    };

    // The names stay lower case, as parsePaper compares them with lowered text. A4 and Letter are
    // also taken by position, 1 and 3, so a new paper goes at the end.
    constexpr std::array<Named, 6> named { {
        { "a3", 297 * pointsPerMm, 420 * pointsPerMm },
        { "a4", 210 * pointsPerMm, 297 * pointsPerMm },
        { "a5", 148 * pointsPerMm, 210 * pointsPerMm },
        { "letter", 612, 792 },
        { "legal", 612, 1008 },
        { "tabloid", 792, 1224 },
    } };

    // "A4", "Letter": as a print system and a person name it.
    QString titled(const Named &paper)
    {
        const QString name = QLatin1String(paper.name);
        return name.size() == 2 ? name.toUpper() : name.at(0).toUpper() + name.mid(1);
    }

    // Sorts the sides, so 210x297mm and 297x210mm give the same sheet and differ only in `name`;
    // the result is never automatic.
    Paper landscape(double width, double height, const QString &name)
    {
        return { false, std::max(width, height), std::min(width, height), name };
    }

} // namespace

std::optional<Paper> parsePaper(const QString &text, bool *outOfRange)
{
    if (outOfRange != nullptr)
        *outOfRange = false;
    // The lowered text with points for commas is also what the sheet keeps as its name:
    // "29,7x21CM" is held as "29.7x21cm".
    const QString lower = text.trimmed().toLower().replace(QLatin1Char(','), QLatin1Char('.'));
    if (lower == QLatin1String("auto"))
        return Paper {};
    for (const Named &paper : named) {
        if (lower == QLatin1String(paper.name))
            return landscape(paper.width, paper.height, lower);
    }
    // The unit is required and a sign is not accepted, so "297x210" and "-5x10mm" are no size at
    // all, while "0x0mm" is one out of range.
    static const QRegularExpression size(
        QStringLiteral("^(\\d+(?:\\.\\d+)?)\\s*x\\s*(\\d+(?:\\.\\d+)?)\\s*(mm|cm|in|pt)$"));
    const auto match = size.match(lower);
    if (!match.hasMatch())
        return std::nullopt;
    const QString unit = match.captured(3);
    const double scale = unit == QLatin1String("mm") ? pointsPerMm
        : unit == QLatin1String("cm")                ? 10 * pointsPerMm
        : unit == QLatin1String("in")                ? 72.0
                                                     : 1.0;
    const double width = match.captured(1).toDouble() * scale;
    const double height = match.captured(2).toDouble() * scale;
    // 5080 mm is 14,400 points but for the last bit of a double.
    const auto usable = [](double side) {
        return side >= smallestSide * (1 - 1e-9) && side <= largestSide * (1 + 1e-9);
    };
    if (!usable(width) || !usable(height)) {
        if (outOfRange != nullptr)
            *outOfRange = true;
        return std::nullopt;
    }
    return landscape(width, height, lower);
}

namespace {

    // How far the sheet is from a named paper, either way up, in points.
    double offFrom(const Named &paper, double width, double height)
    {
        const double longer = std::max(width, height);
        const double shorter = std::min(width, height);
        // Both sides must be near: 296x210 mm is off A4 by its long side's 1 mm, about 2.83
        // points.
        return std::max(std::abs(paper.height - longer), std::abs(paper.width - shorter));
    }

    // Two A5 pages side by side are a millimetre short of A4, and print on it.
    bool about(const Named &paper, double width, double height)
    {
        // For A4 this is about 8.9 points, or 3 mm.
        return offFrom(paper, width, height) < paper.width * 0.015;
    }

} // namespace

QString mediaName(double width, double height)
{
    for (const Named &paper : named) {
        if (about(paper, width, height))
            return titled(paper);
    }
    const auto mm = [](double side) { return QString::number(side / pointsPerMm, 'f', 1); };
    // The shorter side comes first: 300x200.5 mm gives "Custom.200.5x300mm".
    const QString shorter = mm(std::min(width, height));
    const QString longer = mm(std::max(width, height));
    const auto trimmed = [](const QString &side) -> QString {
        return side.endsWith(QLatin1String(".0")) ? side.chopped(2) : side;
    };
    return QStringLiteral("Custom.%1x%2mm").arg(trimmed(shorter), trimmed(longer));
}

PrinterPaper comparedWithPrinterPaper(double width, double height)
{
    const Named &a4 = named[1];
    const Named &letter = named[3];
    // Asked first, since a sheet a few points over Letter would otherwise count as larger than
    // both.
    if (about(a4, width, height) || about(letter, width, height))
        return PrinterPaper::Fits;
    const auto larger = [width, height](const Named &paper) {
        // One side sticking out by more than a point is enough, so a long narrow strip is larger
        // too.
        return std::max(width, height) > paper.height + 1 ||
            std::min(width, height) > paper.width + 1;
    };
    if (larger(a4) && larger(letter))
        return PrinterPaper::Larger;
    // Legal, Tabloid and A3 have already left as larger, so of the table only A5 gets a match
    // here.
    const bool hasName = std::any_of(named.cbegin(), named.cend(), [&](const Named &paper) {
        return about(paper, width, height);
    });
    return hasName ? PrinterPaper::Common : PrinterPaper::Uncommon;
}

std::optional<NamedPaper> namedPaperOf(double width, double height)
{
    for (const Named &paper : named) {
        // Within a point is exact: 842x595pt is A4, but 296x210 mm only about A4.
        if (offFrom(paper, width, height) < 1)
            return NamedPaper { titled(paper), true };
        if (about(paper, width, height))
            return NamedPaper { titled(paper), false };
    }
    return std::nullopt;
}

} // namespace impose

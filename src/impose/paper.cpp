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

    struct Named
    {
        const char *name;
        double width; // points, portrait
        double height;
    };

    constexpr std::array<Named, 6> named { {
        { "a3", 297 * pointsPerMm, 420 * pointsPerMm },
        { "a4", 210 * pointsPerMm, 297 * pointsPerMm },
        { "a5", 148 * pointsPerMm, 210 * pointsPerMm },
        { "letter", 612, 792 },
        { "legal", 612, 1008 },
        { "tabloid", 792, 1224 },
    } };

    Paper landscape(double width, double height)
    {
        return { false, std::max(width, height), std::min(width, height) };
    }

} // namespace

std::optional<Paper> parsePaper(const QString &text)
{
    const QString lower = text.trimmed().toLower();
    if (lower == QLatin1String("auto"))
        return Paper {};
    for (const Named &paper : named) {
        if (lower == QLatin1String(paper.name))
            return landscape(paper.width, paper.height);
    }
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
    // Below an inch a side, or above 200 inches (the format's limit), is no paper.
    const auto usable = [](double side) { return side >= 72 && side <= 14400; };
    if (!usable(width) || !usable(height))
        return std::nullopt;
    return landscape(width, height);
}

QString describePaper(double width, double height)
{
    QString size = QStringLiteral("%1 x %2 mm")
                       .arg(std::round(width / pointsPerMm))
                       .arg(std::round(height / pointsPerMm));
    for (const Named &paper : named) {
        const QString name = QLatin1String(paper.name);
        const QString shown =
            name.size() == 2 ? name.toUpper() : name.at(0).toUpper() + name.mid(1);
        const double off = std::max(std::abs(paper.height - width), std::abs(paper.width - height));
        if (off < 1)
            return shown + QLatin1String(", ") + size;
        // Two A5 pages side by side are a millimetre short of A4, and print on it.
        if (off < paper.width * 0.015)
            return size + QLatin1String(", about ") + shown;
    }
    return size;
}

} // namespace impose

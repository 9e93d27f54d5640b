// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace impose {

// The sheet to print on, held landscape; the imposer turns it as the fold and the spine
// need. Automatic: from the document's most common page, as the fold places it.
struct Paper
{
    bool automatic = true;
    double width = 0; // points
    double height = 0;
    QString name = QStringLiteral("auto"); // as it was given, for writing it again
};

// The sides a sheet may have, in points: an inch to 200 inches, the format's limit.
constexpr double smallestSide = 72;
constexpr double largestSide = 14400;

// "auto", a name (a3, a4, a5, letter, legal, tabloid) or a size such as 297x210mm,
// 11x8.5in or 842x595pt, with a decimal point or comma; nothing for anything else, and
// then `outOfRange` tells whether it was a size with a side outside the range.
std::optional<Paper> parsePaper(const QString &text, bool *outOfRange = nullptr);

// The named paper a sheet is, or is about: "A4", "Letter" and the like, and whether it is
// that size to a millimetre. Nothing where it is none.
struct NamedPaper
{
    QString name;
    bool exact = false;
};
std::optional<NamedPaper> namedPaperOf(double width, double height);

// The paper a print system loads for the sheet: "A4", "Letter" and the like where the
// sheet is one, or about one, else "Custom.WxHmm", the sides as the paper is fed.
QString mediaName(double width, double height);

// A landscape sheet against the paper that home printers take, A4 and Letter.
enum class PrinterPaper {
    Fits, // one of them, or a few millimetres short, as two A5 pages are of A4
    Common, // another named size that fits on neither, such as A5
    Larger, // larger than both
    Uncommon, // no named size, smaller than both
};
PrinterPaper comparedWithPrinterPaper(double width, double height);

} // namespace impose

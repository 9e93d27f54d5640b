// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace impose {

// The sheet to print on, always landscape. Automatic: as wide as two of the document's
// first page and as high as it.
struct Paper
{
    bool automatic = true;
    double width = 0; // points
    double height = 0;
};

// "auto", a name (a3, a4, a5, letter, legal, tabloid) or a size such as 297x210mm,
// 11x8.5in or 842x595pt; nothing for anything else.
std::optional<Paper> parsePaper(const QString &text);

// "A4, 297 x 210 mm", "296 x 210 mm, about A4", or only the size where it has no name.
QString describePaper(double width, double height);

} // namespace impose

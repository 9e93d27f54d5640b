// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The binder's marks as PDF content, drawn after a side's pages.

#include "finishing.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace impose {

// Content stream text: the lines stroked in registration black, 0.25 pt, with the
// separation colour space named `/Reg` in the side's resources.
std::string registrationStrokes(const std::vector<Line> &lines);
// The same dashed, for the folds to be cut open.
std::string cutStrokes(const std::vector<Line> &lines);
// Black strokes for the sewing stations, which the binder pierces.
std::string blackStrokes(const std::vector<Line> &lines, double lineWidth);
// A filled bar with its number inside it in white, in the font named `/Mk`.
std::string collationMark(const Box &bar, int number);

// A string in PDF syntax, in a font's WinAnsi encoding, which holds Latin-1; any other
// letter as "?".
QByteArray pdfString(const QString &text);

} // namespace impose

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a hand binder marks on the sheets, as PDF content drawn after the pages: fold and
// crop marks, sewing stations and collation bars. Plain geometry in points, the sheet's
// origin at its bottom left, the fold at the middle of its width.

#include "layout.h"

#include <string>
#include <vector>

namespace impose {

struct Line
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Short marks at both ends of the fold, between the sheet's edge and the pages.
std::vector<Line> foldMarks(double width, double height, const std::vector<Box> &pages);

// Marks at the corners of each page that is smaller than its half, kept off every page.
std::vector<Line> cropMarks(double width, double height, const std::vector<Box> &pages);

// `stations` short marks across the fold, evenly spaced between `margin` from the head
// and from the tail of the pages' area; with `tapes`, a pair `tapes` apart at each.
std::vector<Line> sewingMarks(double width, const Box &area, int stations, double margin,
                              double tapes);

// The filled bar across the fold on the outside of block `block` (from 0) of `blocks`:
// the first at the head of the pages' area, the last at its tail, evenly stepped.
Box collationBar(double width, const Box &area, int block, int blocks);

// The pages' area on a side: the box around all its pages, or the sheet without any.
Box areaOf(double width, double height, const std::vector<Box> &pages);

// Content stream text: the lines stroked in registration black, 0.25 pt, with the
// separation colour space named `/Reg` in the side's resources.
std::string registrationStrokes(const std::vector<Line> &lines);
// Black strokes for the sewing stations, which the binder pierces.
std::string blackStrokes(const std::vector<Line> &lines, double lineWidth);
// A filled bar and its number beside it, in the font named `/Mk`.
std::string collationMark(const Box &bar, int number);

} // namespace impose

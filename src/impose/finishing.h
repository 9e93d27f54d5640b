// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a hand binder asks of the sheets, and where it goes: creep per sheet, fold and crop
// marks, sewing stations and collation bars. Plain geometry in points, the sheet's origin
// at its bottom left, the fold at the middle of its width.

#include "layout.h"
#include "units.h"

#include <algorithm>
#include <vector>

namespace impose {

// Which of a page's boxes fills its place on the sheet: what a viewer shows (crop), the
// finished page (trim), or another.
enum class PageBox { Crop, Trim, Media, Bleed, Art };

// The binder's options; the defaults change nothing. Lengths in mm.
struct Finishing
{
    PageBox pageBox = PageBox::Crop;
    double bleed = 3; // with the trim box: what is printed beyond it where the book is cut
    double trim = 0; // left beyond each page's finished edge where the book is cut
    double creep = 0; // the innermost sheet's shift towards the fold
    // Without a creep: creep = thickness x (sheets - 1) per block; and the block's thickness.
    double paperThickness = 0;
    int sewingStations = 0;
    double sewingMargin = 0; // from head and tail; 0: from the page, as sewingMarginOf says
    double tapes = 0; // the tapes' width, sewn on between the end stations
    double stabMargin = 10; // the Japanese fold's holes from the spine's edge
    bool collation = false;
    int flyleaves = 0; // blank leaves before the first page and after the last
    bool marks = false; // fold and crop marks
    bool scaleToFit = true;
    bool againstFold = false;
    double gutter = 0; // beside the fold, on each side
    double printerMargin = 5; // white at every edge of the paper; the marks stay inside
};

// In mm: what is printed beyond each page's trim box where the book is cut; none unless
// the trim box is what is placed.
inline double bleedOf(const Finishing &finishing)
{
    return finishing.pageBox == PageBox::Trim ? finishing.bleed : 0;
}

// In points: what a place keeps free at each of its edges that is cut (all but the
// spine's): the trim allowance, or the bleed where that is more.
inline double cutRoomOf(const Finishing &finishing)
{
    return points(std::max(finishing.trim, bleedOf(finishing)));
}

// A sewing mark reaches this far to each side of the fold, to be hidden in it.
constexpr double sewingMarkReach = points(2);

// In points: a page whose leaf lies `depth` pairs of leaves deep (0 the outermost) in a
// block of `pairs` pairs of leaves moves towards the spine by creep x depth / (pairs - 1).
// Folded once, a pair of leaves is a sheet. Only folded sections creep.
double creepOf(const Finishing &finishing, int depth, int pairs);

struct Line
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A fold across the sheet: a vertical line at x = `at`, or a horizontal one at y = `at`,
// from edge to edge, or only from `from` to `to` along it.
struct FoldLine
{
    bool vertical = true;
    double at = 0;
    bool stays = true; // folded in the book: its spine or a folded fore-edge; else cut open
    bool cut = false; // not folded at all: the sheet is cut apart here
    double from = 0;
    double to = 0; // from = to: the whole line
    bool whole() const { return !(to > from); }
};

// The folds of a sheet `width` by `height` folded as `fold` says. Folded three times, the
// first fold's halves fold again at their middles, which become one spine. Single leaves
// have one line, the cut through the middle; the Japanese fold one fold, its fore-edge;
// the zine its spines, its fore-edge, and across its middle the fold at the heads of its
// outer columns and the slit between them.
std::vector<FoldLine> foldLinesOf(plan::Fold fold, double width, double height);

// Short marks at both ends of the fold, between the pages and the sheet's edge, inside
// `printable`.
std::vector<Line> foldMarks(double width, double height, const Box &printable,
                            const std::vector<Box> &pages, const FoldLine &fold);

// Marks at the corners of each page that is smaller than its place, `cellWidth` by
// `cellHeight`, kept off every page and inside `printable`, starting beyond `bleed`.
std::vector<Line> cropMarks(double width, double height, const Box &printable,
                            const std::vector<Box> &pages, double cellWidth, double cellHeight,
                            double bleed = 0);

// In points: the end stations' distance from head and tail on a spine `spine` long, as
// given or else a fourteenth of the spine, 10 to 20 mm: close to the edge in a small book,
// where 20 mm would leave the kettle stitches far in.
double sewingMarginOf(const Finishing &finishing, double spine);

// The holes either side of a tape lie this much wider apart than it, so the thread clears
// its edges.
constexpr double tapeClearance = points(1);

// `stations` short marks across the spine at x = `fold`, evenly spaced between `margin`
// from the head and from the tail of the pages' area and kept inside `printable`. With
// `tapes`, each station between the end ones is a pair of holes, one either side of a tape
// `tapes` wide; the end ones, for the kettle stitch, stay single.
std::vector<Line> sewingMarks(double fold, const Box &area, const Box &printable, int stations,
                              double margin, double tapes);

// A stab hole's cross reaches this far each way from the hole.
constexpr double stabHoleReach = points(1.5);

// `holes` crosses at x = `x`, evenly spaced between `margin` from the head and from the
// tail of the page's `area` and kept inside `printable`: where the Japanese fold's book is
// pierced and sewn.
std::vector<Line> stabHoles(double x, const Box &area, const Box &printable, int holes,
                            double margin);

// The filled bar across the spine at x = `fold` on the outside of block `block` (from 0)
// of `blocks`: the first at the head of the pages' area, the last at its tail, evenly
// stepped. Where more blocks than `collationBarsPerRun` would make the bars too thin to
// see and their numbers too close to read, the staircase starts again at the head after
// that many.
Box collationBar(double fold, const Box &area, int block, int blocks);
int collationBarsPerRun(const Box &area);

// The pages' area on a side: the box around all its pages, or the sheet without any.
Box areaOf(double width, double height, const std::vector<Box> &pages);

// What a printer prints of a sheet: all but `margin` points at each edge.
Box printableOf(double width, double height, double margin);
// `area` less what lies outside `within`.
Box clippedTo(const Box &area, const Box &within);

} // namespace impose

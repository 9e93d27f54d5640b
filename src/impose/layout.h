// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where each page goes: the order of the sheet sides in the output and the matrix that
// puts a page into its half. Plain geometry, no PDF library.

#include "sheets.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace impose {

enum class Duplex {
    Short, // fronts and backs in turn, for flip on the short edge
    Long, // the same with every back turned 180 degrees, for flip on the long edge
    Manual, // per block its fronts, then its backs, for feeding the stack again by hand
};

// How far the printer prints each back off its front, in mm: to the right and down as seen
// on the front, as the duplex test sheet's scales read it.
struct BackShift
{
    double across = 0;
    double down = 0;
    bool operator==(BackShift other) const { return across == other.across && down == other.down; }
    bool operator!=(BackShift other) const { return !(*this == other); }
};

// A PDF transformation: x' = a x + c y + e, y' = b x + d y + f.
struct Matrix
{
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

struct Box
{
    double llx = 0, lly = 0, urx = 0, ury = 0;
    double width() const { return urx - llx; }
    double height() const { return ury - lly; }
};

// A page as a viewer shows it: the visible box of its own space, turned clockwise by
// `rotate` degrees and scaled by `userUnit`.
struct PageView
{
    Box box;
    int rotate = 0;
    double userUnit = 1;
    bool trimmed = false; // `box` is its own trim box: what it draws beyond it is its bleed
    Box bleedBox {}; // trimmed, its bleed box (or the trim box, where that is larger)

    double width() const; // points, as shown
    double height() const;
};

// How a page sits in its half; the defaults fit and centre it.
struct Fitting
{
    bool scaleToFit = true; // else at its own size, shrunk only when larger than the half
    bool againstFold = false; // a page smaller than its half set against the fold
    double gutter = 0; // points kept free beside the fold
    double creep = 0; // points the page moves towards the fold
    // Points kept free beside the fold for the largest creep, so that a page fitted to
    // the rest has the same size on every sheet and only moves.
    double creepRoom = 0;
};

struct Placement
{
    Matrix matrix;
    Box area; // where the page lands on the sheet
    double scale = 1; // of the page's own size as shown
    bool shrunkForCreep = false; // made smaller so that the creep keeps it off the fold
};

// Places the page in `half` with its aspect kept; the fold is the half's right edge when
// `foldOnRight`, else its left edge. Nothing for a page with no area.
std::optional<Placement> placeInHalf(const PageView &page, const Box &half, bool foldOnRight,
                                     const Fitting &fitting = {});

// The same placement on a sheet turned 180 degrees about its centre.
Matrix turned(const Matrix &placement, double sheetWidth, double sheetHeight);

// How a printed sheet is cut into parts after printing, each part a sheet of one block:
// how many, and whether they lie side by side on the sheet as printed, the first at the
// left, or one above the other, the first at the top. The blocks follow one another
// across the parts, a group of `parts` blocks to each run of sheets.
struct Cutting
{
    int parts = 1;
    bool across = true;
};

// What one part of a printed side carries: a side of one block's sheet, as seen on the
// part, or nothing (block -1) where that block has no sheet left, or there is no block.
struct Part
{
    int block = -1; // index into the blocks
    QList<plan::Cell> cells; // rows from the top, each from the left, as seen on the side
};

// A part of a sheet `width` by `height` as printed, cut as `cutting` says.
std::pair<double, double> partSize(double width, double height, Cutting cutting);

// One side of a sheet in the output; with a cutting, of a group of blocks, a part each.
struct Side
{
    int block = 0; // index into the blocks: the first it carries
    int sheet = 0; // 0 is the outermost
    bool back = false;
    QList<Part> parts; // in the cutting's order, as seen on the front
};

// Where part `part` of a side lies in the left-bound frame `width` by `height`, before the
// side is turned: the cutting's parts as printed, the frame turned a quarter onto the
// sheet at the head; a back's part behind its front's, the back seen turned over about
// the frame's vertical middle.
Box partIn(Cutting cutting, int part, bool back, bool atHead, double width, double height);

// Whether the paper turns over about its vertical middle to take its back, else about its
// horizontal one: a flip on the short edge turns a landscape sheet about its vertical
// middle and a portrait one about its horizontal one, a flip on the long edge the other
// way; by hand, the stack goes back turned about the spine's line, as the test sheet shows.
bool turnsAboutVertical(Duplex duplex, plan::Spine spine, bool landscape);

// Sides in print order; for Manual each block's fronts outermost first, then its backs
// innermost first, or outermost first with `reverseBacks`. Sheets printed on one side
// give their fronts alone. With `parts` blocks a sheet, each group of that many blocks
// prints as one, as many sheets as its largest block has.
QList<Side> sidesInOrder(const QList<plan::Block> &blocks, Duplex duplex, bool reverseBacks,
                         int parts = 1);

// The sheets of paper printed: with `parts` blocks a sheet, each group's largest block's.
int printedSheets(const QList<plan::Block> &blocks, int parts = 1);

// Whether any part of `sides` prints blank: a short block's, or where a group has fewer
// blocks than parts.
bool anyPartBlank(const QList<Side> &sides);

// Which of `sides` is the side of that block, sheet and face, or the nearest to it where
// the blocks have changed: the nearest block, in it the nearest sheet, the same face. 0
// where there are none.
qsizetype nearestSide(const QList<Side> &sides, int block, int sheet, bool back);

// By hand, where each block's two runs lie in a document imposed for it: its fronts, then
// its backs, as sides counted from 1 from the document's first block.
// With several blocks a sheet, each group of them is fed as one.
struct HandFedBlock
{
    int block = 0; // index into the blocks: the group's first
    int firstFront = 0, lastFront = 0, firstBack = 0, lastBack = 0;
};
QList<HandFedBlock> handFedBlocks(const QList<plan::Block> &blocks, int firstBlock, int blockCount,
                                  int parts = 1);

// "1-3", or "4" for one side, as a print system takes a range of pages.
QString sideRange(int first, int last);

} // namespace impose

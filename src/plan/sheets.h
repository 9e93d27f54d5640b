// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QtGlobal>

namespace plan {

struct BlockPlan;

// One side of a sheet: the page on its left half and on its right half; 0 is blank.
struct Face
{
    int left = 0;
    int right = 0;
    bool operator==(Face other) const { return left == other.left && right == other.right; }
};

// A sheet's back as seen after turning it over like a book page, about the fold: its
// left half lies behind the front's right half.
struct Sheet
{
    Face front;
    Face back;
};

// How often a sheet is folded: once (folio, 4 pages, 2 x 1 on each side of a landscape
// sheet), twice (quarto, 8 pages, 2 x 2 on a portrait sheet) or three times (octavo, 16
// pages, 4 x 2 on a landscape sheet); or not at all, cut into single leaves (4 pages, 2 x
// 1, for perfect and stab binding). Printed on one side only: the Japanese fold (2 pages,
// 2 x 1, each sheet folded once with the print outside, the fold at the fore-edge) and
// the zine (8 pages, 4 x 2, one sheet slit and folded into a booklet).
enum class Fold { Folio, Quarto, Octavo, Leaves, Stab, Zine };

// Whether the sheets of `fold` are printed on one side only: then they have no backs.
bool oneSided(Fold fold);

// Where the book is bound: on the left as most books, on the right as books that read
// from right to left, or at the head as calendars.
enum class Spine { Left, Right, Top };

// Where the block shorter than the others stands in the book.
enum class ShortBlock { Last, SecondToLast, First };

// How a document's blocks are made: how often each sheet is folded, where the spine is,
// whether each sheet of a block is folded on its own and the folded sheets set one in the
// other (inset), and where the short block goes.
struct Binding
{
    Fold fold = Fold::Folio;
    Spine spine = Spine::Left;
    bool inset = false;
    ShortBlock shortBlock = ShortBlock::Last;
};

int pagesPerSheet(Fold fold);
Fold foldOf(int pagesPerSheet);
int columnsOf(Fold fold); // pages across a side
int rowsOf(Fold fold); // pages down a side

// Whether the page in `column` of a side has its spine at its right edge, as the grids lay
// it out (bound at the head, in their left-bound frame): columns meet the spine in pairs,
// every even one at its right; a single leaf is bound at its own edge, on the book's side;
// the Japanese fold's leaves at the sheet's outer edges, its fold in the middle.
bool spineOnRightOf(Binding binding, int column);

// Bound at the head, whether the page in `column` of a side of the left-bound frame, read
// as the `position`-th page of its block, turns a quarter clockwise onto the sheet, else
// anticlockwise: its head meets the spine beside it. On a sheet printed on one side, a
// leaf's back is read once the leaf is turned up over the head, so it stands the other way.
bool clockwiseAtHead(Binding binding, int column, int position);

// One page's place on a side: the planned page (0 blank), whether it stands on its head,
// how deep its leaf lies in the folded block (0 the outermost pair of leaves), and which
// page of the block it is.
struct Cell
{
    int page = 0;
    bool upsideDown = false;
    int depth = 0;
    int position = 0; // its page in the block, from 1, blank or not
    bool operator==(Cell other) const
    {
        return page == other.page && upsideDown == other.upsideDown && depth == other.depth &&
            position == other.position;
    }
};

// A sheet's sides as grids of cells, rows from the top, each from the left, as seen on
// that side; the back as seen after turning the sheet over about its vertical middle, and
// empty where the sheet is printed on one side only.
struct GridSheet
{
    QList<Cell> front;
    QList<Cell> back;
};

struct Block
{
    int number = 0; // from 1
    int firstPage = 0;
    int lastPage = 0; // the last page of the document in it
    bool last = false; // the short block: the rest of the pages, wherever it stands
    QList<Sheet> sheets; // outermost first; folio only
    QList<GridSheet> grids; // every fold's sheets, as the stack lies, the first on top
    int sheetCount() const { return int(grids.size()); }
    // Folded, the block is this many pairs of leaves, nested: in folio its sheets.
    int leafPairs() const
    {
        return grids.isEmpty() ? 0 : sheetCount() * int(grids.constFirst().front.size()) / 2;
    }
};

// Single leaves: a block is a stack cut once through its middle, the half at the spine's
// side on top of the other, each leaf a page and its back. Sheet k of n carries, at that
// side, the k-th leaf of the block and, at the other, leaf n + k.
//
// The Japanese fold: sheet k is the k-th leaf, folded in its middle with the print
// outside; its half at the spine's side is the leaf's face, the other half its back.
//
// The zine: each sheet is a book of 8 pages. The top row stands on its head, the heads of
// both rows meet at the middle, and the spine lies between the first two columns and
// between the last two: folded lengthwise, slit along that fold between the outer
// columns, and pushed together, the columns become the leaves.
//
// Every block of the plan with its sheets, for any page count from 1 up. Sheet k carries
// the k-th front pair of the report and the k-th back pair from the end. A block's sheets
// stacked fronts up, the first on top, and folded as `foldingSteps` says, read as the
// document in order. The blocks follow one another in the book as the binding places the
// short one; the pages left blank come at the end of the last.
//
// Bound on the right, every side is the mirror of the left-bound one. Bound at the head,
// the sheets are those of a left-bound book laid out on the sheet turned a quarter, each
// page turned so that its head meets the spine: the grids are those of that left-bound
// frame, and `upright` tells how each page of it is turned.
QList<Block> blocksOf(const BlockPlan &blockPlan, Binding binding = {});

// The folds in the order made, with the stack fronts up: each folds the right half (a
// vertical fold) or the top half (a horizontal one) back behind the rest. The last is
// the spine; the others are cut open. Single leaves are not folded: none. Each sheet of
// the Japanese fold folds once, alone, its fore-edge there. The zine folds as no stack
// does: none.
struct FoldStep
{
    bool vertical = true;
};
QList<FoldStep> foldingSteps(Fold fold);

// The edge a folder brings over onto the opposite one to make `step` with the stack face
// down on the table, as the summaries say it: seen from the backs, the printed sheet's left
// and right change places; bound on the right, the halves change sides again; bound at the
// head, the frame is turned a quarter.
enum class Edge { Left, Right, Top, Bottom };
Edge edgeBroughtOver(FoldStep step, Spine spine);

// The pages of a block folded and nested, outermost sheet outside, in the order a reader
// meets them: cover first, back cover last. Folio only.
QList<int> readingOrder(const Block &block);

} // namespace plan

Q_DECLARE_TYPEINFO(plan::Face, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(plan::Sheet, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(plan::Cell, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(plan::FoldStep, Q_PRIMITIVE_TYPE);

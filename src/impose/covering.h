// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What goes round the text block: its thickness, the cover wrapped round it, and the case
// of a hard cover, each worked out from the block. Lengths in mm.

#include "documentplan.h"
#include "layout.h"
#include "paper.h"
#include "units.h"

#include <QList>
#include <QString>

#include <optional>

namespace impose {

// The thread of a sewn section swells the spine by about its own thickness: a waxed linen
// thread of 25/3, the usual for sections of ordinary paper, is about 0.3 mm.
constexpr double defaultSwell = 0.3;

struct Covering
{
    double swell = defaultSwell; // mm each sewn section adds at the spine
    double blockThickness = 0; // measured, mm; 0: from the paper's thickness
    int coverPages = 0; // pages at each end of the document that make the cover: 0, 1 or 2
    int spinePage = 0; // the document's page printed on the spine; 0: none
    bool makeCase = false; // a cutting template for the boards, the spine strip and the cloth
    double board = 2; // the boards' thickness
    double square = 3; // how far the boards stand out beyond the block at head, tail, fore-edge
    double joint = 0; // the gap between board and spine strip; 0: from the board
    double turnIn = 15; // the covering material turned in over the boards' edges
};

// A length in mm as the summary, the window and the case's template give it: to a tenth,
// or with `places` 2, as a thickness, to a hundredth; and in inches, to a hundredth.
QString millimetreFigure(double mm, int places = 1);
QString inchFigure(double mm);

// The joint as given, or from the board: its thickness twice over, for the board's edge
// on each side of the groove, and 2 mm for the covering material round it.
double jointOf(const Covering &covering);

// The text block, as bound: its height along the spine, its width from spine to
// fore-edge, and its thickness at the spine, in mm.
struct BlockSize
{
    double height = 0;
    double width = 0;
    double thickness = 0; // 0 where neither the paper's nor the block's thickness is given
    bool measured = false; // the thickness as given, not worked out
    int layers = 0; // the leaves of paper, each as thick as the paper
    int sections = 0; // sewn sections, each swelling the spine by the thread
};

// The thickness as given, or the paper's over every leaf (a page on one side is a leaf
// folded, two layers) and the thread's over every sewn section; `pageHeight` and
// `pageWidth` are the largest page as bound, in mm.
BlockSize blockSizeOf(const plan::DocumentPlan &plan, double paperThickness,
                      const Covering &covering, double pageWidth, double pageHeight);

// A hard cover's pieces, in mm, laid flat: the material, on it the back board, the
// spine strip and the front board, the joints between them.
struct CaseMeasures
{
    double boardWidth = 0; // block's width + square - joint: the joint lies beside the spine
    double boardHeight = 0; // block's height + 2 squares
    double spineWidth = 0; // block's thickness + both boards, which the strip goes round
    double spineHeight = 0; // as the boards
    double joint = 0;
    double board = 0; // the boards' thickness
    double turnIn = 0;
    // 2 turn-ins + 2 board edges + 2 boards + 2 joints + the spine strip across;
    // 2 turn-ins + 2 board edges + a board's height down.
    double materialWidth = 0;
    double materialHeight = 0;
};

CaseMeasures caseOf(const BlockSize &block, const Covering &covering);

// Where each piece lies on the material laid out flat, its outside down, in mm from its
// bottom left: the back board at the left, the front at the right.
struct CasePieces
{
    Box material;
    Box backBoard;
    Box spine;
    Box frontBoard;
};
CasePieces piecesOf(const CaseMeasures &measures);

// The cover's pages taken out of a book's pages: the first and the last, or the first two
// and the last two, and the spine's page wherever it is.
struct CoverPages
{
    int front = 0; // the document's pages, 0 for none or a blank
    int back = 0;
    int insideFront = 0;
    int insideBack = 0;
    int spine = 0;
};

// The cover's pages of the book's `pages` (the document's, 0 for a blank), which keep the
// rest in order. Nothing where the cover takes none. Throws nothing; `pages` must hold
// more than the cover takes, as coverRoomOf says.
CoverPages takeCover(QList<int> &pages, const Covering &covering);

// The cover laid out flat, outside up: back, spine and front, each page's head up, or
// bound at the head towards the spine; the insides behind them, as seen once the sheet is
// turned over about the spine's line. Points, from the cover's bottom left, the bleed
// outside it.
struct CoverPanel
{
    int page = 0; // the document's, 0 for none
    Box box; // its finished area on the cover
    int rotate = 0; // clockwise degrees that the page turns to lie there
};

struct CoverLayout
{
    double width = 0; // points, finished: two pages and the spine
    double height = 0;
    double spineFrom = 0, spineTo = 0; // along the width, or bound at the head down it
    bool spineAcross = false; // bound at the head: the spine runs across the cover
    QList<CoverPanel> outside; // back, spine, front
    QList<CoverPanel> inside; // none with a one-page cover
};

// `pageWidth` by `pageHeight` points each, the spine `spine` points thick.
CoverLayout coverLayoutOf(const CoverPages &pages, plan::Spine binding, double pageWidth,
                          double pageHeight, double spine);

// The cover on the paper it is printed on, in points: the finished cover centred, its
// bleed around it, and beyond that its crop marks and the fold marks at the spine's edges.
struct CoverSheet
{
    CoverLayout layout;
    double paperWidth = 0;
    double paperHeight = 0;
    double bleed = 0;
    Box finished; // the cover on the paper
    bool ownSize = false; // no paper at hand holds it: the paper is cut to it
};

// The marks reach this far beyond the bleed.
constexpr double coverMarkReach = points(8);

// The paper the cover takes: `paper` where it holds it within the printer's margin, else
// the smallest common paper that does (of its own series first), else a sheet of its own size.
CoverSheet coverSheetOf(const CoverLayout &layout, double bleed, const Paper &paper,
                        double printerMargin);

// The case's pieces drawn at their own size, over sheets of paper that overlap by
// `caseOverlap`, in rows from the top, each from the left.
constexpr double caseOverlap = points(10);

struct CaseTemplate
{
    CaseMeasures measures;
    double paperWidth = 0; // points, as each tile is printed
    double paperHeight = 0;
    double margin = 0; // the printer's, at each edge: the tiles' overlap lies inside it
    int columns = 1;
    int rows = 1;
    // Where the drawing's origin, the material's bottom left, lies on the first tile's
    // printed area, and how far each tile moves on from the last.
    double border = 0; // the drawing's own margin around the material
    double stepAcross = 0;
    double stepDown = 0;
};

// The tiles that the case's drawing takes on `paper` (automatic: A4), turned the way that
// takes fewer.
CaseTemplate caseTemplateOf(const CaseMeasures &measures, const Paper &paper, double printerMargin);

// The words on the template, from the front end: each piece's name, and a tile's caption
// with its number, the count, its row and column as %1 to %4.
struct CaseWords
{
    QString backBoard;
    QString frontBoard;
    QString spine;
    QString material;
    QString tile;
};

} // namespace impose

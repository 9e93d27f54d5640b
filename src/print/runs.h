// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What goes to the printer for imposed sheets, as data: the runs of a document (both
// sides: one job; by hand: each block's fronts, then its backs, each a range of sides),
// the test sheet's runs, and the job each run is sent as. Each front end words the runs'
// names and the questions between them, and loops over them.

#include "layout.h"
#include "printing.h"

#include <QList>
#include <QPair>
#include <QString>

namespace print {

struct Run
{
    enum class What {
        All, // every side, both sides of the paper
        Fronts, // by hand, a block's fronts
        Backs, // by hand, the same block's backs
        TestFront, // by hand, the test sheet's first page
        TestBack,
        CoverOutside, // by hand, the cover's outside
        CoverInside,
    };
    What what = What::All;
    int block = 0; // index into the plan's blocks, for fronts and backs
    int blocks = 0; // how many the document has
    int sheets = 0; // the block's sheets, the stack to put back
    QString pages; // the sides as page ranges, empty for all
    // The person acts once it is sent, before the next: puts the printed stack back, or
    // takes a finished block away.
    bool pauses = false;
    int nextBlock = 0; // by hand, after a block's backs: the block whose fronts come next
    // With several blocks a sheet, the blocks printed together from `block` on, and after
    // a group's backs, those from `nextBlock` on.
    int together = 1;
    int nextTogether = 1;
};

// What of the sheets is printed: all of them, a range of blocks, or chosen sheets (to
// print again what was spoiled), each printed on both sides in its place of the run.
struct Choice
{
    enum class Kind { All, Blocks, Sheets };
    Kind kind = Kind::All;
    int firstBlock = 0; // indices into the blocks, for a range
    int lastBlock = 0;
    QList<QPair<int, int>> sheets; // each a block's index and its sheet's, 0 outermost
};

// The runs of `blocks` imposed as one document for `duplex`, from the document's first
// block, `up` blocks a sheet.
QList<Run> runsOf(const QList<plan::Block> &blocks, impose::Duplex duplex, int up = 1);
// The runs of what `choice` names of them, the backs by hand printed as `reverseBacks` says;
// a sheet shared by several blocks prints where any of them is chosen.
QList<Run> runsOf(const QList<plan::Block> &blocks, impose::Duplex duplex, bool reverseBacks,
                  const Choice &choice, int up = 1);

// The duplex test sheet's runs: both pages, or by hand page 1, a pause, page 2.
QList<Run> testSheetRuns(impose::Duplex duplex);

// The cover's runs: its outside alone, or with its inside both sides at once, or by hand
// the outside, a pause, the inside. How its paper is printed: the inside lies behind the
// outside turned over about the spine, which on a cover as wide as it is laid out is the
// short edge.
QList<Run> coverRuns(impose::Duplex duplex, bool inside);
Sides coverSides(impose::Duplex duplex, bool inside);

// How the paper is printed for `duplex`: both sides flipped as it says, or one side at a
// time by hand.
Sides sidesFor(impose::Duplex duplex);
// The same for sheets folded as `fold` says: one side only where they have no backs.
Sides sidesFor(impose::Duplex duplex, plan::Fold fold);

// The job that sends `document`, a sheet `width` by `height` points, set as imposed sheets
// need it, printed on `sides`; its page ranges come from each run.
Job jobFor(const QString &printer, const QString &title, const QByteArray &document, double width,
           double height, Sides sides, int copies);

} // namespace print

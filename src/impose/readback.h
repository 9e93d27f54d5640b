// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The book read back from the printed sides by folding them as the summary tells: each
// sheet with its back behind it as the printer turned it, the block's sheets stacked or
// set one in the other, each fold made in turn, the folded block turned spine to the
// side it is bound on. Which page the layout meant for each place plays no part, so a
// fault in the imposing shows as a wrong or upside-down page, as it would on paper.

#include "layout.h"

#include <QList>

namespace impose {

// A place on a printed side as the output holds it: its column and row, rows from the
// top; whether what stands there upright reads upright in the book.
struct Place
{
    int side = 0; // index into the sides in print order
    int column = 0;
    int row = 0;
    bool upright = true;
};

// The grid of places on a printed side: the left-bound frame's, turned a quarter when
// bound at the head.
int placeColumns(plan::Binding binding);
int placeRows(plan::Binding binding);
// The same for a whole side of parts: theirs side by side, or one above the other.
int placeColumns(plan::Binding binding, Cutting cutting);
int placeRows(plan::Binding binding, Cutting cutting);

// For each block, its places in reading order: the cover first. `sides` in print order,
// of a sheet `landscape` (wider than tall) as printed. Single leaves are cut and stacked
// as the summary says, not folded. With a cutting, each printed sheet is first cut into
// its parts, and its places are those of the whole side, the parts' grids side by side
// or one above the other.
QList<QList<Place>> readBack(const QList<Side> &sides, plan::Binding binding, Duplex duplex,
                             bool landscape, Cutting cutting = {});

} // namespace impose

Q_DECLARE_TYPEINFO(impose::Place, Q_PRIMITIVE_TYPE);

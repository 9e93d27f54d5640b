// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where each page of a side lands on the sheet: pure geometry over the plan, the binder's
// options and the pages as shown. Worked out for every side before a byte is written, so
// that a setting the sheet cannot hold fails before any output is prepared.

#include "documentplan.h"
#include "finishing.h"
#include "layout.h"

#include <optional>
#include <vector>

namespace impose {

// One side, and where it sits in its block.
struct SideJob
{
    Side side;
    bool turn = false; // the side turned 180 degrees, for the printer's flip
    // The whole side moved on the sheet as printed, in points: a back, against the
    // printer's misregistration.
    double shiftX = 0;
    double shiftY = 0;
    int blocks = 1;
};

// A page as it lands on a side.
struct PlacedPage
{
    int part = 0; // which of the side's parts it is on
    int cell = 0; // its place on the part, rows from the top
    int page = 0; // the document's, from 1
    Box area; // where it lands on its part, before the side is turned
    Matrix matrix; // its page space to the side's, turned as the side is
    double scale = 1;
    bool shrunkForCreep = false;
    // With a bleed: what of the page is printed, its area and the bleed at its cut edges,
    // on the side as it is turned; else empty, and the page's own box bounds it.
    std::optional<Box> bleed;
};

// A side is laid out in the frame of a left-bound sheet: the sheet itself, or bound at
// the head the sheet turned a quarter, `width` and `height` its sides in that frame. Cut
// into parts, each part is laid out as a sheet of its own in its place in the frame.
class SideLayout
{
public:
    // `views` are the document's pages as shown, each from 0.
    SideLayout(const plan::DocumentPlan &plan, const Finishing &finishing,
               const std::vector<PageView> &views, double width, double height,
               Cutting cutting = {});

    // The side's pages, each where it lands. Throws Failure BadSetting (NoRoom) where the
    // gutter and the creep leave a page no room.
    std::vector<PlacedPage> place(const SideJob &job) const;

    // The place of cell `cell` on a part, rows from the top.
    Box cellBox(int cell) const;
    double partWidth() const { return m_width; }
    double partHeight() const { return m_height; }
    // Where a part of the side lies in the frame, before the side is turned; and after.
    Box partBox(const SideJob &job, int part) const;
    Box turnedPartBox(const SideJob &job, int part) const;
    // The largest creep of any sheet, in points: room kept free beside the fold.
    double creepRoom() const { return m_creepRoom; }
    // Of that room, in points, what the trim allowance at the fore-edge gives before the
    // fitted pages shrink: every page moves that far into it, the inner ones back by their
    // creep. What stays of the allowance beside the bleed is what can give.
    double creepFromAllowance() const { return m_creepFromAllowance; }

private:
    // A part's pages in its own frame.
    std::vector<PlacedPage> placePart(const SideJob &job, const Part &part) const;
    // Whether the spine lies at the right of a cell's place; the room its page is fitted in.
    bool spineOnRightOf(int cell) const;
    Box roomIn(const Box &place, bool spineOnRight) const;
    Box bleedShown(const PageView &view, const Box &area, const Box &place, bool spineOnRight,
                   const Matrix &m, bool turn) const;

    const plan::DocumentPlan &m_plan;
    const Finishing &m_finishing;
    const std::vector<PageView> &m_views;
    double m_frameWidth;
    double m_frameHeight;
    Cutting m_cutting;
    double m_width; // a part's
    double m_height;
    bool m_creeps = false;
    double m_creepRoom = 0;
    double m_creepFromAllowance = 0;
};

} // namespace impose

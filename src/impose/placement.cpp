// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

#include "failure.h"
#include "units.h"

#include <algorithm>

namespace impose {

namespace {

    // A place less `room` at each edge but the spine's.
    Box inside(const Box &place, double room, bool spineOnRight)
    {
        if (room <= 0)
            return place;
        return { place.llx + (spineOnRight ? room : 0), place.lly + room,
                 place.urx - (spineOnRight ? 0 : room), place.ury - room };
    }

    // The box that `m` makes of `box`: its corners' bounds.
    Box transformed(const Box &box, const Matrix &m)
    {
        Box bounds { 1e300, 1e300, -1e300, -1e300 };
        for (const double x : { box.llx, box.urx }) {
            for (const double y : { box.lly, box.ury }) {
                const double tx = m.a * x + m.c * y + m.e;
                const double ty = m.b * x + m.d * y + m.f;
                bounds = { std::min(bounds.llx, tx), std::min(bounds.lly, ty),
                           std::max(bounds.urx, tx), std::max(bounds.ury, ty) };
            }
        }
        return bounds;
    }

} // namespace

SideLayout::SideLayout(const plan::DocumentPlan &plan, const Finishing &finishing,
                       const std::vector<PageView> &views, double width, double height,
                       Cutting cutting)
    : m_plan(plan)
    , m_finishing(finishing)
    , m_views(views)
    , m_frameWidth(width)
    , m_frameHeight(height)
    , m_cutting(cutting)
{
    const Box part =
        partIn(cutting, 0, false, plan.binding.spine == plan::Spine::Top, width, height);
    m_width = part.width();
    m_height = part.height();
    // The innermost leaves of the largest block move furthest. Only folded sections creep:
    // a paper thickness given for single leaves is the block's thickness alone.
    m_creeps = plan.binding.fold <= plan::Fold::Octavo;
    for (const plan::Block &block : plan.blocks) {
        const int pairs = block.leafPairs();
        if (m_creeps)
            m_creepRoom = std::max(m_creepRoom, creepOf(finishing, pairs - 1, pairs));
    }
    if (finishing.scaleToFit) {
        const double spare = points(finishing.trim) - points(bleedOf(finishing));
        m_creepFromAllowance = std::clamp(spare, 0.0, m_creepRoom);
    }
}

// What of a page bleeds at its cut edges: never across the spine, never past its place onto
// a neighbour, nor beyond what the page has of a bleed, as it lands.
Box SideLayout::bleedShown(const PageView &view, const Box &area, const Box &place,
                           bool spineOnRight, const Matrix &m, bool turn) const
{
    const double reach = points(bleedOf(m_finishing));
    Box shown { spineOnRight ? std::max(place.llx, area.llx - reach) : area.llx,
                std::max(place.lly, area.lly - reach),
                spineOnRight ? area.urx : std::min(place.urx, area.urx + reach),
                std::min(place.ury, area.ury + reach) };
    if (turn)
        shown = { m_width - shown.urx, m_height - shown.ury, m_width - shown.llx,
                  m_height - shown.lly };
    const Box has = transformed(view.bleedBox, m);
    return { std::max(shown.llx, has.llx), std::max(shown.lly, has.lly),
             std::min(shown.urx, has.urx), std::min(shown.ury, has.ury) };
}

Box SideLayout::cellBox(int cell) const
{
    const int columns = plan::columnsOf(m_plan.binding.fold);
    const int rows = plan::rowsOf(m_plan.binding.fold);
    const double cellWidth = m_width / columns;
    const double cellHeight = m_height / rows;
    const int column = cell % columns;
    const int row = cell / columns;
    return { column * cellWidth, (rows - 1 - row) * cellHeight, (column + 1) * cellWidth,
             (rows - row) * cellHeight };
}

bool SideLayout::spineOnRightOf(int cell) const
{
    return plan::spineOnRightOf(m_plan.binding, cell % plan::columnsOf(m_plan.binding.fold));
}

Box SideLayout::roomIn(const Box &place, bool spineOnRight) const
{
    // What is cut keeps its room at every edge of the place but the spine's; the creep
    // takes of it at the fore-edge first.
    Box half = inside(place, cutRoomOf(m_finishing), spineOnRight);
    if (spineOnRight)
        half.llx -= m_creepFromAllowance;
    else
        half.urx += m_creepFromAllowance;
    return half;
}

Box SideLayout::partBox(const SideJob &job, int part) const
{
    return partIn(m_cutting, part, job.side.back, m_plan.binding.spine == plan::Spine::Top,
                  m_frameWidth, m_frameHeight);
}

Box SideLayout::turnedPartBox(const SideJob &job, int part) const
{
    const Box box = partBox(job, part);
    if (!job.turn)
        return box;
    return { m_frameWidth - box.urx, m_frameHeight - box.ury, m_frameWidth - box.llx,
             m_frameHeight - box.lly };
}

std::vector<PlacedPage> SideLayout::place(const SideJob &job) const
{
    std::vector<PlacedPage> placed;
    for (int part = 0; part < int(job.side.parts.size()); ++part) {
        const Part &carried = job.side.parts.at(part);
        if (carried.block < 0)
            continue;
        const std::vector<PlacedPage> pages = placePart(job, carried);
        // Each part is laid out as a sheet of its own, then moved to its place.
        const Box box = turnedPartBox(job, part);
        for (PlacedPage page : pages) {
            page.part = part;
            page.matrix.e += box.llx;
            page.matrix.f += box.lly;
            if (page.bleed)
                page.bleed = Box { page.bleed->llx + box.llx, page.bleed->lly + box.lly,
                                   page.bleed->urx + box.llx, page.bleed->ury + box.lly };
            placed.push_back(page);
        }
    }
    return placed;
}

std::vector<PlacedPage> SideLayout::placePart(const SideJob &job, const Part &part) const
{
    Fitting fitting;
    fitting.scaleToFit = m_finishing.scaleToFit;
    fitting.againstFold = m_finishing.againstFold;
    fitting.gutter = points(m_finishing.gutter);
    fitting.creepRoom = m_creepRoom;
    const int pairs = m_plan.blocks.at(part.block).leafPairs();
    std::vector<PlacedPage> placed;
    for (int i = 0; i < int(part.cells.size()); ++i) {
        const plan::Cell cell = part.cells.at(i);
        const int page = m_plan.documentPage(cell.page);
        if (page == 0)
            continue;
        const bool spineOnRight = spineOnRightOf(i);
        PageView view = m_views.at(size_t(page) - 1);
        // A page with no area shows nothing and takes no room.
        if (!(view.width() > 0 && view.height() > 0))
            continue;
        // Bound at the head, the frame is a left-bound sheet turned a quarter: each page
        // turns so that its head meets the spine, beside which it lies, or the other way.
        if (m_plan.binding.spine == plan::Spine::Top) {
            const int column = i % plan::columnsOf(m_plan.binding.fold);
            const bool clockwise = plan::clockwiseAtHead(m_plan.binding, column, cell.position);
            view.rotate = (view.rotate + (clockwise ? 90 : 270)) % 360;
        }
        fitting.creep = m_creeps ? creepOf(m_finishing, cell.depth, pairs) : 0;
        const Box whole = cellBox(i);
        const std::optional<Placement> placement =
            placeInHalf(view, roomIn(whole, spineOnRight), spineOnRight, fitting);
        if (!placement) {
            // The page has an area, so the gutter and the creep took all the room.
            throw Failure(Failure::Kind::BadSetting, QString(), 0,
                          detail::NoRoom { m_finishing.gutter, millimetres(m_creepRoom),
                                           millimetres(m_width), millimetres(m_height) });
        }
        Matrix m = placement->matrix;
        const Box &area = placement->area;
        // A page on its head turns about the middle of where it lands. Bound at the head,
        // the folds across the spine's line turn no page: its head meets the spine.
        if (cell.upsideDown && m_plan.binding.spine != plan::Spine::Top)
            m = turned(m, area.llx + area.urx, area.lly + area.ury);
        if (job.turn)
            m = turned(m, m_width, m_height);
        std::optional<Box> bleed;
        if (view.trimmed && bleedOf(m_finishing) > 0)
            bleed = bleedShown(view, area, whole, spineOnRight, m, job.turn);
        placed.push_back(
            { 0, i, page, area, m, placement->scale, placement->shrunkForCreep, bleed });
    }
    return placed;
}

} // namespace impose

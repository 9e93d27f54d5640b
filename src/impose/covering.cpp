// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "covering.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace impose {

namespace {

    // The papers at hand, smallest first: those of the paper's own series first, A-series
    // unless it is one of the American sizes.
    std::vector<Paper> commonPapers(const Paper &paper)
    {
        const std::vector<const char *> iso { "a5", "a4", "a3" };
        const std::vector<const char *> american { "letter", "legal", "tabloid" };
        const QString name = paper.name.toLower();
        const bool ownAmerican =
            std::any_of(american.cbegin(), american.cend(),
                        [&name](const char *n) { return name == QLatin1String(n); });
        std::vector<Paper> papers;
        for (const auto *series :
             { ownAmerican ? &american : &iso, ownAmerican ? &iso : &american }) {
            for (const char *n : *series)
                papers.push_back(*parsePaper(QLatin1String(n)));
        }
        return papers;
    }

    bool holds(const Paper &paper, double longSide, double shortSide)
    {
        return std::max(paper.width, paper.height) >= longSide &&
            std::min(paper.width, paper.height) >= shortSide;
    }

    // The tiles a drawing `width` by `height` takes on a printed area `across` by `down`.
    std::pair<int, int> tilesFor(double width, double height, double across, double down)
    {
        const auto count = [](double length, double printed) {
            if (length <= printed)
                return 1;
            return int(std::ceil((length - caseOverlap) / (printed - caseOverlap) - 1e-9));
        };
        return { count(width, across), count(height, down) };
    }

} // namespace

QString millimetreFigure(double mm, int places)
{
    const double scale = std::pow(10, places);
    return QString::number(std::round(mm * scale) / scale, 'f', places);
}

QString inchFigure(double mm) { return millimetreFigure(mm / 25.4, 2); }

double jointOf(const Covering &covering)
{
    return covering.joint > 0 ? covering.joint : 2 * covering.board + 2;
}

BlockSize blockSizeOf(const plan::DocumentPlan &plan, double paperThickness,
                      const Covering &covering, double pageWidth, double pageHeight)
{
    BlockSize block;
    block.height = pageHeight;
    block.width = pageWidth;
    const plan::Fold fold = plan.binding.fold;
    block.layers = plan.sheetCount() * plan::pagesPerSheet(fold) / (plan::oneSided(fold) ? 1 : 2);
    // The thread runs inside the fold of each folded section; leaves are glued or stabbed.
    block.sections = fold <= plan::Fold::Octavo ? int(plan.blocks.size()) : 0;
    if (covering.blockThickness > 0) {
        block.thickness = covering.blockThickness;
        block.measured = true;
    } else if (paperThickness > 0) {
        block.thickness = block.layers * paperThickness + block.sections * covering.swell;
    }
    return block;
}

CaseMeasures caseOf(const BlockSize &block, const Covering &covering)
{
    CaseMeasures c;
    c.board = covering.board;
    c.joint = jointOf(covering);
    c.turnIn = covering.turnIn;
    c.boardWidth = block.width + covering.square - c.joint;
    c.boardHeight = block.height + 2 * covering.square;
    c.spineWidth = block.thickness + 2 * covering.board;
    c.spineHeight = c.boardHeight;
    const double edges = 2 * (c.turnIn + c.board);
    c.materialWidth = edges + 2 * c.boardWidth + 2 * c.joint + c.spineWidth;
    c.materialHeight = edges + c.boardHeight;
    return c;
}

CasePieces piecesOf(const CaseMeasures &measures)
{
    const CaseMeasures &c = measures;
    const double edge = c.turnIn + c.board;
    CasePieces pieces;
    pieces.material = { 0, 0, c.materialWidth, c.materialHeight };
    pieces.backBoard = { edge, edge, edge + c.boardWidth, edge + c.boardHeight };
    const double spineLeft = pieces.backBoard.urx + c.joint;
    pieces.spine = { spineLeft, edge, spineLeft + c.spineWidth, edge + c.spineHeight };
    const double frontLeft = pieces.spine.urx + c.joint;
    pieces.frontBoard = { frontLeft, edge, frontLeft + c.boardWidth, edge + c.boardHeight };
    return pieces;
}

CoverPages takeCover(QList<int> &pages, const Covering &covering)
{
    CoverPages cover;
    if (covering.spinePage > 0) {
        cover.spine = covering.spinePage;
        pages.removeOne(covering.spinePage);
    }
    if (covering.coverPages == 0 || pages.isEmpty())
        return cover;
    cover.front = pages.takeFirst();
    cover.back = pages.takeLast();
    if (covering.coverPages > 1 && !pages.isEmpty()) {
        cover.insideFront = pages.takeFirst();
        cover.insideBack = pages.isEmpty() ? 0 : pages.takeLast();
    }
    return cover;
}

CoverLayout coverLayoutOf(const CoverPages &pages, plan::Spine binding, double pageWidth,
                          double pageHeight, double spine)
{
    CoverLayout cover;
    const double w = pageWidth;
    const double h = pageHeight;
    const bool inside = pages.insideFront != 0 || pages.insideBack != 0;
    if (binding == plan::Spine::Top) {
        // Bound at the head, the cover folds over it: the front at the foot, its head at
        // the spine; the back beyond the spine stands on its head, its own at the spine.
        cover.width = w;
        cover.height = 2 * h + spine;
        cover.spineAcross = true;
        cover.spineFrom = h;
        cover.spineTo = h + spine;
        const Box lower { 0, 0, w, h };
        const Box strip { 0, h, w, h + spine };
        const Box upper { 0, h + spine, w, 2 * h + spine };
        cover.outside = { { pages.back, upper, 180 },
                          { pages.spine, strip, 0 },
                          { pages.front, lower, 0 } };
        // Turned over about the spine, the front's inside lies at the top, its head at the
        // spine.
        if (inside)
            cover.inside = { { pages.insideFront, upper, 180 }, { pages.insideBack, lower, 0 } };
        return cover;
    }
    cover.width = 2 * w + spine;
    cover.height = h;
    cover.spineFrom = w;
    cover.spineTo = w + spine;
    const Box left { 0, 0, w, h };
    const Box strip { w, 0, w + spine, h };
    const Box right { w + spine, 0, 2 * w + spine, h };
    // Bound at the left, the back lies left of the spine and the front right of it; a book
    // that reads from right to left the other way. The spine's page has its head towards
    // the front, so that it reads down the spine of a book lying face up.
    const bool leftBound = binding == plan::Spine::Left;
    cover.outside = { { pages.back, leftBound ? left : right, 0 },
                      { pages.spine, strip, leftBound ? 90 : 270 },
                      { pages.front, leftBound ? right : left, 0 } };
    // Turned over about the spine, each inside lies behind its outside.
    if (inside)
        cover.inside = { { pages.insideFront, leftBound ? left : right, 0 },
                         { pages.insideBack, leftBound ? right : left, 0 } };
    return cover;
}

CoverSheet coverSheetOf(const CoverLayout &layout, double bleed, const Paper &paper,
                        double printerMargin)
{
    CoverSheet sheet;
    sheet.layout = layout;
    sheet.bleed = bleed;
    const double room = 2 * (bleed + coverMarkReach + printerMargin);
    const double longSide = std::max(layout.width, layout.height) + room;
    const double shortSide = std::min(layout.width, layout.height) + room;
    std::optional<Paper> chosen;
    if (!paper.automatic && holds(paper, longSide, shortSide))
        chosen = paper;
    for (const Paper &common : commonPapers(paper)) {
        if (!chosen && holds(common, longSide, shortSide))
            chosen = common;
    }
    sheet.ownSize = !chosen;
    const double paperLong = chosen ? std::max(chosen->width, chosen->height) : longSide;
    const double paperShort = chosen ? std::min(chosen->width, chosen->height) : shortSide;
    // Turned as the cover is.
    const bool landscape = layout.width >= layout.height;
    sheet.paperWidth = landscape ? paperLong : paperShort;
    sheet.paperHeight = landscape ? paperShort : paperLong;
    const double llx = (sheet.paperWidth - layout.width) / 2;
    const double lly = (sheet.paperHeight - layout.height) / 2;
    sheet.finished = { llx, lly, llx + layout.width, lly + layout.height };
    return sheet;
}

CaseTemplate caseTemplateOf(const CaseMeasures &measures, const Paper &paper, double printerMargin)
{
    const Paper sheet = paper.automatic ? *parsePaper(QStringLiteral("a4")) : paper;
    CaseTemplate layout;
    layout.measures = measures;
    layout.margin = printerMargin;
    layout.border = points(5);
    const double width = 2 * layout.border + points(measures.materialWidth);
    const double height = 2 * layout.border + points(measures.materialHeight);
    const double longSide = std::max(sheet.width, sheet.height);
    const double shortSide = std::min(sheet.width, sheet.height);
    const auto [wideColumns, wideRows] =
        tilesFor(width, height, longSide - 2 * printerMargin, shortSide - 2 * printerMargin);
    const auto [tallColumns, tallRows] =
        tilesFor(width, height, shortSide - 2 * printerMargin, longSide - 2 * printerMargin);
    const bool landscape = wideColumns * wideRows <= tallColumns * tallRows;
    layout.paperWidth = landscape ? longSide : shortSide;
    layout.paperHeight = landscape ? shortSide : longSide;
    layout.columns = landscape ? wideColumns : tallColumns;
    layout.rows = landscape ? wideRows : tallRows;
    layout.stepAcross = layout.paperWidth - 2 * printerMargin - caseOverlap;
    layout.stepDown = layout.paperHeight - 2 * printerMargin - caseOverlap;
    return layout;
}

} // namespace impose

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readback.h"

#include <QMap>

#include <algorithm>
#include <vector>

namespace impose {

namespace {

    // A place as it lies while folding, the stack held fronts towards the folder: its
    // middle in cells (y grows downwards), how deep (0 nearest), whether its printed face
    // is towards the folder.
    struct Piece
    {
        Place place;
        double x = 0;
        double y = 0;
        int depth = 0;
        bool facing = true;
    };

    struct Packet
    {
        double left = 0, top = 0, right = 0, bottom = 0;
    };

    // A fold in the printed side's frame: the half that moves goes back behind the rest.
    struct Step
    {
        bool vertical = true; // about a vertical line
        bool firstHalf = false; // the left or the top half moves
    };

    using Pieces = std::vector<Piece>;
    using Steps = std::vector<Step>;

    // The summary folds face down on the table, where left and right change places: the
    // edge it brings over is the printed sheet's other half folded back.
    Steps stepsOf(plan::Binding binding)
    {
        Steps steps;
        const QList<plan::FoldStep> folds = plan::foldingSteps(binding.fold);
        for (const plan::FoldStep fold : folds) {
            const plan::Edge edge = plan::edgeBroughtOver(fold, binding.spine);
            const bool vertical = edge == plan::Edge::Left || edge == plan::Edge::Right;
            steps.push_back({ vertical, edge == plan::Edge::Right || edge == plan::Edge::Top });
        }
        return steps;
    }

    void foldBy(Pieces &pieces, Packet &packet, Step step, int &layers)
    {
        const int deepest = layers - 1;
        layers *= 2;
        const double line =
            step.vertical ? (packet.left + packet.right) / 2 : (packet.top + packet.bottom) / 2;
        for (Piece &piece : pieces) {
            double &along = step.vertical ? piece.x : piece.y;
            if ((along < line) != step.firstHalf)
                continue;
            along = 2 * line - along;
            piece.depth = 2 * deepest + 1 - piece.depth;
            piece.facing = !piece.facing;
            if (!step.vertical)
                piece.place.upright = !piece.place.upright;
        }
        double &moved = step.vertical ? (step.firstHalf ? packet.left : packet.right)
                                      : (step.firstHalf ? packet.top : packet.bottom);
        moved = line;
    }

    // The pieces of one side's places, the back seen through the paper, turned as the
    // printer turned it.
    void addSide(Pieces &pieces, const Side &side, int index, int columns, int rows,
                 bool aboutVertical)
    {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                Piece piece {
                    { index, column, row, true }, column + 0.5, row + 0.5, side.sheet, !side.back
                };
                if (side.back && aboutVertical) {
                    piece.x = columns - piece.x;
                } else if (side.back) {
                    piece.y = rows - piece.y;
                    piece.place.upright = false;
                }
                pieces.push_back(piece);
            }
        }
    }

    // A block's stack folded at once; its layers.
    int foldedTogether(Pieces &stack, int sheets, const Steps &steps, const Packet &sheet)
    {
        Packet packet = sheet;
        int layers = sheets;
        for (const Step step : steps)
            foldBy(stack, packet, step, layers);
        return layers;
    }

    // Each sheet folded alone, then set inside the one before; the block's layers.
    int foldedInset(Pieces &stack, int sheets, const Steps &steps, const Packet &packet)
    {
        Pieces nested;
        nested.reserve(stack.size());
        int own = 1;
        for (int s = 0; s < sheets; ++s) {
            Pieces one;
            for (const Piece &piece : stack) {
                if (piece.depth == s)
                    one.push_back({ piece.place, piece.x, piece.y, 0, piece.facing });
            }
            Packet alone = packet;
            own = 1;
            for (const Step step : steps)
                foldBy(one, alone, step, own);
            for (Piece &piece : one) {
                piece.depth = piece.depth < own / 2
                    ? s * own / 2 + piece.depth
                    : sheets * own - (s + 1) * own / 2 + piece.depth - own / 2;
            }
            nested.insert(nested.end(), one.begin(), one.end());
        }
        stack = std::move(nested);
        return own * sheets;
    }

    // Single leaves: the stack cut once through its middle, the half at the spine's side
    // laid on the other, read from the top, each leaf turned about its bound edge: its
    // face first, then its back, which a turn about the head shows the other way up.
    QList<Place> cutAndStacked(Pieces &stack, int sheets, plan::Binding binding,
                               const Packet &sheet)
    {
        const bool atHead = binding.spine == plan::Spine::Top;
        const double middle = atHead ? sheet.bottom / 2 : sheet.right / 2;
        QMap<int, Place> inOrder;
        for (Piece piece : stack) {
            const double along = atHead ? piece.y : piece.x;
            const bool firstHalf =
                binding.spine == plan::Spine::Right ? along > middle : along < middle;
            const int leaf = (firstHalf ? 0 : sheets) + piece.depth;
            if (!piece.facing && atHead)
                piece.place.upright = !piece.place.upright;
            inOrder.insert(2 * leaf + (piece.facing ? 0 : 1), piece.place);
        }
        return inOrder.values();
    }

    // Turned over about its last fold, spine to the side it is bound on, and read from
    // the top: a leaf's face towards the reader first, then its other face.
    QList<Place> readFrom(const Pieces &stack, int layers, Step last)
    {
        QMap<int, Place> inOrder;
        for (Piece piece : stack) {
            const int depth = layers - 1 - piece.depth;
            const bool facing = !piece.facing;
            if (!last.vertical)
                piece.place.upright = !piece.place.upright;
            inOrder.insert(2 * depth + (facing ? 0 : 1), piece.place);
        }
        return inOrder.values();
    }

    // Each block's sheets, as the sides carry them: a part past them prints blank and is
    // put aside once cut.
    std::vector<int> sheetsOf(const QList<Side> &sides, Cutting cutting)
    {
        std::vector<int> sheets;
        for (const Side &side : sides) {
            for (int part = 0; part < cutting.parts; ++part) {
                const bool carries = part < side.parts.size() && side.parts.at(part).block >= 0;
                if (!carries)
                    continue;
                const auto block = static_cast<size_t>(side.block) + static_cast<size_t>(part);
                if (sheets.size() <= block)
                    sheets.resize(block + 1, 0);
                sheets[block] = std::max(sheets[block], side.sheet + 1);
            }
        }
        return sheets;
    }

    struct Seen
    {
        int column = 0;
        int row = 0;
        bool upright = true;
    };

    // Printed on one side, each sheet is read alone, in the left-bound frame: the Japanese
    // fold's leaf, its face at the spine's side, then its back; the zine's lower row folded
    // up in front of the upper, each column a leaf, read round the strip's outside from the
    // cover at the spine's far end.
    std::vector<Seen> oneSidedOrder(plan::Binding binding)
    {
        const int columns = plan::columnsOf(binding.fold);
        const bool fromRight = binding.spine == plan::Spine::Right;
        std::vector<Seen> order;
        // Column `i` counted from the right, bound on the left; from the left, on the right.
        const auto fromFar = [&](int i) { return fromRight ? i : columns - 1 - i; };
        if (binding.fold == plan::Fold::Stab) {
            for (int i = columns - 1; i >= 0; --i)
                order.push_back({ fromFar(i), 0, true });
        } else {
            // The cover faces out at the far end; behind it the upper row, folded back
            // about the heads, back to the spine's end, then the lower row out again.
            order.push_back({ fromFar(0), 1, true });
            for (int i = 0; i < columns; ++i)
                order.push_back({ fromFar(i), 0, false });
            for (int i = columns - 1; i > 0; --i)
                order.push_back({ fromFar(i), 1, true });
        }
        return order;
    }

    // Bound at the head, the frame is turned a quarter onto the sheet; cut into parts, each
    // part is read as a sheet of its own.
    QList<QList<Place>> readOneSided(const QList<Side> &sides, plan::Binding binding,
                                     Cutting cutting)
    {
        const int rows = plan::rowsOf(binding.fold);
        const bool atHead = binding.spine == plan::Spine::Top;
        const std::vector<Seen> order = oneSidedOrder(binding);
        const std::vector<int> sheets = sheetsOf(sides, cutting);
        QList<QList<Place>> book(qsizetype(sheets.size()));
        for (qsizetype s = 0; s < sides.size(); ++s) {
            const Side &side = sides.at(s);
            for (int part = 0; part < cutting.parts; ++part) {
                const int block = side.block + part;
                if (block >= int(sheets.size()) || side.sheet >= sheets[size_t(block)])
                    continue;
                // The part's places lie beside or below those of the parts before it.
                const int across = cutting.across ? part * placeColumns(binding) : 0;
                const int down = cutting.across ? 0 : part * placeRows(binding);
                for (size_t i = 0; i < order.size(); ++i) {
                    const Seen &seen = order.at(i);
                    Place place { int(s), seen.column, seen.row, seen.upright };
                    // Read in turn, a leaf's face, then its back. The face meets the spine
                    // head first; the back, read once the leaf is turned up over the head,
                    // stands the other way.
                    const bool back = i % 2 == 1;
                    if (atHead)
                        place = { int(s), rows - 1 - seen.row, seen.column,
                                  plan::spineOnRightOf(binding, seen.column) == back };
                    place.column += across;
                    place.row += down;
                    book[block].append(place);
                }
            }
        }
        return book;
    }

} // namespace

int placeColumns(plan::Binding binding)
{
    return binding.spine == plan::Spine::Top ? plan::rowsOf(binding.fold)
                                             : plan::columnsOf(binding.fold);
}

int placeRows(plan::Binding binding)
{
    return binding.spine == plan::Spine::Top ? plan::columnsOf(binding.fold)
                                             : plan::rowsOf(binding.fold);
}

int placeColumns(plan::Binding binding, Cutting cutting)
{
    return placeColumns(binding) * (cutting.across ? cutting.parts : 1);
}

int placeRows(plan::Binding binding, Cutting cutting)
{
    return placeRows(binding) * (cutting.across ? 1 : cutting.parts);
}

QList<QList<Place>> readBack(const QList<Side> &sides, plan::Binding binding, Duplex duplex,
                             bool landscape, Cutting cutting)
{
    if (plan::oneSided(binding.fold))
        return readOneSided(sides, binding, cutting);
    const int columns = placeColumns(binding);
    const int rows = placeRows(binding);
    const bool aboutVertical = turnsAboutVertical(duplex, binding.spine, landscape);
    const Steps steps = stepsOf(binding);
    const std::vector<int> sheets = sheetsOf(sides, cutting);
    std::vector<Pieces> stacks(sheets.size());
    // The whole printed sheet, its back behind it, is cut into its parts: each piece goes
    // to the part it lies in, in the part's own places.
    const int allColumns = placeColumns(binding, cutting);
    const int allRows = placeRows(binding, cutting);
    for (qsizetype s = 0; s < sides.size(); ++s) {
        const Side &side = sides.at(s);
        Pieces pieces;
        addSide(pieces, side, int(s), allColumns, allRows, aboutVertical);
        for (Piece piece : pieces) {
            const int part = cutting.across ? int(piece.x) / columns : int(piece.y) / rows;
            const int block = side.block + part;
            if (block >= int(sheets.size()) || side.sheet >= sheets[size_t(block)])
                continue;
            (cutting.across ? piece.x : piece.y) -= part * (cutting.across ? columns : rows);
            stacks[size_t(block)].push_back(piece);
        }
    }
    const Packet sheet { 0, 0, double(columns), double(rows) };
    QList<QList<Place>> book;
    book.reserve(qsizetype(stacks.size()));
    for (size_t b = 0; b < stacks.size(); ++b) {
        Pieces &stack = stacks[b];
        if (binding.fold == plan::Fold::Leaves) {
            book.append(cutAndStacked(stack, sheets[b], binding, sheet));
            continue;
        }
        const int layers = binding.inset ? foldedInset(stack, sheets[b], steps, sheet)
                                         : foldedTogether(stack, sheets[b], steps, sheet);
        book.append(readFrom(stack, layers, steps.back()));
    }
    return book;
}

} // namespace impose

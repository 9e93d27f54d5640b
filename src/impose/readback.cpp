// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readback.h"

#include <QMap>

#include <algorithm>

namespace impose {

namespace {

    // A place as it lies while folding, the stack held fronts towards the folder: its
    // middle in cells (y grows downwards), how deep (0 nearest), whether its printed face
    // is towards the folder, whether its top points up.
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

    // The summary folds face down on the table, where left and right change places: the
    // edge it brings over is the printed sheet's other half folded back.
    QList<Step> stepsOf(const plan::Binding &binding)
    {
        QList<Step> steps;
        const QList<plan::FoldStep> folds = plan::foldingSteps(binding.fold);
        for (const plan::FoldStep fold : folds) {
            const plan::Edge edge = plan::edgeBroughtOver(fold, binding.spine);
            const bool vertical = edge == plan::Edge::Left || edge == plan::Edge::Right;
            steps.append({ vertical, edge == plan::Edge::Right || edge == plan::Edge::Top });
        }
        return steps;
    }

    void foldBy(QList<Piece> &pieces, Packet &packet, Step step, int &layers)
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

    // One block's sides, each sheet's front and back, as the printer paired them.
    QList<Piece> piecesOf(const QList<Side> &sides, int block, int columns, int rows,
                          bool aboutVertical, int &sheets)
    {
        QList<Piece> pieces;
        sheets = 0;
        for (qsizetype s = 0; s < sides.size(); ++s) {
            const Side &side = sides.at(s);
            if (side.block != block)
                continue;
            sheets = std::max(sheets, side.sheet + 1);
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < columns; ++column) {
                    Piece piece {
                        { int(s), column, row, true }, column + 0.5, row + 0.5, side.sheet, true
                    };
                    // The back, seen through the paper, turned as the printer turned it.
                    if (side.back) {
                        piece.facing = false;
                        if (aboutVertical) {
                            piece.x = columns - piece.x;
                        } else {
                            piece.y = rows - piece.y;
                            piece.place.upright = false;
                        }
                    }
                    pieces.append(piece);
                }
            }
        }
        return pieces;
    }

} // namespace

int placeColumns(const plan::Binding &binding)
{
    return binding.spine == plan::Spine::Top ? plan::rowsOf(binding.fold)
                                             : plan::columnsOf(binding.fold);
}

int placeRows(const plan::Binding &binding)
{
    return binding.spine == plan::Spine::Top ? plan::columnsOf(binding.fold)
                                             : plan::rowsOf(binding.fold);
}

QList<QList<Place>> readBack(const QList<Side> &sides, const plan::Binding &binding, Duplex duplex,
                             bool landscape)
{
    const int columns = placeColumns(binding);
    const int rows = placeRows(binding);
    const bool atHead = binding.spine == plan::Spine::Top;
    // The line the paper turns about to print the back; by hand, the stack goes back
    // turned about the spine's line, as the test sheet shows.
    const bool aboutVertical = duplex == Duplex::Manual ? !atHead
        : duplex == Duplex::Short                       ? landscape
                                                        : !landscape;
    const QList<Step> steps = stepsOf(binding);
    const Step last = steps.constLast();
    int blocks = 0;
    for (const Side &side : sides)
        blocks = std::max(blocks, side.block + 1);

    QList<QList<Place>> book;
    book.reserve(blocks);
    for (int b = 0; b < blocks; ++b) {
        int sheets = 0;
        QList<Piece> stack = piecesOf(sides, b, columns, rows, aboutVertical, sheets);
        int layers = sheets;
        if (binding.inset) {
            // Each sheet folded alone, then set inside the one before.
            QList<Piece> nested;
            for (int s = 0; s < sheets; ++s) {
                QList<Piece> one;
                for (const Piece &piece : std::as_const(stack)) {
                    if (piece.depth == s)
                        one.append({ piece.place, piece.x, piece.y, 0, piece.facing });
                }
                Packet alone { 0, 0, double(columns), double(rows) };
                int own = 1;
                for (const Step step : steps)
                    foldBy(one, alone, step, own);
                for (Piece &piece : one) {
                    piece.depth = piece.depth < own / 2
                        ? s * own / 2 + piece.depth
                        : sheets * own - (s + 1) * own / 2 + piece.depth - own / 2;
                }
                nested += one;
                layers = own * sheets;
            }
            stack = nested;
        } else {
            Packet packet { 0, 0, double(columns), double(rows) };
            for (const Step step : steps)
                foldBy(stack, packet, step, layers);
        }
        // Turned over about its last fold, spine to the side it is bound on, and read from
        // the top: a leaf's face towards the reader first, then its other face.
        QMap<int, Place> inOrder;
        for (Piece piece : std::as_const(stack)) {
            const int depth = layers - 1 - piece.depth;
            const bool facing = !piece.facing;
            if (!last.vertical)
                piece.place.upright = !piece.place.upright;
            inOrder.insert(2 * depth + (facing ? 0 : 1), piece.place);
        }
        book.append(inOrder.values());
    }
    return book;
}

} // namespace impose

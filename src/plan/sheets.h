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

struct Block
{
    int number = 0; // from 1
    int firstPage = 0;
    int lastPage = 0; // the last page of the document in it
    bool last = false; // the partly filled last block
    QList<Sheet> sheets; // outermost first
};

// Every block of the plan with its sheets, for any page count from 1 up. Sheet k carries
// the k-th front pair of the report and the k-th back pair from the end.
QList<Block> blocksOf(const BlockPlan &blockPlan);

// The pages of a block folded and nested, outermost sheet outside, in the order a reader
// meets them: cover first, back cover last.
QList<int> readingOrder(const Block &block);

} // namespace plan

Q_DECLARE_TYPEINFO(plan::Face, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(plan::Sheet, Q_PRIMITIVE_TYPE);

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The report read back as paper: which pages each side of each sheet carries, as the
// printing guide's pictures draw them. Everything here comes from the report's text.

#include <QList>
#include <QString>

namespace sheets {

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
    int number = 0;
    int firstPage = 0;
    int lastPage = 0;
    bool last = false; // the report's "letzter Block"
    QList<Sheet> sheets; // outermost first
};

// The blocks of a report as the window shows it. Sheet k's front is the k-th front pair,
// its back the k-th back pair from the end.
QList<Block> readReport(const QString &report);

// The report the program writes for these inputs.
QString reportFor(int pages, int lower, int upper);

// The pages of a block folded and nested, outermost sheet outside, in the order a reader
// meets them: cover first, back cover last.
QList<int> readingOrder(const Block &block);

} // namespace sheets

Q_DECLARE_TYPEINFO(sheets::Face, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(sheets::Sheet, Q_PRIMITIVE_TYPE);

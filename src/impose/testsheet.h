// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The duplex test sheet: one sheet whose printed sides tell a person how their printer
// turns the paper, so that they know which options make the sheets right. Its words come
// from the front end; the sheet places them.

#include "output.h"

#include <QString>
#include <QStringList>

namespace impose {

struct TestSheetText
{
    QString front; // the big word on the front
    QString back; // the big word on the back
    // The front's paragraphs, in its middle band: how to print the sheet and how to read it.
    QStringList steps;
    // The back's paragraphs for a landscape sheet: those upright as a flip on the short
    // edge leaves its back, or a stack put back as it lay; and those upright after a flip
    // on the long edge, or a stack put back end for end. Each says what to choose. On an
    // upright sheet the edges change places, so the paragraphs do.
    QStringList upright;
    QStringList turned;
    // The captions of the front's two scales, at their far ends: how far the back lies to
    // the right, and how far lower, in mm.
    QString across;
    QString down;
};

// Two scales on the front, across and down, meet two lines on the back that cross them at
// their zeros when the back lies where the front is: however the paper turns, the lines
// through the sheet's middle stay there.
constexpr double shiftScaleReach = 10; // mm to either side of zero
constexpr double shiftScaleStep = 0.5;

// The sheet, `width` by `height` points, front then back, as one document into `output`.
// Throws Failure where it cannot be written.
void writeTestSheet(double width, double height, const TestSheetText &text, Output &output);

} // namespace impose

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
    // The back's paragraphs in its upper band, upright as a flip on the short edge leaves
    // the back of a landscape sheet, or a stack put back as it lay; and those in its lower
    // band, turned 180 degrees, upright after a flip on the long edge, or a stack put back
    // end for end. Each says what to choose.
    QStringList upright;
    QStringList turned;
};

// The sheet, `width` by `height` points, front then back, as one document into `output`.
// Throws Failure where it cannot be written.
void writeTestSheet(double width, double height, const TestSheetText &text, Output &output);

} // namespace impose

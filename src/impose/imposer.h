// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The user's PDF as print-ready sheets: the document's pages placed two to a side, in
// the plan's order, written as a new PDF.

#include "layout.h"
#include "paper.h"
#include "sheets.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace impose {

// What went wrong, as one line for the user: what, which file, what to do.
struct Failure
{
    QString message;
};

// What a hand binder asks of the sheets; the defaults change nothing. Lengths in mm.
struct Finishing
{
    double creep = 0; // the innermost sheet's shift towards the fold
    double paperThickness = 0; // instead: creep = thickness x (sheets - 1) per block
    int sewingStations = 0;
    double sewingMargin = 20;
    double tapes = 0; // pairs of sewing marks this far apart
    bool collation = false;
    int flyleaves = 0; // blank leaves before the first page and after the last
    bool marks = false; // fold and crop marks
    bool scaleToFit = true;
    bool againstFold = false;
    double gutter = 0; // beside the fold, on each side
};

struct Request
{
    QString input;
    QString output; // with split, the name the blocks' files are numbered after
    int minSheets = 4;
    int maxSheets = 10;
    Paper paper;
    Duplex duplex = Duplex::Short;
    bool reverseBacks = false;
    bool split = false;
    std::optional<QByteArray> password;
    Finishing finishing;
};

struct WrittenFile
{
    QString path;
    int firstBlock = 0; // index into the result's blocks
    int blockCount = 0;
};

struct Result
{
    int pages = 0;
    int plannedPages = 0; // with the flyleaves
    QList<plan::Block> blocks;
    double paperWidth = 0; // points
    double paperHeight = 0;
    QList<WrittenFile> files;
    int repairs = 0; // problems qpdf found and worked around in the input
    bool shrunkForCreep = false; // some pages were made smaller to keep them off the fold
};

// Reads, imposes and writes; the output appears whole or not at all, and an existing
// file at its place stays as it is until then. Throws Failure.
Result impose(const Request &request);

struct Opened
{
    int pages = 0;
    int repairs = 0;
};

// Opens the document only to count its pages. Throws Failure.
Opened countPages(const QString &input, const std::optional<QByteArray> &password);

// "book.pdf" -> "book-booklet.pdf", beside it.
QString defaultOutput(const QString &input);

// "book-booklet.pdf" -> "book-booklet-01.pdf" for the first of up to 99 files.
QString numberedOutput(const QString &output, int number, int count);

} // namespace impose

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The sheets as an update appended to the document's own bytes: the file as it was read,
// then only the objects the sheets add or change and a cross-reference section after the
// document's. Fonts and images are copied as bytes, never parsed again nor recompressed.
// An update keeps every byte of the document readable, so it is taken only where the
// sheets use all the document holds; anything else is written anew as a whole.

#include "source.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class QPDFObjectHandle;

namespace impose {

class ByteSink;

// How the sheets were written, and for a whole new file, why.
enum class Rewritten {
    No, // appended to the document's own bytes
    Asked, // the caller asked for a whole new file
    Encrypted, // its bytes are encrypted, the sheets are not
    Repaired, // qpdf worked round damage, or a key written twice: its bytes read otherwise
    Straightened, // its page tree was rebuilt to be read
    Revisions, // it holds earlier revisions, or a cross-reference section beside the main
    Catalog, // its catalog holds `key` beside the pages: an outline, files, scripts…
    Page, // page `page` holds `key` beyond what it shows: annotations, thumbnails…
    PagesLeftOut, // the sheets leave some of its pages out, or put them in other files
    Unreferenced, // `count` objects that nothing refers to
    // Bytes beyond its objects: between them, after its end, an object the
    // cross-reference section leaves out, a comment, more in an object stream than it lists.
    Stray,
    // Its pages' drawing is more than a twentieth of it: each page's content is copied into
    // the form the sheets draw it by, and an update would hold it twice.
    Drawing,
    Changed, // its file changed after it was read
};

struct WayWritten
{
    Rewritten rewritten = Rewritten::Asked;
    QString key; // a PDF name, as "/Outlines"
    int page = 0; // from 1
    qsizetype count = 0;
    qsizetype objects = 0; // appended: the objects written after the document's bytes
};

// Whether the sheets may be appended to the document, where they use `everyPage` of it
// into one file: the document's side of that is worked out once and kept.
WayWritten appendable(Source::Document &document, bool everyPage);

// Writes the document's bytes as they were read, then the objects reachable from
// `catalog` that are new or that imposing changed, and a cross-reference section whose
// /Prev is the document's: a table after a table, a stream after a stream. Returns the
// count of objects appended. `progress` goes from 0 to 100 and may throw to stop.
qsizetype writeUpdate(Source::Document &document, const QPDFObjectHandle &catalog, ByteSink &sink,
                      const std::function<void(int)> &progress);

} // namespace impose

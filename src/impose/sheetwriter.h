// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The sheet sides as pages of the source document itself, which hold its pages as forms,
// and the document written with its new catalog.

#include "documentplan.h"
#include "finishing.h"
#include "placement.h"
#include "sourcedocument.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace impose {

class ByteSink;

// Two facing pages of a block side by side on a side: the spine between their cells, the
// area of their pages (or of the cells, where they carry none), and whether they stand on
// their heads.
struct Spread
{
    double fold = 0;
    Box area;
    bool upsideDown = false;
};

class SheetWriter
{
public:
    SheetWriter(Source::Document &document, const plan::DocumentPlan &plan,
                const Finishing &finishing, const SideLayout &layout, double width, double height);

    // A side as a page whose parent is `pagesNode`, its pages where `placed` puts them.
    QPDFObjectHandle side(const SideJob &job, const std::vector<PlacedPage> &placed,
                          const QPDFObjectHandle &pagesNode);
    // A new catalog over a new page tree; what a printer uses of the document's own is
    // carried over. `pagesNode` is the tree's root, for the sides' parent.
    QPDFObjectHandle catalog(QPDFObjectHandle &pagesNode);

    int collationRestartsEvery() const { return m_collationRestartsEvery; }

private:
    std::string stabHolesFor(const SideJob &job, const Part &part,
                             const std::vector<PlacedPage> &placed, const Box &printable) const;
    std::string marksFor(const SideJob &job, const Part &part,
                         const std::vector<PlacedPage> &placed);
    std::string partMarksFor(const SideJob &job, const std::vector<PlacedPage> &placed);
    std::string cutMarksFor(const SideJob &job, const std::vector<PlacedPage> &placed) const;
    std::optional<Spread> spreadOf(const Part &part, const std::vector<PlacedPage> &placed,
                                   int first, int second) const;
    std::string foldAndCropMarks(const std::vector<Box> &areas, const Box &printable) const;
    std::string collationFor(const SideJob &job, int block, const Spread &outside,
                             const Box &printable);
    void addMarkResources(QPDFObjectHandle &resources);

    Source::Document &m_document;
    const plan::DocumentPlan &m_plan;
    const Finishing &m_finishing;
    const SideLayout &m_layout;
    double m_width;
    double m_height;
    // Sides whose pages have the same sizes draw them with the same content; each such
    // content is one stream, written once.
    std::map<std::string, QPDFObjectHandle> m_contents;
    QPDFObjectHandle m_registration; // the marks' colour, made when first needed
    QPDFObjectHandle m_markFont;
    int m_collationRestartsEvery = 0;
};

// Resources of a page of words: Helvetica in WinAnsi as /F1.
QPDFObjectHandle textResources(QPDF &pdf);

// Writes the document as its trailer now stands into `sink`, reporting progress from 0 to
// 100; `progress` may throw to stop the writing.
void writeDocument(QPDF &pdf, ByteSink &sink, const std::function<void(int)> &progress);

} // namespace impose

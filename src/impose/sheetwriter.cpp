// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheetwriter.h"

#include "marks.h"
#include "output.h"
#include "paper.h"
#include "pdfnumber.h"
#include "units.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace impose {

namespace {

    // Where QPDFWriter's bytes go. qpdf finishes its pipelines in destructors, where
    // nothing may be thrown, so the sink keeps any failure to report when asked.
    class SinkPipeline : public Pipeline
    {
    public:
        explicit SinkPipeline(ByteSink &sink) : Pipeline("output", nullptr), m_sink(sink) { }
        void write(unsigned char const *data, size_t len) override { m_sink.write(data, len); }
        void finish() override { }

    private:
        ByteSink &m_sink;
    };

    bool isOn(const std::string &state) { return state != "/OFF"; }

    // The document's layers (optional content) as printing it shows them: its default
    // configuration with the states that its print event sets, each group's /Usage
    // /Print /PrintState where an /AS entry for /Print names it. Those states become the
    // sheets' default, for every viewer and printer alike.
    QPDFObjectHandle layersAsPrinted(QPDFObjectHandle layers)
    {
        QPDFObjectHandle groups = layers.getKey("/OCGs");
        QPDFObjectHandle configuration = layers.getKey("/D");
        if (!groups.isArray() || !configuration.isDictionary())
            return layers;
        std::map<QPDFObjGen, bool> on;
        QPDFObjectHandle base = configuration.getKey("/BaseState");
        const bool byDefault = !base.isName() || isOn(base.getName());
        for (auto &group : groups.aitems())
            on[group.getObjGen()] = byDefault;
        for (const char *list : { "/ON", "/OFF" }) {
            QPDFObjectHandle named = configuration.getKey(list);
            if (!named.isArray())
                continue;
            for (auto &group : named.aitems())
                on[group.getObjGen()] = std::string(list) == "/ON";
        }
        QPDFObjectHandle automatic = configuration.getKey("/AS");
        if (!automatic.isArray())
            return layers;
        bool changed = false;
        for (auto &entry : automatic.aitems()) {
            if (!entry.isDictionary() || !entry.getKey("/Event").isNameAndEquals("/Print"))
                continue;
            QPDFObjectHandle named = entry.getKey("/OCGs");
            if (!named.isArray())
                continue;
            for (auto &group : named.aitems()) {
                QPDFObjectHandle state =
                    group.getKey("/Usage").getKey("/Print").getKey("/PrintState");
                if (state.isName()) {
                    on[group.getObjGen()] = isOn(state.getName());
                    changed = true;
                }
            }
        }
        if (!changed)
            return layers;
        QPDFObjectHandle printed = configuration.shallowCopy();
        std::vector<QPDFObjectHandle> shown;
        std::vector<QPDFObjectHandle> hidden;
        for (auto &group : groups.aitems())
            (on[group.getObjGen()] ? shown : hidden).push_back(group);
        printed.replaceKey("/BaseState", QPDFObjectHandle::newName("/ON"));
        printed.replaceKey("/ON", QPDFObjectHandle::newArray(shown));
        printed.replaceKey("/OFF", QPDFObjectHandle::newArray(hidden));
        // Applied already; kept, a viewer would take the view's states again.
        printed.removeKey("/AS");
        QPDFObjectHandle copy = layers.shallowCopy();
        copy.replaceKey("/D", printed);
        return copy;
    }

} // namespace

SheetWriter::SheetWriter(Source::Document &document, const plan::DocumentPlan &plan,
                         const Finishing &finishing, const SideLayout &layout, double width,
                         double height)
    : m_document(document)
    , m_plan(plan)
    , m_finishing(finishing)
    , m_layout(layout)
    , m_width(width)
    , m_height(height)
{
}

// Where the block's pages `first` and `second` face each other across the spine on this
// side, if they do.
std::optional<Spread> SheetWriter::spreadOf(const Part &part, const std::vector<PlacedPage> &placed,
                                            int first, int second) const
{
    const QList<plan::Cell> &cells = part.cells;
    int a = -1;
    int b = -1;
    for (int i = 0; i < int(cells.size()); ++i) {
        if (cells.at(i).position == first)
            a = i;
        if (cells.at(i).position == second)
            b = i;
    }
    if (a < 0 || b < 0)
        return std::nullopt;
    std::vector<Box> pages;
    for (const PlacedPage &page : placed) {
        if (page.cell == a || page.cell == b)
            pages.push_back(page.area);
    }
    const Box cellA = m_layout.cellBox(a);
    const Box cellB = m_layout.cellBox(b);
    Spread spread;
    spread.fold = std::max(cellA.llx, cellB.llx);
    spread.area = pages.empty()
        ? Box { std::min(cellA.llx, cellB.llx), std::min(cellA.lly, cellB.lly),
                std::max(cellA.urx, cellB.urx), std::max(cellA.ury, cellB.ury) }
        : areaOf(m_layout.partWidth(), m_layout.partHeight(), pages);
    spread.upsideDown = cells.at(a).upsideDown;
    return spread;
}

// Fold marks at every fold, dashed where it is cut open, and crop marks.
std::string SheetWriter::foldAndCropMarks(const std::vector<Box> &areas, const Box &printable) const
{
    const double width = m_layout.partWidth();
    const double height = m_layout.partHeight();
    std::vector<Line> spines;
    std::vector<Line> cuts;
    for (const FoldLine &fold : foldLinesOf(m_plan.binding.fold, width, height)) {
        // A cut is marked as the crops are; a fold cut open after folding, dashed.
        std::vector<Line> &into = fold.stays || fold.cut ? spines : cuts;
        // Part of a line is marked where it leaves the pages, if it reaches that far: a slit
        // between pages is found by its folds.
        for (const Line &line : foldMarks(width, height, printable, areas, fold)) {
            const double along = fold.vertical ? (line.y0 + line.y1) / 2 : (line.x0 + line.x1) / 2;
            if (fold.whole() || (along >= fold.from && along <= fold.to))
                into.push_back(line);
        }
    }
    // Crop marks at the trim, beyond any bleed.
    const std::vector<Line> crops =
        cropMarks(width, height, printable, areas, width / plan::columnsOf(m_plan.binding.fold),
                  height / plan::rowsOf(m_plan.binding.fold), points(bleedOf(m_finishing)));
    spines.insert(spines.end(), crops.begin(), crops.end());
    return registrationStrokes(spines) + cutStrokes(cuts);
}

// The collation bar on the block's outside, stepping down from the pages' heads through
// the part of the spine that the printer prints.
std::string SheetWriter::collationFor(const SideJob &job, int block, const Spread &outside,
                                      const Box &printable)
{
    const Box spine = clippedTo(outside.area, printable);
    Box bar = collationBar(outside.fold, spine, block, job.blocks);
    if (outside.upsideDown)
        bar = { bar.llx, spine.lly + spine.ury - bar.ury, bar.urx,
                spine.lly + spine.ury - bar.lly };
    const int run = collationBarsPerRun(spine);
    if (run < job.blocks && (m_collationRestartsEvery == 0 || run < m_collationRestartsEvery))
        m_collationRestartsEvery = run;
    return collationMark(bar, block + 1);
}

// The stab holes, on the book's first leaf alone: the whole book is pierced through them,
// measured from the paper's edge at the spine.
std::string SheetWriter::stabHolesFor(const SideJob &job, const Part &part,
                                      const std::vector<PlacedPage> &placed,
                                      const Box &printable) const
{
    if (part.block != 0 || job.side.sheet != 0)
        return {};
    const bool spineOnRight = m_plan.binding.spine == plan::Spine::Right;
    const int face = spineOnRight ? 1 : 0;
    Box area = m_layout.cellBox(face);
    for (const PlacedPage &page : placed) {
        if (page.cell == face)
            area = page.area;
    }
    const double margin = points(m_finishing.stabMargin);
    const double x = spineOnRight ? m_layout.partWidth() - margin : margin;
    return blackStrokes(stabHoles(x, area, printable, m_finishing.sewingStations,
                                  sewingMarginOf(m_finishing, area.height())),
                        0.5);
}

// The binder's marks for a part of a side, drawn over its pages in the part's own frame;
// empty without those options.
std::string SheetWriter::marksFor(const SideJob &job, const Part &part,
                                  const std::vector<PlacedPage> &placed)
{
    const double width = m_layout.partWidth();
    const double height = m_layout.partHeight();
    std::vector<Box> areas;
    areas.reserve(placed.size());
    for (const PlacedPage &page : placed)
        areas.push_back(page.area);
    const Box printable = printableOf(width, height, points(m_finishing.printerMargin));
    const int positions = 4 * m_plan.blocks.at(part.block).leafPairs();
    std::string content;
    if (m_finishing.marks)
        content += foldAndCropMarks(areas, printable);
    const bool stabbed = m_plan.binding.fold == plan::Fold::Stab;
    if (stabbed && m_finishing.sewingStations > 0)
        content += stabHolesFor(job, part, placed, printable);
    // The centre spread: the inside of the innermost pair of leaves, where the binder sews.
    const std::optional<Spread> centre = m_finishing.sewingStations > 0 && !stabbed
        ? spreadOf(part, placed, positions / 2, positions / 2 + 1)
        : std::nullopt;
    if (centre) {
        content += blackStrokes(sewingMarks(centre->fold, centre->area, printable,
                                            m_finishing.sewingStations,
                                            sewingMarginOf(m_finishing, centre->area.height()),
                                            points(m_finishing.tapes)),
                                0.5);
    }
    // The outside of the block: its last page and its first, on either side of the spine.
    const std::optional<Spread> outside =
        m_finishing.collation ? spreadOf(part, placed, positions, 1) : std::nullopt;
    if (outside)
        content += collationFor(job, part.block, *outside, printable);
    if (!content.empty() && job.turn)
        content = "q " + matrixText({ -1, 0, 0, -1, width, height }) + " cm\n" + content + "Q\n";
    return content;
}

// Each part's marks, drawn in the part's frame and moved to where the part lies.
std::string SheetWriter::partMarksFor(const SideJob &job, const std::vector<PlacedPage> &placed)
{
    std::string marks;
    for (int part = 0; part < int(job.side.parts.size()); ++part) {
        const Part &carried = job.side.parts.at(part);
        if (carried.block < 0)
            continue;
        std::vector<PlacedPage> own;
        for (const PlacedPage &page : placed) {
            if (page.part == part)
                own.push_back(page);
        }
        const std::string partMarks = marksFor(job, carried, own);
        const Box box = m_layout.turnedPartBox(job, part);
        if (partMarks.empty() || (box.llx == 0 && box.lly == 0)) {
            marks += partMarks;
            continue;
        }
        marks += "q ";
        marks += matrixText({ 1, 0, 0, 1, box.llx, box.lly });
        marks += " cm\n";
        marks += partMarks;
        marks += "Q\n";
    }
    return marks;
}

// Where a sheet cut into parts is cut: marked at both ends of each line, as crops are.
std::string SheetWriter::cutMarksFor(const SideJob &job,
                                     const std::vector<PlacedPage> &placed) const
{
    const int parts = int(job.side.parts.size());
    if (parts < 2)
        return {};
    std::vector<Box> areas;
    areas.reserve(placed.size());
    for (const PlacedPage &page : placed) {
        const Box part = m_layout.partBox(job, page.part);
        areas.push_back({ page.area.llx + part.llx, page.area.lly + part.lly,
                          page.area.urx + part.llx, page.area.ury + part.lly });
    }
    const Box printable = printableOf(m_width, m_height, points(m_finishing.printerMargin));
    std::vector<Line> lines;
    for (int part = 1; part < parts; ++part) {
        const Box box = m_layout.partBox(job, part);
        const Box before = m_layout.partBox(job, part - 1);
        FoldLine cut;
        cut.vertical = box.llx != before.llx;
        cut.at = cut.vertical ? std::max(box.llx, before.llx) : std::max(box.lly, before.lly);
        cut.stays = false;
        cut.cut = true;
        const std::vector<Line> marks = foldMarks(m_width, m_height, printable, areas, cut);
        lines.insert(lines.end(), marks.begin(), marks.end());
    }
    std::string content = registrationStrokes(lines);
    if (!content.empty() && job.turn) {
        content =
            "q " + matrixText({ -1, 0, 0, -1, m_width, m_height }) + " cm\n" + content + "Q\n";
    }
    return content;
}

void SheetWriter::addMarkResources(QPDFObjectHandle &resources)
{
    if (!m_registration.isInitialized()) {
        // Registration black: every separation at full strength.
        m_registration = m_document.pool.indirect(QPDFObjectHandle::parse(
            "[/Separation /All /DeviceCMYK << /FunctionType 2 /Domain [0 1] "
            "/C0 [0 0 0 0] /C1 [1 1 1 1] /N 1 >>]"));
        m_markFont = m_document.pool.indirect(
            QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
    }
    QPDFObjectHandle colours = QPDFObjectHandle::newDictionary();
    colours.replaceKey("/Reg", m_registration);
    resources.replaceKey("/ColorSpace", colours);
    QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
    fonts.replaceKey("/Mk", m_markFont);
    resources.replaceKey("/Font", fonts);
}

// A side's content: each page as "q matrix cm /Name Do Q", then the marks.
QPDFObjectHandle SheetWriter::side(const SideJob &job, const std::vector<PlacedPage> &placed,
                                   const QPDFObjectHandle &pagesNode)
{
    const double width = m_width;
    const double height = m_height;
    std::string content;
    QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
    const int parts = int(job.side.parts.size());
    const bool folio = m_plan.binding.fold == plan::Fold::Folio && parts == 1;
    const int cells = plan::columnsOf(m_plan.binding.fold) * plan::rowsOf(m_plan.binding.fold);
    for (const PlacedPage &page : placed) {
        const Matrix &m = page.matrix;
        const int i = page.part * cells + page.cell;
        const std::string name = folio ? (i == 0 ? "/L" : "/R") : "/P" + std::to_string(i + 1);
        content += "q ";
        // With a bleed the form draws its bleed box: what shows is cut here.
        if (page.bleed) {
            const Box &shown = *page.bleed;
            for (const double value : { shown.llx, shown.lly, shown.width(), shown.height() }) {
                appendNumber(content, value, 4);
                content += ' ';
            }
            content += "re W n ";
        }
        appendMatrix(content, m);
        content += " cm " + name + " Do Q\n";
        xobjects.replaceKey(name, m_document.forms[size_t(page.page) - 1]);
    }
    const std::string marks = partMarksFor(job, placed) + cutMarksFor(job, placed);
    content += marks;
    // Bound at the head, the left-bound frame turns a quarter clockwise onto the sheet: its
    // left edge becomes the sheet's head.
    const bool atHead = m_plan.binding.spine == plan::Spine::Top;
    if (atHead)
        content = "q " + matrixText({ 0, -1, 1, 0, 0, width }) + " cm\n" + content + "Q\n";
    const double sheetWidth = atHead ? height : width;
    const double sheetHeight = atHead ? width : height;
    if (job.shiftX != 0 || job.shiftY != 0) {
        content =
            "q " + matrixText({ 1, 0, 0, 1, job.shiftX, job.shiftY }) + " cm\n" + content + "Q\n";
    }
    // A PDF page is at most 14,400 units a side; a larger sheet counts in larger units.
    const double unit = std::max(1.0, std::max(width, height) / largestSide);
    if (unit > 1) {
        content = "q " + matrixText({ 1 / unit, 0, 0, 1 / unit, 0, 0 }) + " cm\n" + content + "Q\n";
    }
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/XObject", xobjects);
    if (!marks.empty())
        addMarkResources(resources);
    QPDFObjectHandle sheet = QPDFObjectHandle::newDictionary();
    sheet.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    sheet.replaceKey("/Parent", pagesNode);
    sheet.replaceKey("/MediaBox", rectangleArray(0, 0, sheetWidth / unit, sheetHeight / unit));
    if (unit > 1)
        sheet.replaceKey("/UserUnit", QPDFObjectHandle::newReal(unit, 6));
    sheet.replaceKey("/Resources", resources);
    auto shared = m_contents.find(content);
    if (shared == m_contents.end())
        shared = m_contents.emplace(content, m_document.pool.stream(content)).first;
    sheet.replaceKey("/Contents", shared->second);
    return m_document.pool.indirect(sheet);
}

// The source's outline, links and forms point at pages that are not in the output, so
// they stay behind.
QPDFObjectHandle SheetWriter::catalog(QPDFObjectHandle &pagesNode)
{
    pagesNode = m_document.pool.indirect(QPDFObjectHandle::newDictionary());
    pagesNode.replaceKey("/Type", QPDFObjectHandle::newName("/Pages"));
    QPDFObjectHandle catalog = QPDFObjectHandle::newDictionary();
    catalog.replaceKey("/Type", QPDFObjectHandle::newName("/Catalog"));
    catalog.replaceKey("/Pages", pagesNode);
    // What a printer uses: the colour profile the document was made for, its language.
    for (const char *key : { "/OutputIntents", "/Lang" }) {
        if (m_document.root.hasKey(key))
            catalog.replaceKey(key, m_document.root.getKey(key));
    }
    QPDFObjectHandle layers = m_document.root.getKey("/OCProperties");
    if (layers.isDictionary())
        catalog.replaceKey("/OCProperties", layersAsPrinted(layers));
    return m_document.pool.indirect(catalog);
}

QPDFObjectHandle textResources(QPDF &pdf)
{
    const QPDFObjectHandle font = QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
    fonts.replaceKey("/F1", pdf.makeIndirectObject(font));
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/Font", fonts);
    return resources;
}

void writeDocument(QPDF &pdf, ByteSink &sink, const std::function<void(int)> &progress)
{
    SinkPipeline pipeline(sink);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&pipeline);
    // The same input gives the same bytes: no time, an ID made of the content.
    writer.setDeterministicID(true);
    // The sheets are for printing: they open without the password it took.
    writer.setPreserveEncryption(false);
    if (progress)
        writer.registerProgressReporter(
            std::make_shared<QPDFWriter::FunctionProgressReporter>(progress));
    writer.write();
}

} // namespace impose

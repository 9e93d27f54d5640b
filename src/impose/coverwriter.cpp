// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "coverwriter.h"

#include "marks.h"
#include "pdfnumber.h"
#include "sheetwriter.h"
#include "units.h"

#include <qpdf/QPDFPageDocumentHelper.hh>

#include <algorithm>
#include <array>
#include <cmath>

namespace impose {

namespace {

    // Writes two kinds of PDF output from layouts worked out beforehand: the cover's sides as
    // pages of the source document, and the case's cutting template as tiles in a PDF of its own.
    // For the cover, coverPages joins what panelContent returns for each panel, while panelContent
    // enters the panel's form in the dictionary that becomes the page's /XObject resources. For
    // the template, writeCaseTemplate has the whole case drawn once as a string, and tileContent
    // clips and shifts that string for each sheet. Coordinates are in points with y growing
    // upwards; the case's measures come in millimetres and are converted on the way.
    std::string number(double value)
    {
        std::string text;
        appendNumber(text, value, 3);
        return text;
    }

    Box grown(const Box &box, double by)
    {
        return { box.llx - by, box.lly - by, box.urx + by, box.ury + by };
    }

    // A panel's page as a form placed in it; with a bleed, what shows beyond the panel at
    // the cover's own edges, never onto the next panel.
    std::string panelContent(Source::Document &document, const CoverSheet &sheet,
                             const CoverPanel &panel, const std::string &name,
                             QPDFObjectHandle &xobjects)
    {
        // Pages count from 1 and 0 stands for a blank panel, hence the index one lower. A page
        // whose form was never set up is left blank too.
        if (panel.page == 0 || !document.forms.at(size_t(panel.page) - 1).isInitialized())
            return {};
        // A copy, so that the panel's turn is added for this placement alone and the document's
        // own view keeps its rotation. A page at 270 on a panel turned by 180 comes to 450, which
        // wraps to 90.
        PageView view = document.views.at(size_t(panel.page) - 1);
        view.rotate = (view.rotate + panel.rotate) % 360;
        const Box &finished = sheet.finished;
        // Panel boxes are measured from the finished cover's lower left corner. With that corner
        // at x = 30, a panel from 10 to 110 lies at 40 to 140 on the paper.
        const Box box { finished.llx + panel.box.llx, finished.lly + panel.box.lly,
                        finished.llx + panel.box.urx, finished.lly + panel.box.ury };
        const std::optional<Placement> placement = placeInHalf(view, box, false);
        if (!placement)
            return {};
        std::string content = "q ";
        if (sheet.bleed > 0) {
            const double b = sheet.bleed;
            // The edges are sums of floating-point numbers, so they are compared within a
            // hundredth of a point; an exact test could miss an outer edge and lose its bleed.
            const double near = 0.01;
            // Each side moves out by the bleed only where it lies on the finished cover's own
            // edge. With a cover from 0 to 400, a bleed of 9 and a panel from 0 to 190, the clip
            // runs from -9 to 190: the inner side stays put.
            const Box clip { box.llx - (std::abs(box.llx - finished.llx) < near ? b : 0),
                             box.lly - (std::abs(box.lly - finished.lly) < near ? b : 0),
                             box.urx + (std::abs(box.urx - finished.urx) < near ? b : 0),
                             box.ury + (std::abs(box.ury - finished.ury) < near ? b : 0) };
            // The clip is in paper coordinates, so it has to be written before the form's matrix
            // changes them.
            content += number(clip.llx) + ' ' + number(clip.lly) + ' ' + number(clip.width()) +
                ' ' + number(clip.height()) + " re W n ";
        }
        appendMatrix(content, placement->matrix);
        content += " cm " + name + " Do Q\n";
        // Entered only once a placement exists, and under the name the Do operator uses, so the
        // dictionary lists just the forms this side draws.
        xobjects.replaceKey(name, document.forms.at(size_t(panel.page) - 1));
        return content;
    }

    // Crop marks at the corners and fold marks at both edges of the spine, beyond the
    // bleed and inside the paper.
    std::vector<Line> coverMarks(const CoverSheet &sheet)
    {
        const Box &f = sheet.finished;
        // The gap of 2 mm keeps the marks clear of the bleed: with a bleed of 3 mm they start 5 mm
        // outside the finished edge.
        const double from = sheet.bleed + points(2);
        const double to = sheet.bleed + coverMarkReach;
        std::vector<Line> lines;
        // Each edge line of the finished cover, beyond both its ends.
        const auto across = [&](double y) {
            lines.push_back({ f.llx - to, y, f.llx - from, y });
            lines.push_back({ f.urx + from, y, f.urx + to, y });
        };
        const auto down = [&](double x) {
            lines.push_back({ x, f.lly - to, x, f.lly - from });
            lines.push_back({ x, f.ury + from, x, f.ury + to });
        };
        across(f.lly);
        across(f.ury);
        down(f.llx);
        down(f.urx);
        const CoverLayout &layout = sheet.layout;
        // The spine's two offsets count from the finished cover's lower left corner. spineAcross
        // makes the folds horizontal, so their marks stand at the left and right; otherwise they
        // stand above and below.
        for (const double at : { layout.spineFrom, layout.spineTo }) {
            if (layout.spineAcross)
                across(f.lly + at);
            else
                down(f.llx + at);
        }
        return lines;
    }

} // namespace

// An empty side gives no page, so the result holds none, one or two. The pages only point to
// `pagesNode` as their parent: its own list of children is not changed here.
std::vector<QPDFObjectHandle> coverPages(Source::Document &document, const CoverSheet &sheet,
                                         const QPDFObjectHandle &pagesNode)
{
    std::vector<QPDFObjectHandle> pages;
    const std::array<const QList<CoverPanel> *, 2> sides { &sheet.layout.outside,
                                                           &sheet.layout.inside };
    for (const QList<CoverPanel> *side : sides) {
        if (side->isEmpty())
            continue;
        // Compares the addresses of the lists, not their contents, so two sides with equal panels
        // are still told apart.
        const bool outside = side == sides.front();
        QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
        std::string content;
        int named = 0;
        // The number goes up for blank panels as well: with the second of three blank, the names
        // are /C1 and /C3. Each side starts again at /C1, which is fine because each has its own
        // dictionary.
        for (const CoverPanel &panel : *side)
            content +=
                panelContent(document, sheet, panel, "/C" + std::to_string(++named), xobjects);
        // Added after the panels, each of which restores the graphics state it saved, so no
        // panel's clip or matrix touches the marks.
        if (outside)
            content += blackStrokes(coverMarks(sheet), 0.25);
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/XObject", xobjects);
        QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
        page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
        page.replaceKey("/Parent", pagesNode);
        page.replaceKey("/MediaBox", rectangleArray(0, 0, sheet.paperWidth, sheet.paperHeight));
        const Box &f = sheet.finished;
        page.replaceKey("/TrimBox", rectangleArray(f.llx, f.lly, f.urx, f.ury));
        if (sheet.bleed > 0) {
            // The finished box moved out on all four sides: from 50 to 450 with a bleed of 9
            // becomes 41 to 459.
            const Box b = grown(f, sheet.bleed);
            page.replaceKey("/BleedBox", rectangleArray(b.llx, b.lly, b.urx, b.ury));
        }
        page.replaceKey("/Resources", resources);
        page.replaceKey("/Contents", document.pool.stream(content));
        pages.push_back(document.pool.indirect(page));
    }
    return pages;
}

namespace {

    // Helvetica's letters are about half as wide as the type is high.
    constexpr double averageWidth = 0.55;

    // Centres by an estimated width, not by the font's real metrics: ten characters at size 10
    // count as 55 points, so the text starts 27.5 before the centre. The page's resources must
    // define /F1.
    std::string textCentred(double x, double y, double size, const QString &text,
                            bool upright = true)
    {
        const double width = double(text.size()) * size * averageWidth;
        std::string out = "BT /F1 " + number(size) + " Tf ";
        // A third of the size sets the baseline off the centre so that the letters straddle it.
        // Upright text is lowered by it; turned text runs upwards with the tops of its letters to
        // the left, so its baseline moves right instead.
        if (upright)
            out += "1 0 0 1 " + number(x - width / 2) + ' ' + number(y - size / 3);
        else
            out += "0 1 -1 0 " + number(x + size / 3) + ' ' + number(y - width / 2);
        return out + " Tm " + pdfString(text).toStdString() + " Tj ET\n";
    }

    // Takes millimetres in both cases: inchFigure is handed the same values as millimetreFigure,
    // so callers must not convert first.
    QString measureText(double width, double height, bool inches)
    {
        QString text = millimetreFigure(width) + QStringLiteral(" \u00d7 ") +
            millimetreFigure(height) + QStringLiteral(" mm");
        if (inches)
            text += QStringLiteral(" (") + inchFigure(width) + QStringLiteral(" \u00d7 ") +
                inchFigure(height) + QStringLiteral(" in)");
        return text;
    }

    // A cross in a ring where two tiles overlap: laid one on the other, the tiles line up.
    std::string alignmentMark(double x, double y)
    {
        const double r = points(1.5);
        const double arm = points(3);
        // The usual factor for drawing a quarter circle as one Bézier curve: it sets how far the
        // control points lie from the ends of each arc.
        const double k = 0.5523 * r;
        std::string out = number(x - arm) + ' ' + number(y) + " m " + number(x + arm) + ' ' +
            number(y) + " l " + number(x) + ' ' + number(y - arm) + " m " + number(x) + ' ' +
            number(y + arm) + " l S\n";
        out += number(x + r) + ' ' + number(y) + " m ";
        // The arcs run anticlockwise from the ring's rightmost point, each starting where the last
        // one ended; another order would break the ring. Each row holds two control points and the
        // end point, as the c operator takes them.
        const std::array<std::array<double, 6>, 4> arcs { {
            { x + r, y + k, x + k, y + r, x, y + r },
            { x - k, y + r, x - r, y + k, x - r, y },
            { x - r, y - k, x - k, y - r, x, y - r },
            { x + k, y - r, x + r, y - k, x + r, y },
        } };
        for (const auto &arc : arcs) {
            for (const double value : arc)
                out += number(value) + ' ';
            out += "c ";
        }
        return out + "S\n";
    }

    // The whole drawing, in points from the drawing's bottom left.
    std::string drawing(const CaseTemplate &layout, const CaseWords &words, bool inches)
    {
        const CaseMeasures &m = layout.measures;
        const CasePieces pieces = piecesOf(m);
        const double o = layout.border;
        // The border is already in points and only the piece is converted: with a border of 20, an
        // edge at 100 mm lands at about 303.5.
        const auto at = [o](const Box &mm) {
            return Box { o + points(mm.llx), o + points(mm.lly), o + points(mm.urx),
                         o + points(mm.ury) };
        };
        std::string out = "0 G 0 g 0.5 w\n";
        for (const Box &piece :
             { pieces.material, pieces.backBoard, pieces.spine, pieces.frontBoard }) {
            const Box b = at(piece);
            out += number(b.llx) + ' ' + number(b.lly) + ' ' + number(b.width()) + ' ' +
                number(b.height()) + " re S\n";
        }
        const double size = 10;
        // Name and measure sit one type size above and below the board's centre. Both boards show
        // the same measure, as the layout has one board width and height.
        for (const auto &[piece, name] : { std::pair { pieces.backBoard, words.backBoard },
                                           std::pair { pieces.frontBoard, words.frontBoard } }) {
            const Box b = at(piece);
            const double x = (b.llx + b.urx) / 2;
            const double y = (b.lly + b.ury) / 2;
            out += textCentred(x, y + size, size, name) +
                textCentred(x, y - size, size, measureText(m.boardWidth, m.boardHeight, inches));
        }
        // The strip is narrow: its words run up it.
        const Box s = at(pieces.spine);
        // Turned text reads from left to right as lines do from top to bottom, so the name goes 7
        // points left of the centre and the measure 7 points right.
        out += textCentred((s.llx + s.urx) / 2 - size * 0.7, (s.lly + s.ury) / 2, size, words.spine,
                           false) +
            textCentred((s.llx + s.urx) / 2 + size * 0.7, (s.lly + s.ury) / 2, size,
                        measureText(m.spineWidth, m.spineHeight, inches), false);
        const Box whole = at(pieces.material);
        // Halfway down a strip as deep as the turn-in and the board's thickness together: 15 mm
        // and 2.5 mm put the label 8.75 mm below the material's top edge.
        const double top = whole.ury - points(m.turnIn + m.board) / 2;
        out += textCentred((whole.llx + whole.urx) / 2, top, size,
                           words.material + QStringLiteral(" ") +
                               measureText(m.materialWidth, m.materialHeight, inches));
        return out;
    }

    std::string tileContent(const CaseTemplate &layout, const CaseWords &words, int column, int row,
                            const std::string &whole)
    {
        const double printedWidth = layout.paperWidth - 2 * layout.margin;
        const double printedHeight = layout.paperHeight - 2 * layout.margin;
        const double drawingWidth = 2 * layout.border + points(layout.measures.materialWidth);
        const double drawingHeight = 2 * layout.border + points(layout.measures.materialHeight);
        // Rows from the top: the first tile shows the drawing's top left.
        const double dx = layout.margin - column * layout.stepAcross;
        // Lines up the top of the row with the top of the printed area. With a drawing 1000 high,
        // a printed height of 780, a step of 760 and a margin of 30, row 0 shifts by -190, taking
        // y = 1000 to 810; row 1 shifts by 570, taking y = 240 there.
        const double dy = layout.margin - (drawingHeight - row * layout.stepDown - printedHeight);
        std::string marks = "0 G 0.3 w\n";
        // Marks are placed in the drawing's coordinates and are the same for every tile; the clip
        // picks those that show. A step of 500 and an overlap of 30 put the first column of marks
        // at 515, 15 points inside the second tile's left edge. A single column needs none.
        for (int c = 1; c < layout.columns; ++c) {
            const double x = c * layout.stepAcross + caseOverlap / 2;
            for (double y = points(20); y < drawingHeight; y += points(60))
                marks += alignmentMark(x, y);
        }
        for (int r = 1; r < layout.rows; ++r) {
            // Rows count down from the top, so half the overlap is taken off rather than added.
            const double y = drawingHeight - r * layout.stepDown - caseOverlap / 2;
            for (double x = points(20); x < drawingWidth; x += points(60))
                marks += alignmentMark(x, y);
        }
        // Limits the tile, caption included, to the area inside the margins. It comes before the
        // shift, as it is in paper coordinates.
        std::string out = "q " + number(layout.margin) + ' ' + number(layout.margin) + ' ' +
            number(printedWidth) + ' ' + number(printedHeight) + " re W n\n";
        // The inner q and Q confine the shift to the drawing and its marks, so the caption that
        // follows is placed on the paper and not on the drawing.
        out += "q 1 0 0 1 " + number(dx) + ' ' + number(dy) + " cm\n" + whole + marks + "Q\n";
        // Counts along the rows from 1: with three columns, the first tile of the second row is
        // number 4.
        const int tileNumber = row * layout.columns + column + 1;
        // The wording takes its values in this order: tile number, number of tiles, row, column.
        const QString caption = QString(words.tile)
                                    .arg(tileNumber)
                                    .arg(layout.columns * layout.rows)
                                    .arg(row + 1)
                                    .arg(column + 1);
        const double size = 7;
        const double width = double(caption.size()) * size * averageWidth;
        // textCentred wants the middle, so half the estimated width is taken off to end the
        // caption about 2 mm inside the right margin. Both must use the same averageWidth.
        out += textCentred(layout.paperWidth - layout.margin - points(2) - width / 2,
                           layout.margin + points(2) + size / 2, size, caption);
        return out + "Q\n";
    }

} // namespace

void writeCaseTemplate(const CaseTemplate &layout, const CaseWords &words, bool inches,
                       ByteSink &sink)
{
    QPDF pdf;
    pdf.emptyPDF();
    const QPDFObjectHandle resources = textResources(pdf);
    const std::string whole = drawing(layout, words, inches);
    QPDFPageDocumentHelper pages(pdf);
    // Rows on the outside make the page order follow the tile numbers in the captions.
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < layout.columns; ++column) {
            QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
            page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
            page.replaceKey("/MediaBox",
                            rectangleArray(0, 0, layout.paperWidth, layout.paperHeight));
            page.replaceKey("/Resources", resources);
            page.replaceKey("/Contents",
                            pdf.newStream(tileContent(layout, words, column, row, whole)));
            // False appends the page; true would put each one first and reverse the order.
            pages.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
        }
    }
    writeDocument(pdf, sink, {});
}

} // namespace impose

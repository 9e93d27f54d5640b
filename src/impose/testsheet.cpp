// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsheet.h"

#include "marks.h"
#include "sheetwriter.h"
#include "units.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <cmath>

namespace impose {

namespace {

    // Helvetica's letters are about half as wide as the type is high; lines are broken a
    // little early to stay inside their band whatever the letters.
    constexpr double averageWidth = 0.55;

    QStringList wrapped(const QString &paragraph, double width, double size)
    {
        const auto perLine = qsizetype(std::max(10.0, width / (size * averageWidth)));
        QStringList lines;
        QString line;
        for (const QString &word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!line.isEmpty() && line.size() + 1 + word.size() > perLine) {
                lines << line;
                line.clear();
            }
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        if (!line.isEmpty())
            lines << line;
        return lines;
    }

    struct Band
    {
        double left, top, width, height; // top: from the sheet's bottom, in points
    };

    QByteArray n(double value) { return QByteArray::number(value, 'f', 2); }

    QByteArray textAt(double x, double y, double size, const QString &text)
    {
        return "BT /F1 " + n(size) + " Tf " + n(x) + ' ' + n(y) + " Td " + pdfString(text) +
            " Tj ET\n";
    }

    // The paragraphs' lines at `size`, and whether they all fit below the heading.
    bool fitsAt(const Band &band, double headingSize, double size, const QStringList &paragraphs)
    {
        double y = band.top - headingSize - size * 1.2;
        for (const QString &paragraph : paragraphs) {
            y -= size * 1.25 * double(wrapped(paragraph, band.width, size).size());
            y -= size * 0.5;
        }
        return y + size * 1.75 >= band.top - band.height;
    }

    // A heading and paragraphs from the top of the band down: smaller where they need it,
    // to no less than a size still read, then as much as fits.
    QByteArray textIn(const Band &band, const QString &heading, const QStringList &paragraphs)
    {
        const double headingSize = std::clamp(band.height / 5, 12.0, 48.0);
        double size = std::clamp(band.height / 16, 7.0, 14.0);
        while (size > 6 && !fitsAt(band, headingSize, size, paragraphs))
            size -= 0.5;
        QByteArray content = textAt(band.left, band.top - headingSize, headingSize, heading);
        double y = band.top - headingSize - size * 1.2;
        for (const QString &paragraph : paragraphs) {
            for (const QString &line : wrapped(paragraph, band.width, size)) {
                if (y < band.top - band.height)
                    return content;
                content += textAt(band.left, y, size, line);
                y -= size * 1.25;
            }
            y -= size * 0.5;
        }
        return content;
    }

    // A scale from -reach to +reach mm about `zero`, a tick each step, longer each mm and
    // longest each 5 mm, numbered each 5 mm. Across: along y = `at`, the ticks upwards,
    // the numbers below, positive to the right. Down: along x = `at`, the ticks to the left,
    // the numbers to the right, positive downwards.
    QByteArray scale(bool across, double zero, double at, const QString &caption)
    {
        const double size = 6;
        const int steps = int(std::lround(shiftScaleReach / shiftScaleStep));
        QByteArray lines = "0 g 0.4 w\n";
        QByteArray numbers;
        const double reach = points(shiftScaleReach);
        lines += across ? n(zero - reach) + ' ' + n(at) + " m " + n(zero + reach) + ' ' + n(at)
                        : n(at) + ' ' + n(zero - reach) + " m " + n(at) + ' ' + n(zero + reach);
        lines += " l S\n";
        for (int i = -steps; i <= steps; ++i) {
            const double mm = i * shiftScaleStep;
            const bool whole = i % 2 == 0;
            const bool fifth = i % 10 == 0;
            const double length = fifth ? 9 : whole ? 5 : 3;
            const double along = across ? zero + points(mm) : zero - points(mm);
            lines += across ? n(along) + ' ' + n(at) + " m " + n(along) + ' ' + n(at + length)
                            : n(at) + ' ' + n(along) + " m " + n(at - length) + ' ' + n(along);
            lines += " l S\n";
            if (!fifth)
                continue;
            const QString label = QString::number(int(mm));
            const double width = double(label.size()) * size * averageWidth;
            numbers += across ? textAt(along - width / 2, at - size - 2, size, label)
                              : textAt(at + 3, along - size / 3, size, label);
        }
        const double captionSize = 7;
        const double captionWidth = double(caption.size()) * captionSize * averageWidth;
        numbers += across
            ? textAt(zero + reach + 6, at, captionSize, caption)
            : textAt(at + 10 - captionWidth, zero - reach - captionSize - 8, captionSize, caption);
        return lines + numbers;
    }

    // An arrow at the middle of the top edge, pointing out of the sheet: the head.
    QByteArray headArrow(double width, double height)
    {
        const double size = std::min(width, height) / 20;
        const double x = width / 2;
        const double top = height - points(8);
        return "0 g " + QByteArray::number(x) + ' ' + QByteArray::number(top) + " m " +
            QByteArray::number(x - size / 2) + ' ' + QByteArray::number(top - size) + " l " +
            QByteArray::number(x + size / 2) + ' ' + QByteArray::number(top - size) + " l f\n";
    }

    QPDFObjectHandle page(QPDF &pdf, double width, double height, const QByteArray &content,
                          const QPDFObjectHandle &resources)
    {
        QPDFObjectHandle dict = QPDFObjectHandle::newDictionary();
        dict.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
        dict.replaceKey(
            "/MediaBox",
            QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(0, 0, width, height)));
        dict.replaceKey("/Resources", resources);
        dict.replaceKey("/Contents", pdf.newStream(content.toStdString()));
        return pdf.makeIndirectObject(dict);
    }

} // namespace

void writeTestSheet(double width, double height, const TestSheetText &text, Output &output)
{
    QPDF pdf;
    pdf.emptyPDF();
    const QPDFObjectHandle resources = textResources(pdf);

    const double margin = points(15);
    const double inner = width - 2 * margin;
    // Three bands: the front's words in the middle one, the back's in the upper one and,
    // turned, in the lower one, so that none lands on another however the paper went.
    const double band = (height - 2 * margin) / 3;
    // The scales in the front's band, beside and below its words: across at its foot,
    // about the sheet's vertical middle; down at its right, about the horizontal one.
    const double foot = margin + band + 14;
    const double right = width - margin - 14;
    const double scaleRoom = 70;
    const QByteArray front = headArrow(width, height) +
        textIn({ margin, margin + 2 * band, inner - scaleRoom, band - 40 }, text.front,
               text.steps) +
        scale(true, width / 2, foot, text.across) + scale(false, height / 2, right, text.down);
    // The back's upper band stands upright when the sheet is turned over like a book page;
    // the printer turns an upright sheet the other way about for the same edge.
    const bool upright = height > width;
    const QStringList &above = upright ? text.turned : text.upright;
    const QStringList &below = upright ? text.upright : text.turned;
    // The scales' zeros on the back: a line down the middle and one across it, the same
    // lines whichever way the sheet turns over.
    QByteArray back = headArrow(width, height) + "0 g 0.75 w " + n(width / 2) + ' ' +
        n(margin + band) + " m " + n(width / 2) + ' ' + n(margin + 2 * band) + " l S " + n(margin) +
        ' ' + n(height / 2) + " m " + n(width - margin) + ' ' + n(height / 2) + " l S\n" +
        textIn({ margin, height - margin, inner, band }, text.back, above);
    back += "q -1 0 0 -1 " + QByteArray::number(width) + ' ' + QByteArray::number(height) +
        " cm\n" + textIn({ margin, height - margin, inner, band }, text.back, below) + "Q\n";

    QPDFPageDocumentHelper pages(pdf);
    pages.addPage(QPDFPageObjectHelper(page(pdf, width, height, front, resources)), false);
    pages.addPage(QPDFPageObjectHelper(page(pdf, width, height, back, resources)), false);

    output.prepare(1, false, {});
    ByteSink &sink = output.begin(0);
    writeDocument(pdf, sink, {});
    sink.finish();
    output.commit();
}

} // namespace impose

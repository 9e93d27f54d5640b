// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsheet.h"

#include "sheetwriter.h"
#include "units.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>

namespace impose {

namespace {

    // Helvetica's letters are about half as wide as the type is high; lines are broken a
    // little early to stay inside their band whatever the letters.
    constexpr double averageWidth = 0.55;

    // A string in PDF syntax, in the font's WinAnsi encoding, which holds Latin-1.
    QByteArray pdfString(const QString &text)
    {
        QByteArray out = "(";
        for (const QChar c : text) {
            const char16_t code = c.unicode();
            const char byte = code < 256 ? char(code) : '?';
            if (byte == '(' || byte == ')' || byte == '\\')
                out += '\\';
            out += byte;
        }
        return out + ')';
    }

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

    // A heading and paragraphs from the top of the band down, as much as fits.
    QByteArray textIn(const Band &band, const QString &heading, const QStringList &paragraphs)
    {
        const double headingSize = std::clamp(band.height / 5, 12.0, 48.0);
        const double size = std::clamp(band.height / 16, 7.0, 14.0);
        QByteArray content = "BT /F1 " + QByteArray::number(headingSize) + " Tf " +
            QByteArray::number(band.left) + ' ' + QByteArray::number(band.top - headingSize) +
            " Td " + pdfString(heading) + " Tj ET\n";
        double y = band.top - headingSize - size * 1.2;
        for (const QString &paragraph : paragraphs) {
            for (const QString &line : wrapped(paragraph, band.width, size)) {
                if (y < band.top - band.height)
                    return content;
                content += "BT /F1 " + QByteArray::number(size) + " Tf " +
                    QByteArray::number(band.left) + ' ' + QByteArray::number(y) + " Td " +
                    pdfString(line) + " Tj ET\n";
                y -= size * 1.25;
            }
            y -= size * 0.5;
        }
        return content;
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
    QPDFObjectHandle font = QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/Font", QPDFObjectHandle::newDictionary());
    resources.getKey("/Font").replaceKey("/F1", pdf.makeIndirectObject(font));

    const double margin = points(15);
    const double inner = width - 2 * margin;
    // Three bands: the front's words in the middle one, the back's in the upper one and,
    // turned, in the lower one, so that none lands on another however the paper went.
    const double band = (height - 2 * margin) / 3;
    const QByteArray front = headArrow(width, height) +
        textIn({ margin, margin + 2 * band, inner, band }, text.front, text.steps);
    QByteArray back = headArrow(width, height) +
        textIn({ margin, height - margin, inner, band }, text.back, text.upright);
    back += "q -1 0 0 -1 " + QByteArray::number(width) + ' ' + QByteArray::number(height) +
        " cm\n" + textIn({ margin, height - margin, inner, band }, text.back, text.turned) + "Q\n";

    QPDFPageDocumentHelper pages(pdf);
    pages.addPage(QPDFPageObjectHelper(page(pdf, width, height, front, resources)), false);
    pages.addPage(QPDFPageObjectHelper(page(pdf, width, height, back, resources)), false);

    output.prepare(1, false);
    ByteSink &sink = output.begin(0);
    writeDocument(pdf, sink, {});
    sink.finish();
    output.commit();
}

} // namespace impose

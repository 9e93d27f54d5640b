// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the sheets print is what the document prints: its layers as printing sets them,
// and its annotations that print, judged by poppler's rendering (pdftoppm) and text.

#include "handwritten.h"
#include "imposerun.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace imposerun;
using handwritten::HandWritten;
using handwritten::reference;

using testfiles::folder;

// Page `page` of a PDF rendered in grey at 72 dpi, a pixel a point.
QImage rendered(const QString &pdf, int page = 1)
{
    const QString base = pdf + QStringLiteral("-%1").arg(page);
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
          QString::number(page), QStringLiteral("-l"), QString::number(page),
          QStringLiteral("-singlefile"), pdf, base });
    return QImage(base + QStringLiteral(".pgm"));
}

// Whether the square of 60 points at (x, y) from the bottom left of a 300-point page is
// inked, on the page itself or where the page lies on the right half of its sheet.
bool inked(const QImage &image, int x, int y, bool onSheet)
{
    const int left = onSheet ? 300 + x : x;
    int dark = 0;
    for (int dy = 10; dy < 50; ++dy) {
        for (int dx = 10; dx < 50; ++dx)
            dark += qGray(image.pixel(left + dx, image.height() - (y + dy))) < 128 ? 1 : 0;
    }
    return dark > 40 * 40 / 2;
}

QString imposed(const QString &input, Run *result = nullptr)
{
    const QString output = input + QStringLiteral("-sheets.pdf");
    const Run ran = runImpose({ input, QStringLiteral("-o"), output, QStringLiteral("-q"),
                                QStringLiteral("--sheets"), QStringLiteral("1") });
    if (result != nullptr)
        *result = ran;
    return ran.code == 0 ? output : QString();
}

// A page of 300 x 300 points drawing `content` with `resources`; more in the catalog and
// on the page where given.
QString onePage(const QString &name, const QByteArray &content, const QByteArray &resources,
                const std::function<QByteArray(HandWritten &, int page)> &extraPage = {},
                const std::function<QByteArray(HandWritten &, int page)> &extraCatalog = {})
{
    HandWritten pdf;
    const int catalog = pdf.reserve();
    const int pages = pdf.reserve();
    const int page = pdf.reserve();
    const int stream = pdf.stream(content);
    const QByteArray more = extraPage ? extraPage(pdf, page) : QByteArray();
    const QByteArray inCatalog = extraCatalog ? extraCatalog(pdf, page) : QByteArray();
    pdf.set(catalog, "<< /Type /Catalog /Pages " + reference(pages) + ' ' + inCatalog + " >>");
    pdf.set(pages, "<< /Type /Pages /Count 1 /Kids [" + reference(page) + "] >>");
    pdf.set(page,
            "<< /Type /Page /Parent " + reference(pages) + " /MediaBox [0 0 300 300] /Resources " +
                resources + " /Contents " + reference(stream) + ' ' + more + " >>");
    const QString path = folder() + QLatin1Char('/') + name;
    return pdf.write(path, catalog) ? path : QString();
}

QByteArray square(int x, int y)
{
    return "0 g " + QByteArray::number(x) + ' ' + QByteArray::number(y) + " 60 60 re f ";
}

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestPrinted : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void layersAsPrintingSetsThem();
    void annotationsThatPrint();
    void filledFormField();
    void realDocumentsInkAlike_data();
    void realDocumentsInkAlike();
};

// Three layers: one switched off, one on, one set to print only. A viewer shows the page
// without the first and the last; printing shows it with the last, and so do the sheets.
void TestPrinted::layersAsPrintingSetsThem()
{
    const QString input = onePage(
        QStringLiteral("layers.pdf"),
        "/OC /Off BDC " + square(20, 20) + "EMC /OC /On BDC " + square(120, 20) +
            "EMC /OC /Print BDC " + square(220, 20) + "EMC " + square(120, 220),
        "<< /Properties << /Off 10 0 R /On 11 0 R /Print 12 0 R >> >>", {},
        [](HandWritten &pdf, int) -> QByteArray {
            while (pdf.reserve() < 9) { }
            pdf.add("<< /Type /OCG /Name (switched off) >>");
            pdf.add("<< /Type /OCG /Name (switched on) >>");
            pdf.add("<< /Type /OCG /Name (print only) /Usage << /Print << /PrintState /ON >> "
                    "/View << /ViewState /OFF >> >> >>");
            return "/OCProperties << /OCGs [10 0 R 11 0 R 12 0 R] /D << /BaseState /ON "
                   "/OFF [10 0 R 12 0 R] /AS [<< /Event /Print /OCGs [12 0 R] /Category "
                   "[/Print] >> << /Event /View /OCGs [12 0 R] /Category [/View] >>] >> >>";
        });
    QVERIFY(!input.isEmpty());
    const QString output = imposed(input);
    QVERIFY(!output.isEmpty());

    const QImage page = rendered(input);
    const QImage sheet = rendered(output);
    // The page as a viewer shows it.
    QVERIFY(!inked(page, 20, 20, false));
    QVERIFY(inked(page, 120, 20, false));
    QVERIFY(!inked(page, 220, 20, false));
    // The sheet as printing the page shows it.
    QVERIFY(!inked(sheet, 20, 20, true));
    QVERIFY(inked(sheet, 120, 20, true));
    QVERIFY(inked(sheet, 220, 20, true));
    QVERIFY(inked(sheet, 120, 220, true));
}

// A stamp that prints is on the sheet; a hidden one and one for the screen only are not.
void TestPrinted::annotationsThatPrint()
{
    const auto annotation = [](HandWritten &pdf, int flags, int x) {
        const int appearance =
            pdf.add("<< /Type /XObject /Subtype /Form /BBox [0 0 60 60] /Length 17 >>\nstream\n"
                    "0 g 0 0 60 60 re f\nendstream");
        return reference(pdf.add("<< /Type /Annot /Subtype /Stamp /F " + QByteArray::number(flags) +
                                 " /Rect [" + QByteArray::number(x) + " 120 " +
                                 QByteArray::number(x + 60) + " 180] /AP << /N " +
                                 reference(appearance) + " >> >>"));
    };
    const QString input = onePage(QStringLiteral("stamps.pdf"), square(120, 20), "<< >>",
                                  [&annotation](HandWritten &pdf, int) -> QByteArray {
                                      // Printing; printing but hidden; for the screen only.
                                      return "/Annots [" + annotation(pdf, 4, 20) + ' ' +
                                          annotation(pdf, 6, 120) + ' ' + annotation(pdf, 0, 220) +
                                          ']';
                                  });
    QVERIFY(!input.isEmpty());
    const QString output = imposed(input);
    QVERIFY(!output.isEmpty());
    const QImage sheet = rendered(output);
    QVERIFY(inked(sheet, 120, 20, true));
    QVERIFY(inked(sheet, 20, 120, true));
    QVERIFY(!inked(sheet, 120, 120, true));
    QVERIFY(!inked(sheet, 220, 120, true));
}

// A text field filled in, without an appearance of its own: it is made, and printed.
void TestPrinted::filledFormField()
{
    const QString input = onePage(
        QStringLiteral("form.pdf"), square(120, 20), "<< >>",
        [](HandWritten &pdf, int page) -> QByteArray {
            while (pdf.reserve() < 19) { }
            pdf.add("<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /V (Falzbein) "
                    "/F 4 /Rect [40 200 260 240] /P " +
                    reference(page) + " >>");
            return "/Annots [20 0 R]";
        },
        [](HandWritten &pdf, int) -> QByteArray {
            const int font = pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
            return "/AcroForm << /Fields [20 0 R] /NeedAppearances true /DA (/Helv 12 Tf 0 g) "
                   "/DR << /Font << /Helv " +
                reference(font) + " >> >> >>";
        });
    QVERIFY(!input.isEmpty());
    const QString output = imposed(input);
    QVERIFY(!output.isEmpty());
    const Run text = run(QStringLiteral("pdftotext"), { output, QStringLiteral("-") });
    QVERIFY2(text.out.contains("Falzbein"), text.out.constData());
}

void TestPrinted::realDocumentsInkAlike_data()
{
    QTest::addColumn<QString>("document"); // from Debian's packages, perhaps compressed
    QTest::addColumn<int>("pages"); // how many of its first pages to compare
    QTest::newRow("fontconfig's user guide")
        << "/usr/share/doc/fontconfig/fontconfig-user.pdf.gz" << 3;
    QTest::newRow("the shared MIME-info database's reference")
        << "/usr/share/doc/shared-mime-info/shared-mime-info-spec.pdf" << 3;
    QTest::newRow("bzip2's manual") << "/usr/share/doc/bzip2/manual.pdf.gz" << 3;
    QTest::newRow("a presentation with layers switched off")
        << "/usr/share/doc/texlive-doc/generic/lecturer/LecturerDemo-Mondrian.pdf" << 2;
}

// Each page rendered on its own and its half of the sheet at the same scale carry the
// same ink.
void TestPrinted::realDocumentsInkAlike()
{
    QFETCH(QString, document);
    QFETCH(int, pages);
    QVERIFY2(QFile::exists(document), qPrintable(document + QStringLiteral(" is not installed")));
    const QString input = folder() + QStringLiteral("/real.pdf");
    QFile::remove(input);
    if (document.endsWith(QLatin1String(".gz"))) {
        const Run unpacked = run(QStringLiteral("gzip"), { QStringLiteral("-dc"), document });
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(unpacked.out);
    } else {
        QVERIFY(QFile::copy(document, input));
    }
    Run result;
    const QString output = imposed(input, &result);
    QVERIFY2(!output.isEmpty(), result.err.constData());
    // One sheet a block: page p is the right half of side 1 for p = 1, the left half of
    // side 2 for p = 2, and so on around the sheet.
    for (int page = 1; page <= pages; ++page) {
        const QImage own = rendered(input, page);
        const int block = (page - 1) / 4;
        const int at = (page - 1) % 4;
        const int side = 2 * block + (at == 0 || at == 3 ? 1 : 2);
        const bool right = at == 0 || at == 2;
        const QImage sheet = rendered(output, side);
        QVERIFY(!own.isNull() && !sheet.isNull());
        const QImage half =
            sheet.copy(right ? sheet.width() - own.width() : 0, 0, own.width(), own.height());
        int differing = 0;
        for (int y = 0; y < own.height(); ++y) {
            for (int x = 0; x < own.width(); ++x)
                differing +=
                    std::abs(qGray(own.pixel(x, y)) - qGray(half.pixel(x, y))) > 96 ? 1 : 0;
        }
        QVERIFY2(differing <= own.width() * own.height() / 200,
                 qPrintable(QStringLiteral("page %1: %2 pixels differ").arg(page).arg(differing)));
    }
}

QTEST_MAIN(TestPrinted)
#include "tst_printed.moc"

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What lagomat-impose says after imposing, as a binder reads it: the summary, the warnings
// that can change the print and nothing more, and a summary that cannot be written.

#include "fixtureset.h"
#include "handwritten.h"
#include "imposerun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

using namespace imposerun;
using fixtureset::Fixtures;
using fixtureset::fixtureSet;

// A one-page PDF written by hand, for the damage a test needs: its objects from 1, the
// catalog first and the document information fourth.
QByteArray handWritten(const QByteArray &catalog, const QByteArray &information,
                       const QByteArray &resources, handwritten::Damage damage = {})
{
    // Builds a form that fills its own 100 by 100 box with one colour. The length is measured from
    // the drawing commands alone, without the line breaks around them: with 1 0 0 as the colour it
    // is 25.
    const auto form = [](const char *colour) -> QByteArray {
        const QByteArray square = QByteArray(colour) + " rg 0 0 100 100 re f";
        return "<< /Type /XObject /Subtype /Form /BBox [0 0 100 100] /Length " +
            QByteArray::number(square.size()) + " >>\nstream\n" + square + "\nendstream";
    };
    handwritten::HandWritten pdf;
    // Objects get their numbers from the order of these calls, while the references are written
    // out by hand: 2 is the page tree, 3 the page, 5 its content, 6 the font, 7 the red square, 8
    // the blue one. A call moved or added in between makes them point at the wrong object.
    pdf.add(catalog);
    pdf.add("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    pdf.add("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Resources " + resources +
            " /Contents 5 0 R >>");
    pdf.add(information);
    // The matrix doubles the 100-unit square and moves it by 50, so it covers 50 to 250 both ways
    // on the 300-unit page. The middle, at 150, 150, is where the test takes the colour.
    pdf.stream("q 2 0 0 2 50 50 cm /X Do Q BT /F1 24 Tf 20 250 Td (head) Tj ET");
    pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    pdf.add(form("1 0 0"));
    pdf.add(form("0 0 1"));
    return pdf.bytes(1, 4, damage);
}

// The colour in the middle of a rendered page or half, as "r,g,b".
QString colourAt(const QString &pdf, int page, double x, double y)
{
    // At 72 dots per inch a pixel is one PDF point, so x and y can be given in page units, counted
    // from the top left corner. With -singlefile the tool adds no page number to the name, which
    // makes the result base.ppm.
    const QString base = pdf + QStringLiteral("-rendered");
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QString::number(page),
          QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"), pdf, base });
    const QImage image(base + QStringLiteral(".ppm"));
    const QRgb pixel = image.pixel(int(x), int(y));
    return QStringLiteral("%1,%2,%3").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestSummary : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void warnedOnlyWhereThePrintMayChange_data();
    void warnedOnlyWhereThePrintMayChange();
    void summaryAsABinderReadsIt_data();
    void summaryAsABinderReadsIt();
    void lostSummaryFailsTheRun_data();
    void lostSummaryFailsTheRun();
};

void TestSummary::warnedOnlyWhereThePrintMayChange_data()
{
    // Each row starts from these three sound parts and swaps one of them or passes some damage, so
    // a warning can be traced to a single cause.
    const QByteArray catalog = "<< /Type /Catalog /Pages 2 0 R >>";
    const QByteArray information = "<< /Producer (lagomat tests) >>";
    const QByteArray resources = "<< /Font << /F1 6 0 R >> /XObject << /X 7 0 R >> >>";
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("warning"); // the one line on standard error, or empty

    QTest::newRow("sound") << handWritten(catalog, information, resources) << "";
    QTest::newRow("/Producer twice in the document information")
        << handWritten(catalog, "<< /Producer (TeX) /Producer (pdfTeX-1.40) >>", resources) << "";
    QTest::newRow("/PageMode twice in the catalog")
        << handWritten("<< /Type /Catalog /PageMode /UseNone /PageMode /UseOutlines "
                       "/Pages 2 0 R >>",
                       information, resources)
        << "";
    // The first /XObject leads to the blue square, object 8, the last to the red one, object 7.
    // Which entry was taken thus shows as 0,0,255 or 255,0,0 in the colour check.
    QTest::newRow("/XObject twice in a page's resources")
        << handWritten(catalog, information,
                       "<< /Font << /F1 6 0 R >> /XObject << /X 8 0 R >> /XObject << /X 7 0 R "
                       ">> >>")
        << "";
    QTest::newRow("a cross-reference entry at offset 0")
        << handWritten(catalog, information, resources, { 6, false })
        << "is damaged; it was repaired (1 problem)";
    QTest::newRow("cut short before its cross-reference table")
        << handWritten(catalog, information, resources, { 0, true })
        << "is damaged; it was repaired (3 problems)";
}

// A repair that can change the print is warned about; a key written twice is not, and in
// the resources the sheets take the one that poppler shows.
void TestSummary::warnedOnlyWhereThePrintMayChange()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, warning);

    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("in.pdf"));
    const QString output = dir.filePath(QStringLiteral("out.pdf"));
    {
        // The inner scope destroys the file object, which flushes and closes it, before the
        // program under test reads the path.
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document);
    }
    const Run result = runImpose({ input, QStringLiteral("-o"), output, QStringLiteral("-q"),
                                   QStringLiteral("--sheets"), QStringLiteral("1") });
    QCOMPARE(result.code, 0);
    const QStringList lines = linesOf(result.err);
    // The count is exact: a row without a warning must leave standard error empty, and the others
    // may print one line and no more.
    QCOMPARE(lines.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QVERIFY2(lines.first().contains(warning), qPrintable(lines.first()));
    // Even from a damaged input the sheets must be a sound PDF; qpdf ends with 0 when its check
    // finds neither errors nor warnings.
    QCOMPARE(run(QStringLiteral("qpdf"), { QStringLiteral("--check"), output }).code, 0);
    // The sheets take the last of the two, as poppler shows the document (Ghostscript
    // takes the first): the square in the page's middle has the same colour on both.
    QCOMPARE(colourAt(output, 1, 300 + 150, 150), colourAt(input, 1, 150, 150));

    // Every message on request, each once, the harmless ones too.
    const Run verbose =
        runImpose({ input, QStringLiteral("-o"), output, QStringLiteral("-q"),
                    QStringLiteral("--sheets"), QStringLiteral("1"), QStringLiteral("--verbose") });
    QCOMPARE(verbose.code, 0);
    const QStringList told = linesOf(verbose.err);
    // removeDuplicates() keeps the first of equal lines and the order, so the two lists are equal
    // just when no line came twice.
    QStringList once = told;
    once.removeDuplicates();
    QCOMPARE(once, told);
    // Both sides are booleans: the sound document has no qpdf message even with --verbose, and
    // each other row has at least one, including those that printed nothing on the first run.
    QCOMPARE(told.filter(QStringLiteral("lagomat-impose: qpdf: ")).isEmpty(),
             qstrcmp(QTest::currentDataTag(), "sound") == 0);
}

void TestSummary::summaryAsABinderReadsIt_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("first"); // the first line, after "FILE: "
    // Both directions share one scale, the smaller of the two ratios. In the trim row 143/148 is
    // 0.966 and 200/210 is 0.952, so the pages print at 95%, 141 x 200 mm.
    QTest::addColumn<QString>("scaled"); // the line on pages printed smaller, or empty
    QTest::addColumn<QString>("advice"); // a line about the paper, or empty
    QTest::addColumn<QString>("warning"); // a line on standard error, or empty

    // A folio sheet takes 4 pages, so 30 pages need 8 sheets: 3, 3 and a last 2.
    QTest::newRow("--max alone pushes the lower limit down")
        << "30" << words("--max 3")
        << "30 pages, 2 blocks of 3 sheets and a last one of 2, 8 sheets in all"
        << ""
        << ""
        << "";
    QTest::newRow("--min alone pushes the upper limit up")
        << "150" << words("--min 12")
        << "150 pages, 3 blocks of 12 sheets and a last one of 2, 38 sheets in all"
        << ""
        << ""
        << "";
    // Two blocks of 4 sheets have room for 32 pages; the 2 places left over are the blank ones.
    QTest::newRow("a last block as large as the others")
        << "30" << words("--sheets 4")
        << "30 pages, 2 blocks of 4 sheets, the last with 2 pages blank, 8 sheets in all"
        << ""
        << ""
        << "";
    QTest::newRow("one page") << "1" << words("--sheets 1")
                              << "1 page, 1 block of 1 sheet, 1 sheet in all"
                              << ""
                              << ""
                              << "";
    QTest::newRow("decimal commas in lengths and papers")
        << "30" << words("--sheets 8 --creep 0,5 --paper 42x29,7cm --scale none")
        << "30 pages, 1 block of 8 sheets, 8 sheets in all"
        << ""
        << ""
        << "";
    QTest::newRow("A4 pages make sheets larger than A4")
        << "a4" << words("--sheets 2") << "8 pages, 1 block of 2 sheets, 2 sheets in all"
        << ""
        << "the sheets are larger than A4 and Letter"
        << "";
    // A4 paper on its side gives each page a place of 148.5 x 210 mm; 148.5/210 is 0.707, said as
    // 71%.
    QTest::newRow("A4 pages shrunk onto A4 need no advice")
        << "a4" << words("--sheets 2 --paper a4") << "8 pages, 1 block of 2 sheets, 2 sheets in all"
        << "the pages print at 71% of their size, 148 x 210 mm"
        << ""
        << "";
    // Half of A5 is 105 mm wide, and the gutter takes 60 of it. The 45 mm left for a page 148 mm
    // wide give 30%, which is under half and so brings the warning too.
    QTest::newRow("a gutter that shrinks the pages below half their size")
        << "30" << words("--sheets 8 --paper a5 --gutter 60")
        << "30 pages, 1 block of 8 sheets, 8 sheets in all"
        << "the pages print at 30% of their size, 45 x 64 mm"
        << ""
        << "warning: some pages print at 30% of their size";
    QTest::newRow("the short block second to last")
        << "30" << words("--max 3 --short-block second-to-last")
        << "30 pages, 2 blocks of 3 sheets and one of 2 second to last, 8 sheets in all"
        << ""
        << ""
        << "";
    QTest::newRow("the short block first")
        << "30" << words("--max 3 --short-block first")
        << "30 pages, 2 blocks of 3 sheets and one of 2 first, 8 sheets in all"
        << ""
        << ""
        << "";
    // The blank counts as a page of the list: page 1, a blank and 9 more make 11, which need 3
    // sheets.
    QTest::newRow("part of the document and a blank")
        << "30" << words("--pages 1,blank,2-10 --sheets 3")
        << "11 pages listed, 1 block of 3 sheets, 3 sheets in all"
        << ""
        << ""
        << "";
    // Quarto puts 8 pages on a sheet, so 30 pages need 4 sheets, split 3 and 1.
    QTest::newRow("quarto sheets too many to fold together")
        << "30" << words("--fold quarto --sheets 3")
        << "30 pages, 1 block of 3 sheets and a last one of 1, 4 sheets in all"
        << ""
        << "the sheets are larger than A4 and Letter"
        << "warning: 3 sheets folded twice together do not fold cleanly by hand; give --inset "
           "to fold each sheet on its own, or fewer sheets a block (--max 2)";
    QTest::newRow("octavo sheets inset need no warning")
        << "30" << words("--fold octavo --sheets 2 --inset")
        << "30 pages, 1 block of 2 sheets, 2 sheets in all"
        << ""
        << "the sheets are larger than A4 and Letter"
        << "";
    // Bound on the left, a page wider than tall is limited by its width: 148.5 of 297 mm is 50%.
    // Bound at the head it gets a place 210 mm wide, which is 71%, as the next row checks.
    QTest::newRow("oblong pages shrunk on the left")
        << "oblong" << words("--paper a4 --sheets 2")
        << "8 pages, 1 block of 2 sheets, 2 sheets in all"
        << "the pages print at 50% of their size, 149 x 105 mm"
        << ""
        << "warning: pages wider than tall print at 50% of their size on this paper; bound at "
           "the head (--spine top) they print at 71%";
    QTest::newRow("oblong pages bound at the head need no advice")
        << "oblong" << words("--paper a4 --sheets 2 --spine top")
        << "8 pages, 1 block of 2 sheets, 2 sheets in all"
        << "the pages print at 71% of their size, 210 x 148 mm"
        << ""
        << "";
    QTest::newRow("octavo of A5 pages on A4 says how small they print")
        << "30" << words("--fold octavo --paper a4")
        << "30 pages, 2 blocks of 1 sheet, the last with 2 pages blank, 2 sheets in all"
        << "the pages print at 50% of their size, 74 x 105 mm"
        << ""
        << "";
    QTest::newRow("pages of many sizes print at as many scales")
        << "mixed" << words("--paper a4") << "7 pages, 1 block of 2 sheets, 2 sheets in all"
        << "the pages print at 50% to 142% of their size, the smallest 148 x 210 mm"
        << ""
        << "";
    // 148 x 210 mm places less 5 mm at head, tail and fore-edge leave 143 x 200 mm.
    QTest::newRow("a trim allowance makes room on named paper")
        << "30" << words("--sheets 8 --paper a4 --trim 5")
        << "30 pages, 1 block of 8 sheets, 8 sheets in all"
        << "the pages print at 95% of their size, 141 x 200 mm"
        << ""
        << "";
    QTest::newRow("pages without the page box asked for")
        << "30" << words("--sheets 8 --page-box trim --verbose")
        << "30 pages, 1 block of 8 sheets, 8 sheets in all"
        << ""
        << ""
        << "30 pages have no trim box of their own; they are placed by their crop box, as the "
           "PDF rule says";
    // At 4 pages a block, 360 pages make 90 blocks, 10 more than the 80 after which the staircase
    // begins again.
    QTest::newRow("more collation bars than fit down the spine")
        << "360" << words("--sheets 1 --collation --paper a4")
        << "360 pages, 90 blocks of 1 sheet, 90 sheets in all"
        << ""
        << ""
        << "note: 90 collation bars do not fit down the spine, so their staircase starts "
           "again at the head after every 80 blocks";
}

// The summary counts as a person would, names what they must set, and says to print at
// the sheets' own size.
void TestSummary::summaryAsABinderReadsIt()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, options);
    QFETCH(QString, first);
    QFETCH(QString, scaled);
    QFETCH(QString, advice);
    QFETCH(QString, warning);

    const QString input = fixtureSet().path(fixture);
    QTemporaryDir dir;
    const Run result = runImpose(
        QStringList { input, QStringLiteral("-o"), dir.filePath(QStringLiteral("out.pdf")) } +
        options);
    // Rows with a warning end with 0 as well; a warning alone does not fail the run.
    QCOMPARE(result.code, 0);
    const QStringList lines = linesOf(result.out);
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines.first(), input + QLatin1String(": ") + first);
    // After the line that names the file written: the pages' size where it is not their
    // own, then advice on the paper.
    qsizetype next = 2;
    const bool told = lines.at(next).startsWith(QLatin1String("the pages print at"));
    QCOMPARE(told, !scaled.isEmpty());
    // The position moves on just when the line about the scale is there, so the advice on the
    // paper is looked for at index 3 after it and at index 2 without it.
    if (told)
        QCOMPARE(lines.at(next++), scaled);
    const bool advised = lines.at(next).startsWith(QLatin1String("the sheets are"));
    QCOMPARE(advised, !advice.isEmpty());
    if (advised)
        QVERIFY2(lines.at(next).startsWith(advice), qPrintable(lines.at(next)));
    QVERIFY2(lines.last().endsWith(QLatin1String(", at actual size (no fit to page)")),
             qPrintable(lines.last()));
    // A trim allowance is said with what to cut.
    const qsizetype trim = options.indexOf(QStringLiteral("--trim"));
    // Without --trim, indexOf() gives -1 and value(0) picks the first option instead. No line of
    // the summary is expected to read like that, so contains() is false, as trim >= 0 is.
    QCOMPARE(lines.contains(QStringLiteral("once the block is sewn, trim %1 mm off the head, the "
                                           "tail and the fore-edge")
                                .arg(options.value(trim + 1))),
             trim >= 0);
    // One warning at most, which may run over more than one line; --verbose says how the
    // sheets were written too.
    QStringList said = linesOf(result.err);
    said.removeIf([](const QString &line) {
        return line.startsWith(QLatin1String("lagomat-impose: the sheets are written"));
    });
    // Joined and reduced to single spaces, a warning wrapped over several lines reads as the one
    // string in the table. Counting the program's prefix then counts messages rather than lines.
    const QString errors = said.join(QLatin1Char(' ')).simplified();
    QCOMPARE(errors.count(QLatin1String("lagomat-impose: ")), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QVERIFY2(errors.startsWith(QLatin1String("lagomat-impose: ") + warning),
                 qPrintable(errors));
}

void TestSummary::lostSummaryFailsTheRun_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("where"); // what standard output is
    QTest::addColumn<QString>("message");
    QTest::newRow("a summary into a closed standard output")
        << words("IN -o OUT") << "closed"
        << "cannot write the summary to standard output: ";
    QTest::newRow("a summary into a full device")
        << words("IN -o OUT") << "full"
        << "cannot write the summary to standard output: ";
    QTest::newRow("a report into a closed standard output")
        << words("IN --report") << "closed"
        << "cannot write the report to standard output: ";
    QTest::newRow("a report into a full device") << words("IN --report") << "full"
                                                 << "cannot write the report to standard output: ";
}

// What the user must read is written, or the run fails with a line saying so.
void TestSummary::lostSummaryFailsTheRun()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, where);
    QFETCH(QString, message);

    QTemporaryDir dir;
    arguments.replaceInStrings(QStringLiteral("IN"), fixtureSet().path(QStringLiteral("30")));
    arguments.replaceInStrings(QStringLiteral("OUT"), dir.filePath(QStringLiteral("out.pdf")));
    // Encoded here, because the lambda that uses it runs in the child process, where building the
    // name would allocate.
    const QByteArray full = QFile::encodeName(dir.filePath(QStringLiteral("full")));
    if (where == QLatin1String("full")) {
        if (::geteuid() != 0) {
            // qSkip() records the skip but does not leave the function, hence the return; the
            // other rows still run.
            QTest::qSkip("making a device node needs root", __FILE__, __LINE__);
            return;
        }
        // Character device 1, 7 is Linux's /dev/full: it can be opened for writing, and a write to
        // it fails for want of space. The mode is subject to the umask.
        QCOMPARE(::mknod(full.constData(), S_IFCHR | 0666, makedev(1, 7)), 0);
    }

    // Replaces the child's standard output before the program writes to it. The captures can be
    // references because runImpose() returns after the run, with its result, while both variables
    // still exist.
    const Run result = runImpose(arguments, [&where, &full] {
        if (where == QLatin1String("closed")) {
            ::close(STDOUT_FILENO);
            return;
        }
        // In the child, where nothing may allocate: open(2) itself, which is variadic.
        const int device = ::open(full.constData(), O_WRONLY); // NOLINT(*-pro-type-vararg)
        ::dup2(device, STDOUT_FILENO);
        ::close(device);
    });

    QVERIFY(!result.crashed);
    QCOMPARE(result.code, 1);
    const QStringList lines = linesOf(result.err);
    QCOMPARE(lines.size(), 1);
    // Compared by its beginning, since the reason after the colon depends on how the write failed.
    QVERIFY2(lines.first().startsWith(QLatin1String("lagomat-impose: ") + message),
             qPrintable(lines.first()));
}

QTEST_MAIN(TestSummary)
#include "tst_summary.moc"

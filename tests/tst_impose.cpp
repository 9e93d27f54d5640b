// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lagomat-impose run as a user runs it, its output read back by another PDF engine
// (poppler): which page lies in which half of which side, which way up, on what paper.

#include "blockplan.h"
#include "collectingsink.h"
#include "filename.h"
#include "fixtures.h"
#include "handwritten.h"
#include "imposerun.h"
#include "output.h"
#include "sheets.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace imposerun;

// The fixtures, made once per run.
class Fixtures
{
public:
    QString path(const QString &name)
    {
        QString file = m_dir.filePath(name + QLatin1String(".pdf"));
        if (QFile::exists(file))
            return file;
        bool made = false;
        if (name == QLatin1String("mixed")) {
            // Portrait, landscape, stored on its side with /Rotate 90, small, large.
            made = fixtures::writeNumbered(file,
                                           { { { 148, 210 }, false },
                                             { { 210, 148 }, false },
                                             { { 148, 210 }, true },
                                             { { 105, 148 }, false },
                                             { { 297, 420 }, false },
                                             { { 100, 300 }, false },
                                             { { 148, 210 }, true } });
        } else if (name == QLatin1String("text")) {
            made = fixtures::writeText(file, 40);
        } else if (name == QLatin1String("protected")) {
            made = fixtures::encrypt(path(QStringLiteral("30")), file, password());
        } else if (name == QLatin1String("empty")) {
            made = fixtures::writeWithoutPages(file);
        } else if (name == QLatin1String("a4")) {
            made = fixtures::writeNumbered(file, 8, { 210, 297 });
        } else {
            made = fixtures::writeNumbered(file, name.toInt());
        }
        return made ? file : QString();
    }

    // Made up for this run: no password is written into the project.
    QByteArray password()
    {
        if (m_password.isEmpty())
            m_password = QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        return m_password;
    }

    QString passwordFile(const QByteArray &password)
    {
        QString file = m_dir.filePath(QStringLiteral("password-") + QString::number(++m_files));
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(password + "\n");
        return file;
    }

    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_password;
    int m_files = 0;
};

Fixtures &fixtureSet()
{
    static Fixtures set;
    return set;
}

// What each output side must show, in order, by the rule of each duplex mode.
struct ExpectedSide
{
    plan::Face face;
    bool turned = false;
};

QList<ExpectedSide> expectedSides(int pages, int lower, int upper, const QString &duplex,
                                  bool reverseBacks)
{
    const QList<plan::Block> blocks =
        plan::blocksOf(plan::makePlan(pages, plan::chooseBlockSize(pages, lower, upper)));
    QList<ExpectedSide> sides;
    for (const plan::Block &block : blocks) {
        const QList<plan::Sheet> &sheets = block.sheets;
        if (duplex == QLatin1String("manual")) {
            for (const plan::Sheet &sheet : sheets)
                sides.append({ sheet.front, false });
            for (qsizetype i = 0; i < sheets.size(); ++i)
                sides.append({ sheets.at(reverseBacks ? i : sheets.size() - 1 - i).back, false });
        } else {
            for (const plan::Sheet &sheet : sheets) {
                sides.append({ sheet.front, false });
                sides.append({ sheet.back, duplex == QLatin1String("long") });
            }
        }
    }
    return sides;
}

// Checks that one half of a side shows `page` upright (or turned), centred, and nothing
// else; returns what is wrong.
QString checkHalf(const Page &side, const QRectF &half, int page, bool turned)
{
    QList<Word> inside;
    for (const Word &word : side.words) {
        if (half.contains(word.box.center()))
            inside.append(word);
        else if (half.intersects(word.box.adjusted(1, 1, -1, -1)))
            return QStringLiteral("'%1' crosses into the half").arg(word.text);
    }
    if (page == 0) {
        return inside.isEmpty() ? QString()
                                : QStringLiteral("blank half shows '%1'").arg(inside.first().text);
    }
    const Word *number = nullptr;
    const Word *head = nullptr;
    for (const Word &word : inside) {
        if (word.text == QLatin1String("head"))
            head = &word;
        else
            number = &word;
    }
    if (inside.size() != 2 || number == nullptr || head == nullptr)
        return QStringLiteral("expected page %1 and its head, found %2 words")
            .arg(page)
            .arg(inside.size());
    if (number->text != QString::number(page))
        return QStringLiteral("expected page %1, found %2").arg(page).arg(number->text);
    if (turned ? head->box.top() < number->box.bottom() : head->box.bottom() > number->box.top())
        return QStringLiteral("page %1 is %2")
            .arg(page)
            .arg(turned ? QStringLiteral("not turned") : QStringLiteral("not upright"));
    // The number sits in the middle of its page, so in the middle of the half.
    const QPointF offset = number->box.center() - half.center();
    if (std::abs(offset.x()) > half.width() * 0.05 || std::abs(offset.y()) > half.height() * 0.05)
        return QStringLiteral("page %1 is not centred in its half").arg(page);
    return {};
}

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestImpose : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void sidesShowThePlannedPages_data();
    void sidesShowThePlannedPages();
    void cropBoxAndUserUnitAsShown();
    void splitWritesOneFilePerBlock();
    void reportIsTheWindows_data();
    void reportIsTheWindows();
    void pagesStayVectors();
    void sameInputSameBytes();
    void badInputFailsCleanly_data();
    void badInputFailsCleanly();
    void failedWriteKeepsTheOldOutput();
    void damagedCopiesNeverCrash();
    void specialFilesWrittenThrough_data();
    void specialFilesWrittenThrough();
    void standardInputAndOutput_data();
    void standardInputAndOutput();
    void replacedFileKeepsModeAndOwner();
    void summaryAsABinderReadsIt_data();
    void summaryAsABinderReadsIt();
    void lostSummaryFailsTheRun_data();
    void lostSummaryFailsTheRun();
    void splitAtScaleOverOldFiles();
    void namesAsGiven();
    void warnedOnlyWhereThePrintMayChange_data();
    void warnedOnlyWhereThePrintMayChange();
};

void TestImpose::sidesShowThePlannedPages_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSizeF>("paper"); // points

    const QSizeF a5Pair(2 * 420, 595); // as wide as two of the fixtures' A5 pages
    const QSizeF a4(297 * pointsPerMm, 210 * pointsPerMm);
    QTest::newRow("30 pages, 2..3, auto paper, short")
        << "30" << 30 << words("--min 2 --max 3") << a5Pair;
    QTest::newRow("30 pages, 2..3, a4, long")
        << "30" << 30 << words("--min 2 --max 3 --paper a4 --duplex long") << a4;
    QTest::newRow("30 pages, 2..3, a4, manual")
        << "30" << 30 << words("--min 2 --max 3 --paper a4 --duplex manual") << a4;
    QTest::newRow("30 pages, 2..3, manual, backs reversed")
        << "30" << 30 << words("--min 2 --max 3 --duplex manual --reverse-backs") << a5Pair;
    QTest::newRow("30 pages, default limits, letter")
        << "30" << 30 << words("--paper letter") << QSizeF(792, 612);
    QTest::newRow("150 pages, default limits, portrait size given")
        << "150" << 150 << words("--paper 210x297mm") << a4;
    QTest::newRow("1 page, a single sheet of 1") << "1" << 1 << words("--sheets 1 --paper a3")
                                                 << QSizeF(420 * pointsPerMm, 297 * pointsPerMm);
    QTest::newRow("10 pages, a block larger than the document")
        << "10" << 10 << words("--sheets 64 --paper 11x8.5in") << QSizeF(792, 612);
    QTest::newRow("mixed sizes and /Rotate 90, short")
        << "mixed" << 7 << words("--sheets 2 --paper a4") << a4;
    QTest::newRow("mixed sizes and /Rotate 90, long")
        << "mixed" << 7 << words("--sheets 2 --paper tabloid --duplex long") << QSizeF(1224, 792);
    QTest::newRow("protected, with its password")
        << "protected" << 30 << words("--min 2 --max 3 --paper 842x595pt") << QSizeF(842, 595);
}

void TestImpose::sidesShowThePlannedPages()
{
    QFETCH(QString, fixture);
    QFETCH(int, pages);
    QFETCH(QStringList, options);
    QFETCH(QSizeF, paper);

    // GIVEN a document whose pages show their numbers
    Fixtures &set = fixtureSet();
    const QString input = set.path(fixture);
    QVERIFY(!input.isEmpty());
    if (fixture == QLatin1String("protected"))
        options << QStringLiteral("--password-file") << set.passwordFile(set.password());
    const QString output = set.folder() + QLatin1String("/sides.pdf");

    // WHEN it is imposed
    const Run result = runImpose(QStringList { input, QStringLiteral("-o"), output } + options);
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.code, 0);

    // THEN every side shows the planned pages in its halves, the right way up
    const int lower = options.contains(QLatin1String("--sheets"))
        ? options.at(options.indexOf(QLatin1String("--sheets")) + 1).toInt()
        : options.contains(QLatin1String("--min"))
        ? options.at(options.indexOf(QLatin1String("--min")) + 1).toInt()
        : 4;
    const int upper = options.contains(QLatin1String("--sheets")) ? lower
        : options.contains(QLatin1String("--max"))
        ? options.at(options.indexOf(QLatin1String("--max")) + 1).toInt()
        : 10;
    const QString duplex = options.contains(QLatin1String("--duplex"))
        ? options.at(options.indexOf(QLatin1String("--duplex")) + 1)
        : QStringLiteral("short");
    const QList<ExpectedSide> expected = expectedSides(
        pages, lower, upper, duplex, options.contains(QLatin1String("--reverse-backs")));
    const QList<Page> sides = readPages(output);
    QCOMPARE(sides.size(), expected.size());
    for (qsizetype s = 0; s < sides.size(); ++s) {
        const Page &side = sides.at(s);
        QVERIFY2(std::abs(side.size.width() - paper.width()) < 0.5 &&
                     std::abs(side.size.height() - paper.height()) < 0.5,
                 qPrintable(QStringLiteral("side %1 is %2 x %3 pt")
                                .arg(s + 1)
                                .arg(side.size.width())
                                .arg(side.size.height())));
        const QRectF left(0, 0, paper.width() / 2, paper.height());
        const QRectF right(paper.width() / 2, 0, paper.width() / 2, paper.height());
        const ExpectedSide &want = expected.at(s);
        // A turned side carries its left page in the right half, upside down.
        const int inLeft = want.turned ? want.face.right : want.face.left;
        const int inRight = want.turned ? want.face.left : want.face.right;
        for (const auto &[half, page] :
             { std::pair { left, inLeft }, std::pair { right, inRight } }) {
            const QString problem = checkHalf(side, half, page, want.turned);
            QVERIFY2(problem.isEmpty(),
                     qPrintable(QStringLiteral("side %1: ").arg(s + 1) + problem));
        }
    }
}

// A page is placed as a viewer shows it: only its crop box, at its user unit's size.
void TestImpose::cropBoxAndUserUnitAsShown()
{
    // GIVEN an A5 page (420 x 595 pt) cropped to its middle half, in units of 2 pt
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("cropped.pdf"));
    QVERIFY(fixtures::writeNumbered(input, 1));
    const QList<Page> plain = readPages(input);
    QVERIFY(fixtures::setPageEntry(input, 0, "/CropBox", "[105 148.75 315 446.25]"));
    QVERIFY(fixtures::setPageEntry(input, 0, "/UserUnit", "2"));

    // WHEN it is imposed on paper taken from it
    const QString output = dir.filePath(QStringLiteral("out.pdf"));
    QCOMPARE(runImpose({ input, QStringLiteral("-o"), output, QStringLiteral("--sheets"),
                         QStringLiteral("1") })
                 .code,
             0);

    // THEN the sheet is two shown pages wide (2 x 210 units x 2 pt), and the page keeps
    // its shown size: its number twice as large as in its own units, in the middle
    const QList<Page> sides = readPages(output);
    QCOMPARE(sides.size(), 2);
    QCOMPARE(sides.first().size, QSizeF(840, 595));
    const auto numberIn = [](const Page &page) {
        for (const Word &word : page.words) {
            if (word.text == QLatin1String("1"))
                return word.box;
        }
        return QRectF();
    };
    const QRectF before = numberIn(plain.first());
    const QRectF after = numberIn(sides.first());
    QVERIFY(!before.isEmpty() && !after.isEmpty());
    QVERIFY(std::abs(after.height() - 2 * before.height()) < 1);
    QVERIFY(std::abs(after.center().x() - 630) < 2);
    QVERIFY(std::abs(after.center().y() - 297.5 - 2 * (before.center().y() - 297.5)) < 2);
}

void TestImpose::splitWritesOneFilePerBlock()
{
    Fixtures &set = fixtureSet();
    const QString input = set.path(QStringLiteral("30"));
    QTemporaryDir out;
    const QString base = out.filePath(QStringLiteral("book.pdf"));

    const Run result =
        runImpose({ input, QStringLiteral("-o"), base, QStringLiteral("--min"), QStringLiteral("2"),
                    QStringLiteral("--max"), QStringLiteral("3"), QStringLiteral("--split"),
                    QStringLiteral("--duplex"), QStringLiteral("manual") });
    QCOMPARE(result.code, 0);

    // 30 pages on 2..3 are blocks of 3, 3 and 2 sheets.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files),
             (QStringList { QStringLiteral("book-01.pdf"), QStringLiteral("book-02.pdf"),
                            QStringLiteral("book-03.pdf") }));
    const QList<plan::Block> blocks = plan::blocksOf(plan::makePlan(30, 3));
    for (int b = 0; b < 3; ++b) {
        const QList<Page> sides =
            readPages(out.filePath(QStringLiteral("book-0%1.pdf").arg(b + 1)));
        QCOMPARE(sides.size(), 2 * blocks.at(b).sheets.size());
        // The first side is the block's outermost front, its right page the block's first.
        QList<QString> texts;
        for (const Word &word : sides.first().words)
            texts.append(word.text);
        QVERIFY(texts.contains(QString::number(blocks.at(b).sheets.first().front.right)));
    }
    // Each file's page ranges are printed for it.
    QVERIFY(result.out.contains("block 3 backs:  lp -o page-ranges=3-4 -o sides=one-sided "));
    QVERIFY(result.out.contains(
        QDir::toNativeSeparators(out.filePath(QStringLiteral("book-03.pdf"))).toUtf8()));
}

void TestImpose::reportIsTheWindows_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::newRow("30 pages, 2..3") << "30" << 2 << 3;
    QTest::newRow("150 pages, the defaults 4..10") << "150" << 4 << 10;
    QTest::newRow("4095 pages, 2..26") << "4095" << 2 << 26;
    QTest::newRow("1 page, 1..1") << "1" << 1 << 1;
}

// --report prints what the window shows for the document's page count, byte for byte.
void TestImpose::reportIsTheWindows()
{
    QFETCH(QString, fixture);
    QFETCH(int, lower);
    QFETCH(int, upper);
    const QString input = fixtureSet().path(fixture);
    // Nothing is written, not even under the name a PDF would get.
    const QString output = impose::defaultOutput(input);
    QFile::remove(output);

    const Run result =
        runImpose({ input, QStringLiteral("--report"), QStringLiteral("--min"),
                    QString::number(lower), QStringLiteral("--max"), QString::number(upper) });
    QCOMPARE(result.code, 0);

    const int pages = fixture.toInt();
    CollectingSink window;
    plan::writeReport(plan::makePlan(pages, plan::chooseBlockSize(pages, lower, upper)), window);
    QCOMPARE(result.out, window.text().toUtf8());
    QVERIFY(!QFile::exists(output));
}

// Text stays text in the fonts it came with, each font written once however many sides
// use it, and the file is not much larger than its source.
void TestImpose::pagesStayVectors()
{
    const QString input = fixtureSet().path(QStringLiteral("text"));
    const QString output = fixtureSet().folder() + QLatin1String("/text-booklet.pdf");
    QCOMPARE(runImpose({ input, QStringLiteral("-o"), output, QStringLiteral("-q") }).code, 0);

    const auto fonts = [](const QString &pdf) {
        QStringList found;
        const QStringList lines = linesOf(run(QStringLiteral("pdffonts"), { pdf }).out);
        for (const QString &line : lines.mid(2))
            found.append(line.section(QLatin1Char(' '), 0, 0));
        found.sort();
        return found;
    };
    const QStringList inputFonts = fonts(input);
    QVERIFY(inputFonts.size() >= 3);
    QCOMPARE(fonts(output), inputFonts);
    QCOMPARE(
        linesOf(run(QStringLiteral("pdfimages"), { QStringLiteral("-list"), output }).out).size(),
        2);
    QVERIFY(run(QStringLiteral("pdftotext"), { output, QStringLiteral("-") })
                .out.contains("Boxkämpfer"));
    QVERIFY(QFileInfo(output).size() <= QFileInfo(input).size() * 5 / 4);
}

void TestImpose::sameInputSameBytes()
{
    const QString input = fixtureSet().path(QStringLiteral("mixed"));
    QTemporaryDir out;
    const QStringList options { QStringLiteral("--sheets"), QStringLiteral("2"),
                                QStringLiteral("-q") };
    QCOMPARE(runImpose(QStringList { input, QStringLiteral("-o"),
                                     out.filePath(QStringLiteral("a.pdf")) } +
                       options)
                 .code,
             0);
    QTest::qWait(1100); // a time stamp would differ now
    QCOMPARE(runImpose(QStringList { input, QStringLiteral("-o"),
                                     out.filePath(QStringLiteral("b.pdf")) } +
                       options)
                 .code,
             0);
    const QByteArray first = hashOf(out.filePath(QStringLiteral("a.pdf")));
    QVERIFY(!first.isEmpty());
    QCOMPARE(hashOf(out.filePath(QStringLiteral("b.pdf"))), first);
}

void TestImpose::badInputFailsCleanly_data()
{
    QTest::addColumn<QString>("setup"); // what the folder holds before the run
    QTest::addColumn<QStringList>("arguments"); // IN is the input, OUT the output
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message"); // a part of the one line on standard error

    QTest::newRow("not a PDF") << "text" << words("IN -o OUT") << 1 << "is not a PDF file";
    QTest::newRow("damaged beyond repair")
        << "truncated" << words("IN -o OUT") << 1 << "damaged beyond repair";
    QTest::newRow("no pages") << "empty" << words("IN -o OUT") << 1 << "has no pages";
    QTest::newRow("protected, no password")
        << "protected" << words("IN -o OUT") << 1
        << "protected by a password; give it with --password-file";
    QTest::newRow("protected, wrong password")
        << "protected" << words("IN -o OUT --password-file WRONG") << 1 << "does not open";
    QTest::newRow("no such input") << "none" << words("IN -o OUT") << 1 << "cannot read";
    QTest::newRow("a folder as the input")
        << "pdf" << words("FOLDER -o OUT") << 1 << "it is a folder; give the PDF file itself";
    QTest::newRow("standard input without -o")
        << "pdf" << words("-") << 2 << "name the output with -o FILE";
    QTest::newRow("one file a block to standard output")
        << "pdf" << words("IN --split -o -") << 2 << "--split writes a file a block";
    QTest::newRow("output is the input")
        << "pdf" << words("IN -o IN") << 1 << "is the input itself";
    QTest::newRow("output is a link to the input")
        << "symlink" << words("IN -o LINK") << 1 << "is the input itself";
    QTest::newRow("output is a hard link of the input")
        << "hardlink" << words("IN -o LINK") << 1 << "is the input itself";
    QTest::newRow("output folder missing")
        << "pdf" << words("IN -o MISSING/out.pdf") << 1 << "does not exist";
    QTest::newRow("output folder not writable") << "pdf" << words("IN -o /proc/lagomat-out.pdf")
                                                << 1 << "cannot write /proc/lagomat-out.pdf";
    QTest::newRow("unknown option") << "pdf" << words("IN --bogus") << 2 << "bogus";
    QTest::newRow("--min above --max")
        << "pdf" << words("IN --min 5 --max 3") << 2 << "--min 5 is above --max 3";
    QTest::newRow("too many sheets") << "pdf" << words("IN --sheets 65") << 2 << "from 1 to 64";
    QTest::newRow("no sheets") << "pdf" << words("IN --max 0") << 2 << "from 1 to 64";
    QTest::newRow("--sheets with --min")
        << "pdf" << words("IN --sheets 3 --min 2") << 2 << "without --min";
    QTest::newRow("unknown paper") << "pdf" << words("IN --paper b7") << 2 << "unknown paper 'b7'";
    QTest::newRow("paper without unit")
        << "pdf" << words("IN --paper 297x210") << 2 << "unknown paper";
    QTest::newRow("unknown duplex")
        << "pdf" << words("IN --duplex both") << 2 << "unknown duplex mode";
    QTest::newRow("reverse backs in duplex")
        << "pdf" << words("IN --reverse-backs") << 2 << "--duplex manual";
    QTest::newRow("no input") << "pdf" << words("-o OUT") << 2 << "no input PDF";
    QTest::newRow("sewing margins taller than the sheet")
        << "pdf" << words("IN -o OUT --sewing 2 --sewing-margin 120") << 1 << "leave no room";
    QTest::newRow("creep given twice over")
        << "pdf" << words("IN --creep 1 --paper-thickness 0.1") << 2 << "give one";
    QTest::newRow("too many sewing stations")
        << "pdf" << words("IN --sewing 13") << 2 << "--sewing takes a whole number from 2 to 12";
    QTest::newRow("tapes without sewing")
        << "pdf" << words("IN --tapes 10") << 2 << "go with --sewing";
    QTest::newRow("tapes with only the kettle stations")
        << "pdf" << words("IN --sewing 2 --tapes 10") << 2 << "--tapes needs --sewing 3 or more";
    QTest::newRow("a printer margin past its limit")
        << "pdf" << words("IN --printer-margin 21") << 2
        << "--printer-margin takes millimetres from 0 to 20";
    QTest::newRow("printer margins that leave the marks no room")
        << "pdf" << words("IN -o OUT --paper 30x30mm --marks --printer-margin 16") << 1
        << "a printer margin of 16 mm leaves no room for the marks on a sheet 30 x 30 mm";
    QTest::newRow("negative gutter")
        << "pdf" << words("IN --gutter -3") << 2 << "--gutter takes millimetres";
    QTest::newRow("unknown alignment")
        << "pdf" << words("IN --align left") << 2 << "unknown --align";
    QTest::newRow("a gutter that leaves no room")
        << "pdf" << words("IN -o OUT --paper 26x26mm --gutter 100") << 1
        << "a gutter of 100 mm leaves no room for the pages on a sheet 26 x 26 mm";
    QTest::newRow("gutter and creep leave no room")
        << "pdf" << words("IN -o OUT --paper 26x26mm --gutter 5 --creep 50 --sheets 2") << 1
        << "a gutter of 5 mm and a creep of 50 mm leave no room";
    QTest::newRow("two limits given that cross")
        << "pdf" << words("IN --max 3 --min 5") << 2 << "--min 5 is above --max 3";
    QTest::newRow("a long option with one dash")
        << "pdf" << words("-sheets 2 IN") << 2
        << "unknown option '-sheets'; did you mean --sheets?";
    QTest::newRow("--help-all, which only Qt's own programs answer")
        << "pdf" << words("IN --help-all") << 2 << "Unknown option 'help-all'";
    QTest::newRow("a paper too small")
        << "pdf" << words("IN --paper 25x25mm") << 2 << "each side must be from 25.4 to 5080 mm";
    QTest::newRow("a paper too large") << "pdf" << words("IN --paper 100000x50000mm") << 2
                                       << "paper 100000x50000mm is too small or too large";
    QTest::newRow("--report with an output")
        << "pdf" << words("IN --report -o OUT") << 2 << "so -o means nothing with it";
    QTest::newRow("--report with a paper")
        << "pdf" << words("IN --report --paper a4") << 2 << "so --paper means nothing with it";
    QTest::newRow("--report with hand-fed printing")
        << "pdf" << words("IN --report --duplex manual") << 2 << "so --duplex means nothing";
    QTest::newRow("--report with creep")
        << "pdf" << words("IN --report --creep 1") << 2 << "so --creep means nothing with it";
    QTest::newRow("an input name too long for the system")
        << "pdf" << words("LONG -o OUT") << 1 << "File name too long";
    QTest::newRow("an output name too long for the system")
        << "pdf" << words("IN -o LONG") << 1 << "File name too long; choose a shorter name";
}

// One line on standard error (and the usage lines for a usage error), the input as it
// was, and nothing new in the folder.
void TestImpose::badInputFailsCleanly()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, message);

    Fixtures &set = fixtureSet();
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("in.pdf"));
    if (setup == QLatin1String("text")) {
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Dear printer, these are not pages.\n");
    } else if (setup == QLatin1String("truncated")) {
        QFile source(set.path(QStringLiteral("30")));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(source.read(400)); // the header and the start of the first object
    } else if (setup == QLatin1String("empty") || setup == QLatin1String("protected")) {
        QVERIFY(QFile::copy(set.path(setup), input));
    } else if (setup != QLatin1String("none")) {
        QVERIFY(QFile::copy(set.path(QStringLiteral("30")), input));
    }
    const QString link = dir.filePath(QStringLiteral("link.pdf"));
    if (setup == QLatin1String("symlink"))
        QVERIFY(QFile::link(input, link));
    if (setup == QLatin1String("hardlink"))
        QVERIFY(::link(QFile::encodeName(input).constData(), QFile::encodeName(link).constData()) ==
                0);
    const QString wrong = set.passwordFile("not-" + set.password());
    arguments.replaceInStrings(QStringLiteral("MISSING"), dir.filePath(QStringLiteral("missing")));
    for (QString &argument : arguments) {
        if (argument == QLatin1String("IN"))
            argument = input;
        else if (argument == QLatin1String("OUT"))
            argument = dir.filePath(QStringLiteral("out.pdf"));
        else if (argument == QLatin1String("LINK"))
            argument = link;
        else if (argument == QLatin1String("WRONG"))
            argument = wrong;
        else if (argument == QLatin1String("FOLDER"))
            argument = dir.path();
        else if (argument == QLatin1String("LONG"))
            argument = dir.filePath(QString(300, QLatin1Char('x')) + QLatin1String(".pdf"));
    }
    const QByteArray before = hashOf(input);
    const QStringList filesBefore =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const Run result = runImpose(arguments);

    QVERIFY(!result.crashed);
    QCOMPARE(result.code, code);
    const QStringList lines = linesOf(result.err);
    QCOMPARE(lines.size(), code == 2 ? 3 : 1);
    QVERIFY2(lines.first().startsWith(QLatin1String("lagomat-impose: ")) &&
                 lines.first().contains(message),
             qPrintable(lines.first()));
    if (code == 2)
        QCOMPARE(lines.at(1), QStringLiteral("Usage: lagomat-impose [OPTIONS] INPUT.pdf"));
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(hashOf(input), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             filesBefore);
    QVERIFY(!QFile::exists(QStringLiteral("/proc/lagomat-out.pdf")));
}

// A write that fails half way (here a file size limit stands in for a full disk) leaves
// the earlier output whole and no temporary file behind.
void TestImpose::failedWriteKeepsTheOldOutput()
{
    const QString input = fixtureSet().path(QStringLiteral("150"));
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out.pdf"));
    {
        QFile old(output);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the earlier booklet\n");
    }
    const QByteArray before = hashOf(output);

    const Run result = runImpose({ input, QStringLiteral("-o"), output }, [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { 4096, 4096 };
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });

    QVERIFY(!result.crashed);
    QCOMPARE(result.code, 1);
    const QStringList lines = linesOf(result.err);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QLatin1String("cannot write ") + output),
             qPrintable(lines.first()));
    QCOMPARE(hashOf(output), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList { QStringLiteral("out.pdf") });
}

// Bytes overwritten at random places: each run either writes a PDF that qpdf accepts,
// perhaps with a warning line, or fails with one line; never a crash.
void TestImpose::damagedCopiesNeverCrash()
{
    QFile source(fixtureSet().path(QStringLiteral("30")));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray original = source.readAll();
    QTemporaryDir dir;
    QRandomGenerator random(20261216); // the same copies every run
    int written = 0;
    for (int copy = 0; copy < 40; ++copy) {
        QByteArray damaged = original;
        const int stretches = 1 + int(random.bounded(8));
        for (int s = 0; s < stretches; ++s) {
            const auto at = qsizetype(random.bounded(int(damaged.size())));
            const auto length = std::min<qsizetype>(1 + random.bounded(64), damaged.size() - at);
            for (qsizetype i = at; i < at + length; ++i)
                damaged[i] = char(random.bounded(256));
        }
        const QString input = dir.filePath(QStringLiteral("damaged.pdf"));
        const QString output = dir.filePath(QStringLiteral("out.pdf"));
        QFile::remove(output);
        {
            QFile file(input);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        const Run result = runImpose({ input, QStringLiteral("-o"), output, QStringLiteral("-q") });
        const QString where = QStringLiteral("copy %1: ").arg(copy);
        QVERIFY2(!result.crashed, qPrintable(where + QString::fromUtf8(result.err)));
        QVERIFY2(result.code == 0 || result.code == 1,
                 qPrintable(where + QString::number(result.code)));
        QVERIFY2(linesOf(result.err).size() <= 1,
                 qPrintable(where + QString::fromUtf8(result.err)));
        if (result.code == 0) {
            ++written;
            const Run check = run(QStringLiteral("qpdf"), { QStringLiteral("--check"), output });
            // qpdf's exit 3 is a warning, such as damaged page content carried over as it
            // was; 2 is an error in the file's structure.
            QVERIFY2(check.code == 0 || check.code == 3,
                     qPrintable(where + QString::fromUtf8(check.out + check.err)));
        } else {
            QVERIFY(!QFile::exists(output));
        }
    }
    // Most small damage is repaired; a run of only failures would prove little.
    QVERIFY(written > 10);
}

namespace {

// The bytes the program writes into a new regular file, for comparing with the others.
QByteArray referenceBytes(const QString &input)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("reference.pdf"));
    if (runImpose({ input, QStringLiteral("-o"), output, QStringLiteral("-q") }).code != 0)
        return {};
    QFile file(output);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t typeOf(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// A pseudo-terminal's two ends; the program gets the terminal end.
struct Terminal
{
    Terminal()
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0)
            name = QFile::decodeName(::ptsname(master));
    }
    ~Terminal()
    {
        if (master >= 0)
            ::close(master);
    }
    Q_DISABLE_COPY_MOVE(Terminal)
    int master = -1;
    QString name;
};

} // namespace

void TestImpose::specialFilesWrittenThrough_data()
{
    QTest::addColumn<QString>("node"); // what stands at the output's place
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message"); // part of the one line on standard error
    QTest::newRow("a null device") << "null" << 0 << "";
    QTest::newRow("a fifo with a reader") << "fifo" << 0 << "";
    QTest::newRow("a full device") << "full" << 1 << "No space left on device";
    QTest::newRow("a terminal") << "terminal" << 1 << "is a terminal";
}

// A device, a fifo or a terminal at the output's place is never replaced by a file: the
// document goes into it, and what it refuses is a failure.
void TestImpose::specialFilesWrittenThrough()
{
    QFETCH(QString, node);
    QFETCH(int, code);
    QFETCH(QString, message);

    const QString input = fixtureSet().path(QStringLiteral("30"));
    QTemporaryDir dir;
    QString output = dir.filePath(node);
    Terminal terminal;
    QByteArray read;
    std::thread reader;
    int held = -1;
    if (node == QLatin1String("null") || node == QLatin1String("full")) {
        // Nodes of the test's own, never the system's /dev.
        if (::geteuid() != 0) {
            QTest::qSkip("making a device node needs root", __FILE__, __LINE__);
            return;
        }
        const dev_t device = node == QLatin1String("null") ? makedev(1, 3) : makedev(1, 7);
        QCOMPARE(::mknod(QFile::encodeName(output).constData(), S_IFCHR | 0666, device), 0);
    } else if (node == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(output).constData(), 0600), 0);
        // Held open, so that the reader can be let go of even if nothing ever writes.
        held = impose::openFile(output, O_RDONLY | O_NONBLOCK);
        QVERIFY(held >= 0);
        reader = std::thread([&read, output] {
            QFile fifo(output);
            if (fifo.open(QIODevice::ReadOnly))
                read = fifo.readAll();
        });
    } else {
        QVERIFY(!terminal.name.isEmpty());
        output = terminal.name;
    }
    const mode_t before = typeOf(output);

    const Run result = runImpose({ input, QStringLiteral("-o"), output });
    if (reader.joinable()) {
        // A writer that comes and goes ends the reader's wait, through the fifo itself
        // even where a file was put in its place.
        const QByteArray fifo = "/proc/self/fd/" + QByteArray::number(held);
        const int writer = impose::openFile(QString::fromLatin1(fifo), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        reader.join();
        ::close(held);
    }

    QVERIFY(!result.crashed);
    QCOMPARE(result.code, code);
    QCOMPARE(typeOf(output), before);
    if (code == 0) {
        QCOMPARE(result.err, QByteArray());
        QVERIFY(result.out.contains(QByteArray("wrote " + output.toUtf8() + ": 16 sides")));
        if (node == QLatin1String("fifo"))
            QCOMPARE(read, referenceBytes(input));
    } else {
        const QStringList lines = linesOf(result.err);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(message), qPrintable(lines.first()));
        QCOMPARE(result.out, QByteArray());
    }
    // Nothing beside the node: no temporary, no file in its place.
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             node == QLatin1String("terminal") ? QStringList() : QStringList { node });
}

void TestImpose::standardInputAndOutput_data()
{
    QTest::addColumn<QStringList>("arguments"); // IN is the input file, OUT a new file
    QTest::addColumn<bool>("feed"); // the input on standard input
    QTest::addColumn<bool>("terminal"); // standard output a terminal
    QTest::addColumn<int>("code");
    QTest::newRow("-o - into a pipe") << words("IN -o -") << false << false << 0;
    QTest::newRow("- from a pipe") << words("- -o OUT") << true << false << 0;
    QTest::newRow("a filter, pipe to pipe") << words("- -o -") << true << false << 0;
    QTest::newRow("-o - on a terminal") << words("IN -o -") << false << true << 1;
}

// A filter: "-" reads the document from standard input and writes it to standard output,
// the same bytes as a file gets, with the summary on standard error.
void TestImpose::standardInputAndOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, feed);
    QFETCH(bool, terminal);
    QFETCH(int, code);

    const QString input = fixtureSet().path(QStringLiteral("30"));
    QFile in(input);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray document = in.readAll();
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out.pdf"));
    arguments.replaceInStrings(QStringLiteral("IN"), input);
    arguments.replaceInStrings(QStringLiteral("OUT"), output);
    Terminal tty;
    int slave = -1;
    if (terminal) {
        slave = impose::openFile(tty.name, O_RDWR | O_NOCTTY);
        QVERIFY(slave >= 0);
    }

    const Run result = runImpose(
        arguments,
        [slave] {
            if (slave >= 0)
                ::dup2(slave, STDOUT_FILENO);
        },
        feed ? document : QByteArray());
    if (slave >= 0)
        ::close(slave);

    QVERIFY(!result.crashed);
    QCOMPARE(result.code, code);
    const QStringList lines = linesOf(result.err);
    if (code != 0) {
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QLatin1String("standard output is a terminal")),
                 qPrintable(lines.first()));
        return;
    }
    const bool toStandardOutput = arguments.constLast() == QLatin1String("-");
    QFile written(output);
    const QByteArray bytes = toStandardOutput
        ? result.out
        : (written.open(QIODevice::ReadOnly) ? written.readAll() : "");
    QCOMPARE(bytes, referenceBytes(input));
    // The summary goes where the document does not, and names the standard streams.
    const QStringList summary = toStandardOutput ? lines : linesOf(result.out);
    QCOMPARE(summary.size(), 5); // what, where, how to fold, the grain, how to print
    QCOMPARE(summary.at(0).section(QLatin1Char(':'), 0, 0),
             feed ? QStringLiteral("standard input") : input);
    const QString wrote = toStandardOutput ? QStringLiteral("wrote standard output:")
                                           : QStringLiteral("wrote ") + output;
    QVERIFY(summary.at(1).startsWith(wrote));
}

// A file written over keeps its mode, and its owner where the program may give it; a new
// file has the mode new files get.
void TestImpose::replacedFileKeepsModeAndOwner()
{
    const QString input = fixtureSet().path(QStringLiteral("30"));
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("private.pdf"));
    const QString fresh = dir.filePath(QStringLiteral("new.pdf"));
    {
        QFile old(kept);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the earlier booklet\n");
    }
    const QByteArray name = QFile::encodeName(kept);
    QCOMPARE(::chmod(name.constData(), 0600), 0);
    const bool root = ::geteuid() == 0;
    // As root, the old file belongs to somebody else, who keeps it.
    const uid_t owner = root ? 65534 : ::geteuid();
    const gid_t group = root ? 65534 : ::getegid();
    if (root)
        QCOMPARE(::chown(name.constData(), owner, group), 0);

    QCOMPARE(runImpose({ input, QStringLiteral("-o"), kept, QStringLiteral("-q") }).code, 0);
    QCOMPARE(runImpose({ input, QStringLiteral("-o"), fresh, QStringLiteral("-q") }).code, 0);

    struct stat status = {};
    QCOMPARE(::stat(name.constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0600));
    QCOMPARE(status.st_uid, owner);
    QCOMPARE(status.st_gid, group);
    QVERIFY(status.st_size > 1000);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, 0666 & ~mask);
}

namespace {

// A one-page PDF written by hand, for the damage a test needs: its objects from 1, the
// catalog first and the document information fourth.
QByteArray handWritten(const QByteArray &catalog, const QByteArray &information,
                       const QByteArray &resources, handwritten::Damage damage = {})
{
    const auto form = [](const char *colour) -> QByteArray {
        const QByteArray square = QByteArray(colour) + " rg 0 0 100 100 re f";
        return "<< /Type /XObject /Subtype /Form /BBox [0 0 100 100] /Length " +
            QByteArray::number(square.size()) + " >>\nstream\n" + square + "\nendstream";
    };
    handwritten::HandWritten pdf;
    pdf.add(catalog);
    pdf.add("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    pdf.add("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Resources " + resources +
            " /Contents 5 0 R >>");
    pdf.add(information);
    pdf.stream("q 2 0 0 2 50 50 cm /X Do Q BT /F1 24 Tf 20 250 Td (head) Tj ET");
    pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    pdf.add(form("1 0 0"));
    pdf.add(form("0 0 1"));
    return pdf.bytes(1, 4, damage);
}

// The colour in the middle of a rendered page or half, as "r,g,b".
QString colourAt(const QString &pdf, int page, double x, double y)
{
    const QString base = pdf + QStringLiteral("-rendered");
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QString::number(page),
          QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"), pdf, base });
    const QImage image(base + QStringLiteral(".ppm"));
    const QRgb pixel = image.pixel(int(x), int(y));
    return QStringLiteral("%1,%2,%3").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

} // namespace

void TestImpose::warnedOnlyWhereThePrintMayChange_data()
{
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
void TestImpose::warnedOnlyWhereThePrintMayChange()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, warning);

    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("in.pdf"));
    const QString output = dir.filePath(QStringLiteral("out.pdf"));
    {
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document);
    }
    const Run result = runImpose({ input, QStringLiteral("-o"), output, QStringLiteral("-q"),
                                   QStringLiteral("--sheets"), QStringLiteral("1") });
    QCOMPARE(result.code, 0);
    const QStringList lines = linesOf(result.err);
    QCOMPARE(lines.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QVERIFY2(lines.first().contains(warning), qPrintable(lines.first()));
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
    QStringList once = told;
    once.removeDuplicates();
    QCOMPARE(once, told);
    QCOMPARE(told.filter(QStringLiteral("lagomat-impose: qpdf: ")).isEmpty(),
             qstrcmp(QTest::currentDataTag(), "sound") == 0);
}

void TestImpose::summaryAsABinderReadsIt_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("first"); // the first line, after "FILE: "
    QTest::addColumn<QString>("advice"); // a line about the paper, or empty
    QTest::addColumn<QString>("warning"); // a line on standard error, or empty

    QTest::newRow("--max alone pushes the lower limit down")
        << "30" << words("--max 3")
        << "30 pages, 2 blocks of 3 sheets and a last one of 2, 8 sheets in all"
        << ""
        << "";
    QTest::newRow("--min alone pushes the upper limit up")
        << "150" << words("--min 12")
        << "150 pages, 3 blocks of 12 sheets and a last one of 2, 38 sheets in all"
        << ""
        << "";
    QTest::newRow("a last block as large as the others")
        << "30" << words("--sheets 4")
        << "30 pages, 2 blocks of 4 sheets, the last with 2 pages blank, 8 sheets in all"
        << ""
        << "";
    QTest::newRow("one page") << "1" << words("--sheets 1")
                              << "1 page, 1 block of 1 sheet, 1 sheet in all"
                              << ""
                              << "";
    QTest::newRow("decimal commas in lengths and papers")
        << "30" << words("--sheets 8 --creep 0,5 --paper 42x29,7cm --scale none")
        << "30 pages, 1 block of 8 sheets, 8 sheets in all"
        << ""
        << "";
    QTest::newRow("A4 pages make sheets larger than A4")
        << "a4" << words("--sheets 2") << "8 pages, 1 block of 2 sheets, 2 sheets in all"
        << "the sheets are larger than A4 and Letter"
        << "";
    QTest::newRow("A4 pages shrunk onto A4 need no advice")
        << "a4" << words("--sheets 2 --paper a4") << "8 pages, 1 block of 2 sheets, 2 sheets in all"
        << ""
        << "";
    QTest::newRow("a gutter that shrinks the pages below half their size")
        << "30" << words("--sheets 8 --paper a5 --gutter 60")
        << "30 pages, 1 block of 8 sheets, 8 sheets in all"
        << ""
        << "warning: some pages print at 30% of their size";
    QTest::newRow("more collation bars than fit down the spine")
        << "360" << words("--sheets 1 --collation --paper a4")
        << "360 pages, 90 blocks of 1 sheet, 90 sheets in all"
        << ""
        << "note: 90 collation bars do not fit down the spine, so their staircase starts "
           "again at the head after every 80 blocks";
}

// The summary counts as a person would, names what they must set, and says to print at
// the sheets' own size.
void TestImpose::summaryAsABinderReadsIt()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, options);
    QFETCH(QString, first);
    QFETCH(QString, advice);
    QFETCH(QString, warning);

    const QString input = fixtureSet().path(fixture);
    QTemporaryDir dir;
    const Run result = runImpose(
        QStringList { input, QStringLiteral("-o"), dir.filePath(QStringLiteral("out.pdf")) } +
        options);
    QCOMPARE(result.code, 0);
    const QStringList lines = linesOf(result.out);
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines.first(), input + QLatin1String(": ") + first);
    const bool advised = lines.at(2).startsWith(QLatin1String("the sheets are"));
    QCOMPARE(advised, !advice.isEmpty());
    if (advised)
        QVERIFY2(lines.at(2).startsWith(advice), qPrintable(lines.at(2)));
    QVERIFY2(lines.last().endsWith(QLatin1String(", at actual size (no fit to page)")),
             qPrintable(lines.last()));
    const QStringList errors = linesOf(result.err);
    QCOMPARE(errors.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QVERIFY2(errors.first().startsWith(QLatin1String("lagomat-impose: ") + warning),
                 qPrintable(errors.first()));
}

void TestImpose::lostSummaryFailsTheRun_data()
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
void TestImpose::lostSummaryFailsTheRun()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, where);
    QFETCH(QString, message);

    QTemporaryDir dir;
    arguments.replaceInStrings(QStringLiteral("IN"), fixtureSet().path(QStringLiteral("30")));
    arguments.replaceInStrings(QStringLiteral("OUT"), dir.filePath(QStringLiteral("out.pdf")));
    const QByteArray full = QFile::encodeName(dir.filePath(QStringLiteral("full")));
    if (where == QLatin1String("full")) {
        if (::geteuid() != 0) {
            QTest::qSkip("making a device node needs root", __FILE__, __LINE__);
            return;
        }
        QCOMPARE(::mknod(full.constData(), S_IFCHR | 0666, makedev(1, 7)), 0);
    }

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
    QVERIFY2(lines.first().startsWith(QLatin1String("lagomat-impose: ") + message),
             qPrintable(lines.first()));
}

// A split into more blocks than a process may hold files open, and then a shorter one
// into the same name, which leaves the earlier run's later files: each is named.
void TestImpose::splitAtScaleOverOldFiles()
{
    const QString input = fixtureSet().path(QStringLiteral("150"));
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("book.pdf"));
    const Run many =
        runImpose({ input, QStringLiteral("-o"), base, QStringLiteral("--sheets"),
                    QStringLiteral("1"), QStringLiteral("--split"), QStringLiteral("-q") },
                  [] {
                      const rlimit few { 24, 24 };
                      ::setrlimit(RLIMIT_NOFILE, &few);
                  });
    QCOMPARE(many.err, QByteArray());
    QCOMPARE(many.code, 0);
    // 150 pages on one sheet a block are 38 blocks.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 38);

    const Run fewer =
        runImpose({ input, QStringLiteral("-o"), base, QStringLiteral("--sheets"),
                    QStringLiteral("2"), QStringLiteral("--split"), QStringLiteral("-q") });
    QCOMPARE(fewer.code, 0);
    const QStringList lines = linesOf(fewer.err);
    QCOMPARE(lines.size(), 1);
    QStringList stray;
    for (int b = 20; b <= 38; ++b)
        stray.append(dir.filePath(QStringLiteral("book-%1.pdf").arg(b)));
    QCOMPARE(lines.first(),
             QLatin1String("lagomat-impose: warning: ") + stray.join(QLatin1String(", ")) +
                 QLatin1String(" are not of this run, but numbered like its files; remove them "
                               "before printing them all"));
}

// A name whose bytes are not UTF-8 is opened and written beside as given, and a pipe
// named as the input is read.
void TestImpose::namesAsGiven()
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray latin1 = QByteArray(folder + "/caf\xe9.pdf");
    QVERIFY(
        QFile::copy(fixtureSet().path(QStringLiteral("30")), dir.filePath(QStringLiteral("x"))));
    QCOMPARE(::rename(QFile::encodeName(dir.filePath(QStringLiteral("x"))).constData(),
                      latin1.constData()),
             0);
    // QProcess would pass the name through Qt's codec; the shell gives the bytes as they are.
    const Run named = run(QStringLiteral("/bin/sh"),
                          { QStringLiteral("-c"),
                            QStringLiteral("exec \"$0\" \"$1/caf$(printf "
                                           "'\\351').pdf\""),
                            QStringLiteral(LAGOMAT_IMPOSE), dir.path() });
    QCOMPARE(named.err, QByteArray());
    QCOMPARE(named.code, 0);
    QVERIFY(named.out.startsWith(QByteArray(latin1 + ": 30 pages")));
    QVERIFY(::access(QByteArray(folder + "/caf\xe9-booklet.pdf").constData(), F_OK) == 0);

    QFile source(fixtureSet().path(QStringLiteral("30")));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString output = dir.filePath(QStringLiteral("piped.pdf"));
    const Run piped = runImpose(
        { QStringLiteral("/dev/stdin"), QStringLiteral("-o"), output, QStringLiteral("-q") }, {},
        source.readAll());
    QCOMPARE(piped.err, QByteArray());
    QCOMPARE(piped.code, 0);
    QCOMPARE(readPages(output).size(), 16);
}

QTEST_MAIN(TestImpose)
#include "tst_impose.moc"

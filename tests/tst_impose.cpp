// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lagomat-impose run as a user runs it, its output read back by another PDF engine
// (poppler): which page lies in which half of which side, which way up, on what paper.

#include "blockplan.h"
#include "collectingsink.h"
#include "fixtureset.h"
#include "imposerun.h"
#include "output.h"
#include "sheets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

using namespace imposerun;
using fixtureset::Fixtures;
using fixtureset::fixtureSet;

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

QTEST_MAIN(TestImpose)
#include "tst_impose.moc"

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The imposer's pure rules, called directly: the document's plan with its flyleaves, the
// creep of each sheet, where the sewing stations go, and which files a split writes.

#include "documentplan.h"
#include "finishing.h"
#include "imposer.h"
#include "output.h"
#include "units.h"

#include <QTest>

using impose::pointsPerMm;

namespace {

QStringList words(const char *line) { return QString::fromLatin1(line).split(QLatin1Char(' ')); }

} // namespace

// QTEST_GUILESS_MAIN makes the test object; it never has a parent.
class TestRules : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void documentPlanMapsPlannedPages_data();
    void documentPlanMapsPlannedPages();
    void oneFoldIsTheReportsSheets();
    void creepPerSheet_data();
    void creepPerSheet();
    void sewingStations_data();
    void sewingStations();
    void filesOfASplit_data();
    void filesOfASplit();
    void collationStaircase_data();
    void collationStaircase();
};

void TestRules::documentPlanMapsPlannedPages_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("flyleaves");
    QTest::addColumn<int>("planned");
    QTest::addColumn<QList<int>>("shown"); // the document's page for planned page 1, 2, ...
    QTest::newRow("no flyleaves: every planned page is the document's, then blanks")
        << 5 << 0 << 5 << QList<int> { 1, 2, 3, 4, 5, 0, 0, 0 };
    QTest::newRow("one flyleaf: two blank pages at each end")
        << 3 << 1 << 7 << QList<int> { 0, 0, 1, 2, 3, 0, 0, 0 };
    QTest::newRow("two flyleaves on one page")
        << 1 << 2 << 9 << QList<int> { 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0 };
}

void TestRules::documentPlanMapsPlannedPages()
{
    QFETCH(int, pages);
    QFETCH(int, flyleaves);
    QFETCH(int, planned);
    QFETCH(QList<int>, shown);

    const plan::DocumentPlan documentPlan = plan::planDocument(pages, flyleaves, {});
    QCOMPARE(documentPlan.plannedPages, planned);
    // The limits were the defaults; the sheets hold every planned page and the blanks.
    QCOMPARE(documentPlan.blockPlan.pages, planned);
    QCOMPARE(4 * documentPlan.sheetCount(), int(shown.size()));
    for (int p = 1; p <= int(shown.size()); ++p)
        QCOMPARE(documentPlan.documentPage(p), shown.at(p - 1));
}

// Folded once, the folded stack is the report's sheets, upright, each sheet as deep in the
// block as it is far from the outside.
void TestRules::oneFoldIsTheReportsSheets()
{
    for (int pages = 1; pages <= 120; ++pages) {
        for (int size = 1; size <= 8; ++size) {
            for (const plan::Block &block : plan::blocksOf(plan::makePlan(pages, size))) {
                QCOMPARE(block.grids.size(), block.sheets.size());
                for (qsizetype k = 0; k < block.sheets.size(); ++k) {
                    const plan::Sheet sheet = block.sheets.at(k);
                    const int depth = int(k);
                    const int end = 4 * int(block.sheets.size());
                    const auto cell = [depth](int page, int position) {
                        return plan::Cell { page, false, depth, position };
                    };
                    const QList<plan::Cell> front { cell(sheet.front.left, end - 2 * depth),
                                                    cell(sheet.front.right, 2 * depth + 1) };
                    const QList<plan::Cell> back { cell(sheet.back.left, 2 * depth + 2),
                                                   cell(sheet.back.right, end - 1 - 2 * depth) };
                    QVERIFY2(block.grids.at(k).front == front && block.grids.at(k).back == back,
                             qPrintable(QStringLiteral("%1 pages on %2: block %3, sheet %4")
                                            .arg(pages)
                                            .arg(size)
                                            .arg(block.number)
                                            .arg(k + 1)));
                }
            }
        }
    }
}

void TestRules::creepPerSheet_data()
{
    QTest::addColumn<double>("creep"); // mm
    QTest::addColumn<double>("thickness"); // mm
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<double>("shiftMm");
    QTest::newRow("a block of one sheet never moves") << 2.0 << 0.0 << 0 << 1 << 0.0;
    QTest::newRow("the outermost sheet stays") << 2.0 << 0.0 << 0 << 8 << 0.0;
    QTest::newRow("the innermost moves the whole creep") << 2.0 << 0.0 << 7 << 8 << 2.0;
    QTest::newRow("a sheet between, in proportion") << 3.5 << 0.0 << 3 << 8 << 1.5;
    QTest::newRow("from the paper: 0.1 mm on 8 sheets") << 0.0 << 0.1 << 7 << 8 << 0.7;
    QTest::newRow("from the paper: per block, so a smaller last block moves less")
        << 0.0 << 0.1 << 2 << 3 << 0.2;
}

void TestRules::creepPerSheet()
{
    QFETCH(double, creep);
    QFETCH(double, thickness);
    QFETCH(int, sheet);
    QFETCH(int, sheets);
    QFETCH(double, shiftMm);
    impose::Finishing finishing;
    finishing.creep = creep;
    finishing.paperThickness = thickness;
    QVERIFY(std::abs(impose::creepOf(finishing, sheet, sheets) - shiftMm * pointsPerMm) < 1e-9);
}

void TestRules::sewingStations_data()
{
    QTest::addColumn<int>("stations");
    QTest::addColumn<double>("marginMm");
    QTest::addColumn<double>("tapesMm");
    QTest::addColumn<double>("printerMarginMm");
    QTest::addColumn<QList<double>>("fromHeadMm"); // on a pages' area 210 mm high
    QTest::newRow("2 stations") << 2 << 20.0 << 0.0 << 0.0 << QList<double> { 20, 190 };
    QTest::newRow("3 stations") << 3 << 20.0 << 0.0 << 0.0 << QList<double> { 20, 105, 190 };
    QTest::newRow("4 stations on tapes 10 mm wide: kettle stitches single, tapes paired")
        << 4 << 20.0 << 10.0 << 0.0
        << QList<double> { 20, 71.6666666667, 81.6666666667, 128.3333333333, 138.3333333333, 190 };
    QTest::newRow("3 stations on tapes: one pair between the kettle stitches")
        << 3 << 30.0 << 12.0 << 0.0 << QList<double> { 30, 99, 111, 180 };
    QTest::newRow("a margin the printer cannot reach: stations at the printable edge")
        << 3 << 2.0 << 0.0 << 5.0 << QList<double> { 5, 105, 205 };
}

// Across the fold, evenly spaced between the margins, from the head down, hidden in the
// fold.
void TestRules::sewingStations()
{
    QFETCH(int, stations);
    QFETCH(double, marginMm);
    QFETCH(double, tapesMm);
    QFETCH(double, printerMarginMm);
    QFETCH(QList<double>, fromHeadMm);
    const double width = 297 * pointsPerMm;
    const double height = 210 * pointsPerMm;
    const impose::Box area { 0, 0, width, height };
    const std::vector<impose::Line> marks = impose::sewingMarks(
        width / 2, area, impose::printableOf(width, height, printerMarginMm * pointsPerMm),
        stations, marginMm * pointsPerMm, tapesMm * pointsPerMm);
    QCOMPARE(int(marks.size()), int(fromHeadMm.size()));
    QList<double> found;
    for (const impose::Line &mark : marks) {
        QVERIFY(mark.x0 < width / 2 && mark.x1 > width / 2 && mark.y0 == mark.y1);
        QVERIFY(width / 2 - mark.x0 <= 2 * pointsPerMm + 1e-9);
        QVERIFY(mark.x1 - width / 2 <= 2 * pointsPerMm + 1e-9);
        found.append(area.ury - mark.y0);
    }
    std::sort(found.begin(), found.end());
    for (qsizetype i = 0; i < found.size(); ++i)
        QVERIFY2(std::abs(found.at(i) - fromHeadMm.at(i) * pointsPerMm) < 1e-6,
                 qPrintable(QString::number(found.at(i) / pointsPerMm)));
}

void TestRules::filesOfASplit_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("firstBlocks");
    QTest::newRow("one file for every block")
        << 30 << false << words("book.pdf") << QList<int> { 0 };
    QTest::newRow("a file a block")
        << 30 << true << words("book-01.pdf book-02.pdf book-03.pdf") << QList<int> { 0, 1, 2 };
    QTest::newRow("one block split is still numbered")
        << 4 << true << words("book-01.pdf") << QList<int> { 0 };
}

void TestRules::filesOfASplit()
{
    QFETCH(int, pages);
    QFETCH(bool, split);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, firstBlocks);
    // 30 pages on 2..3 sheets are blocks of 3, 3 and 2.
    const plan::DocumentPlan documentPlan = plan::planDocument(pages, 0, { 2, 3 });
    const QList<impose::WrittenFile> parts = impose::partsOf(documentPlan, split);
    QCOMPARE(impose::partNames(QStringLiteral("book.pdf"), int(parts.size()), split), names);
    int blocks = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QCOMPARE(parts.at(i).firstBlock, firstBlocks.at(i));
        blocks += parts.at(i).blockCount;
    }
    QCOMPARE(blocks, int(documentPlan.blocks.size()));
}

void TestRules::collationStaircase_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("run"); // blocks from the head down before the staircase restarts
    // A pages' area 210 mm high holds 84 steps of 2.5 mm.
    QTest::newRow("3 blocks, one staircase") << 3 << 3;
    QTest::newRow("84 blocks, just one staircase") << 84 << 84;
    QTest::newRow("101 blocks start again after 84") << 101 << 84;
    QTest::newRow("7500 blocks") << 7500 << 84;
}

// Every bar is at least 2 mm high and its step leaves room for its number; the first of
// each staircase stands at the head, and the last of a full one at the tail.
void TestRules::collationStaircase()
{
    QFETCH(int, blocks);
    QFETCH(int, run);
    const double width = 297 * pointsPerMm;
    const impose::Box area { 0, 0, width, 210 * pointsPerMm };
    QCOMPARE(std::min(blocks, impose::collationBarsPerRun(area)), run);
    for (int block = 0; block < blocks; ++block) {
        const impose::Box bar = impose::collationBar(width / 2, area, block, blocks);
        QVERIFY(bar.height() >= 2 * pointsPerMm - 1e-9);
        QVERIFY(bar.lly >= area.lly - 1e-9 && bar.ury <= area.ury + 1e-9);
        if (block % run == 0)
            QCOMPARE(bar.ury, area.ury);
        if (block % run == run - 1 && run > 1)
            QVERIFY(std::abs(bar.lly - area.lly) < 1e-6);
        if (block % run > 0) {
            const impose::Box above = impose::collationBar(width / 2, area, block - 1, blocks);
            QVERIFY(above.lly - bar.lly >= 2.5 * pointsPerMm * 0.99);
        }
    }
}

QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"

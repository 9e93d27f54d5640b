// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The imposer's pure rules, called directly: the document's plan with its flyleaves, the
// creep of each sheet, where the sewing stations go, which files a split writes, where a
// page lands in its half, the order of the sides and their runs by hand, the marks'
// places, the paper a print system loads, and the options of each print job.

#include "documentplan.h"
#include "finishing.h"
#include "imposer.h"
#include "output.h"
#include "paper.h"
#include "runs.h"
#include "units.h"

#include <QTest>

#include <algorithm>
#include <array>

using impose::pointsPerMm;

namespace {

// Splits at single spaces and keeps empty parts, so two spaces in a row would give an empty entry;
// the lists in the rows are therefore written with exactly one. A text without a space, such as
// "book.pdf", becomes a list of one.
QStringList words(const char *line) { return QString::fromLatin1(line).split(QLatin1Char(' ')); }

} // namespace

// Test rows travel through Qt's meta-types, so a type used in addColumn() and QFETCH has to be
// known there. The macro must stand at global scope, which is why these lines come after the
// anonymous namespace closes.
Q_DECLARE_METATYPE(impose::PageView)
Q_DECLARE_METATYPE(impose::Fitting)
Q_DECLARE_METATYPE(print::Choice)

// QTEST_GUILESS_MAIN makes the test object; it never has a parent.
class TestRules : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    // Qt Test finds a test's rows by name: before it runs a slot it calls the slot of the same
    // name with _data added. Renaming one of a pair without the other leaves the test without its
    // table, and its QFETCH then fails.
    void documentPlanMapsPlannedPages_data();
    void documentPlanMapsPlannedPages();
    void oneFoldIsTheReportsSheets();
    void creepPerSheet_data();
    void creepPerSheet();
    void sewingStations_data();
    void sewingStations();
    void sewingMarginFollowsThePage_data();
    void sewingMarginFollowsThePage();
    void nearestSideOfChangedBlocks_data();
    void nearestSideOfChangedBlocks();
    void pageLists_data();
    void pageLists();
    void shortBlockPlaced_data();
    void shortBlockPlaced();
    void filesOfASplit_data();
    void filesOfASplit();
    void groupsOfBlocksShareSheets_data();
    void groupsOfBlocksShareSheets();
    void collationStaircase_data();
    void collationStaircase();
    void placedInItsHalf_data();
    void placedInItsHalf();
    void sidesInPrintOrder_data();
    void sidesInPrintOrder();
    void handFedRuns_data();
    void handFedRuns();
    void chosenRuns_data();
    void chosenRuns();
    void foldAndCropMarksPlaced_data();
    void foldAndCropMarksPlaced();
    void paperThePrinterLoads_data();
    void paperThePrinterLoads();
    void printJobOptions_data();
    void printJobOptions();
};

// A flyleaf is a leaf of two pages at both ends, so planned is pages + 4 * flyleaves: 3 + 4 = 7,
// and 1 + 8 = 9. The shown list goes on with zeros to the next multiple of four, since a sheet
// holds four pages: 5 planned pages fill 8 places and 9 fill 12.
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
    // The length of shown fixes the number of sheets, 8 entries being 2 sheets, and also bounds
    // the loop below, so the blanks after the last planned page are looked up too.
    QCOMPARE(4 * documentPlan.sheetCount(), int(shown.size()));
    // Planned pages count from 1 and the list from 0. With 3 pages and one flyleaf, planned page 3
    // is the document's page 1 and planned page 6 is blank again, given as 0.
    for (int p = 1; p <= int(shown.size()); ++p)
        QCOMPARE(documentPlan.documentPage(p), shown.at(p - 1));
}

// Folded once, the folded stack is the report's sheets, upright, each sheet as deep in the
// block as it is far from the outside.
void TestRules::oneFoldIsTheReportsSheets()
{
    // Walks all 960 pairs of page count and block size, so it meets blocks filled exactly, blocks
    // ending in blanks and short last blocks without naming them.
    for (int pages = 1; pages <= 120; ++pages) {
        for (int size = 1; size <= 8; ++size) {
            for (const plan::Block &block : plan::blocksOf(plan::makePlan(pages, size))) {
                // Must hold before the loop, which reads both lists with the same index.
                QCOMPARE(block.grids.size(), block.sheets.size());
                for (qsizetype k = 0; k < block.sheets.size(); ++k) {
                    const plan::Sheet sheet = block.sheets.at(k);
                    const int depth = int(k);
                    // The block's number of page places, and so the highest position in it. In a
                    // block of 3 sheets it is 12: the outer sheet takes positions 12 and 1 in
                    // front and 2 and 11 behind, the next 10 and 3, then 4 and 9, the innermost 8
                    // and 5, then 6 and 7.
                    const int end = 4 * int(block.sheets.size());
                    // The page number comes from the report's sheet, while depth and position are
                    // worked out here from the sheet's place in the block. The comparison
                    // therefore ties the grids both to the report and to the folding.
                    const auto cell = [depth](int page, int position) {
                        return plan::Cell { page, false, depth, position };
                    };
                    // The two cells of the front always add up to end + 1 in position, as do those
                    // of the back; going one sheet deeper moves the left front cell down by two
                    // and the right one up by two.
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

// Two ways to the same shift. A given creep is shared out by depth, creep * sheet / (sheets - 1),
// so 3.5 mm on sheet 3 of 8 gives 3.5 * 3 / 7 = 1.5 mm. Without one, the paper's thickness counts
// once for each sheet outside this one, so 7 * 0.1 = 0.7 mm. Sheets are numbered from 0 at the
// outside.
void TestRules::creepPerSheet_data()
{
    QTest::addColumn<double>("creep"); // mm
    QTest::addColumn<double>("thickness"); // mm
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<double>("shiftMm");
    // With one sheet the divisor sheets - 1 would be zero; such a block is expected to stay where
    // it is, whatever creep is given.
    QTest::newRow("a block of one sheet never moves") << 2.0 << 0.0 << 0 << 1 << 0.0;
    QTest::newRow("the outermost sheet stays") << 2.0 << 0.0 << 0 << 8 << 0.0;
    QTest::newRow("the innermost moves the whole creep") << 2.0 << 0.0 << 7 << 8 << 2.0;
    QTest::newRow("a sheet between, in proportion") << 3.5 << 0.0 << 3 << 8 << 1.5;
    QTest::newRow("from the paper: 0.1 mm on 8 sheets") << 0.0 << 0.1 << 7 << 8 << 0.7;
    // The depth is counted within the block itself: the innermost of 3 sheets has two around it
    // and moves 0.2 mm, even when other blocks of the book are thicker.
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
    // The settings are in millimetres and the result in points. The absolute tolerance serves the
    // rows that expect zero, where QCOMPARE's relative comparison of doubles would refuse the
    // slightest rounding error.
    QVERIFY(std::abs(impose::creepOf(finishing, sheet, sheets) - shiftMm * pointsPerMm) < 1e-9);
}

// Stations are spread evenly between the margins: 4 of them with 20 mm margins stand (210 - 40) /
// 3 = 56.67 mm apart. On tapes, an inner station becomes two marks, half the tape and 0.5 mm to
// either side of its place, so 76.67 becomes 71.17 and 82.17 for a 10 mm tape. The first and last
// stay single.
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
        << QList<double> { 20, 71.1666666667, 82.1666666667, 127.8333333333, 138.8333333333, 190 };
    QTest::newRow("3 stations on tapes: one pair between the kettle stitches")
        << 3 << 30.0 << 12.0 << 0.0 << QList<double> { 30, 98.5, 111.5, 180 };
    // The outer stations move from 2 mm to the 5 mm that can be printed, at both ends. The middle
    // one remains at 105, halfway between 5 and 205.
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
    // An A4 sheet lying across, so the fold runs down its middle at width / 2 and the 210 mm side
    // is the spine's length.
    const double width = 297 * pointsPerMm;
    const double height = 210 * pointsPerMm;
    const impose::Box area { 0, 0, width, height };
    const std::vector<impose::Line> marks = impose::sewingMarks(
        width / 2, area, impose::printableOf(width, height, printerMarginMm * pointsPerMm),
        stations, marginMm * pointsPerMm, tapesMm * pointsPerMm);
    // Settles the count first, because the last loop reads fromHeadMm by the index of the mark
    // found.
    QCOMPARE(int(marks.size()), int(fromHeadMm.size()));
    QList<double> found;
    for (const impose::Line &mark : marks) {
        // A mark is level and has to reach past the fold on both sides, but no further than 2 mm
        // on either, which is what keeps it out of sight once the sheet is folded.
        QVERIFY(mark.x0 < width / 2 && mark.x1 > width / 2 && mark.y0 == mark.y1);
        QVERIFY(width / 2 - mark.x0 <= 2 * pointsPerMm + 1e-9);
        QVERIFY(mark.x1 - width / 2 <= 2 * pointsPerMm + 1e-9);
        // The y axis runs upwards from the foot, while stations are measured from the head, so the
        // height is taken from the top edge of the area.
        found.append(area.ury - mark.y0);
    }
    // Puts the distances in rising order to match the rows, so the test does not depend on the
    // order in which the marks are returned.
    std::sort(found.begin(), found.end());
    for (qsizetype i = 0; i < found.size(); ++i)
        QVERIFY2(std::abs(found.at(i) - fromHeadMm.at(i) * pointsPerMm) < 1e-6,
                 qPrintable(QString::number(found.at(i) / pointsPerMm)));
}

// Without a given margin, the result grows with the spine but stays within 10 and 20 mm: 148 mm
// gives 11, 210 gives 15, while 297 stops at 20 and 70 is raised to 10. A given margin is taken as
// it is and may lie beyond those limits, as the 25 mm row shows.
void TestRules::sewingMarginFollowsThePage_data()
{
    QTest::addColumn<double>("givenMm"); // 0: none given
    QTest::addColumn<double>("spineMm");
    QTest::addColumn<double>("marginMm");
    QTest::newRow("A6: close to the edge") << 0.0 << 148.0 << 11.0;
    QTest::newRow("A5") << 0.0 << 210.0 << 15.0;
    QTest::newRow("A4: no further in than 20 mm") << 0.0 << 297.0 << 20.0;
    QTest::newRow("a tiny book: no closer than 10 mm") << 0.0 << 70.0 << 10.0;
    QTest::newRow("a given margin holds on any page") << 25.0 << 148.0 << 25.0;
}

void TestRules::sewingMarginFollowsThePage()
{
    QFETCH(double, givenMm);
    QFETCH(double, spineMm);
    QFETCH(double, marginMm);
    impose::Finishing finishing;
    finishing.sewingMargin = givenMm;
    // The margin is set in millimetres, but the spine goes in and the answer comes out in points.
    QCOMPARE(impose::sewingMarginOf(finishing, spineMm * pointsPerMm), marginMm * pointsPerMm);
}

// The index is the block's first side plus 2 * sheet, plus 1 for a back. Block 0 fills 0 to 5 and
// block 1 fills 6 to 9, so block 1, sheet 1, back is 6 + 2 + 1 = 9. Sheet 5 of block 0 falls back
// to sheet 2, index 4; block 4 falls back to block 1, whose sheet 0 has its back at 7.
void TestRules::nearestSideOfChangedBlocks_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<bool>("back");
    QTest::addColumn<int>("found"); // the index among blocks of 3 and 2 sheets, each front, back
    QTest::newRow("the same side") << 1 << 1 << true << 9;
    QTest::newRow("a sheet the block no longer has: its last, the same face")
        << 0 << 5 << false << 4;
    QTest::newRow("a block that is gone: the last, the same sheet and face") << 4 << 0 << true << 7;
}

void TestRules::nearestSideOfChangedBlocks()
{
    QFETCH(int, block);
    QFETCH(int, sheet);
    QFETCH(bool, back);
    QFETCH(int, found);
    QList<impose::Side> sides;
    // Lists the sides front before back, sheet after sheet, block after block. The expected
    // indexes hold for this order alone.
    for (const auto &[b, sheets] : { std::pair { 0, 3 }, std::pair { 1, 2 } }) {
        for (int k = 0; k < sheets; ++k) {
            sides.append({ b, k, false, {} });
            sides.append({ b, k, true, {} });
        }
    }
    QCOMPARE(int(impose::nearestSide(sides, block, sheet, back)), found);
    // An empty list also gives 0, which is not an index into it, so a caller has to look for
    // emptiness itself before using the answer.
    QCOMPARE(int(impose::nearestSide({}, block, sheet, back)), 0);
}

// A list is judged in two steps: the text alone, then its pages against the document's count. The
// refused column serves both, holding the item exactly as it is to be named, and is empty where
// there is no item to blame.
void TestRules::pageLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QList<int>>("pages"); // 0 a blank; empty where the list is refused
    QTest::addColumn<QString>("refused"); // the item named, read or against the document
    QTest::newRow("a run") << "3-6" << 10 << QList<int> { 3, 4, 5, 6 } << "";
    // An open end runs to the document's last page, so "2-" in a document of 4 pages is 2, 3, 4.
    QTest::newRow("a blank after the title")
        << "1,blank,2-" << 4 << QList<int> { 1, 0, 2, 3, 4 } << "";
    // An open start begins at page 1, and a run whose first number is the larger counts down.
    QTest::newRow("to a page, and backwards")
        << "-2,5-3" << 5 << QList<int> { 1, 2, 5, 4, 3 } << "";
    QTest::newRow("pages repeated") << "2,2,1-2" << 2 << QList<int> { 2, 2, 1, 2 } << "";
    QTest::newRow("blanks only") << "blank,blank" << 1 << QList<int> { 0, 0 } << "";
    QTest::newRow("spaces and a comma too many")
        << " 1 - 2 , 4 ," << 4 << QList<int> { 1, 2, 4 } << "";
    QTest::newRow("the last page alone") << "7-7" << 7 << QList<int> { 7 } << "";
    QTest::newRow("nothing listed") << " , " << 4 << QList<int> {} << "";
    // In the result 0 means a blank, but a typed 0 is refused, so a blank can be asked for by its
    // word and not slip in as a page number.
    QTest::newRow("page 0") << "0-3" << 4 << QList<int> {} << "0-3";
    QTest::newRow("a dash alone") << "1,-" << 4 << QList<int> {} << "-";
    QTest::newRow("a word") << "1,blanc" << 4 << QList<int> {} << "blanc";
    QTest::newRow("two dashes") << "1-2-3" << 4 << QList<int> {} << "1-2-3";
    // The number does not fit in an int of 32 bits, whose largest value is 2147483647; it has to
    // be refused as unreadable rather than wrap round to some page.
    QTest::newRow("a number too large to read")
        << "99999999999" << 4 << QList<int> {} << "99999999999";
    QTest::newRow("past the end") << "1,3-5" << 4 << QList<int> {} << "3-5";
    QTest::newRow("past the end backwards") << "9-1" << 4 << QList<int> {} << "9-1";
    // The open end must not turn this into a run counting down from 5 to 4: a start past the last
    // page is refused.
    QTest::newRow("from past the end") << "5-" << 4 << QList<int> {} << "5-";
}

// A list reads as written, is written back as it reads, and names the item it refuses:
// unreadable, or a page the document does not have.
void TestRules::pageLists()
{
    QFETCH(QString, text);
    QFETCH(int, pageCount);
    QFETCH(QList<int>, pages);
    QFETCH(QString, refused);
    // A value no row expects, so a refusal that leaves the item unwritten is caught, also in the
    // row where the item should be empty.
    QString item = QStringLiteral("unset");
    const std::optional<plan::PageList> list = plan::parsePageList(text, &item);
    // Refused as text, before the page count matters. There is no list to go on with, so the test
    // ends here.
    if (!list) {
        QVERIFY(pages.isEmpty());
        QCOMPARE(item, refused);
        return;
    }
    // Compares the lists and not the texts, because spaces and a spare comma, as in " 1 - 2 , 4
    // ,", need not come back.
    QCOMPARE(plan::parsePageList(plan::pageListText(*list)), list);
    QString outside;
    // Here the page count comes in: open ends are filled, runs are written out page by page, and
    // an item reaching outside the document is handed back by name.
    const std::optional<QList<int>> listed = plan::listedPages(*list, pageCount, &outside);
    QCOMPARE(listed.has_value(), !pages.isEmpty());
    if (listed)
        QCOMPARE(*listed, pages);
    else
        QCOMPARE(outside, refused);
}

// The pages are divided by 4 and rounded up to whole sheets, then cut into blocks of 3: 44 pages
// are 11 sheets, so 3, 3, 3 and a short one of 2. The place decides where the 2 goes.
void TestRules::shortBlockPlaced_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("place"); // plan::ShortBlock
    QTest::addColumn<QList<int>>("sheets"); // each block's, in the book's order
    // 44 pages in blocks of 3 sheets: three of 3 and one of 2.
    QTest::newRow("last") << 44 << int(plan::ShortBlock::Last) << QList<int> { 3, 3, 3, 2 };
    QTest::newRow("second to last")
        << 44 << int(plan::ShortBlock::SecondToLast) << QList<int> { 3, 3, 2, 3 };
    QTest::newRow("first") << 44 << int(plan::ShortBlock::First) << QList<int> { 2, 3, 3, 3 };
    // 42 pages need the same 11 sheets as 44, leaving two places blank. They stay at the end of
    // the last block, a full one, and do not travel with the short block to the front.
    QTest::newRow("first, the blanks at the book's end")
        << 42 << int(plan::ShortBlock::First) << QList<int> { 2, 3, 3, 3 };
    // 20 pages are 5 sheets, so one block of 3 and one of 2; with two blocks, second to last is
    // the same as first.
    QTest::newRow("second to last of two")
        << 20 << int(plan::ShortBlock::SecondToLast) << QList<int> { 2, 3 };
    // 10 pages make 3 sheets in a single block, which is both first and last, so the setting
    // changes nothing.
    QTest::newRow("one block has none to move")
        << 10 << int(plan::ShortBlock::First) << QList<int> { 3 };
    QTest::newRow("all alike") << 36 << int(plan::ShortBlock::First) << QList<int> { 3, 3, 3 };
}

// Only the short block moves: the blocks keep the plan's sizes and the pages their order,
// numbered through the book, the pages left blank at its very end.
void TestRules::shortBlockPlaced()
{
    QFETCH(int, pages);
    QFETCH(int, place);
    QFETCH(QList<int>, sheets);
    plan::Binding binding;
    binding.shortBlock = plan::ShortBlock(place);
    // Both limits are 3, so the block size is not left to the planner and the expected lists
    // follow from the page count alone.
    const plan::DocumentPlan placed = plan::planDocument(pages, 0, { 3, 3, true }, binding);
    QList<int> found;
    // The page number the coming block should start with. For 42 pages with the short block first
    // the starts are 1, 9, 21 and 33, each 4 pages a sheet after the one before.
    int next = 1;
    for (const plan::Block &block : placed.blocks) {
        found << block.sheetCount();
        QCOMPARE(block.number, int(found.size()));
        QCOMPARE(block.firstPage, next);
        const QList<int> order = plan::readingOrder(block);
        // Reading order has to count straight through. In the last block of 42 pages, which starts
        // at 33, the entries with i of 10 and 11 would be pages 43 and 44, so they must be 0.
        for (qsizetype i = 0; i < order.size(); ++i)
            QCOMPARE(order.at(i), next + i > pages ? 0 : next + int(i));
        next += 4 * block.sheetCount();
    }
    QCOMPARE(found, sheets);
    const plan::BlocksShape shape = plan::shapeOf(placed);
    const bool alike = std::all_of(sheets.cbegin(), sheets.cend(),
                                   [&sheets](int n) { return n == sheets.constFirst(); });
    // The shape reports the short block's sheets, or 0 when the blocks are equal, and how many
    // blocks share the common size. For 3, 3, 2, 3 that is 2 short sheets and 3 alike; for 3, 3, 3
    // it is 0 and 3.
    QCOMPARE(shape.shortSheets, alike ? 0 : *std::min_element(sheets.cbegin(), sheets.cend()));
    QCOMPARE(shape.alike, int(sheets.size()) - (alike ? 0 : 1));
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
    // The number depends on the wish to split and not on how many files result, so a single block
    // still gives book-01.pdf.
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
    // A part names a run of blocks by its first block and their count; the file names are made
    // separately, from the number of parts and the split setting.
    const QList<impose::WrittenFile> parts = impose::partsOf(documentPlan, split);
    QCOMPARE(impose::partNames(QStringLiteral("book.pdf"), int(parts.size()), split), names);
    int blocks = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QCOMPARE(parts.at(i).firstBlock, firstBlocks.at(i));
        blocks += parts.at(i).blockCount;
    }
    // With the first blocks fixed above, the counts must add up to all blocks, so none is left
    // out: one part of 3 unsplit, three parts of 1 when split.
    QCOMPARE(blocks, int(documentPlan.blocks.size()));
}

// A group takes as many sheets as its largest block. With 2 a sheet, blocks 1 and 2 need 3 sheets,
// or 6 sides, and block 3 alone needs 2 sheets, or 4 sides; that makes the runs 1-3, 4-6, 7-8 and
// 9-10. The runs column is the order by hand in every row, also where the row's own duplex is
// another.
void TestRules::groupsOfBlocksShareSheets_data()
{
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("duplex");
    QTest::addColumn<QString>("sides"); // sheet, f or b, each part's block or -
    QTest::addColumn<QStringList>("runs"); // by hand: each group's fronts, then its backs
    QTest::addColumn<QList<int>>("files"); // split: each file's first block, from 0
    // 30 pages on 2..3 sheets are blocks of 3, 3 and 2.
    QTest::newRow("2 a sheet: blocks 1 and 2, then 3 beside a blank part")
        << 2 << int(impose::Duplex::Short)
        << "1f[1,2] 1b[1,2] 2f[1,2] 2b[1,2] 3f[1,2] 3b[1,2] 1f[3,-] 1b[3,-] 2f[3,-] 2b[3,-]"
        << words("1-3 4-6 7-8 9-10") << QList<int> { 0, 2 };
    // Block 3 has 2 sheets while the group has 3, so its part is a dash on sheet 3. The backs come
    // in falling order here, from sheet 3 to sheet 1.
    QTest::newRow("3 a sheet by hand: the short block's part blank on the last sheet")
        << 3 << int(impose::Duplex::Manual)
        << "1f[1,2,3] 2f[1,2,3] 3f[1,2,-] 3b[1,2,-] "
           "2b[1,2,3] 1b[1,2,3]"
        << words("1-3 4-6") << QList<int> { 0 };
    // Two kinds of blank: the fourth part has no block at all and is a dash on all sheets, the
    // third runs out after its second sheet.
    QTest::newRow("4 a sheet: more parts than blocks")
        << 4 << int(impose::Duplex::Long)
        << "1f[1,2,3,-] 1b[1,2,3,-] 2f[1,2,3,-] 2b[1,2,3,-] "
           "3f[1,2,-,-] 3b[1,2,-,-]"
        << words("1-3 4-6") << QList<int> { 0 };
}

// With several blocks a sheet, each group of them shares its sheets, as many as its largest
// block has; a part past a block's sheets is blank. By hand each group is one run of fronts,
// then backs; split, each group is a file.
void TestRules::groupsOfBlocksShareSheets()
{
    QFETCH(int, up);
    QFETCH(int, duplex);
    QFETCH(QString, sides);
    QFETCH(QStringList, runs);
    QFETCH(QList<int>, files);
    const plan::DocumentPlan documentPlan = plan::planDocument(30, 0, { 2, 3 });
    QStringList found;
    for (const impose::Side &side :
         impose::sidesInOrder(documentPlan.blocks, impose::Duplex(duplex), false, up)) {
        QStringList parts;
        for (const impose::Part &part : side.parts) {
            // A part's block below zero means blank paper, so it must be tested before it is used
            // as an index; the others count from 0 and are written from 1.
            parts << (part.block < 0 ? QStringLiteral("-") : QString::number(part.block + 1));
            if (part.block >= 0) {
                // The side's sheet number is valid for this block because parts past the block's
                // own sheets are marked blank.
                const plan::GridSheet &sheet =
                    documentPlan.blocks.at(part.block).grids.at(side.sheet);
                QVERIFY(part.cells == (side.back ? sheet.back : sheet.front));
            }
        }
        found << QStringLiteral("%1%2[%3]")
                     .arg(side.sheet + 1)
                     .arg(side.back ? QLatin1Char('b') : QLatin1Char('f'))
                     .arg(parts.join(QLatin1Char(',')));
    }
    QCOMPARE(found.join(QLatin1Char(' ')), sides);
    // A sheet has two sides, so the 10 sides of the first row are 5 sheets.
    QCOMPARE(impose::printedSheets(documentPlan.blocks, up), int(found.size()) / 2);
    QStringList sent;
    for (const print::Run &run : print::runsOf(documentPlan.blocks, impose::Duplex::Manual, up)) {
        sent << run.pages;
        // How many blocks the run holds side by side: the places on a sheet, or the blocks left if
        // fewer, 3 being the blocks of this document. With 2 a sheet, the run from block 0 has 2
        // and the one from block 2 has 1.
        QCOMPARE(run.together, std::min(up, 3 - run.block));
    }
    QCOMPARE(sent, runs);
    QList<int> firstBlocks;
    for (const impose::WrittenFile &file : impose::partsOf(documentPlan, true, up))
        firstBlocks << file.firstBlock;
    QCOMPARE(firstBlocks, files);
}

// The run column is the smaller of the blocks and the 210 / 2.5 = 84 steps that fit. With 101
// blocks, block 84 counted from 0 starts again at the head and 17 bars make up the second
// staircase.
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
    // Checked before the loop, which uses run to tell where a staircase begins and ends.
    QCOMPARE(std::min(blocks, impose::collationBarsPerRun(area)), run);
    for (int block = 0; block < blocks; ++block) {
        const impose::Box bar = impose::collationBar(width / 2, area, block, blocks);
        QVERIFY(bar.height() >= 2 * pointsPerMm - 1e-9);
        QVERIFY(bar.lly >= area.lly - 1e-9 && bar.ury <= area.ury + 1e-9);
        if (block % run == 0)
            QCOMPARE(bar.ury, area.ury);
        // A single staircase of 3 blocks is held to this too, so its few bars are spread over the
        // whole height. The second staircase of 101 blocks has just 17 bars and never comes to
        // this check.
        if (block % run == run - 1 && run > 1)
            QVERIFY(std::abs(bar.lly - area.lly) < 1e-6);
        // The first bar of a staircase has no neighbour above it, the block before it standing at
        // the far end of the previous one.
        if (block % run > 0) {
            const impose::Box above = impose::collationBar(width / 2, area, block - 1, blocks);
            // Evenly spaced, 84 bars of height h have steps of (210 - h) / 83 mm: 2.5 for h of 2.5
            // and slightly less for taller bars, which the one per cent allows for.
            QVERIFY(above.lly - bar.lly >= 2.5 * pointsPerMm * 0.99);
        }
    }
}

// The half is 300 wide and 200 high, with the fold at x = 300 when it is on the right and at x = 0
// otherwise. A page view is given as its box, its rotation and its user unit. An empty area means
// that no placement is expected.
void TestRules::placedInItsHalf_data()
{
    QTest::addColumn<impose::PageView>("page");
    QTest::addColumn<bool>("foldOnRight");
    QTest::addColumn<impose::Fitting>("fitting");
    QTest::addColumn<QList<double>>("area"); // llx lly urx ury in the half 0 0 300 200; empty: none
    QTest::addColumn<double>("scale");
    const impose::PageView tall { { 0, 0, 100, 200 }, 0, 1 };
    // Builds a fitting from its five values in one call so a row stays readable; lengths are in
    // the units of the half.
    const auto fitting = [](bool fit, bool againstFold, double gutter, double creep,
                            double creepRoom) {
        impose::Fitting made;
        made.scaleToFit = fit;
        made.againstFold = againstFold;
        made.gutter = gutter;
        made.creep = creep;
        made.creepRoom = creepRoom;
        return made;
    };
    QTest::newRow("fitted and centred")
        << tall << true << impose::Fitting {} << QList<double> { 100, 0, 200, 200 } << 1.0;
    QTest::newRow("against a fold on the right") << tall << true << fitting(true, true, 0, 0, 0)
                                                 << QList<double> { 200, 0, 300, 200 } << 1.0;
    QTest::newRow("against a fold on the left")
        << tall << false << fitting(true, true, 0, 0, 0) << QList<double> { 0, 0, 100, 200 } << 1.0;
    // The gutter takes 20 from the fold's side, leaving 280, so the scale is 280 / 400 = 0.7. The
    // height becomes 70 and is centred: (200 - 70) / 2 = 65 up to 135.
    QTest::newRow("a wide page fitted to the width, the gutter beside the fold")
        << impose::PageView { { 0, 0, 400, 100 }, 0, 1 } << true << fitting(true, false, 20, 0, 0)
        << QList<double> { 0, 65, 280, 135 } << 0.7;
    // Not scaled up to the 200 there is room for, just centred: (300 - 50) / 2 = 125 and (200 -
    // 50) / 2 = 75.
    QTest::newRow("at its own size, a small page stays small")
        << impose::PageView { { 0, 0, 50, 50 }, 0, 1 } << true << fitting(false, false, 0, 0, 0)
        << QList<double> { 125, 75, 175, 125 } << 1.0;
    QTest::newRow("a page stored on its side, turned upright")
        << impose::PageView { { 0, 0, 200, 100 }, 90, 1 } << true << impose::Fitting {}
        << QList<double> { 100, 0, 200, 200 } << 1.0;
    // A unit of 2 makes the box of 50 by 100 a page of 100 by 200 points. The scale counts from
    // that real size and is 1, while the matrix has to double the box's own coordinates to reach
    // the area.
    QTest::newRow("twice its user unit, half the scale")
        << impose::PageView { { 0, 0, 50, 100 }, 0, 2 } << true << impose::Fitting {}
        << QList<double> { 100, 0, 200, 200 } << 1.0;
    // These zeros are never compared. The list is non-empty so that a placement is expected, and
    // the test then takes its creep branch, which measures against the same page without creep.
    QTest::newRow("creep moves it towards the fold")
        << impose::PageView { { 0, 0, 100, 100 }, 0, 1 } << true << fitting(true, false, 0, 10, 20)
        << QList<double> { 0, 0, 0, 0 } << 0.0;
    // Nothing of the width is left to put a page in, as a gutter of 300 uses up the whole half.
    QTest::newRow("a gutter wider than the half")
        << tall << true << fitting(true, false, 300, 0, 0) << QList<double> {} << 0.0;
    QTest::newRow("a page with no area") << impose::PageView { { 0, 0, 0, 100 }, 0, 1 } << true
                                         << impose::Fitting {} << QList<double> {} << 0.0;
}

// A page keeps its proportions and lands in its half as the fitting says; the matrix puts
// its own corners on the corners of where it lands.
void TestRules::placedInItsHalf()
{
    QFETCH(impose::PageView, page);
    QFETCH(bool, foldOnRight);
    QFETCH(impose::Fitting, fitting);
    QFETCH(QList<double>, area);
    QFETCH(double, scale);
    const impose::Box half { 0, 0, 300, 200 };
    const std::optional<impose::Placement> placed =
        impose::placeInHalf(page, half, foldOnRight, fitting);
    if (area.isEmpty()) {
        QVERIFY(!placed);
        return;
    }
    QVERIFY(placed);
    const impose::Box &at = placed->area;
    if (fitting.creep > 0) {
        // Fitted to the room the largest creep leaves, then moved by its own creep towards
        // the fold, its size kept.
        impose::Fitting still = fitting;
        // The room set aside for the largest creep stays as it was, so both placements are fitted
        // to the same space and differ in position alone.
        still.creep = 0;
        const impose::Box unmoved = impose::placeInHalf(page, half, foldOnRight, still)->area;
        QCOMPARE(at.width(), unmoved.width());
        // The move is to the right because this row has its fold there; a creep row with the fold
        // on the left would need the opposite sign here.
        QCOMPARE(at.llx - unmoved.llx, fitting.creep);
        QVERIFY(at.urx <= half.urx);
        // The page is square, 100 by 100, and the height of 200 limits it to twice its size, 200
        // wide. Setting 20 aside from the width of 300 therefore costs it nothing.
        QVERIFY(!placed->shrunkForCreep);
        return;
    }
    QCOMPARE(QList<double>({ at.llx, at.lly, at.urx, at.ury }), area);
    QCOMPARE(placed->scale, scale);
    // The page's box corners, through the matrix, are the area's corners.
    const impose::Matrix &m = placed->matrix;
    // A PDF matrix maps x to a * x + c * y + e and y to b * x + d * y + f, which is how these two
    // are written out.
    const auto x = [&m](double px, double py) { return m.a * px + m.c * py + m.e; };
    const auto y = [&m](double px, double py) { return m.b * px + m.d * py + m.f; };
    const impose::Box &box = page.box;
    // Two opposite corners are enough, since a page turned by a quarter keeps its edges level. The
    // turn may carry the lower left corner to another one, so the smaller and the larger value are
    // compared and not corner with corner.
    const std::array<double, 2> xs { x(box.llx, box.lly), x(box.urx, box.ury) };
    const std::array<double, 2> ys { y(box.llx, box.lly), y(box.urx, box.ury) };
    QCOMPARE(std::min(xs[0], xs[1]), at.llx);
    QCOMPARE(std::max(xs[0], xs[1]), at.urx);
    QCOMPARE(std::min(ys[0], ys[1]), at.lly);
    QCOMPARE(std::max(ys[0], ys[1]), at.ury);
}

void TestRules::sidesInPrintOrder_data()
{
    QTest::addColumn<int>("duplex");
    QTest::addColumn<bool>("reverseBacks");
    QTest::addColumn<QString>("order"); // block.sheet and f or b, each side
    // 20 pages on 2..3 sheets: blocks of 3 and 2 sheets.
    QTest::newRow("both sides: each front, then its back")
        << int(impose::Duplex::Short) << false
        << "1.1f 1.1b 1.2f 1.2b 1.3f 1.3b 2.1f 2.1b 2.2f 2.2b";
    QTest::newRow("the long edge: the same order")
        << int(impose::Duplex::Long) << false
        << "1.1f 1.1b 1.2f 1.2b 1.3f 1.3b 2.1f 2.1b 2.2f 2.2b";
    // By hand a block is finished before the next begins: fronts 1, 2, 3 and backs 3, 2, 1 of
    // block 1, then the same for the two sheets of block 2.
    QTest::newRow("by hand: the fronts, then the backs innermost first")
        << int(impose::Duplex::Manual) << false
        << "1.1f 1.2f 1.3f 1.3b 1.2b 1.1b 2.1f 2.2f 2.2b 2.1b";
    // Reversing changes the order of the backs within their block and leaves the fronts alone.
    QTest::newRow("by hand, the backs outermost first")
        << int(impose::Duplex::Manual) << true
        << "1.1f 1.2f 1.3f 1.1b 1.2b 1.3b 2.1f 2.2f 2.1b 2.2b";
}

void TestRules::sidesInPrintOrder()
{
    QFETCH(int, duplex);
    QFETCH(bool, reverseBacks);
    QFETCH(QString, order);
    const plan::DocumentPlan documentPlan = plan::planDocument(20, 0, { 2, 3 });
    QStringList sides;
    for (const impose::Side &side :
         impose::sidesInOrder(documentPlan.blocks, impose::Duplex(duplex), reverseBacks)) {
        sides << QStringLiteral("%1.%2%3")
                     .arg(side.block + 1)
                     .arg(side.sheet + 1)
                     .arg(side.back ? QLatin1Char('b') : QLatin1Char('f'));
        // Blocks and sheets count from 0 in a side, and lead straight to the grid whose face the
        // side must carry; the labels above add 1.
        const plan::GridSheet &sheet = documentPlan.blocks.at(side.block).grids.at(side.sheet);
        // Without a number of blocks a sheet, a side has one part, and that is what makes
        // constFirst() below the whole side.
        QCOMPARE(side.parts.size(), 1);
        QVERIFY(side.parts.constFirst().cells == (side.back ? sheet.back : sheet.front));
    }
    QCOMPARE(sides.join(QLatin1Char(' ')), order);
}

// Block 1 has 3 fronts, 1-3, and 3 backs, 4-6; the 2 sheets of block 2 follow as 7-8 and 9-10. In
// a file of its own, block 2 is counted from 1 again and becomes 1-2 and 3-4.
void TestRules::handFedRuns_data()
{
    QTest::addColumn<int>("firstBlock");
    QTest::addColumn<int>("blockCount");
    QTest::addColumn<QStringList>("runs"); // each block: its fronts, then its backs
    // 20 pages on 2..3 sheets: blocks of 3 and 2 sheets.
    QTest::newRow("the whole document") << 0 << 2 << words("1-3 4-6 7-8 9-10");
    QTest::newRow("the second block alone, as a file of its own") << 1 << 1 << words("1-2 3-4");
}

// By hand, each block's fronts and then its backs, counted in the document imposed for
// those blocks; the print library sends them as those runs.
void TestRules::handFedRuns()
{
    QFETCH(int, firstBlock);
    QFETCH(int, blockCount);
    QFETCH(QStringList, runs);
    const plan::DocumentPlan documentPlan = plan::planDocument(20, 0, { 2, 3 });
    QStringList found;
    for (const impose::HandFedBlock &block :
         impose::handFedBlocks(documentPlan.blocks, firstBlock, blockCount)) {
        found << impose::sideRange(block.firstFront, block.lastFront)
              << impose::sideRange(block.firstBack, block.lastBack);
    }
    QCOMPARE(found, runs);
    // The runs for printing are asked for over the whole document, so their numbers match the row
    // that starts at block 0 and not one counted from a later block.
    if (firstBlock > 0)
        return;
    QStringList sent;
    QList<bool> pauses;
    for (const print::Run &run : print::runsOf(documentPlan.blocks, impose::Duplex::Manual)) {
        sent << run.pages;
        pauses << run.pauses;
    }
    QCOMPARE(sent, runs);
    // A pause after each run but the last: the stack goes back, the block goes away.
    QCOMPARE(pauses, (QList<bool> { true, true, true, false }));
    // A printer that turns the sheets itself needs one run. Its page list is empty, which stands
    // for the whole document.
    QCOMPARE(print::runsOf(documentPlan.blocks, impose::Duplex::Short).size(), 1);
    QVERIFY(print::runsOf(documentPlan.blocks, impose::Duplex::Long).constFirst().pages.isEmpty());
}

void TestRules::chosenRuns_data()
{
    QTest::addColumn<impose::Duplex>("duplex");
    QTest::addColumn<bool>("reverseBacks");
    QTest::addColumn<print::Choice>("choice");
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<QList<bool>>("pauses");
    using Kind = print::Choice::Kind;
    // The pairs are block and sheet, both from 0, so { 1, 1 } is the second sheet of the second
    // block.
    const auto sheets = [](const QList<QPair<int, int>> &chosen) {
        return print::Choice { Kind::Sheets, 0, 0, chosen };
    };
    const print::Choice second { Kind::Blocks, 1, 1, {} };
    // 20 pages on 2..3 sheets: blocks of 3 and 2 sheets, 10 sides.
    QTest::newRow("both sides, the second block")
        << impose::Duplex::Short << false << second << words("7-10") << QList<bool> { false };
    // Block 1's three sheets take sides 1 to 6 and its neighbour's first sheet 7 and 8, so this
    // sheet is 9 and 10.
    QTest::newRow("both sides, block 2 sheet 2")
        << impose::Duplex::Long << false << sheets({ { 1, 1 } }) << words("9-10")
        << QList<bool> { false };
    // Chosen with the later block first, yet sent in the order of the document. Pages apart from
    // each other stay in one run, joined by a comma.
    QTest::newRow("both sides, the outermost sheet of each block")
        << impose::Duplex::Short << false << sheets({ { 1, 0 }, { 0, 0 } }) << words("1-2,7-8")
        << QList<bool> { false };
    QTest::newRow("by hand, the second block") << impose::Duplex::Manual << false << second
                                               << words("7-8 9-10") << QList<bool> { true, false };
    // The backs come innermost first: block 2's sheet 2 is its first back.
    QTest::newRow("by hand, block 2 sheet 2")
        << impose::Duplex::Manual << false << sheets({ { 1, 1 } }) << words("8 9")
        << QList<bool> { true, false };
    // Backs of block 1 lie in reverse, sheet 3 on side 4 and sheet 1 on side 6, so the fronts 1
    // and 3 belong to the backs 4,6.
    QTest::newRow("by hand, two sheets apart in block 1")
        << impose::Duplex::Manual << false << sheets({ { 0, 0 }, { 0, 2 } }) << words("1,3 4,6")
        << QList<bool> { true, false };
    // With the backs outermost first, sheets 1 and 2 have theirs on sides 4 and 5. The choice
    // names sheet 2 first, which does not change the order sent.
    QTest::newRow("by hand, backs outermost first")
        << impose::Duplex::Manual << true << sheets({ { 0, 1 }, { 0, 0 } }) << words("1-2 4-5")
        << QList<bool> { true, false };
    // Sheet 2 of block 1 is sides 2 and 5, sheet 1 of block 2 is sides 7 and 10. The blocks are
    // not merged into one run of fronts, so there are four runs and three pauses.
    QTest::newRow("by hand, a sheet of each block")
        << impose::Duplex::Manual << false << sheets({ { 0, 1 }, { 1, 0 } }) << words("2 5 7 10")
        << QList<bool> { true, true, true, false };
}

// Printed again, only the sheets chosen go, both sides each in their place of the run; by
// hand in runs of that block's fronts and backs.
void TestRules::chosenRuns()
{
    QFETCH(impose::Duplex, duplex);
    QFETCH(bool, reverseBacks);
    QFETCH(print::Choice, choice);
    QFETCH(QStringList, runs);
    QFETCH(QList<bool>, pauses);
    const plan::DocumentPlan documentPlan = plan::planDocument(20, 0, { 2, 3 });
    QStringList sent;
    QList<bool> paused;
    const QList<print::Run> found =
        print::runsOf(documentPlan.blocks, duplex, reverseBacks, choice);
    for (const print::Run &run : found) {
        sent << run.pages;
        paused << run.pauses;
    }
    QCOMPARE(sent, runs);
    QCOMPARE(paused, pauses);
    // After a block's backs, the question names the block whose fronts come next.
    if (found.size() == 4)
        QCOMPARE(found.at(1).nextBlock, found.at(2).block);
}

// In the first row the pages reach from the foot to the head of the sheet, leaving no space on the
// fold for a mark and none at the corners. In the second, 50 remain at both ends of the fold,
// giving 2 marks, and 4 corners with 2 lines each give 8.
void TestRules::foldAndCropMarksPlaced_data()
{
    QTest::addColumn<QList<double>>("page"); // on a sheet 400 x 200, its left half 200 wide
    QTest::addColumn<int>("foldMarks");
    QTest::addColumn<int>("cropMarks");
    QTest::newRow("a page filling its half: the fold marked, no crop marks")
        << QList<double> { 0, 0, 200, 200 } << 0 << 0;
    QTest::newRow("a page smaller than its half: both ends of the fold, every corner")
        << QList<double> { 50, 50, 150, 150 } << 2 << 8;
}

// Marks stand off the pages, at the fold's ends and at a smaller page's corners.
void TestRules::foldAndCropMarksPlaced()
{
    QFETCH(QList<double>, page);
    QFETCH(int, foldMarks);
    QFETCH(int, cropMarks);
    const double width = 400;
    const double height = 200;
    const impose::Box printable = impose::printableOf(width, height, 0);
    // The second page stands on the right half at the same height as the first, so the free
    // stretches of the fold are the same on both sides of it.
    const std::vector<impose::Box> pages { { page.at(0), page.at(1), page.at(2), page.at(3) },
                                           { 250, page.at(1), 350, page.at(3) } };
    const std::vector<impose::FoldLine> folds =
        impose::foldLinesOf(plan::Fold::Folio, width, height);
    // Folded as a folio, the sheet has one fold, upright and at half its width, 400 / 2 = 200. The
    // check comes before front() is used.
    QCOMPARE(int(folds.size()), 1);
    QVERIFY(folds.front().vertical && folds.front().stays);
    QCOMPARE(folds.front().at, 200.0);
    const std::vector<impose::Line> fold =
        impose::foldMarks(width, height, printable, pages, folds.front());
    QCOMPARE(int(fold.size()), foldMarks);
    for (const impose::Line &line : fold) {
        QCOMPARE(line.x0, 200.0);
        // A fold mark may touch a page's edge but not run in beside the pages: it ends at their
        // foot or starts at their head.
        QVERIFY(line.y1 <= page.at(1) || line.y0 >= page.at(3));
    }
    const std::vector<impose::Line> crops =
        impose::cropMarks(width, height, printable, { pages.front() }, 200, 200);
    QCOMPARE(int(crops.size()), cropMarks);
    const impose::Box &on = pages.front();
    // The middle of a mark stands for the whole line here; it must lie outside the page or on its
    // edge.
    for (const impose::Line &line : crops) {
        const double x = (line.x0 + line.x1) / 2;
        const double y = (line.y0 + line.y1) / 2;
        QVERIFY(!(x > on.llx && x < on.urx && y > on.lly && y < on.ury));
    }
}

// The media name does not depend on which way the sheet lies, and a size 1 mm off a named one
// still counts as it. Other sizes are written out in millimetres with the shorter side first, so
// 360 by 210 becomes 210x360.
void TestRules::paperThePrinterLoads_data()
{
    QTest::addColumn<QSizeF>("sheetMm");
    QTest::addColumn<QString>("media");
    QTest::newRow("A4 across") << QSizeF(297, 210) << "A4";
    QTest::newRow("A4 upright") << QSizeF(210, 297) << "A4";
    QTest::newRow("two A5 pages, a millimetre short of A4") << QSizeF(296, 210) << "A4";
    QTest::newRow("Letter") << QSizeF(279.4, 215.9) << "Letter";
    QTest::newRow("A3") << QSizeF(420, 297) << "A3";
    QTest::newRow("no named size, the short side first") << QSizeF(360, 210) << "Custom.210x360mm";
    QTest::newRow("tenths of a millimetre kept") << QSizeF(300.5, 100) << "Custom.100x300.5mm";
}

void TestRules::paperThePrinterLoads()
{
    QFETCH(QSizeF, sheetMm);
    QFETCH(QString, media);
    // The size goes through points and comes back as millimetres, so the name must not show the
    // rounding of that trip: 210 stays 210 and 300.5 keeps its tenth.
    QCOMPARE(impose::mediaName(sheetMm.width() * pointsPerMm, sheetMm.height() * pointsPerMm),
             media);
}

// An empty pages column means the whole document, and the options then have no page-ranges at all.
// The order of the options is part of what is compared.
void TestRules::printJobOptions_data()
{
    QTest::addColumn<int>("duplex");
    QTest::addColumn<int>("fold");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<QString>("options");
    const int folio = int(plan::Fold::Folio);
    QTest::newRow("the short edge, the whole document")
        << int(impose::Duplex::Short) << folio << 1 << ""
        << "sides=two-sided-short-edge print-scaling=none number-up=1 copies=1 media=A4";
    QTest::newRow("the long edge, 3 copies")
        << int(impose::Duplex::Long) << folio << 3 << ""
        << "sides=two-sided-long-edge print-scaling=none number-up=1 copies=3 media=A4";
    QTest::newRow("by hand, a block's fronts") << int(impose::Duplex::Manual) << folio << 1 << "1-3"
                                               << "sides=one-sided print-scaling=none "
                                                  "number-up=1 copies=1 media=A4 page-ranges=1-3";
    // Sheets with no backs go on one side, whatever the duplex setting held.
    for (const plan::Fold fold : { plan::Fold::Stab, plan::Fold::Zine }) {
        // The fold's number keeps the two row names apart. The duplex given is the long edge on
        // purpose of the check: the fold has to win over it and give one-sided.
        QTest::newRow(qPrintable(QStringLiteral("one side only, fold %1").arg(int(fold))))
            << int(impose::Duplex::Long) << int(fold) << 1 << ""
            << "sides=one-sided print-scaling=none number-up=1 copies=1 media=A4";
    }
}

// Each job at actual size, one page a side, the flip its duplex mode needs.
void TestRules::printJobOptions()
{
    QFETCH(int, duplex);
    QFETCH(int, fold);
    QFETCH(int, copies);
    QFETCH(QString, pages);
    QFETCH(QString, options);
    // The sheet is 297 by 210 mm, which is where media=A4 comes from in all rows. The sides are
    // settled from duplex and fold together before the job is made.
    print::Job job = print::jobFor(
        QString(), QStringLiteral("book.pdf"), "%PDF-", 297 * pointsPerMm, 210 * pointsPerMm,
        print::sidesFor(impose::Duplex(duplex), plan::Fold(fold)), copies);
    // Page ranges are not among the arguments of jobFor and are set afterwards, so they must be in
    // place before the options are read.
    job.pageRanges = pages;
    QStringList found;
    for (const auto &[key, value] : print::optionsOf(job))
        found << QString::fromUtf8(key + '=' + value);
    QCOMPARE(found.join(QLatin1Char(' ')), options);
}

// Needs no display, since this main makes a core application: the rules are worked out in numbers
// and text, and no image is drawn.
QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a hand binder asks of lagomat-impose, judged by poppler: where the pages went
// (pdftotext), and the marks found by rendering the sheets (pdftoppm) and looking for dark
// pixels where each mark must be and nowhere else outside the pages.

#include "fixtures.h"
#include "imposerun.h"
#include "testfiles.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

using namespace imposerun;

constexpr double a4Width = 297 * pointsPerMm;
constexpr double a4Height = 210 * pointsPerMm;
constexpr double fold = a4Width / 2;

using testfiles::folder;
using testfiles::numbered;

QString imposed(const QString &input, const QStringList &options, Run *result = nullptr)
{
    const QString output = folder() + QStringLiteral("/out.pdf");
    QFile::remove(output);
    const Run ran = runImpose(QStringList { input, QStringLiteral("-o"), output } + options);
    if (result != nullptr)
        *result = ran;
    return ran.code == 0 ? output : QString();
}

bool dark(const QImage &image, int x, int y)
{
    return image.valid(x, y) && qGray(image.pixel(x, y)) < 128;
}

// A rectangle in the sheet's points, its origin at the bottom left, as image pixels.
QRect pixels(const QImage &image, const QRectF &points)
{
    return QRectF(points.left(), image.height() - points.bottom(), points.width(), points.height())
        .toAlignedRect();
}

bool darkIn(const QImage &image, const QRectF &points)
{
    const QRect area = pixels(image, points);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (dark(image, x, y))
                return true;
        }
    }
    return false;
}

// The first dark pixel outside the pages and the places marks may be, if any.
QString strayDark(const QImage &image, const QList<QRectF> &allowed)
{
    QList<QRect> free;
    for (const QRectF &points : allowed)
        free.append(pixels(image, points).adjusted(-2, -2, 2, 2));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!dark(image, x, y))
                continue;
            if (std::none_of(free.cbegin(), free.cend(),
                             [x, y](QRect rect) { return rect.contains(x, y); }))
                return QStringLiteral("dark pixel at %1, %2 pt from the bottom left")
                    .arg(x)
                    .arg(image.height() - y);
        }
    }
    return {};
}

// The rows of the fold's column that are dark, from the head down, in points from the
// bottom; runs of adjacent rows as their middles. A gap of a few rows, a white number
// inside a bar, does not end a run.
QList<double> darkOnFold(const QImage &image)
{
    constexpr int gap = 5;
    QList<double> middles;
    int start = -1;
    int end = -1; // the last dark row of the run
    const int column = int(fold);
    for (int y = 0; y <= image.height() + gap; ++y) {
        const bool isDark = y < image.height() &&
            (dark(image, column - 1, y) || dark(image, column, y) || dark(image, column + 1, y));
        if (isDark) {
            if (start < 0)
                start = y;
            end = y;
        } else if (start >= 0 && y - end > gap) {
            middles.append(image.height() - (start + end + 1) / 2.0);
            start = -1;
        }
    }
    return middles;
}

// The document of pages printed to the edge: A5 trimmed, 3 mm of bleed, 4 mm beyond.
QString bleeding()
{
    QString path = folder() + QStringLiteral("/bleeding.pdf");
    if (!QFile::exists(path) && !fixtures::writeBleeding(path, 16, { 148, 210 }, 3, 4))
        return {};
    return path;
}

// How much of a strip of the image, in pixels, is of that grey.
double shareOf(const QImage &image, QRect strip, int level)
{
    int count = 0;
    int of = 0;
    const QRect inside = strip.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++of;
            count += std::abs(qGray(image.pixel(x, y)) - level) <= 8 ? 1 : 0;
        }
    }
    return of == 0 ? 0 : double(count) / of;
}

// How many squares of 2 x 2 pixels are of that grey: more than a line an edge crosses.
int blocksOf(const QImage &image, int level)
{
    const auto is = [&image, level](int x, int y) {
        return std::abs(qGray(image.pixel(x, y)) - level) <= 8;
    };
    int count = 0;
    for (int y = 0; y + 1 < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x)
            count += is(x, y) && is(x + 1, y) && is(x, y + 1) && is(x + 1, y + 1) ? 1 : 0;
    }
    return count;
}

QRectF centred(QSizeF pageMm, double halfLeft)
{
    const QSizeF size = pageMm * pointsPerMm;
    return { halfLeft + (fold - size.width()) / 2, (a4Height - size.height()) / 2, size.width(),
             size.height() };
}

const Word *numberOn(const Page &side, double left, double right)
{
    for (const Word &word : side.words) {
        if (word.text != QLatin1String("head") && word.box.center().x() >= left &&
            word.box.center().x() < right)
            return &word;
    }
    return nullptr;
}

// A side rendered in grey at `dpi`, as renderSide does.
QImage renderAt(const QString &pdf, int side, int dpi)
{
    const QString base = pdf + QStringLiteral("-%1dpi").arg(dpi);
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
          QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
          QStringLiteral("no"), QStringLiteral("-f"), QString::number(side), QStringLiteral("-l"),
          QString::number(side), QStringLiteral("-singlefile"), pdf, base });
    return QImage(base + QStringLiteral(".pgm"));
}

// A printer that prints both sides of a sheet: the back's pixels as seen through the
// front, the sheet turned over about its vertical middle or its horizontal one, and the
// back landing `offset` pixels to the right and down of where it should.
QPointF seenFromTheFront(QPointF onBack, QSize sheet, bool aboutVertical, QPointF offset)
{
    const QPointF turned = aboutVertical ? QPointF(sheet.width() - onBack.x(), onBack.y())
                                         : QPointF(onBack.x(), sheet.height() - onBack.y());
    return turned + offset;
}

// Every dark pixel of the shifted back, printed `offset` pixels off, lands on the paper
// where the same back from a printer in register lands: the count of those that do not.
int offRegister(const QImage &shifted, const QImage &inRegister, bool aboutVertical, QPointF offset,
                int &inked)
{
    int missed = 0;
    for (int y = 0; y < shifted.height(); ++y) {
        for (int x = 0; x < shifted.width(); ++x) {
            if (!dark(shifted, x, y))
                continue;
            ++inked;
            const QPointF seen =
                seenFromTheFront({ x + 0.5, y + 0.5 }, shifted.size(), aboutVertical, offset);
            // Turned over again, the place on the paper is a pixel of the back in register.
            const QPointF twin = seenFromTheFront(seen, inRegister.size(), aboutVertical, {});
            const QPoint at(int(std::floor(twin.x())), int(std::floor(twin.y())));
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = dark(inRegister, at.x() + dx, at.y() + dy);
            }
            missed += near ? 0 : 1;
        }
    }
    return missed;
}

// The middles of the runs of dark pixels along a line of the image, from `from` by `step`.
QList<double> darkRuns(const QImage &image, QPoint from, QPoint step, int length)
{
    QList<double> middles;
    int start = -1;
    for (int i = 0; i <= length; ++i) {
        const QPoint at = from + step * i;
        const bool isDark = i < length && dark(image, at.x(), at.y());
        if (isDark && start < 0)
            start = i;
        if (!isDark && start >= 0) {
            middles.append((start + i) / 2.0);
            start = -1;
        }
    }
    return middles;
}

// The longest straight run of dark pixels in each row (or column), and where it lies: the
// image's longest line that way, as its middle row (or column) and its extent.
struct Stroke
{
    double at = -1;
    int from = 0;
    int to = 0;
};

Stroke longestStroke(const QImage &image, bool horizontal, QRect within)
{
    Stroke best;
    int bestLength = 0;
    const int lines = horizontal ? within.height() : within.width();
    const int along = horizontal ? within.width() : within.height();
    QList<int> ties;
    for (int l = 0; l < lines; ++l) {
        int run = 0;
        for (int i = 0; i < along; ++i) {
            const int x = horizontal ? within.left() + i : within.left() + l;
            const int y = horizontal ? within.top() + l : within.top() + i;
            run = dark(image, x, y) ? run + 1 : 0;
            if (run > bestLength) {
                bestLength = run;
                ties = { l };
                best.from = (horizontal ? within.left() : within.top()) + i - run + 1;
                best.to = best.from + run;
            } else if (run == bestLength && !ties.contains(l)) {
                ties.append(l);
            }
        }
    }
    if (ties.isEmpty())
        return best;
    const double middle = std::accumulate(ties.cbegin(), ties.cend(), 0.0) / double(ties.size());
    best.at = (horizontal ? within.top() : within.left()) + middle + 0.5;
    return best;
}

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestFinishing : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void withoutOptionsTheBytesStay_data();
    void withoutOptionsTheBytesStay();
    void creepMovesEachSheet_data();
    void creepMovesEachSheet();
    void creepNeverCrossesTheFold();
    void creepKeepsEveryPageItsSize_data();
    void creepKeepsEveryPageItsSize();
    void sewingStationsOnTheCentreSpread_data();
    void sewingStationsOnTheCentreSpread();
    void collationBarsStepDownTheSpine_data();
    void collationBarsStepDownTheSpine();
    void flyleavesArePlanned_data();
    void flyleavesArePlanned();
    void marksStayInsideThePrinterMargin_data();
    void marksStayInsideThePrinterMargin();
    void foldAndCropMarksOutsideThePages_data();
    void foldAndCropMarksOutsideThePages();
    void scaleAlignAndGutter_data();
    void scaleAlignAndGutter();
    void bleedWhereTheBookIsCut_data();
    void bleedWhereTheBookIsCut();
    void trimAllowanceAtTheCutEdges_data();
    void trimAllowanceAtTheCutEdges();
    void creepTakesTheAllowanceFirst_data();
    void creepTakesTheAllowanceFirst();
    void testSheetReadsTheBackShift_data();
    void testSheetReadsTheBackShift();
    void backShiftPutsTheBacksInRegister_data();
    void backShiftPutsTheBacksInRegister();
};

void TestFinishing::withoutOptionsTheBytesStay_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("expected"); // written by the imposer before these options
    QTest::newRow("blocks of 2 sheets, automatic paper")
        << words("--sheets 2") << QStringLiteral("mixed-5-booklet.pdf");
    QTest::newRow("one sheet a block, long edge, A4")
        << words("--sheets 1 --duplex long --paper a4") << QStringLiteral("mixed-5-long-a4.pdf");
    QTest::newRow("neutral values given")
        << words("--sheets 2 --creep 0 --scale fit --align centre "
                 "--gutter 0 --flyleaves 0 --page-box crop --trim 0")
        << QStringLiteral("mixed-5-booklet.pdf");
}

void TestFinishing::withoutOptionsTheBytesStay()
{
    QFETCH(QStringList, options);
    QFETCH(QString, expected);
    const QString data = QStringLiteral(LAGOMAT_TEST_DATA "/");
    const QString output =
        imposed(data + QStringLiteral("mixed-5.pdf"), options << QStringLiteral("-q"));
    QVERIFY(!output.isEmpty());
    QCOMPARE(hashOf(output), hashOf(data + expected));
}

void TestFinishing::creepMovesEachSheet_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("creep"); // mm, of the innermost sheet
    QTest::newRow("a block of 1 sheet: nothing moves") << 4 << words("--sheets 1 --creep 2") << 0.0;
    QTest::newRow("a block of 2 sheets") << 8 << words("--sheets 2 --creep 2") << 2.0;
    QTest::newRow("a block of 8 sheets") << 32 << words("--sheets 8 --creep 3.5") << 3.5;
    QTest::newRow("8 sheets, from the paper's thickness")
        << 32 << words("--sheets 8 --paper-thickness 0.1") << 0.7;
    QTest::newRow("8 sheets, flip on the long edge")
        << 32 << words("--sheets 8 --creep 3.5 --duplex long") << 3.5;
}

// Sheet k of n, front and back alike, has its pages moved towards the fold by
// creep x k / (n - 1), measured in points on every side.
void TestFinishing::creepMovesEachSheet()
{
    QFETCH(int, pages);
    QFETCH(QStringList, options);
    QFETCH(double, creep);

    // A6 pages at their own size on A4 leave room to move.
    const QString output =
        imposed(numbered(pages, { 105, 148 }), options + words("--paper a4 --scale none -q"));
    QVERIFY(!output.isEmpty());
    const QList<Page> sides = readPages(output);
    const int sheets = pages / 4;
    QCOMPARE(sides.size(), 2 * sheets);
    // Each page's distance from the fold, side by side; the outermost sheet's is unmoved.
    const auto fromFold = [&sides](int side, int half) {
        const Word *number =
            half == 0 ? numberOn(sides.at(side), 0, fold) : numberOn(sides.at(side), fold, a4Width);
        return number != nullptr ? std::abs(number->box.center().x() - fold) : -1.0;
    };
    for (int s = 0; s < sides.size(); ++s) {
        const int sheet = s / 2;
        const double shift = sheets > 1 ? creep * pointsPerMm * sheet / (sheets - 1) : 0;
        for (int half = 0; half < 2; ++half) {
            const double unmoved = fromFold(s % 2, half);
            const double moved = fromFold(s, half);
            QVERIFY(unmoved > 0 && moved > 0);
            QVERIFY2(std::abs(unmoved - moved - shift) < 0.2,
                     qPrintable(QStringLiteral("side %1, half %2: moved %3 pt, expected %4")
                                    .arg(s + 1)
                                    .arg(half + 1)
                                    .arg(unmoved - moved)
                                    .arg(shift)));
        }
    }
    // Unmoved, a page stands in the middle of its half.
    QVERIFY(std::abs(fromFold(0, 0) - a4Width / 4) < 1);
}

// At its own size, where the shift would take a page over the fold, the page is made
// smaller instead, and the program says so once.
void TestFinishing::creepNeverCrossesTheFold()
{
    // A5 pages at their own size fill the halves of A4: any shift meets the fold.
    Run result;
    const QString output = imposed(numbered(32, { 148, 210 }),
                                   words("--sheets 8 --creep 6 --paper a4 --scale none"), &result);
    QVERIFY(!output.isEmpty());
    QCOMPARE(linesOf(result.err),
             (QStringList { QStringLiteral("lagomat-impose: warning: at their own size (--scale "
                                           "none) some pages have no room to move by the creep;"),
                            QStringLiteral("they were made smaller instead, so their size "
                                           "changes from sheet to sheet") }));
    const QList<Page> sides = readPages(output);
    const double firstHeight = numberOn(sides.first(), fold, a4Width)->box.height();
    for (int s = 0; s < sides.size(); ++s) {
        for (const auto &[left, right] : { std::pair { 0.0, fold }, std::pair { fold, a4Width } }) {
            const Word *number = numberOn(sides.at(s), left, right);
            QVERIFY(number != nullptr);
            // The page shrinks with its number; its inner edge stays on its own side.
            const double scale = number->box.height() / firstHeight;
            const double pageWidth = 148 * pointsPerMm * scale;
            const double fromFold = std::abs(number->box.center().x() - fold);
            QVERIFY2(fromFold >= pageWidth / 2 - 0.5,
                     qPrintable(QStringLiteral("side %1: page %2 crosses the fold")
                                    .arg(s + 1)
                                    .arg(number->text)));
        }
    }
    // The innermost sheet moved the full 6 mm: its pages are smaller than the outermost's.
    QVERIFY(numberOn(sides.last(), 0, fold)->box.height() < firstHeight * 0.99);
}

void TestFinishing::creepKeepsEveryPageItsSize_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("creep"); // mm, of the innermost sheet
    QTest::addColumn<double>("gutter"); // mm
    QTest::newRow("8 sheets, creep 6 mm") << words("--creep 6") << 6.0 << 0.0;
    QTest::newRow("8 sheets, from the paper's thickness")
        << words("--paper-thickness 0.3") << 2.1 << 0.0;
    QTest::newRow("8 sheets, flip on the long edge")
        << words("--creep 6 --duplex long") << 6.0 << 0.0;
    QTest::newRow("8 sheets with a gutter") << words("--creep 4 --gutter 3") << 4.0 << 3.0;
}

// Fitted pages fill the room that the innermost sheet's creep leaves: every page has the
// same size, the outermost stand the creep away from the fold, and the innermost reach it.
void TestFinishing::creepKeepsEveryPageItsSize()
{
    QFETCH(QStringList, options);
    QFETCH(double, creep);
    QFETCH(double, gutter);

    // A5 pages fitted to the halves of A4 fill them.
    Run result;
    const QString output =
        imposed(numbered(32, { 148, 210 }), options + words("--sheets 8 --paper a4 -q"), &result);
    QVERIFY(!output.isEmpty());
    QCOMPARE(result.err, QByteArray());
    const QList<Page> sides = readPages(output);
    QCOMPARE(sides.size(), 16);
    const double numberHeight = numberOn(sides.first(), fold, a4Width)->box.height();
    // The room is narrower than the page: the page fills it.
    const double room = (148.5 - gutter - creep) * pointsPerMm;
    for (int s = 0; s < sides.size(); ++s) {
        const int sheet = s / 2;
        const double shift = creep * pointsPerMm * sheet / 7;
        for (const auto &[left, right] : { std::pair { 0.0, fold }, std::pair { fold, a4Width } }) {
            const Word *number = numberOn(sides.at(s), left, right);
            QVERIFY(number != nullptr);
            QVERIFY2(std::abs(number->box.height() - numberHeight) < 0.05,
                     qPrintable(QStringLiteral("side %1: page %2 at another size")
                                    .arg(s + 1)
                                    .arg(number->text)));
            const double fromFold = std::abs(number->box.center().x() - fold);
            const double expected = gutter * pointsPerMm + creep * pointsPerMm - shift + room / 2;
            QVERIFY2(std::abs(fromFold - expected) < 0.5,
                     qPrintable(QStringLiteral("side %1: page %2 %3 pt from the fold, expected %4")
                                    .arg(s + 1)
                                    .arg(number->text)
                                    .arg(fromFold)
                                    .arg(expected)));
        }
    }
}

void TestFinishing::sewingStationsOnTheCentreSpread_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<double>>("stations"); // mm from the head
    // A5 pages: the margin follows the page, 15 mm.
    QTest::newRow("2 stations") << words("--sewing 2") << QList<double> { 15, 195 };
    QTest::newRow("5 stations") << words("--sewing 5") << QList<double> { 15, 60, 105, 150, 195 };
    QTest::newRow("3 stations, margin 30 mm")
        << words("--sewing 3 --sewing-margin 30") << QList<double> { 30, 105, 180 };
    QTest::newRow("3 stations on tapes 10 mm wide: kettle stitches single, a pair between")
        << words("--sewing 3 --tapes 10") << QList<double> { 15, 99.5, 110.5, 195 };
    QTest::newRow("2 stations, flip on the long edge")
        << words("--sewing 2 --sewing-margin 30 --duplex long") << QList<double> { 30, 180 };
}

// The marks cross the fold at the stations on the back of each block's innermost sheet,
// and nowhere else.
void TestFinishing::sewingStationsOnTheCentreSpread()
{
    QFETCH(QStringList, options);
    QFETCH(QList<double>, stations);

    // 30 pages on 2..3: blocks of 3, 3 and 2 sheets.
    const QString output =
        imposed(numbered(30, { 148, 210 }), options + words("--min 2 --max 3 --paper a4 -q"));
    QVERIFY(!output.isEmpty());
    const QList<int> centreSpreads { 6, 12, 16 }; // sides, from 1
    for (int side = 1; side <= 16; ++side) {
        const QList<double> found = darkOnFold(renderSide(output, side));
        if (!centreSpreads.contains(side)) {
            QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("side %1 has marks").arg(side)));
            continue;
        }
        QCOMPARE(found.size(), stations.size());
        for (qsizetype i = 0; i < stations.size(); ++i) {
            const double expected = a4Height - stations.at(i) * pointsPerMm;
            QVERIFY2(std::abs(found.at(i) - expected) <= 1.5,
                     qPrintable(QStringLiteral("side %1: station %2 at %3 pt, expected %4")
                                    .arg(side)
                                    .arg(i + 1)
                                    .arg(found.at(i))
                                    .arg(expected)));
        }
    }
}

void TestFinishing::collationBarsStepDownTheSpine_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<double>("margin"); // mm, the printer's
    QTest::newRow("1 block") << 1 << 5.0;
    QTest::newRow("3 blocks") << 3 << 5.0;
    QTest::newRow("12 blocks") << 12 << 5.0;
    QTest::newRow("12 blocks, a printer that prints to the edge") << 12 << 0.0;
    QTest::newRow("3 blocks, a printer margin of 12 mm") << 3 << 12.0;
}

// On the outside of each block, one bar across the fold: the first at the head, the last
// at the tail, each inside the printer's margin there, evenly stepped, its number inside
// it; no other side has one.
void TestFinishing::collationBarsStepDownTheSpine()
{
    QFETCH(int, blocks);
    QFETCH(double, margin);
    const QString output = imposed(numbered(4 * blocks, { 148, 210 }),
                                   words("--sheets 1 --collation --paper a4 -q --printer-margin") +
                                       QStringList { QString::number(margin) });
    QVERIFY(!output.isEmpty());
    const QList<Page> sides = readPages(output);
    QList<double> bars;
    for (int side = 1; side <= 2 * blocks; ++side) {
        const QList<double> found = darkOnFold(renderSide(output, side));
        if (side % 2 == 0) {
            QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("back %1 has a bar").arg(side)));
            continue;
        }
        QCOMPARE(found.size(), 1);
        bars.append(found.first());
        // Its number stands inside it, in small type, off both pages' gutters.
        const int block = (side + 1) / 2;
        const auto number =
            std::find_if(sides.at(side - 1).words.cbegin(), sides.at(side - 1).words.cend(),
                         [&](const Word &word) {
                             return word.text == QString::number(block) && word.box.height() < 10;
                         });
        QVERIFY(number != sides.at(side - 1).words.cend());
        QVERIFY2(number->box.left() >= fold - 1.5 * pointsPerMm &&
                     number->box.right() <= fold + 1.5 * pointsPerMm,
                 qPrintable(QStringLiteral("number from %1 to %2 pt, the fold at %3")
                                .arg(number->box.left())
                                .arg(number->box.right())
                                .arg(fold)));
        QVERIFY(std::abs((a4Height - number->box.center().y()) - found.first()) < 4);
    }
    // Block 1's bar starts at the head's margin, the last one ends at the tail's: bars are
    // 6 mm or less, so their middles lie within 3 mm of the margins.
    const double from = margin * pointsPerMm;
    const double to = (margin + 3) * pointsPerMm + 1.5;
    QVERIFY2(a4Height - bars.first() >= from && a4Height - bars.first() <= to,
             qPrintable(QString::number(a4Height - bars.first())));
    if (blocks > 1) {
        QVERIFY2(bars.last() >= from && bars.last() <= to,
                 qPrintable(QString::number(bars.last())));
        const double step = bars.at(0) - bars.at(1);
        for (int b = 1; b < blocks; ++b)
            QVERIFY(std::abs(bars.at(b - 1) - bars.at(b) - step) <= 1.5);
    }
}

void TestFinishing::flyleavesArePlanned_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("firstBlock"); // its header and its fronts in the report
    QTest::newRow("30 pages on 2..3, a flyleaf at each end: a last block of 3")
        << 30 << words("--min 2 --max 3 --flyleaves 1")
        << QStringList { QStringLiteral("Block: 1 ( Dokumentseite 1 bis 10)"),
                         QStringLiteral("Vorderseite: 10,0 , 8,1 , 6,3 ,") };
    QTest::newRow("6 pages, 2 flyleaves, one block: blanks after the back flyleaves")
        << 6 << words("--sheets 4 --flyleaves 2")
        << QStringList { QStringLiteral("Block: 1 ( Dokumentseite 1 bis 6)"),
                         QStringLiteral("Vorderseite: 0,0 , 0,0 , 0,1 , 6,3 ,") };
    QTest::newRow("2 pages, 4 flyleaves, a sheet a block: blocks of flyleaves only")
        << 2 << words("--sheets 1 --flyleaves 4")
        << QStringList { QStringLiteral("Block: 1 ( Dokumentseite 0 bis 0)"),
                         QStringLiteral("Vorderseite: 0,0 ,") };
}

// Flyleaves are blank leaves planned as pages. The report numbers the document's own
// pages, a flyleaf 0, and its pairs are what the sheets show.
void TestFinishing::flyleavesArePlanned()
{
    QFETCH(int, pages);
    QFETCH(QStringList, options);
    QFETCH(QStringList, firstBlock);
    const QString input = numbered(pages, { 148, 210 });
    const Run report = runImpose(QStringList { input, QStringLiteral("--report") } + options);
    QCOMPARE(report.code, 0);
    const QStringList lines = linesOf(report.out);
    QCOMPARE(lines.mid(lines.indexOf(firstBlock.first()), 2), firstBlock);

    // Each block's fronts from the outermost sheet, its backs from the innermost.
    QList<QList<int>> fronts;
    QList<QList<int>> backs;
    static const QRegularExpression pair(QStringLiteral("(\\d+),(\\d+) ,"));
    for (const QString &line : lines) {
        const bool front = line.startsWith(QLatin1String("Vorderseite:"));
        if (!front && !line.startsWith(QLatin1String("Rueckseite :")))
            continue;
        QList<int> numbers;
        for (const QRegularExpressionMatch &match : pair.globalMatch(line))
            numbers << match.captured(1).toInt() << match.captured(2).toInt();
        (front ? fronts : backs).append(numbers);
    }

    const QString output = imposed(input, options + words("-q"));
    QVERIFY(!output.isEmpty());
    const QList<Page> sides = readPages(output);
    QList<int> shown; // left and right of every side, in the file's order
    for (const Page &side : sides) {
        const double half = side.size.width() / 2;
        for (const auto &[left, right] :
             { std::pair { 0.0, half }, std::pair { half, 2 * half } }) {
            const Word *number = numberOn(side, left, right);
            shown.append(number != nullptr ? number->text.toInt() : 0);
        }
    }
    QList<int> reported; // the report's pairs in the same order: front, back, sheet by sheet
    for (qsizetype b = 0; b < fronts.size(); ++b) {
        const qsizetype sheets = fronts.at(b).size() / 2;
        for (qsizetype k = 0; k < sheets; ++k)
            reported << fronts.at(b).mid(2 * k, 2) << backs.at(b).mid(2 * (sheets - 1 - k), 2);
    }
    QCOMPARE(reported, shown);
    // Every page of the document, once.
    QList<int> found = shown;
    found.removeAll(0);
    std::sort(found.begin(), found.end());
    QList<int> all(pages);
    std::iota(all.begin(), all.end(), 1);
    QCOMPARE(found, all);
}

void TestFinishing::marksStayInsideThePrinterMargin_data()
{
    QTest::addColumn<QSizeF>("pageMm");
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<double>("margin"); // mm
    QTest::newRow("automatic paper: bars, stations and fold marks at the sheet's edge")
        << QSizeF(148, 210) << words("--sheets 3")
        << words("--collation --sewing 3 --sewing-margin 3 --marks") << 5.0;
    QTest::newRow("pages 2.5 mm short of the edge of A4: crop and fold marks")
        << QSizeF(140, 205) << words("--sheets 2 --paper a4 --scale none")
        << words("--marks --collation") << 5.0;
    QTest::newRow("a printer margin of 12 mm")
        << QSizeF(148, 210) << words("--sheets 2 --paper a4")
        << words("--marks --collation --sewing 3 --printer-margin 12") << 12.0;
}

// Every mark, bar and number is printed where the printer prints: what the marks add to
// the sheets lies inside the margin it leaves white.
void TestFinishing::marksStayInsideThePrinterMargin()
{
    QFETCH(QSizeF, pageMm);
    QFETCH(QStringList, layout);
    QFETCH(QStringList, marks);
    QFETCH(double, margin);

    const QString input = numbered(12, pageMm);
    const QString marked = imposed(input, layout + marks + words("-q"));
    QVERIFY(!marked.isEmpty());
    const int sides = int(readPages(marked).size());
    QList<QImage> withMarks;
    for (int side = 1; side <= sides; ++side)
        withMarks.append(renderSide(marked, side));
    const QString plain = imposed(input, layout + words("-q"));
    QVERIFY(!plain.isEmpty());
    // A pixel is a point; a line on the margin may touch the pixel beyond it.
    const double edge = margin * pointsPerMm - 2;
    int added = 0;
    for (int side = 1; side <= sides; ++side) {
        const QImage without = renderSide(plain, side);
        const QImage &with = withMarks.at(side - 1);
        QCOMPARE(with.size(), without.size());
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) == without.pixel(x, y))
                    continue;
                ++added;
                const bool inside = x >= edge && x <= with.width() - 1 - edge && y >= edge &&
                    y <= with.height() - 1 - edge;
                QVERIFY2(inside,
                         qPrintable(QStringLiteral("side %1: a mark at %2, %3 px, in the margin")
                                        .arg(side)
                                        .arg(x)
                                        .arg(y)));
            }
        }
    }
    QVERIFY(added > 0);
}

void TestFinishing::foldAndCropMarksOutsideThePages_data()
{
    QTest::addColumn<QSizeF>("pageMm");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("room"); // whether the pages leave room for marks
    QTest::newRow("A5 pages on A4: no room, no marks")
        << QSizeF(148, 210) << words("--scale none") << false;
    QTest::newRow("A6 pages on A4 at their size")
        << QSizeF(105, 148) << words("--scale none") << true;
    QTest::newRow("A6 pages on A4, flip on the long edge")
        << QSizeF(105, 148) << words("--scale none --duplex long") << true;
}

// Fold marks at both ends of the fold and crop marks at each page's corners, all outside
// the pages: dark where each must be, and nowhere else outside the pages.
void TestFinishing::foldAndCropMarksOutsideThePages()
{
    QFETCH(QSizeF, pageMm);
    QFETCH(QStringList, options);
    QFETCH(bool, room);

    const QString output =
        imposed(numbered(8, pageMm), options + words("--sheets 2 --marks --paper a4 -q"));
    QVERIFY(!output.isEmpty());
    const QRectF left = centred(pageMm, 0);
    const QRectF right = centred(pageMm, fold);
    const double gap = 2 * pointsPerMm;
    const double length = 5 * pointsPerMm;
    QList<QRectF> marks;
    if (room) {
        marks << QRectF(fold, left.top() - gap - length, 0, length) // below the pages
              << QRectF(fold, left.bottom() + gap, 0, length);
        for (const QRectF &page : { left, right }) {
            for (const QPointF corner :
                 { page.topLeft(), page.topRight(), page.bottomLeft(), page.bottomRight() }) {
                const double outX = corner.x() == page.left() ? -1 : 1;
                const double outY = corner.y() == page.top() ? -1 : 1; // top() is the lower edge
                marks << QRectF(QPointF(corner.x() + outX * gap, corner.y()),
                                QPointF(corner.x() + outX * (gap + length), corner.y()))
                             .normalized()
                      << QRectF(QPointF(corner.x(), corner.y() + outY * gap),
                                QPointF(corner.x(), corner.y() + outY * (gap + length)))
                             .normalized();
            }
        }
    }
    for (int side = 1; side <= 4; ++side) {
        const QImage image = renderSide(output, side);
        QVERIFY(!image.isNull());
        for (const QRectF &mark : marks) {
            QVERIFY2(darkIn(image, mark.adjusted(-1, -1, 1, 1)),
                     qPrintable(QStringLiteral("side %1: no mark at %2, %3")
                                    .arg(side)
                                    .arg(mark.x())
                                    .arg(mark.y())));
        }
        // The pages themselves carry text; outside them, nothing but the marks.
        const QString stray = strayDark(image, QList<QRectF> { left, right } + marks);
        QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("side %1: ").arg(side) + stray));
    }
}

void TestFinishing::scaleAlignAndGutter_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("heightRatio"); // the number's height against the page's own
    QTest::addColumn<double>("fromFoldMm"); // the page's middle from the fold, or -1
    QTest::addColumn<double>("gutterMm"); // for a page against the fold, beyond this gutter
    // A6 is 105 x 148 mm; an A4 half is 148.5 x 210 mm.
    QTest::newRow("fit, centred") << words("") << 210.0 / 148 << 148.5 / 2 << 0.0;
    QTest::newRow("own size, centred") << words("--scale none") << 1.0 << 148.5 / 2 << 0.0;
    QTest::newRow("own size, against the fold")
        << words("--scale none --align fold") << 1.0 << -1.0 << 0.0;
    QTest::newRow("own size, against the fold, gutter 5 mm")
        << words("--scale none --align fold --gutter 5") << 1.0 << -1.0 << 5.0;
    QTest::newRow("fit with a gutter of 10 mm")
        << words("--gutter 10") << 138.5 / 105 << 10 + 138.5 / 2 << 10.0;
}

void TestFinishing::scaleAlignAndGutter()
{
    QFETCH(QStringList, options);
    QFETCH(double, heightRatio);
    QFETCH(double, fromFoldMm);
    QFETCH(double, gutterMm);

    const QString input = numbered(4, { 105, 148 });
    const Page own = readPages(input).constFirst();
    const double ownHeight = numberOn(own, 0, 1e6)->box.height();
    // Against the fold, the page's middle is half its own width beyond the gutter.
    const double expected =
        fromFoldMm >= 0 ? fromFoldMm * pointsPerMm : gutterMm * pointsPerMm + own.size.width() / 2;
    const QString output = imposed(input, options + words("--sheets 1 --paper a4 -q"));
    QVERIFY(!output.isEmpty());
    const QList<Page> sides = readPages(output);
    QCOMPARE(sides.size(), 2);
    for (const Page &side : sides) {
        for (const auto &[left, right] : { std::pair { 0.0, fold }, std::pair { fold, a4Width } }) {
            const Word *number = numberOn(side, left, right);
            QVERIFY(number != nullptr);
            QVERIFY(std::abs(number->box.height() / ownHeight - heightRatio) < 0.01);
            QVERIFY2(std::abs(std::abs(number->box.center().x() - fold) - expected) < 0.5,
                     qPrintable(QStringLiteral("page %1 is %2 pt from the fold")
                                    .arg(number->text)
                                    .arg(std::abs(number->box.center().x() - fold))));
        }
    }
}

void TestFinishing::bleedWhereTheBookIsCut_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<double>>("spines"); // across the sheet, as shares of its width
    QTest::addColumn<bool>("headFold"); // a fold cut open across its middle
    QTest::addColumn<bool>("toTheEdges"); // automatic paper: the bleed reaches the sheet's edges
    QTest::newRow("folio") << words("--page-box trim") << QList<double> { 0.5 } << false << true;
    QTest::newRow("quarto, 2 mm") << words("--fold quarto --page-box trim --bleed 2")
                                  << QList<double> { 0.5 } << true << true;
    QTest::newRow("octavo") << words("--fold octavo --page-box trim")
                            << QList<double> { 0.25, 0.75 } << true << true;
    // Shrunk onto the paper, each page bleeds what it has, no more: never its slug.
    QTest::newRow("octavo on A2") << words("--fold octavo --page-box trim --paper 594x420mm")
                                  << QList<double> { 0.25, 0.75 } << true << false;
}

// The trim box fills each place and up to the bleed asked for of what the page draws
// beyond it is printed at head, tail and fore-edge, and at a fold cut open, where each
// page keeps its half; never across the spine, never beyond the page's bleed box.
void TestFinishing::bleedWhereTheBookIsCut()
{
    QFETCH(QStringList, options);
    QFETCH(QList<double>, spines);
    QFETCH(bool, headFold);
    QFETCH(bool, toTheEdges);
    const QString input = bleeding();
    QVERIFY(!input.isEmpty());
    const QString output = imposed(input, options << QStringLiteral("-q"));
    QVERIFY(!output.isEmpty());
    const QList<Page> sides = readPages(output);
    QVERIFY(!sides.isEmpty());
    const int bleedPixels = 5; // 1.8 mm, inside the 2 mm the rows leave at least
    for (int side = 1; side <= sides.size(); ++side) {
        const QImage image = renderSide(output, side);
        QVERIFY(!image.isNull());
        const int w = image.width();
        const int h = image.height();
        // What lies beyond the bleed box never shows: at most a pixel that an edge crosses.
        QCOMPARE(blocksOf(image, fixtures::slugGrey), 0);
        // The bleed at the sheet's edges, head, tail and fore-edges, from the middles of the
        // pages that meet them.
        const QList<QRect> edges { { 0, h / 4, bleedPixels, h / 8 },
                                   { w - 1 - bleedPixels, h / 4, bleedPixels, h / 8 },
                                   { w / 8, 0, w / 16, bleedPixels },
                                   { w / 8, h - 1 - bleedPixels, w / 16, bleedPixels } };
        for (const QRect &edge : edges) {
            if (!toTheEdges)
                break;
            QVERIFY2(shareOf(image, edge, fixtures::bleedGrey) > 0.9,
                     qPrintable(QStringLiteral("side %1: no bleed at %2,%3")
                                    .arg(side)
                                    .arg(edge.x())
                                    .arg(edge.y())));
        }
        if (headFold && toTheEdges)
            QVERIFY(shareOf(image, { w / 8, h / 2 - bleedPixels, w / 16, 2 * bleedPixels },
                            fixtures::bleedGrey) > 0.9);
        // Beside the spine, between head and tail, the pages themselves; the pixel on it
        // is the two pages' to share.
        for (const double spine : spines) {
            const int x = int(spine * w);
            const int margin = int(10 * pointsPerMm);
            const QList<QRect> beside { { x - 5, margin, 4, h - 2 * margin },
                                        { x + 2, margin, 4, h - 2 * margin } };
            for (const QRect &strip : beside)
                QVERIFY2(shareOf(image, strip, fixtures::bleedGrey) < 0.02,
                         qPrintable(QStringLiteral("side %1: bleed across the spine at x %2")
                                        .arg(side)
                                        .arg(x)));
        }
    }
}

void TestFinishing::trimAllowanceAtTheCutEdges_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("foreEdge"); // mm from the sheet's left edge to the first page
    QTest::addColumn<double>("head"); // mm from the sheet's top to the first page's head
    QTest::newRow("automatic paper") << words("--page-box trim --bleed 0 --trim 5") << 5.0 << 5.0;
    // A4 is 297 x 210 mm: each A5 place less 5 mm at head, tail and fore-edge leaves
    // 143.5 x 200 mm, filled by the page's height: 141 mm wide, centred in what is left.
    QTest::newRow("A4 paper") << words("--page-box trim --bleed 0 --trim 5 --paper a4")
                              << 5 + (143.5 - 148 * 200.0 / 210) / 2 << 5.0;
    QTest::newRow("the bleed within the allowance")
        << words("--page-box trim --bleed 3 --trim 5") << 5.0 << 5.0;
}

// With a trim allowance each page's finished edge lies that far from the sheet's cut at
// head, tail and fore-edge, and the sheet says nothing else is there but the bleed.
void TestFinishing::trimAllowanceAtTheCutEdges()
{
    QFETCH(QStringList, options);
    QFETCH(double, foreEdge);
    QFETCH(double, head);
    const QString input = bleeding();
    QVERIFY(!input.isEmpty());
    const QString output = imposed(input, options << QStringLiteral("-q"));
    QVERIFY(!output.isEmpty());
    const QImage image = renderSide(output, 1);
    QVERIFY(!image.isNull());
    // From the left edge along the middle of the left-hand page, and down from its top.
    const auto firstFinished = [&image](QPoint from, QPoint step) {
        for (QPoint at = from; image.valid(at); at += step) {
            if (std::abs(qGray(image.pixel(at)) - fixtures::finishedGrey) <= 8)
                return (at - from).manhattanLength() / pointsPerMm;
        }
        return -1.0;
    };
    const int h = image.height();
    const int w = image.width();
    QVERIFY(std::abs(firstFinished({ 0, h / 3 }, { 1, 0 }) - foreEdge) < 0.8);
    QVERIFY(std::abs(firstFinished({ w / 8, 0 }, { 0, 1 }) - head) < 0.8);
    QVERIFY(std::abs(firstFinished({ w / 8, h - 1 }, { 0, -1 }) - head) < 0.8);
    QVERIFY(std::abs(firstFinished({ w - 1, h / 3 }, { -1, 0 }) - foreEdge) < 0.8);
}

void TestFinishing::creepTakesTheAllowanceFirst_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("outer"); // mm from the fore-edge cut to the outermost page
    QTest::addColumn<double>("inner"); // and to the innermost sheet's page
    QTest::addColumn<double>("width"); // the finished pages', mm
    QTest::addColumn<QString>("said");
    QTest::newRow("the allowance holds the creep")
        << words("--trim 5 --creep 1 --bleed 0") << 4.0 << 5.0 << 148.0
        << "trim 5 mm off the head and the tail and 4 mm off the fore-edge";
    QTest::newRow("the creep larger: the pages shrink by the rest")
        << words("--trim 1 --creep 3 --bleed 0") << 0.0 << 3.0 << 146.0
        << "the fore-edge flush with the outermost sheet";
    QTest::newRow("the bleed keeps its part of the allowance")
        << words("--trim 5 --creep 3 --bleed 3") << 3.0 << 6.0 << 147.0
        << "trim 5 mm off the head and the tail and 3 mm off the fore-edge";
}

// The creep's room comes out of the fore-edge's trim allowance before the pages shrink
// for it: the outermost sheet's pages lie that much nearer the fore-edge, the innermost
// the creep further in, all of one size; the summary says what is left to cut off there.
void TestFinishing::creepTakesTheAllowanceFirst()
{
    QFETCH(QStringList, options);
    QFETCH(double, outer);
    QFETCH(double, inner);
    QFETCH(double, width);
    QFETCH(QString, said);
    const QString input = bleeding();
    QVERIFY(!input.isEmpty());
    Run result;
    const QString output = imposed(input,
                                   options << QStringLiteral("--page-box") << QStringLiteral("trim")
                                           << QStringLiteral("--sheets") << QStringLiteral("4"),
                                   &result);
    QVERIFY(!output.isEmpty());
    QVERIFY2(result.out.contains(said.toUtf8()), result.out.constData());
    // Along the middle of the left-hand page, from the sheet's left edge: where its
    // finished page begins, and how wide it is.
    const auto finished = [](const QImage &image) {
        const int y = image.height() / 3;
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width() / 2; ++x) {
            if (std::abs(qGray(image.pixel(x, y)) - fixtures::finishedGrey) <= 8) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        return std::make_pair(first / pointsPerMm, (last + 1 - first) / pointsPerMm);
    };
    // Sides 1 and 7: the fronts of the block's outermost and innermost sheets.
    const auto [outerEdge, outerWidth] = finished(renderSide(output, 1));
    const auto [innerEdge, innerWidth] = finished(renderSide(output, 7));
    QVERIFY2(std::abs(outerEdge - outer) < 0.8, qPrintable(QString::number(outerEdge)));
    QVERIFY2(std::abs(innerEdge - inner) < 0.8, qPrintable(QString::number(innerEdge)));
    QVERIFY2(std::abs(outerWidth - width) < 0.8, qPrintable(QString::number(outerWidth)));
    QVERIFY2(std::abs(innerWidth - width) < 0.8, qPrintable(QString::number(innerWidth)));
}

void TestFinishing::testSheetReadsTheBackShift_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSizeF>("size"); // the sheet, mm, turned as the book's sheets are
    QTest::addColumn<bool>("aboutVertical"); // how the printer turns this sheet
    QTest::addColumn<double>("across"); // where its back lands off the front, mm
    QTest::addColumn<double>("down");
    const QSizeF landscape(297, 210);
    const QSizeF portrait(210, 297);
    QTest::newRow("in register") << QStringList() << landscape << true << 0.0 << 0.0;
    QTest::newRow("landscape, flipped on the short edge")
        << QStringList() << landscape << true << 1.5 << -0.5;
    QTest::newRow("landscape, flipped on the long edge")
        << words("--duplex long") << landscape << false << -2.0 << 1.0;
    QTest::newRow("quarto, upright, flipped on the short edge")
        << words("--fold quarto") << portrait << false << 0.5 << 2.5;
    QTest::newRow("bound at the head, upright, flipped on the long edge, far off")
        << words("--spine top --duplex long") << portrait << true << -9.5 << 10.0;
    QTest::newRow("quarto at the head, landscape, letter")
        << words("--fold quarto --spine top --paper letter") << QSizeF(279.4, 215.9) << true << 3.0
        << -4.0;
}

// A person holds the printed test sheet against the light and reads where the back's lines
// cross the front's scales: by its numbered long ticks, to the nearest of its half-mm steps.
void TestFinishing::testSheetReadsTheBackShift()
{
    QFETCH(QStringList, options);
    QFETCH(QSizeF, size);
    QFETCH(bool, aboutVertical);
    QFETCH(double, across);
    QFETCH(double, down);
    const QString sheet = folder() + QStringLiteral("/test-sheet.pdf");
    QFile::remove(sheet);
    QCOMPARE(runImpose(QStringList { QStringLiteral("--test-sheet"), QStringLiteral("-o"), sheet } +
                       options)
                 .code,
             0);
    constexpr int dpi = 300;
    const double pixelsPerPoint = dpi / 72.0;
    const QImage front = renderAt(sheet, 1, dpi);
    const QImage back = renderAt(sheet, 2, dpi);
    QVERIFY(!front.isNull() && front.size() == back.size());
    const QList<Page> pages = readPages(sheet);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(qRound(pages.constFirst().size.width() / pointsPerMm), qRound(size.width()));
    QCOMPARE(qRound(pages.constFirst().size.height() / pointsPerMm), qRound(size.height()));

    // Each scale's numbered long ticks, "0" and "5", found beside its numbers.
    const auto numberNear = [&pages](const char *text, QPointF at, double within) {
        for (const Word &word : pages.constFirst().words) {
            if (word.text == QLatin1String(text) &&
                (word.box.center() - at).manhattanLength() < within)
                return word.box.center();
        }
        return QPointF(-1000, -1000);
    };
    const QSize imageSize = front.size();
    // Across: its long ruled line, the ticks rising from it.
    const Stroke acrossLine = longestStroke(
        front, true, QRect(0, imageSize.height() / 3, imageSize.width(), imageSize.height() / 3));
    QVERIFY(acrossLine.at > 0);
    const double tickRow = acrossLine.at - 7 * pixelsPerPoint;
    QList<double> longTicks = darkRuns(front, QPoint(acrossLine.from, int(tickRow)), QPoint(1, 0),
                                       acrossLine.to - acrossLine.from);
    QCOMPARE(longTicks.size(), 5);
    const auto tickNear = [](const QList<double> &ticks, double at) {
        return *std::min_element(ticks.cbegin(), ticks.cend(), [at](double a, double b) {
            return std::abs(a - at) < std::abs(b - at);
        });
    };
    const double linePoint = acrossLine.at / pixelsPerPoint;
    const double middlePoint = (acrossLine.from + acrossLine.to) / 2.0 / pixelsPerPoint;
    const QPointF zeroAcross = numberNear("0", { middlePoint, linePoint + 4 }, 12);
    QVERIFY(zeroAcross.x() > 0);
    const QPointF fiveAcross = numberNear("5", zeroAcross + QPointF(14, 0), 8);
    QVERIFY(fiveAcross.x() > 0);
    const double x0 =
        acrossLine.from + tickNear(longTicks, zeroAcross.x() * pixelsPerPoint - acrossLine.from);
    const double x5 =
        acrossLine.from + tickNear(longTicks, fiveAcross.x() * pixelsPerPoint - acrossLine.from);
    // Down: its line at the right, the ticks to its left, the numbers to its right.
    const Stroke downLine = longestStroke(
        front, false,
        QRect(imageSize.width() * 3 / 4, 0, imageSize.width() / 4, imageSize.height()));
    QVERIFY(downLine.at > 0);
    const QList<double> downTicks =
        darkRuns(front, QPoint(int(downLine.at - 7 * pixelsPerPoint), downLine.from), QPoint(0, 1),
                 downLine.to - downLine.from);
    QCOMPARE(downTicks.size(), 5);
    const double downMiddle = (downLine.from + downLine.to) / 2.0 / pixelsPerPoint;
    const QPointF zeroDown = numberNear("0", { downLine.at / pixelsPerPoint + 6, downMiddle }, 12);
    QVERIFY(zeroDown.x() > 0);
    const QPointF fiveDown = numberNear("5", zeroDown + QPointF(0, 14), 8);
    QVERIFY(fiveDown.x() > 0);
    const double y0 =
        downLine.from + tickNear(downTicks, zeroDown.y() * pixelsPerPoint - downLine.from);
    const double y5 =
        downLine.from + tickNear(downTicks, fiveDown.y() * pixelsPerPoint - downLine.from);

    // The back's two lines, seen through the sheet as this printer put them.
    const QRect all = back.rect();
    const double x = longestStroke(back, false, all).at;
    const double y = longestStroke(back, true, all).at;
    QVERIFY(x > 0 && y > 0);
    const double pixelsPerMm = dpi / 25.4;
    const QPointF seen =
        seenFromTheFront({ x, y }, imageSize, aboutVertical, QPointF(across, down) * pixelsPerMm);
    const auto toHalfMm = [](double mm) { return std::round(mm * 2) / 2; };
    QCOMPARE(toHalfMm((seen.x() - x0) / (x5 - x0) * 5), across);
    QCOMPARE(toHalfMm((seen.y() - y0) / (y5 - y0) * 5), down);
}

void TestFinishing::backShiftPutsTheBacksInRegister_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<int>>("backs"); // the document's sides that are backs
    QTest::addColumn<bool>("aboutVertical"); // how the sheet turns over to print its back
    QTest::addColumn<double>("across"); // how far off the printer prints the backs, mm
    QTest::addColumn<double>("down");
    // 16 pages: a block of 4 folio sheets, 2 quarto or 1 octavo.
    const QList<int> turnAbout { 2, 4, 6, 8 };
    QTest::newRow("folio, landscape, short edge")
        << words("--paper a4") << turnAbout << true << 2.0 << -1.5;
    QTest::newRow("folio, landscape, long edge")
        << words("--paper a4 --duplex long") << turnAbout << false << 2.0 << -1.5;
    QTest::newRow("quarto, portrait, short edge")
        << words("--paper a4 --fold quarto") << QList<int> { 2, 4 } << false << -1.0 << 3.0;
    QTest::newRow("quarto, portrait, long edge") << words("--paper a4 --fold quarto --duplex long")
                                                 << QList<int> { 2, 4 } << true << -1.0 << 3.0;
    // By hand, a block's fronts and then its backs, the sheet turned about the spine.
    QTest::newRow("by hand") << words("--paper a4 --duplex manual") << QList<int> { 5, 6, 7, 8 }
                             << true << 0.5 << 0.5;
    QTest::newRow("by hand, bound at the head")
        << words("--paper a4 --duplex manual --spine top") << QList<int> { 5, 6, 7, 8 } << false
        << 0.5 << -0.5;
    QTest::newRow("octavo at the head, long edge, auto paper")
        << words("--fold octavo --spine top --duplex long") << QList<int> { 2 } << true << -10.0
        << 10.0;
}

// The printer prints each back off its front by what the test sheet read; given that
// shift, the back's print lands on the paper exactly where an unshifted back lands from a
// printer in register. The fronts stay as they were.
void TestFinishing::backShiftPutsTheBacksInRegister()
{
    QFETCH(QStringList, options);
    QFETCH(QList<int>, backs);
    QFETCH(bool, aboutVertical);
    QFETCH(double, across);
    QFETCH(double, down);
    const QString input = numbered(16);
    QVERIFY(!input.isEmpty());
    const QString plain = folder() + QStringLiteral("/in-register.pdf");
    QFile::remove(plain);
    const QString given = imposed(input, options);
    QVERIFY(!given.isEmpty());
    QVERIFY(QFile::rename(given, plain));
    const QString shifted = imposed(input,
                                    options << QStringLiteral("--back-shift")
                                            << QStringLiteral("%1,%2").arg(across).arg(down));
    QVERIFY(!shifted.isEmpty());
    constexpr int dpi = 150;
    const QPointF offset = QPointF(across, down) * (dpi / 25.4);
    const qsizetype sides = readPages(plain).size();
    QCOMPARE(sides, backs.size() * 2);
    for (int side = 1; side <= sides; ++side) {
        const QImage inRegister = renderAt(plain, side, dpi);
        const QImage moved = renderAt(shifted, side, dpi);
        QVERIFY(!inRegister.isNull() && inRegister.size() == moved.size());
        if (!backs.contains(side)) {
            QVERIFY2(moved == inRegister, qPrintable(QStringLiteral("front %1 moved").arg(side)));
            continue;
        }
        int inked = 0;
        const int missed = offRegister(moved, inRegister, aboutVertical, offset, inked);
        QVERIFY(inked > 1000);
        QVERIFY2(missed == 0,
                 qPrintable(QStringLiteral("back %1: %2 of %3 dark pixels off")
                                .arg(side)
                                .arg(missed)
                                .arg(inked)));
    }
}

QTEST_MAIN(TestFinishing)
#include "tst_finishing.moc"

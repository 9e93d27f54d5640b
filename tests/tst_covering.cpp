// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The block's thickness, the cover and the case, checked as a binder checks them: the
// summary's measures against the formulas, the cover wrapped round the block and read, the
// case's template laid out from its printed sheets and measured with a ruler.

#include "fixtures.h"
#include "imposerun.h"
#include "testfiles.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace {

using namespace imposerun;

Run imposed(const QString &book, const QString &output, const QStringList &options)
{
    return runImpose(QStringList { book, QStringLiteral("-o"), output } + options);
}

// The summary as a person reads it, its lines run on.
QString summaryOf(const Run &cli) { return QString::fromUtf8(cli.out).simplified(); }

// "1.90 mm" and the like: the numbers after `prefix` in the summary, in order, to the end
// of its line.
QList<double> numbersAfter(const QString &summary, const QString &prefix)
{
    const qsizetype at = summary.indexOf(prefix);
    if (at < 0)
        return {};
    const QString line = summary.mid(at + prefix.size()).section(QLatin1Char('\n'), 0, 0);
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
    QList<double> numbers;
    for (auto match = number.globalMatch(line); match.hasNext();)
        numbers.append(match.next().captured().toDouble());
    return numbers;
}

// A page number seen on a side, and which way its head points: the "head" word nearest it
// in the same panel lies towards it.
struct Seen
{
    int page = 0;
    QPointF at; // points, y down
    QPointF head; // a unit step towards the head
};

QList<Seen> seenOn(const Page &side, const std::function<int(QPointF)> &panelOf)
{
    QList<Seen> seen;
    for (const Word &number : side.words) {
        bool ok = false;
        const int page = number.text.toInt(&ok);
        if (!ok)
            continue;
        Seen piece { page, number.box.center(), {} };
        double nearest = 1e9;
        for (const Word &head : side.words) {
            if (head.text != QLatin1String("head") ||
                panelOf(head.box.center()) != panelOf(piece.at))
                continue;
            const QPointF step = head.box.center() - piece.at;
            const double distance = std::hypot(step.x(), step.y());
            if (distance < nearest) {
                nearest = distance;
                piece.head = std::abs(step.x()) > std::abs(step.y())
                    ? QPointF(step.x() > 0 ? 1 : -1, 0)
                    : QPointF(0, step.y() > 0 ? 1 : -1);
            }
        }
        seen.append(piece);
    }
    return seen;
}

// The page boxes pdfinfo reads of the first page, in points with y up.
std::map<QString, QRectF> boxesOf(const QString &pdf)
{
    const Run info = run(QStringLiteral("pdfinfo"), { QStringLiteral("-box"), pdf });
    std::map<QString, QRectF> boxes;
    for (const QString &line : QString::fromUtf8(info.out).split(QLatin1Char('\n'))) {
        const QStringList parts = line.simplified().split(QLatin1Char(' '));
        if (parts.size() == 5 && parts.first().endsWith(QLatin1String("Box:")))
            boxes[parts.first().chopped(4)] =
                QRectF(QPointF(parts.at(1).toDouble(), parts.at(2).toDouble()),
                       QPointF(parts.at(3).toDouble(), parts.at(4).toDouble()));
    }
    return boxes;
}

// A straight dark line on a rendered tile, 10 pixels a millimetre: where it lies across
// it, in mm, and from where to where along it.
struct Stroke
{
    double at = 0;
    double from = 0;
    double to = 0;
};

constexpr int pixelsPerMm = 10;
constexpr double dpi = 25.4 * pixelsPerMm;

bool dark(const QImage &image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The dark runs down each column (`down`) or along each row, at least `shortest` mm and at
// most `longest`, neighbouring columns of one stroke taken as one at their middle.
QList<Stroke> strokesOf(const QImage &image, bool down, double shortest, double longest)
{
    const int lines = down ? image.width() : image.height();
    const int length = down ? image.height() : image.width();
    QList<Stroke> found;
    for (int i = 0; i < lines; ++i) {
        int start = -1;
        for (int j = 0; j <= length; ++j) {
            const bool on = j < length && (down ? dark(image, i, j) : dark(image, j, i));
            if (on && start < 0)
                start = j;
            if (on || start < 0)
                continue;
            const double run = double(j - start) / pixelsPerMm;
            if (run >= shortest && run <= longest)
                found.append({ double(i) / pixelsPerMm, double(start) / pixelsPerMm,
                               double(j) / pixelsPerMm });
            start = -1;
        }
    }
    // Neighbouring pixel lines of one stroke.
    std::sort(found.begin(), found.end(), [](const Stroke &a, const Stroke &b) {
        return a.from != b.from ? a.from < b.from : a.at < b.at;
    });
    QList<Stroke> merged;
    QList<int> count;
    for (const Stroke &stroke : std::as_const(found)) {
        bool joined = false;
        for (qsizetype k = 0; k < merged.size(); ++k) {
            Stroke &other = merged[k];
            if (std::abs(other.from - stroke.from) < 0.5 && std::abs(other.to - stroke.to) < 0.5 &&
                std::abs(other.at / count.at(k) - stroke.at) < 0.4) {
                other.at += stroke.at;
                ++count[k];
                joined = true;
                break;
            }
        }
        if (!joined) {
            merged.append(stroke);
            count.append(1);
        }
    }
    for (qsizetype k = 0; k < merged.size(); ++k)
        merged[k].at /= count.at(k);
    return merged;
}

// The middles of the ringed crosses on a tile, in mm: a vertical and a horizontal arm of 6
// mm that cross at their middles.
QList<QPointF> crossesOn(const QImage &image)
{
    const QList<Stroke> upright = strokesOf(image, true, 5.5, 6.5);
    const QList<Stroke> level = strokesOf(image, false, 5.5, 6.5);
    QList<QPointF> crosses;
    for (const Stroke &v : upright) {
        for (const Stroke &h : level) {
            const QPointF middle(v.at, (v.from + v.to) / 2);
            if (std::abs((h.from + h.to) / 2 - middle.x()) < 0.3 &&
                std::abs(h.at - middle.y()) < 0.3)
                crosses.append(middle);
        }
    }
    return crosses;
}

// How far tile `next` lies from tile `tile`, `size` mm, once laid on it so that the crosses
// in the strip they share meet: at the one's right edge and the other's left, or the one's
// foot and the other's head. The step that lays the most crosses on each other, two at
// least.
std::optional<QPointF> stepBetween(QList<QPointF> tile, QList<QPointF> next, QSizeF size,
                                   bool across)
{
    // The shared strip lies within the printer's margin and the overlap of the edge.
    const double strip = 16;
    tile.removeIf([&](QPointF c) {
        return across ? c.x() < size.width() - strip : c.y() < size.height() - strip;
    });
    next.removeIf([&](QPointF c) { return across ? c.x() > strip : c.y() > strip; });
    std::optional<QPointF> best;
    int bestMet = 1;
    for (const QPointF &a : tile) {
        for (const QPointF &b : next) {
            const QPointF step = a - b;
            int met = 0;
            for (const QPointF &c : next) {
                met += int(std::any_of(tile.cbegin(), tile.cend(), [&](QPointF d) {
                    return std::abs(c.x() + step.x() - d.x()) < 0.3 &&
                        std::abs(c.y() + step.y() - d.y()) < 0.3;
                }));
            }
            if (met > bestMet) {
                bestMet = met;
                best = step;
            }
        }
    }
    return best;
}

// Positions within half a millimetre of each other as one, sorted.
QList<double> distinct(QList<double> values)
{
    std::sort(values.begin(), values.end());
    QList<double> kept;
    for (const double value : values) {
        if (kept.isEmpty() || value - kept.last() > 0.5)
            kept.append(value);
    }
    return kept;
}

} // namespace

class TestCovering : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void measuresFollowTheFormulas_data();
    void measuresFollowTheFormulas();
    void coverWrapsTheBlock_data();
    void coverWrapsTheBlock();
    void coverBleedsRoundItsEdges();
    void templateMeasuresAsSaid_data();
    void templateMeasuresAsSaid();
};

// The thickness is the leaves' paper and each sewn section's thread, or as measured: each
// row's worked out by hand for 30 pages. The case's pieces follow from the block's size as
// the summary gives it: the boards the block's width + the square - the joint by its height
// + 2 squares; the strip the thickness + 2 boards; the material 2 turn-ins + 2 board edges +
// 2 boards + 2 joints + the strip across, 2 turn-ins + 2 board edges + a board's height
// down.
void TestCovering::measuresFollowTheFormulas_data()
{
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("thickness"); // as the summary words it
    QTest::addColumn<QList<double>>("pieces"); // board, square, joint, turn-in; none: no case
    QTest::addColumn<bool>("inches");
    const QSizeF a5 { 148, 210 };
    // 1 block of 8 sheets: 16 leaves x 0.1 + 1 section x 0.3; the joint 2 x 2 + 2.
    QTest::newRow("folio, sewn, the case's defaults")
        << a5 << words("--paper-thickness 0.1 --case")
        << "1.90 mm thick: 16 leaves of paper and the thread of 1 sewn section"
        << QList<double> { 2, 3, 6, 15 } << false;
    // 2 blocks of 1 sheet: 16 leaves x 0.1 + 2 x 0.5; the joint 2 x 3 + 2.
    QTest::newRow("octavo, a thick thread, other boards")
        << a5
        << words("--fold octavo --paper-thickness 0.1 --swell 0.5 --case --board 3 --square 4 "
                 "--turn-in 20")
        << "2.60 mm thick: 16 leaves of paper and the thread of 2 sewn sections"
        << QList<double> { 3, 4, 8, 20 } << false;
    // 8 sheets cut into 16 leaves, glued: 16 x 0.12, no thread.
    QTest::newRow("single leaves, a joint given")
        << a5 << words("--fold leaves --paper-thickness 0.12 --case --joint 8")
        << "1.92 mm thick: 16 leaves of paper" << QList<double> { 2, 3, 8, 15 } << false;
    // 15 sheets, each folded with its print outside: 30 layers x 0.2.
    QTest::newRow("the Japanese fold's folded leaves")
        << a5 << words("--fold stab --paper-thickness 0.2") << "6.00 mm thick: 30 layers of paper"
        << QList<double> {} << false;
    // 4 sheets of 8 pages on one side, each folded to 8 layers.
    QTest::newRow("zines") << a5 << words("--fold zine --paper-thickness 0.1")
                           << "3.20 mm thick: 32 layers of paper" << QList<double> {} << false;
    // Half-letter pages on Letter: in inches too.
    QTest::newRow("as measured, on Letter")
        << QSizeF(139.7, 215.9) << words("--block-thickness 12.5 --case --paper letter")
        << "12.50 mm thick as measured" << QList<double> { 2, 3, 6, 15 } << true;
}

void TestCovering::measuresFollowTheFormulas()
{
    QFETCH(QSizeF, page);
    QFETCH(QStringList, options);
    QFETCH(QString, thickness);
    QFETCH(QList<double>, pieces);
    QFETCH(bool, inches);
    const QString book = testfiles::numbered(30, page);
    QVERIFY(!book.isEmpty());
    const QTemporaryDir out;
    const Run cli = imposed(book, out.filePath(QStringLiteral("book.pdf")), options);
    QCOMPARE(cli.code, 0);
    const QString summary = summaryOf(cli);
    QVERIFY2(summary.contains(thickness), qPrintable(summary));
    if (pieces.isEmpty()) {
        QVERIFY(!summary.contains(QLatin1String("boards")));
        return;
    }
    // The block's size as said, then the pieces' measures after it, in mm (and in inches).
    const QList<double> block =
        numbersAfter(summary, QStringLiteral("along the spine and to the fore-edge: "));
    const QList<double> boards = numbersAfter(summary, QStringLiteral("2 squares: 2 of "));
    const QList<double> strip = numbersAfter(summary, QStringLiteral("+ 2 boards: "));
    const QList<double> material = numbersAfter(summary, QStringLiteral("covering material: "));
    const int mm = inches ? 4 : 2; // the mm, then the inches
    QVERIFY2(block.size() >= mm + 1 && boards.size() >= mm + 1 && strip.size() >= mm + 1 &&
                 material.size() >= mm + 1,
             qPrintable(summary));
    const double height = block.at(0);
    const double width = block.at(1);
    const double thick = block.at(mm);
    const double board = pieces.at(0);
    const double square = pieces.at(1);
    const double joint = pieces.at(2);
    const double turnIn = pieces.at(3);
    const double boardWidth = width + square - joint;
    const double boardHeight = height + 2 * square;
    const double stripWidth = thick + 2 * board;
    const double edges = 2 * (turnIn + board);
    // Worked out from the block's figures, each to a tenth: within their rounding.
    const auto near = [](double said, double worked) { return std::abs(said - worked) <= 0.11; };
    QVERIFY2(near(boards.at(0), boardWidth) && near(boards.at(1), boardHeight),
             qPrintable(summary));
    QCOMPARE(boards.at(mm), board);
    QVERIFY2(near(strip.at(0), stripWidth) && near(strip.at(1), boardHeight), qPrintable(summary));
    QCOMPARE(strip.at(mm), joint);
    QVERIFY2(near(material.at(0), edges + 2 * boardWidth + 2 * joint + stripWidth),
             qPrintable(summary));
    QVERIFY2(near(material.at(1), edges + boardHeight), qPrintable(summary));
    QCOMPARE(material.at(mm), turnIn);
    if (inches) {
        // Each measure in inches beside its mm.
        for (const QList<double> *said : { &block, &boards, &strip, &material }) {
            QVERIFY2(std::abs(said->at(2) - said->at(0) / 25.4) < 0.006, qPrintable(summary));
            QVERIFY2(std::abs(said->at(3) - said->at(1) / 25.4) < 0.006, qPrintable(summary));
        }
    }
}

void TestCovering::coverWrapsTheBlock_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<int>>("cover"); // front, back, spine, inside front, inside back
    QTest::addColumn<QList<int>>("blocks"); // the pages left for the blocks
    const auto from = [](int first, int last, const QList<int> &without = {}) {
        QList<int> pages;
        for (int page = first; page <= last; ++page) {
            if (!without.contains(page))
                pages.append(page);
        }
        return pages;
    };
    QTest::newRow("bound at the left, insides and a spine page")
        << words("--cover 2 --cover-spine 29 --block-thickness 30")
        << QList<int> { 1, 30, 29, 2, 28 } << from(3, 27);
    QTest::newRow("bound at the right, the outsides alone")
        << words("--spine right --cover 1 --paper-thickness 0.1") << QList<int> { 1, 30, 0, 0, 0 }
        << from(2, 29);
    QTest::newRow("bound at the head, insides, by hand")
        << words("--spine top --cover 2 --cover-spine 15 --block-thickness 25 --duplex manual")
        << QList<int> { 1, 30, 15, 2, 29 } << from(3, 28, { 15 });
    QTest::newRow("part of the document, on named paper, quarto")
        << words("--pages 2-29 --fold quarto --paper a4 --cover 1 --paper-thickness 0.1")
        << QList<int> { 2, 29, 0, 0, 0 } << from(3, 28);
}

// The cover laid flat outside up and wrapped round the block as a binder does: the front
// faces them, the back beyond the spine, the spine between; each page's head up, bound at
// the head towards the spine, the spine's towards the front; each inside behind its
// outside. The blocks hold the rest, each page once.
void TestCovering::coverWrapsTheBlock()
{
    QFETCH(QStringList, options);
    QFETCH(QList<int>, cover);
    QFETCH(QList<int>, blocks);
    const QString book = testfiles::numbered(30);
    const QTemporaryDir out;
    const QString sheets = out.filePath(QStringLiteral("book.pdf"));
    const Run cli = imposed(book, sheets, options);
    QCOMPARE(cli.code, 0);
    const QString summary = summaryOf(cli);
    const QString coverFile = out.filePath(QStringLiteral("book-cover.pdf"));
    QVERIFY2(summary.contains(QStringLiteral("wrote ") + coverFile), qPrintable(summary));

    // Its size: two pages and the spine, as the summary says.
    const QList<double> block =
        numbersAfter(summary, QStringLiteral("along the spine and to the fore-edge: "));
    const QList<double> said = numbersAfter(summary, QStringLiteral(": the cover, "));
    QVERIFY2(block.size() >= 3 && said.size() >= 3, qPrintable(summary));
    const bool atHead = options.contains(QLatin1String("top"));
    const double thickness = block.value(2);
    const double pageWidth = atHead ? block.value(0) : block.value(1);
    const double pageHeight = atHead ? block.value(1) : block.value(0);
    const QSizeF expected = atHead ? QSizeF(pageWidth, 2 * pageHeight + thickness)
                                   : QSizeF(2 * pageWidth + thickness, pageHeight);
    QVERIFY2(std::abs(said.at(0) - expected.width()) < 0.15, qPrintable(summary));
    QVERIFY2(std::abs(said.at(1) - expected.height()) < 0.15, qPrintable(summary));
    QCOMPARE(said.at(2), thickness);
    const std::map<QString, QRectF> boxes = boxesOf(coverFile);
    QVERIFY(boxes.count(QStringLiteral("Trim")) == 1 && boxes.count(QStringLiteral("Media")) == 1);
    const QRectF trim = boxes.at(QStringLiteral("Trim"));
    const QRectF media = boxes.at(QStringLiteral("Media"));
    QVERIFY(std::abs(trim.width() / pointsPerMm - expected.width()) < 0.15);
    QVERIFY(std::abs(trim.height() / pointsPerMm - expected.height()) < 0.15);

    // The panels on the flat cover, in poppler's points from the top left.
    const double left = trim.left();
    const double top = media.height() - trim.bottom();
    const double page = (atHead ? pageHeight : pageWidth) * pointsPerMm;
    const double spine = thickness * pointsPerMm;
    const bool rightBound = options.contains(QLatin1String("right"));
    // Across (or bound at the head, down) from the cover's edge: 0 and 2 the pages, 1 the
    // spine.
    const auto panelOf = [&](QPointF at) {
        const double along = atHead ? at.y() - top : at.x() - left;
        return along < page ? 0 : along < page + spine ? 1 : 2;
    };
    // Outside up: bound at the left the front lies right of the spine, at the head below it.
    const int frontPanel = rightBound ? 0 : 2;
    const int backPanel = 2 - frontPanel;
    const QList<Page> sides = readPages(coverFile);
    const bool insides = cover.at(3) != 0;
    QCOMPARE(sides.size(), insides ? 2 : 1);
    QList<Seen> outside = seenOn(sides.at(0), panelOf);
    const QPointF up(0, -1);
    QMap<int, Seen> found;
    for (const Seen &seen : std::as_const(outside))
        found.insert(panelOf(seen.at), seen);
    QCOMPARE(found.value(frontPanel).page, cover.at(0));
    QCOMPARE(found.value(backPanel).page, cover.at(1));
    // Bound at the head, the back stands on its head, its own at the spine.
    QCOMPARE(found.value(frontPanel).head, up);
    QCOMPARE(found.value(backPanel).head, atHead ? -up : up);
    if (cover.at(2) != 0) {
        QCOMPARE(found.value(1).page, cover.at(2));
        // Turned onto the spine, its head towards the front.
        const QPointF towardsFront = atHead ? up : QPointF(frontPanel > backPanel ? 1 : -1, 0);
        QCOMPARE(found.value(1).head, towardsFront);
    } else {
        QVERIFY(!found.contains(1));
    }
    if (insides) {
        // Turned over about the spine's line, the inside lies behind its outside.
        QMap<int, Seen> behind;
        // The back's panels lie mirrored on the sheet as printed.
        const auto mirrored = [&](QPointF at) {
            return panelOf(atHead ? QPointF(at.x(), media.height() - at.y())
                                  : QPointF(media.width() - at.x(), at.y()));
        };
        for (Seen seen : seenOn(sides.at(1), mirrored)) {
            if (atHead) {
                seen.at.setY(media.height() - seen.at.y());
                seen.head = -seen.head;
            } else {
                seen.at.setX(media.width() - seen.at.x());
            }
            behind.insert(panelOf(seen.at), seen);
        }
        QCOMPARE(behind.value(frontPanel).page, cover.at(3));
        QCOMPARE(behind.value(backPanel).page, cover.at(4));
        // Opened, each inside reads head up beside the block's first and last pages; seen
        // through the cover, bound at the head, the front's inside stands on its head.
        QCOMPARE(behind.value(frontPanel).head, up);
        QCOMPARE(behind.value(backPanel).head, atHead ? -up : up);
    }

    // The blocks hold every other page once.
    QList<int> printed;
    for (const Page &side : readPages(sheets)) {
        for (const Seen &seen : seenOn(side, [](QPointF) { return 0; }))
            printed.append(seen.page);
    }
    std::sort(printed.begin(), printed.end());
    QCOMPARE(printed, blocks);
}

// With the pages' bleed, the cover is printed beyond its edges as far as the bleed asked
// for, and no further; never onto the spine between the pages.
void TestCovering::coverBleedsRoundItsEdges()
{
    const QTemporaryDir out;
    const QString book = out.filePath(QStringLiteral("bleeding.pdf"));
    QVERIFY(fixtures::writeBleeding(book, 30, { 148, 210 }, 5, 8));
    const Run cli =
        runImpose({ book, QStringLiteral("-o"), out.filePath(QStringLiteral("b.pdf")),
                    QStringLiteral("--page-box"), QStringLiteral("trim"), QStringLiteral("--bleed"),
                    QStringLiteral("3"), QStringLiteral("--cover"), QStringLiteral("1"),
                    QStringLiteral("--block-thickness"), QStringLiteral("20") });
    QCOMPARE(cli.code, 0);
    const QString cover = out.filePath(QStringLiteral("b-cover.pdf"));
    const std::map<QString, QRectF> boxes = boxesOf(cover);
    const QRectF trim = boxes.at(QStringLiteral("Trim"));
    const QRectF bleed = boxes.at(QStringLiteral("Bleed"));
    const QRectF media = boxes.at(QStringLiteral("Media"));
    const double mm = pointsPerMm;
    QVERIFY(std::abs(bleed.left() - (trim.left() - 3 * mm)) < 0.01);
    QVERIFY(std::abs(bleed.top() - (trim.top() - 3 * mm)) < 0.01);
    QVERIFY(std::abs(bleed.width() - (trim.width() + 6 * mm)) < 0.01);
    const QImage image = renderSide(cover, 1);
    QVERIFY(!image.isNull());
    // The pdf's points with y up, as the image's pixels.
    const auto grey = [&](double x, double y) {
        return qGray(image.pixel(int(x), int(media.height() - y)));
    };
    const double middle = trim.center().y();
    // Beyond the back's outer edge, the page's bleed; past 3 mm, nothing.
    QVERIFY(grey(trim.left() - 1.5 * mm, middle) < 100);
    QVERIFY(grey(trim.left() - 4.5 * mm, middle) > 250);
    QVERIFY(grey(trim.right() + 1.5 * mm, middle) < 100);
    QVERIFY(grey(trim.right() + 4.5 * mm, middle) > 250);
    // At the head of the back page, the bleed too.
    QVERIFY(grey(trim.left() + 20 * mm, trim.bottom() + 1.5 * mm) < 100);
    // The spine, 20 mm wide between the two pages, stays blank.
    const double spine = trim.left() + trim.width() / 2;
    QVERIFY(grey(spine, middle) > 250);
    QVERIFY(grey(spine - 8 * mm, middle) > 250);
}

void TestCovering::templateMeasuresAsSaid_data()
{
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("across");
    QTest::addColumn<int>("down");
    QTest::newRow("A4 pages, on four sheets of A4")
        << QSizeF(210, 297) << words("--paper-thickness 0.1 --case") << 2 << 2;
    QTest::newRow("A5 pages on Letter, other boards")
        << QSizeF(148, 210)
        << words("--paper letter --block-thickness 18 --case --board 3 --square 4 --turn-in 20")
        << 2 << 1;
    QTest::newRow("A6 pages on one sheet of A3")
        << QSizeF(105, 148) << words("--paper a3 --scale none --paper-thickness 0.1 --case") << 1
        << 1;
}

// The tiles laid out as their crosses show, and every edge measured on the whole: each
// piece as wide and high as the summary says, within 0.2 mm.
void TestCovering::templateMeasuresAsSaid()
{
    QFETCH(QSizeF, page);
    QFETCH(QStringList, options);
    QFETCH(int, across);
    QFETCH(int, down);
    const QString book = testfiles::numbered(30, page);
    const QTemporaryDir out;
    const Run cli = imposed(book, out.filePath(QStringLiteral("book.pdf")), options);
    QCOMPARE(cli.code, 0);
    const QString summary = summaryOf(cli);
    const QList<double> board = numbersAfter(summary, QStringLiteral("2 squares: 2 of "));
    const QList<double> strip = numbersAfter(summary, QStringLiteral("+ 2 boards: "));
    const QList<double> material = numbersAfter(summary, QStringLiteral("covering material: "));
    const QString tiles = across * down == 1 ? QStringLiteral("on 1 sheet")
                                             : QStringLiteral("on %1 sheets").arg(across * down);
    QVERIFY2(summary.contains(tiles), qPrintable(summary));
    // The mm, then on Letter the inches, then the boards' thickness, the joint, the turn-in.
    const int mm = summary.contains(QLatin1String(" in)")) ? 4 : 2;
    QVERIFY2(board.size() > mm && strip.size() > mm && material.size() > mm, qPrintable(summary));
    const QString casePdf = out.filePath(QStringLiteral("book-case.pdf"));
    QCOMPARE(readPages(casePdf).size(), across * down);

    // Each tile's strokes, moved to where the tile lies once laid on its neighbour.
    QList<double> uprights;
    QList<double> levels;
    std::map<std::pair<int, int>, QPointF> placeOf;
    std::map<std::pair<int, int>, QList<QPointF>> crossesOf;
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            const int number = row * across + column + 1;
            const QString base = out.filePath(QStringLiteral("tile-%1").arg(number));
            run(QStringLiteral("pdftoppm"),
                { QStringLiteral("-gray"), QStringLiteral("-aa"), QStringLiteral("no"),
                  QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-r"),
                  QString::number(dpi), QStringLiteral("-f"), QString::number(number),
                  QStringLiteral("-l"), QString::number(number), QStringLiteral("-singlefile"),
                  casePdf, base });
            const QImage image(base + QStringLiteral(".pgm"));
            QVERIFY(!image.isNull());
            const QList<QPointF> crosses = crossesOn(image);
            crossesOf[{ row, column }] = crosses;
            QPointF place;
            if (column > 0 || row > 0) {
                const std::pair<int, int> neighbour =
                    column > 0 ? std::pair { row, column - 1 } : std::pair { row - 1, column };
                const std::optional<QPointF> step =
                    stepBetween(crossesOf.at(neighbour), crosses,
                                QSizeF(image.size()) / pixelsPerMm, column > 0);
                QVERIFY2(step, qPrintable(QStringLiteral("tile %1 meets no cross").arg(number)));
                place = placeOf.at(neighbour) + *step;
            }
            placeOf[{ row, column }] = place;
            for (const Stroke &stroke : strokesOf(image, true, 20, 1e6))
                uprights.append(stroke.at + place.x());
            for (const Stroke &stroke : strokesOf(image, false, 20, 1e6))
                levels.append(stroke.at + place.y());
        }
    }
    // Across: the material's edge, the back board, the joint, the strip, the joint, the
    // front board, the material's edge; down: the material, the boards and the strip.
    const QList<double> x = distinct(uprights);
    const QList<double> y = distinct(levels);
    QCOMPARE(x.size(), 8);
    QCOMPARE(y.size(), 4);
    const auto near = [](double measured, double said) { return std::abs(measured - said) <= 0.2; };
    const QString seen =
        QStringLiteral("across %1, down %2")
            .arg(QString::number(x.last() - x.first()), QString::number(y.last() - y.first()));
    QVERIFY2(near(x.at(2) - x.at(1), board.at(0)), qPrintable(seen));
    QVERIFY2(near(x.at(6) - x.at(5), board.at(0)), qPrintable(seen));
    QVERIFY2(near(x.at(4) - x.at(3), strip.at(0)), qPrintable(seen));
    QVERIFY2(near(x.at(3) - x.at(2), strip.at(mm)), qPrintable(seen));
    QVERIFY2(near(x.at(5) - x.at(4), strip.at(mm)), qPrintable(seen));
    QVERIFY2(near(x.last() - x.first(), material.at(0)), qPrintable(seen));
    QVERIFY2(near(y.at(2) - y.at(1), board.at(1)), qPrintable(seen));
    QVERIFY2(near(y.last() - y.first(), material.at(1)), qPrintable(seen));
}

QTEST_MAIN(TestCovering)
#include "tst_covering.moc"

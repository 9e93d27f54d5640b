// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Quarto and octavo judged by folding them. A small model of paper lays each printed
// sheet down with its back behind it as the printer puts it there, stacks a block's
// sheets as the summary says, folds the stack along the folds the summary names, and
// reads the leaves from the top: every page must come in the document's order, its head
// up. Where each page lies and which way its head points, poppler tells.
//
// The summary folds on a table, the stack face down, its first sheet at the bottom. The
// model holds the stack the other way, fronts towards it and the first sheet nearest, as
// the sheets are printed: seen so, the table's left and right change places, each edge
// brought over onto the other is that half folded back behind the rest, and the block
// folded face down is the model's block turned over.

#include "imposerun.h"
#include "readback.h"
#include "testfiles.h"
#include "wording.h"

#include <QDir>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QVector3D>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

using namespace imposerun;

// A page as it lies in the model: its middle, how deep in the stack (0 the nearest to
// the person folding), whether it faces them, and whether its head points up.
struct Piece
{
    int page = 0;
    double x = 0;
    double y = 0; // grows downwards
    int depth = 0;
    bool facing = true;
    bool headUp = true;
};

// The numbered pages of one side with their heads: a head mark above its number is a
// page upright. Cells of `columns` by `rows` tell which mark is whose.
QList<Piece> piecesOn(const Page &side, int columns, int rows)
{
    const auto cellOf = [&](QPointF at) {
        const int column = std::clamp(int(at.x() / (side.size.width() / columns)), 0, columns - 1);
        const int row = std::clamp(int(at.y() / (side.size.height() / rows)), 0, rows - 1);
        return row * columns + column;
    };
    QList<Piece> pieces;
    for (const Word &number : side.words) {
        bool ok = false;
        const int page = number.text.toInt(&ok);
        if (!ok)
            continue;
        const QPointF middle = number.box.center();
        Piece piece;
        piece.page = page;
        piece.x = middle.x();
        piece.y = middle.y();
        for (const Word &head : side.words) {
            if (head.text == QLatin1String("head") && cellOf(head.box.center()) == cellOf(middle))
                piece.headUp = head.box.center().y() < middle.y();
        }
        pieces.append(piece);
    }
    return pieces;
}

// The printer of a row prints each back off its front as the row's --back-shift says, seen
// on the front: to the right and down by so many mm; in points.
QPointF printerShiftOf(const QStringList &options)
{
    const qsizetype at = options.indexOf(QLatin1String("--back-shift"));
    const QStringList shift = options.value(at + 1).split(QLatin1Char(','));
    if (at < 0 || shift.size() != 2)
        return {};
    return QPointF(shift.at(0).toDouble(), shift.at(1).toDouble()) * pointsPerMm;
}

// A sheet's pieces with its back behind its front as seen through the paper: turned over
// about the vertical middle or the horizontal one as the printer turned it, and landing
// `shift` points to the right and down of where it should.
QList<Piece> seenThrough(const Page &front, const Page &back, int columns, int rows,
                         bool aboutVertical, QPointF shift)
{
    QList<Piece> pieces = piecesOn(front, columns, rows);
    for (Piece piece : piecesOn(back, columns, rows)) {
        if (aboutVertical) {
            piece.x = back.size.width() - piece.x;
        } else {
            piece.y = back.size.height() - piece.y;
            piece.headUp = !piece.headUp;
        }
        piece.x += shift.x();
        piece.y += shift.y();
        piece.facing = false;
        pieces.append(piece);
    }
    return pieces;
}

// The book's pages 1 to `pages`, in order.
QList<int> pagesUpTo(int pages)
{
    QList<int> book(pages);
    std::iota(book.begin(), book.end(), 1);
    return book;
}

// The spine a row names: left, right or top.
plan::Spine spineNamed(const QString &spine)
{
    return spine == QLatin1String("top")  ? plan::Spine::Top
        : spine == QLatin1String("right") ? plan::Spine::Right
                                          : plan::Spine::Left;
}

// The sides in print order as the printer took them: each block's sheets front and back in
// turn, or by hand its fronts and then its backs, innermost first unless outermost first;
// printed on one side, the fronts alone.
// With `up` blocks a sheet, each group of that many prints as many sheets as its largest,
// a part past a block's sheets blank.
QList<impose::Side> printedSides(const QList<int> &blocks, bool byHand, bool outermostFirst,
                                 bool backs = true, int up = 1)
{
    QList<impose::Side> printed;
    for (qsizetype first = 0; first < blocks.size(); first += up) {
        const QList<int> group = blocks.mid(first, up);
        const int count = *std::max_element(group.cbegin(), group.cend());
        const auto side = [&](int s, bool back) {
            impose::Side made { int(first), s, back, {} };
            for (int p = 0; p < up; ++p)
                made.parts.append(impose::Part { s < group.value(p) ? int(first) + p : -1, {} });
            return made;
        };
        for (int s = 0; s < count; ++s) {
            printed.append(side(s, false));
            if (!byHand && backs)
                printed.append(side(s, true));
        }
        for (int s = 0; byHand && s < count; ++s)
            printed.append(side(outermostFirst ? s : count - 1 - s, true));
    }
    return printed;
}

// The summary's cut of each printed sheet: into how many parts, and whether they lie side
// by side (from the left) or one above the other (from the top).
struct Cut
{
    int parts = 1;
    bool across = true;
};

Cut cutSaid(const QString &summary)
{
    static const QRegularExpression cut(
        QStringLiteral("into\\s+their\\s+(\\d)\\s+parts\\s+(side\\s+by\\s+side|one\\s+above)"));
    const QRegularExpressionMatch match = cut.match(summary);
    if (!match.hasMatch())
        return {};
    return { match.captured(1).toInt(), match.captured(2).startsWith(QLatin1String("side")) };
}

// A sheet's pieces cut into `cut`'s parts: each piece in its part, where it lies there.
QList<QList<Piece>> cutApart(const QList<Piece> &pieces, QSizeF sheet, Cut cut)
{
    QList<QList<Piece>> parts(cut.parts);
    const double width = sheet.width() / (cut.across ? cut.parts : 1);
    const double height = sheet.height() / (cut.across ? 1 : cut.parts);
    for (Piece piece : pieces) {
        const int part = cut.across ? int(piece.x / width) : int(piece.y / height);
        piece.x -= cut.across ? part * width : 0;
        piece.y -= cut.across ? 0 : part * height;
        parts[std::clamp(part, 0, cut.parts - 1)].append(piece);
    }
    return parts;
}

// The sheets a printer takes for blocks of so many sheets, `up` blocks a sheet: each
// group's largest block's.
int sheetsPrinted(const QList<int> &blocks, int up)
{
    int sheets = 0;
    for (qsizetype first = 0; first < blocks.size(); first += up) {
        const QList<int> group = blocks.mid(first, up);
        sheets += *std::max_element(group.cbegin(), group.cend());
    }
    return sheets;
}

// A printed side cut into its parts, each a side of its own, its words where they lie on it.
QList<Page> cutPage(const Page &side, Cut cut)
{
    const QSizeF part(side.size.width() / (cut.across ? cut.parts : 1),
                      side.size.height() / (cut.across ? 1 : cut.parts));
    QList<Page> parts(cut.parts, Page { part, {} });
    for (const Word &seen : side.words) {
        Word word = seen;
        const QPointF middle = word.box.center();
        const int p = std::clamp(cut.across ? int(middle.x() / part.width())
                                            : int(middle.y() / part.height()),
                                 0, cut.parts - 1);
        word.box.translate(cut.across ? -p * part.width() : 0, cut.across ? 0 : -p * part.height());
        parts[p].words.append(word);
    }
    return parts;
}

// Each block's sheets, each sheet's pieces with its back behind its front as seen through
// the paper: the printed sheets of each group of `cut.parts` blocks, paired as the printer
// paired them (by hand, the backs printed innermost first go onto the sheets in reverse),
// cut into their parts, the first part the group's first block. `blank` tells of a part
// past its block's sheets that is not blank. `columns` and `rows` are a part's.
QList<QList<QList<Piece>>> sheetsOfBlocks(const QList<Page> &sides, const QList<int> &blocks,
                                          Cut cut, bool byHand, bool outermostFirst, QSize grid,
                                          bool aboutVertical, QPointF shift, QString &blank)
{
    QList<QList<QList<Piece>>> sheets(blocks.size());
    const int up = cut.parts;
    int side = 0;
    for (qsizetype first = 0; first < blocks.size(); first += up) {
        const QList<int> group = blocks.mid(first, up);
        const int count = *std::max_element(group.cbegin(), group.cend());
        for (int s = 0; s < count && side + 2 * count <= sides.size(); ++s) {
            const Page &front = sides.at(side + (byHand ? s : 2 * s));
            const Page &back = sides.at(byHand ? side + count + (outermostFirst ? s : count - 1 - s)
                                               : side + 2 * s + 1);
            const QList<QList<Piece>> parts = cutApart(
                seenThrough(front, back, cut.across ? grid.width() * up : grid.width(),
                            cut.across ? grid.height() : grid.height() * up, aboutVertical, shift),
                front.size, cut);
            for (int p = 0; p < up; ++p) {
                if (s < group.value(p))
                    sheets[first + p].append(parts.at(p));
                else if (!parts.at(p).isEmpty() && blank.isEmpty())
                    blank =
                        QStringLiteral("part %1 of sheet %2 is not blank").arg(p + 1).arg(s + 1);
            }
        }
        side += 2 * count;
    }
    return sheets;
}

// The pages poppler finds at the places the library's read-back names, in its order;
// `turned` says the first whose head lies otherwise than the read-back has it.
QList<int> pagesAtPlaces(const QList<QList<impose::Place>> &book, const QList<Page> &sides,
                         int columns, int rows, QString &turned)
{
    QList<int> shown;
    for (const QList<impose::Place> &places : book) {
        for (const impose::Place &place : places) {
            const Page &printedSide = sides.at(place.side);
            for (const Piece &piece : piecesOn(printedSide, columns, rows)) {
                const int column = int(piece.x / (printedSide.size.width() / columns));
                const int row = int(piece.y / (printedSide.size.height() / rows));
                if (column != place.column || row != place.row)
                    continue;
                if (piece.headUp != place.upright && turned.isEmpty())
                    turned = QStringLiteral("page %1 turned").arg(piece.page);
                shown.append(piece.page);
            }
        }
    }
    return shown;
}

// Folds the pieces: each fold takes the right (or top) half of the packet back behind
// the rest, reflected about the fold, its `layers` in reverse order behind the deepest.
// Blank pages are no pieces, so the layers are counted, not found.
void fold(QList<Piece> &pieces, QRectF &packet, bool vertical, int &layers)
{
    const int deepest = layers - 1;
    layers *= 2;
    const double line = vertical ? packet.center().x() : packet.center().y();
    for (Piece &piece : pieces) {
        double &along = vertical ? piece.x : piece.y;
        const bool moves = vertical ? along > line : along < line;
        if (!moves)
            continue;
        along = 2 * line - along;
        piece.depth = 2 * deepest + 1 - piece.depth;
        piece.facing = !piece.facing;
        if (!vertical)
            piece.headUp = !piece.headUp;
    }
    if (vertical)
        packet.setRight(line);
    else
        packet.setTop(line);
}

// A fold the summary names: the half that moves, back behind the rest.
struct Step
{
    bool vertical = true; // about a vertical line: the right or the left half moves
    bool firstHalf = false; // the left (vertical) or the top (horizontal) half moves
};

} // namespace

Q_DECLARE_TYPEINFO(Step, Q_PRIMITIVE_TYPE);

namespace {

// The folds the summary names, in its order, the edge brought over as seen on the table:
// "the left edge over onto the right" moves the printed sheet's right half, "the right
// edge …" its left half, "the top edge …" its top half, "the bottom edge …" its bottom.
QList<Step> stepsSaid(const QString &summary)
{
    static const QRegularExpression fold(
        QStringLiteral("the\\s+(right|left|top|bottom)\\s+edge\\s+(?:over|down|up)\\s+onto"));
    QList<Step> steps;
    for (const QRegularExpressionMatch &match : fold.globalMatch(summary)) {
        const QString edge = match.captured(1);
        steps.append({ edge == QLatin1String("right") || edge == QLatin1String("left"),
                       edge == QLatin1String("right") || edge == QLatin1String("top") });
    }
    return steps;
}

// One fold of the pieces: the half that moves goes back behind the rest, reflected about
// the line, its `layers` in reverse order behind the deepest.
void foldBy(QList<Piece> &pieces, QRectF &packet, Step step, int &layers)
{
    const int deepest = layers - 1;
    layers *= 2;
    const double line = step.vertical ? packet.center().x() : packet.center().y();
    for (Piece &piece : pieces) {
        double &along = step.vertical ? piece.x : piece.y;
        if ((along < line) != step.firstHalf)
            continue;
        along = 2 * line - along;
        piece.depth = 2 * deepest + 1 - piece.depth;
        piece.facing = !piece.facing;
        if (!step.vertical)
            piece.headUp = !piece.headUp;
    }
    if (step.vertical)
        (step.firstHalf ? packet.setLeft(line) : packet.setRight(line));
    else
        (step.firstHalf ? packet.setTop(line) : packet.setBottom(line));
}

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestFolds : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void everyBindingReadsInOrder_data();
    void everyBindingReadsInOrder();
    void leavesCutAndStackedReadInOrder_data();
    void leavesCutAndStackedReadInOrder();
    void stabFoldedReadInOrder_data();
    void stabFoldedReadInOrder();
    void stabHolesWhereTheSummarySays_data();
    void stabHolesWhereTheSummarySays();
    void zineFoldedReadInOrder_data();
    void zineFoldedReadInOrder();
    void foldedBlocksReadInOrder_data();
    void foldedBlocksReadInOrder();
    void reportIsWhatTheSheetsShow_data();
    void reportIsWhatTheSheetsShow();
    void everyFoldMarked_data();
    void everyFoldMarked();
    void cutsMarkedWhereTheSummarySays_data();
    void cutsMarkedWhereTheSummarySays();
    void marksOnTheSpine_data();
    void marksOnTheSpine();
};

void TestFolds::everyBindingReadsInOrder_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<int>>("blocks"); // each block's sheets, in the book's order
    // The document's pages as the book shows them, 0 for a blank; empty: all, in order.
    QTest::addColumn<QList<int>>("book");
    const auto row = [](const char *fold, const char *spine, const char *duplex, int pages,
                        const char *more, const QList<int> &blocks, const QList<int> &book = {}) {
        const QString options = QStringLiteral("--fold %1 --spine %2 --duplex %3 %4")
                                    .arg(QLatin1String(fold), QLatin1String(spine),
                                         QLatin1String(duplex), QLatin1String(more));
        QTest::newRow(qPrintable(options.simplified())) << options << pages << blocks << book;
    };
    for (const char *spine : { "left", "right", "top" }) {
        for (const char *duplex : { "short", "long", "manual" }) {
            row("folio", spine, duplex, 22, "--sheets 2", { 2, 2, 2 });
            row("quarto", spine, duplex, 28, "--sheets 2", { 2, 2 });
            row("octavo", spine, duplex, 40, "--sheets 2", { 2, 1 });
        }
        row("quarto", spine, "short", 40, "--sheets 3 --inset", { 3, 2 });
        row("octavo", spine, "manual", 64, "--sheets 2 --inset --reverse-backs", { 2, 2 });
        row("quarto", spine, "long", 24, "--sheets 2 --creep 6", { 2, 1 });
        row("folio", spine, "short", 40, "--sheets 3 --short-block second-to-last", { 3, 3, 1, 3 });
        row("quarto", spine, "short", 40, "--sheets 2 --short-block first", { 1, 2, 2 });
        // Room left at the cut edges moves no page out of its place.
        row("quarto", spine, "long", 24, "--sheets 2 --page-box trim --trim 4", { 2, 1 });
    }
    row("octavo", "top", "manual", 40, "--sheets 2 --page-box media --trim 3 --paper a3", { 2, 1 });
    // The creep taken out of the allowance, the back moved into register.
    row("octavo", "right", "short", 40, "--sheets 2 --trim 4 --creep 2 --back-shift 1,-1.5",
        { 2, 1 });
    row("folio", "top", "long", 22, "--sheets 2 --trim 2 --paper-thickness 0.2 --back-shift -3,2",
        { 2, 2, 2 });
    // The short block moved, printed by hand.
    row("folio", "right", "manual", 40, "--sheets 3 --short-block first", { 1, 3, 3, 3 });
    row("octavo", "top", "manual", 40, "--sheets 2 --short-block second-to-last --reverse-backs",
        { 1, 2 });
    // Part of a document, with runs backwards, repeats and blank pages.
    row("folio", "left", "short", 12, "--sheets 2 --pages 3-5,blank,10-8,2,2", { 2, 1 },
        { 3, 4, 5, 0, 10, 9, 8, 2, 2 });
    row("quarto", "right", "long", 10, "--sheets 2 --pages -4,blank,blank,5-", { 2 },
        { 1, 2, 3, 4, 0, 0, 5, 6, 7, 8, 9, 10 });
    row("octavo", "top", "manual", 9, "--sheets 1 --pages 8-1", { 1 }, { 8, 7, 6, 5, 4, 3, 2, 1 });
    // Several blocks a sheet, cut apart: the short block's part and a missing block's blank.
    row("folio", "left", "short", 40, "--sheets 3 --up 2 --paper a3", { 3, 3, 3, 1 });
    row("folio", "right", "manual", 40, "--sheets 3 --up 2 --short-block first --reverse-backs",
        { 1, 3, 3, 3 });
    row("folio", "top", "long", 22, "--sheets 2 --up 4 --paper a3", { 2, 2, 2 });
    row("quarto", "right", "long", 40, "--sheets 2 --up 3", { 2, 2, 1 });
    row("quarto", "left", "short", 40, "--sheets 3 --inset --up 2 --paper a3 --trim 3", { 3, 2 });
    row("quarto", "top", "manual", 40, "--sheets 2 --up 2 --back-shift 1.5,-2", { 2, 2, 1 });
    row("quarto", "top", "short", 40, "--sheets 2 --up 2 --paper a3", { 2, 2, 1 });
    row("octavo", "top", "short", 40, "--sheets 1 --up 2 --paper a3", { 1, 1, 1 });
    row("octavo", "left", "long", 40, "--sheets 2 --up 2 --creep 3", { 2, 1 });
}

// For every fold, spine and duplex mode, a model of the paper that knows no imposition rule
// puts each back behind its front as the printer does, stacks each block's sheets as the
// summary says, folds the stack (or each sheet, then sets them one inside the other) as the
// summary names the folds, turns it over and reads it leaf by leaf: every page once, in the
// book's order, its head towards the top of the book, and the creep moving each leaf
// towards the spine by its depth.
void TestFolds::everyBindingReadsInOrder()
{
    QFETCH(QString, options);
    QFETCH(int, pages);
    QFETCH(QList<int>, blocks);
    QFETCH(QList<int>, book);
    if (book.isEmpty()) {
        book.resize(pages);
        std::iota(book.begin(), book.end(), 1);
    }
    const QStringList given = options.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto value = [&given](const char *name) {
        return given.value(given.indexOf(QLatin1String(name)) + 1);
    };
    const QString spine = value("--spine");
    const bool atHead = spine == QLatin1String("top");
    const bool byHand = value("--duplex") == QLatin1String("manual");
    const bool inset = given.contains(QStringLiteral("--inset"));
    const double creep =
        given.contains(QStringLiteral("--creep")) ? value("--creep").toDouble() : 0;
    const QString fold = value("--fold");
    const int perSheet = fold == QLatin1String("octavo") ? 16
        : fold == QLatin1String("quarto")                ? 8
                                                         : 4;
    // The left-bound frame's grid, turned a quarter at the head.
    const int frameColumns = perSheet == 16 ? 4 : 2;
    const int frameRows = perSheet == 4 ? 1 : 2;
    const int columns = atHead ? frameRows : frameColumns;
    const int rows = atHead ? frameColumns : frameRows;

    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("book.pdf"));
    const Run result = runImpose(
        QStringList { testfiles::numbered(pages, { 105, 148 }), QStringLiteral("-o"), output } +
        given);
    QCOMPARE(result.code, 0);
    const QString summary = QString::fromUtf8(result.out).simplified();
    QList<Step> steps = stepsSaid(summary);
    // The window's summary names the same folds.
    plan::Binding binding;
    binding.fold = perSheet == 16 ? plan::Fold::Octavo
        : perSheet == 8           ? plan::Fold::Quarto
                                  : plan::Fold::Folio;
    binding.spine = spineNamed(spine);
    binding.inset = inset;
    const QString window = sheets::Wording::foldingParagraph(binding).simplified();
    const QList<Step> windowSteps = stepsSaid(window);
    QCOMPARE(windowSteps.size(), steps.size());
    for (qsizetype i = 0; i < steps.size(); ++i)
        QVERIFY2(windowSteps.at(i).vertical == steps.at(i).vertical &&
                     windowSteps.at(i).firstHalf == steps.at(i).firstHalf,
                 qPrintable(window));
    QVERIFY2(window.contains(
                 QStringLiteral("the spine ") +
                 (atHead ? QStringLiteral("at the head") : QStringLiteral("on the ") + spine)) ||
                 (spine == QLatin1String("left") && perSheet == 4),
             qPrintable(window));
    // Folio bound on the left says only that the front goes outside: the right half back.
    if (steps.isEmpty() && summary.contains(QLatin1String("fold each sheet in the middle")))
        steps = { { true, false } };
    QCOMPARE(steps.size(), perSheet == 16 ? 3 : perSheet == 8 ? 2 : 1);
    QVERIFY(summary.contains(
                QStringLiteral("the spine ") +
                (atHead ? QStringLiteral("at the head") : QStringLiteral("on the ") + spine)) ||
            (spine == QLatin1String("left") && perSheet == 4));
    // Turned over about the line it was folded on, the folded block has its spine (the
    // last fold) on the side named.
    const Step spineFold = steps.constLast();
    const QString spineAfter = spineFold.vertical
        ? (spineFold.firstHalf ? QStringLiteral("right") : QStringLiteral("left"))
        : (spineFold.firstHalf ? QStringLiteral("bottom") : QStringLiteral("top"));
    QCOMPARE(spineAfter, spine);
    const bool outermostFirst = summary.contains(QLatin1String("backs come outermost first"));
    const QList<Page> sides = readPages(output);
    // Several blocks a sheet: the summary says how the sheet is cut, and into how many.
    const int up = given.contains(QStringLiteral("--up")) ? value("--up").toInt() : 1;
    const Cut cut = cutSaid(summary);
    QCOMPARE(cut.parts, up);
    QCOMPARE(sides.size(), 2 * sheetsPrinted(blocks, up));
    const QSizeF printedSheet = sides.first().size;
    const bool landscape = printedSheet.width() >= printedSheet.height();
    const QSizeF sheet(printedSheet.width() / (cut.across ? up : 1),
                       printedSheet.height() / (cut.across ? 1 : up));
    // About which line the printer turns the paper to print the back; by hand, the stack
    // goes back as the test sheet shows, as the sides are laid out: about the spine's line.
    const bool aboutVertical = byHand                 ? !atHead
        : value("--duplex") == QLatin1String("short") ? landscape
                                                      : !landscape;

    const QPointF printerShift = printerShiftOf(given);

    QString blank;
    const QList<QList<QList<Piece>>> blockSheets =
        sheetsOfBlocks(sides, blocks, cut, byHand, outermostFirst, QSize(columns, rows),
                       aboutVertical, printerShift, blank);
    QVERIFY2(blank.isEmpty(), qPrintable(blank));
    QList<int> read;
    int firstPlanned = 1;
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        const int count = blocks.at(b);
        const QList<QList<Piece>> &sheets = blockSheets.at(b);
        QRectF packet(QPointF(0, 0), sheet);
        QList<Piece> stack;
        int layers = 1;
        if (inset) {
            // Each sheet folded alone, then set inside the one before.
            QRectF folded;
            for (int s = 0; s < count; ++s) {
                QList<Piece> one = sheets.at(s);
                QRectF alone(QPointF(0, 0), sheet);
                int own = 1;
                for (const Step step : steps)
                    foldBy(one, alone, step, own);
                for (Piece &piece : one) {
                    piece.depth = piece.depth < own / 2
                        ? s * own / 2 + piece.depth
                        : count * own - (s + 1) * own / 2 + piece.depth - own / 2;
                }
                stack += one;
                folded = alone;
                layers = own * count;
            }
            packet = folded;
        } else {
            for (int s = 0; s < count; ++s) {
                for (Piece piece : sheets.at(s)) {
                    piece.depth = s;
                    stack.append(piece);
                }
            }
            layers = count;
            for (const Step step : steps)
                foldBy(stack, packet, step, layers);
        }
        // Every page lies on the one place left; the spine is the last fold's line.
        const Step last = steps.constLast();
        const auto fromSpine = [&packet, last](const Piece &piece) {
            if (!last.vertical)
                return last.firstHalf ? piece.y - packet.top() : packet.bottom() - piece.y;
            return last.firstHalf ? piece.x - packet.left() : packet.right() - piece.x;
        };
        double outermost = -1;
        for (const Piece &piece : std::as_const(stack)) {
            QVERIFY2(packet.adjusted(-1, -1, 1, 1).contains(piece.x, piece.y),
                     qPrintable(QString::number(piece.page)));
            if (std::min(piece.depth, layers - 1 - piece.depth) == 0)
                outermost = fromSpine(piece);
        }
        const int pairs = count * perSheet / 4;
        for (const Piece &piece : std::as_const(stack)) {
            const int depth = std::min(piece.depth, layers - 1 - piece.depth);
            const double expected = pairs > 1 ? creep * pointsPerMm * depth / (pairs - 1) : 0;
            QVERIFY2(std::abs(outermost - fromSpine(piece) - expected) < 1.5,
                     qPrintable(QStringLiteral("page %1, %2 pairs deep: moved %3 pt, not %4")
                                    .arg(piece.page)
                                    .arg(depth)
                                    .arg(outermost - fromSpine(piece))
                                    .arg(expected)));
        }
        // Turned over so that the spine comes to the side the summary names: about a vertical
        // line where it is a vertical fold, about a horizontal one, heads and all, where it
        // comes to the head. Then read leaf by leaf from the top.
        const int positions = count * perSheet;
        QMap<int, Piece> byPosition;
        for (Piece piece : std::as_const(stack)) {
            piece.depth = layers - 1 - piece.depth;
            piece.facing = !piece.facing;
            if (!last.vertical)
                piece.headUp = !piece.headUp;
            byPosition.insert(2 * piece.depth + (piece.facing ? 1 : 2), piece);
        }
        for (auto at = byPosition.cbegin(); at != byPosition.cend(); ++at) {
            // A blank, or a page after the book's own, shows no number.
            const int expected = book.value(firstPlanned + at.key() - 2);
            QVERIFY(at.key() >= 1 && at.key() <= positions);
            QVERIFY2(at.value().page == expected,
                     qPrintable(QStringLiteral("block %1: page %2 is read as page %3")
                                    .arg(b + 1)
                                    .arg(at.value().page)
                                    .arg(expected)));
            QVERIFY2(at.value().headUp,
                     qPrintable(QStringLiteral("block %1: page %2 stands on its head")
                                    .arg(b + 1)
                                    .arg(at.value().page)));
            read.append(at.value().page);
        }
        firstPlanned += positions;
    }
    book.removeAll(0);
    QCOMPARE(read, book);

    // The window's book view folds the same sides with the library's own model; what it
    // finds at each place it reads from, poppler reads there too: the book, heads up.
    const impose::Duplex duplex = byHand              ? impose::Duplex::Manual
        : value("--duplex") == QLatin1String("short") ? impose::Duplex::Short
                                                      : impose::Duplex::Long;
    const QList<QList<impose::Place>> readBack =
        impose::readBack(printedSides(blocks, byHand, outermostFirst, true, up), binding, duplex,
                         landscape, { up, cut.across });
    QCOMPARE(readBack.size(), blocks.size());
    QCOMPARE(impose::placeColumns(binding), columns);
    QCOMPARE(impose::placeRows(binding), rows);
    QString turned;
    const QList<int> shown = pagesAtPlaces(readBack, sides, cut.across ? columns * up : columns,
                                           cut.across ? rows : rows * up, turned);
    QVERIFY2(turned.isEmpty(), qPrintable(turned));
    QCOMPARE(shown, book);
}

void TestFolds::leavesCutAndStackedReadInOrder_data()
{
    QTest::addColumn<QString>("spine");
    QTest::addColumn<QString>("duplex");
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<int>>("blocks"); // sheets in each
    for (const char *spine : { "left", "right", "top" }) {
        for (const char *duplex : { "short", "long", "manual" }) {
            QTest::newRow(qPrintable(
                QStringLiteral("%1, %2").arg(QLatin1String(spine), QLatin1String(duplex))))
                << QString::fromLatin1(spine) << QString::fromLatin1(duplex) << words("--sheets 3")
                << 22 << QList<int> { 3, 3 };
        }
    }
    QTest::newRow("left, by hand, backs outermost first, a short block first")
        << "left"
        << "manual" << words("--sheets 3 --reverse-backs --short-block first") << 18
        << QList<int> { 2, 3 };
    QTest::newRow("right, A4 with a trim allowance, the back in register")
        << "right"
        << "long" << words("--sheets 2 --paper a4 --trim 3 --back-shift 1,0.5") << 16
        << QList<int> { 2, 2 };
    // Several blocks a sheet, cut apart before each part-stack is cut into leaves.
    QTest::newRow("left, 2 on A3, a short block beside a full one")
        << "left"
        << "short" << words("--sheets 3 --up 2 --paper a3") << 40 << QList<int> { 3, 3, 3, 1 };
    QTest::newRow("top, 3 by hand")
        << "top"
        << "manual" << words("--sheets 2 --up 3") << 22 << QList<int> { 2, 2, 2 };
}

// Single leaves judged as a binder makes them: each back behind its front as the printer
// put it, each block's stack cut once where the summary says, the half it names laid under
// the other, and the leaves read from the top, each turned about its bound edge: every
// page once, in order, its head up, a blank only past the book's end.
void TestFolds::leavesCutAndStackedReadInOrder()
{
    QFETCH(QString, spine);
    QFETCH(QString, duplex);
    QFETCH(QStringList, more);
    QFETCH(int, pages);
    QFETCH(QList<int>, blocks);
    const bool atHead = spine == QLatin1String("top");
    const bool byHand = duplex == QLatin1String("manual");
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("leaves.pdf"));
    const Run result = runImpose(
        QStringList { testfiles::numbered(pages, { 105, 148 }), QStringLiteral("-o"), output,
                      QStringLiteral("--fold"), QStringLiteral("leaves"), QStringLiteral("--spine"),
                      spine, QStringLiteral("--duplex"), duplex } +
        more);
    QCOMPARE(result.code, 0);
    const QString summary = QString::fromUtf8(result.out).simplified();
    // The cut and which half goes under which, as the summary words them.
    static const QRegularExpression cut(
        QStringLiteral("cut the stack once through its middle, from (head to foot|side to side)"));
    static const QRegularExpression under(
        QStringLiteral("lay the (left-hand|right-hand|lower|upper) half under the "
                       "(left-hand|right-hand|lower|upper) one"));
    const QRegularExpressionMatch cutFound = cut.match(summary);
    const QRegularExpressionMatch underSaid = under.match(summary);
    QVERIFY2(cutFound.hasMatch() && underSaid.hasMatch(), qPrintable(summary));
    const bool cutDown = cutFound.captured(1) == QLatin1String("head to foot");
    const QString onTop = underSaid.captured(2);
    const bool turnedAboutHead = summary.contains(QLatin1String("to be bound at the head"));
    QCOMPARE(turnedAboutHead, atHead);
    const bool outermostFirst = summary.contains(QLatin1String("backs come outermost first"));

    const QList<Page> sides = readPages(output);
    // Several blocks a sheet: first cut apart as the summary says.
    const qsizetype upAt = more.indexOf(QLatin1String("--up"));
    const int up = upAt >= 0 ? more.value(upAt + 1).toInt() : 1;
    const Cut apart = cutSaid(summary);
    QCOMPARE(apart.parts, up);
    QCOMPARE(sides.size(), 2 * sheetsPrinted(blocks, up));
    const QSizeF printed = sides.first().size;
    const bool landscape = printed.width() >= printed.height();
    const QSizeF sheet(printed.width() / (apart.across ? up : 1),
                       printed.height() / (apart.across ? 1 : up));
    const bool aboutVertical = byHand      ? !atHead
        : duplex == QLatin1String("short") ? landscape
                                           : !landscape;
    const int columns = atHead ? 1 : 2;
    const int rows = atHead ? 2 : 1;
    QString blank;
    const QList<QList<QList<Piece>>> blockSheets =
        sheetsOfBlocks(sides, blocks, apart, byHand, outermostFirst, QSize(columns, rows),
                       aboutVertical, printerShiftOf(more), blank);
    QVERIFY2(blank.isEmpty(), qPrintable(blank));
    QList<int> read;
    int position = 0; // the book's page each leaf face should be, from 1
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        const int count = blocks.at(b);
        // Each leaf's faces, by the half of the cut stack it is in and its sheet.
        QMap<std::pair<int, int>, QList<Piece>> leaves;
        for (int s = 0; s < count; ++s) {
            for (Piece piece : blockSheets.at(b).at(s)) {
                const double along = cutDown ? piece.x : piece.y;
                const double middle = cutDown ? sheet.width() / 2 : sheet.height() / 2;
                const bool left = along < middle; // or the upper half
                const bool top =
                    onTop == QLatin1String("left-hand") || onTop == QLatin1String("upper") ? left
                                                                                           : !left;
                // Turned about the head, a leaf shows its back the other way up.
                if (!piece.facing && turnedAboutHead)
                    piece.headUp = !piece.headUp;
                leaves[{ top ? 0 : 1, s }].append(piece);
            }
        }
        for (int half = 0; half < 2; ++half) {
            for (int s = 0; s < count; ++s) {
                const QList<Piece> faces = leaves.value({ half, s });
                QVERIFY2(faces.size() <= 2, qPrintable(QString::number(faces.size())));
                for (const bool facing : { true, false }) {
                    ++position;
                    const auto face =
                        std::find_if(faces.cbegin(), faces.cend(), [facing](const Piece &piece) {
                            return piece.facing == facing;
                        });
                    if (face == faces.cend()) {
                        QVERIFY2(position > pages,
                                 qPrintable(QStringLiteral("page %1 is blank").arg(position)));
                        continue;
                    }
                    QCOMPARE(face->page, position);
                    QVERIFY2(
                        face->headUp,
                        qPrintable(QStringLiteral("page %1 stands on its head").arg(face->page)));
                    read.append(face->page);
                }
            }
        }
    }
    const QList<int> book = pagesUpTo(pages);
    QCOMPARE(read, book);

    // The window's book view cuts and stacks the same sides with the library's own model.
    plan::Binding binding;
    binding.fold = plan::Fold::Leaves;
    binding.spine = spineNamed(spine);
    const impose::Duplex mode = byHand     ? impose::Duplex::Manual
        : duplex == QLatin1String("short") ? impose::Duplex::Short
                                           : impose::Duplex::Long;
    QString turned;
    const QList<int> shown = pagesAtPlaces(
        impose::readBack(printedSides(blocks, byHand, outermostFirst, true, up), binding, mode,
                         landscape, { up, apart.across }),
        sides, apart.across ? columns * up : columns, apart.across ? rows : rows * up, turned);
    QVERIFY2(turned.isEmpty(), qPrintable(turned));
    QCOMPARE(shown, book);
}

void TestFolds::stabFoldedReadInOrder_data()
{
    QTest::addColumn<QString>("spine");
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<int>>("blocks"); // sheets in each
    for (const char *spine : { "left", "right", "top" }) {
        QTest::newRow(spine) << QString::fromLatin1(spine) << words("--sheets 4") << 13
                             << QList<int> { 4, 3 };
    }
    QTest::newRow("left, A4, a flyleaf at each end, a short block first")
        << "left" << words("--paper a4 --flyleaves 1 --short-block first --sheets 3") << 9
        << QList<int> { 1, 3, 3 };
    QTest::newRow("right, 2 on A3")
        << "right" << words("--paper a3 --up 2") << 30 << QList<int> { 5, 5, 5 };
    QTest::newRow("top, 3, blocks of 2")
        << "top" << words("--up 3 --sheets 2") << 22 << QList<int> { 2, 2, 2, 2, 2, 1 };
}

// The Japanese fold judged as a binder makes it: each sheet printed on one side, folded in
// its middle with the print outside as the summary says, the folded sheets stacked in the
// order printed, and the leaves read from the top, each turned about the open edges that
// the summary names the spine: every page once, in order, its head up.
void TestFolds::stabFoldedReadInOrder()
{
    QFETCH(QString, spine);
    QFETCH(QStringList, more);
    QFETCH(int, pages);
    QFETCH(QList<int>, blocks);
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("stab.pdf"));
    const Run result =
        runImpose(QStringList { testfiles::numbered(pages, { 105, 148 }), QStringLiteral("-o"),
                                output, QStringLiteral("--fold"), QStringLiteral("stab"),
                                QStringLiteral("--spine"), spine } +
                  more);
    QCOMPARE(result.code, 0);
    const QString summary = QString::fromUtf8(result.out).simplified();
    static const QRegularExpression behind(
        QStringLiteral("fold each sheet in the middle with its print outside, the "
                       "(left-hand|right-hand|lower|upper) page behind the "
                       "(left-hand|right-hand|lower|upper) one"));
    static const QRegularExpression spineSaid(
        QStringLiteral("the open edges form the spine, (on the left|on the right|at the head)"));
    const QRegularExpressionMatch fold = behind.match(summary);
    const QRegularExpressionMatch bound = spineSaid.match(summary);
    QVERIFY2(fold.hasMatch() && bound.hasMatch(), qPrintable(summary));
    QVERIFY(summary.contains(QLatin1String("print on one side only")));
    const QString moves = fold.captured(1);
    const bool vertical = moves.endsWith(QLatin1String("-hand"));
    const bool firstHalf = moves == QLatin1String("left-hand") || moves == QLatin1String("upper");
    const bool atHead = bound.captured(1) == QLatin1String("at the head");

    const QList<Page> printedPages = readPages(output);
    // Several blocks a sheet: each printed side cut apart as the summary says; the leaves
    // then lie block after block, each block's part-stack in the order printed.
    const qsizetype upAt = more.indexOf(QLatin1String("--up"));
    const int up = upAt >= 0 ? more.value(upAt + 1).toInt() : 1;
    const Cut apart = cutSaid(summary);
    QCOMPARE(apart.parts, up);
    QList<Page> sides;
    int printed = 0;
    for (qsizetype first = 0; first < blocks.size(); first += up) {
        const QList<int> group = blocks.mid(first, up);
        const int count = *std::max_element(group.cbegin(), group.cend());
        QVERIFY(printed + count <= printedPages.size());
        for (int p = 0; p < up; ++p) {
            for (int k = 0; k < count; ++k) {
                const Page part = cutPage(printedPages.at(printed + k), apart).at(p);
                if (k < group.value(p))
                    sides.append(part);
                else
                    QVERIFY2(part.words.isEmpty(), "a part past its block's sheets is not blank");
            }
        }
        printed += count;
    }
    QCOMPARE(int(printedPages.size()), printed);
    const QSizeF sheet = sides.first().size;
    const int columns = atHead ? 1 : 2;
    const int rows = atHead ? 2 : 1;
    // The open edges lie opposite the fold: beside the half that stays.
    const QString openAt = !vertical ? QStringLiteral("at the head")
        : firstHalf                  ? QStringLiteral("on the right")
                                     : QStringLiteral("on the left");
    QCOMPARE(bound.captured(1), openAt);
    QCOMPARE(atHead, spine == QLatin1String("top"));
    const int flyleaves = more.contains(QLatin1String("--flyleaves")) ? 1 : 0;
    QList<int> read;
    int position = 0; // the book's page each leaf face should be, from 1
    for (const Page &side : sides) {
        QList<Piece> leaf = piecesOn(side, columns, rows);
        QRectF packet(QPointF(0, 0), sheet);
        int layers = 1;
        foldBy(leaf, packet, { vertical, firstHalf }, layers);
        for (const bool facing : { true, false }) {
            ++position;
            const int expected = position - 2 * flyleaves;
            const auto face = std::find_if(leaf.cbegin(), leaf.cend(),
                                           [facing](const Piece &p) { return p.facing == facing; });
            if (face == leaf.cend()) {
                QVERIFY2(expected < 1 || expected > pages,
                         qPrintable(QStringLiteral("page %1 is blank").arg(expected)));
                continue;
            }
            QCOMPARE(face->page, expected);
            // Turned about the head, a leaf shows its back the other way up.
            const bool headUp = !facing && atHead ? !face->headUp : face->headUp;
            QVERIFY2(headUp,
                     qPrintable(QStringLiteral("page %1 stands on its head").arg(face->page)));
            read.append(face->page);
        }
    }
    const QList<int> book = pagesUpTo(pages);
    QCOMPARE(read, book);

    // The window's book view reads the same sides with the library's own model.
    plan::Binding binding;
    binding.fold = plan::Fold::Stab;
    binding.spine = spineNamed(spine);
    QString turned;
    const QSizeF whole = printedPages.first().size;
    const QList<int> shown =
        pagesAtPlaces(impose::readBack(printedSides(blocks, false, false, false, up), binding,
                                       impose::Duplex::Short, whole.width() > whole.height(),
                                       { up, apart.across }),
                      printedPages, apart.across ? columns * up : columns,
                      apart.across ? rows : rows * up, turned);
    QVERIFY2(turned.isEmpty(), qPrintable(turned));
    QCOMPARE(shown, book);
}

void TestFolds::stabHolesWhereTheSummarySays_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("left, 4 holes 15 mm from head and tail")
        << words("--spine left --sewing 4 --sewing-margin 15");
    QTest::newRow("right, 3 holes 20 mm from the spine")
        << words("--spine right --sewing 3 --stab-margin 20");
    QTest::newRow("at the head, 4 holes 6.5 mm from the spine, 12 mm from the sides")
        << words("--spine top --sewing 4 --stab-margin 6.5 --sewing-margin 12");
    // Two blocks a sheet: the holes on the first block's part alone.
    QTest::newRow("left, 2 on A3, 3 holes") << words("--spine left --sewing 3 --paper a3 --up 2");
}

// The stab holes' crosses lie on the first leaf alone, as many as the summary says, as far
// from the paper's edge at the spine as it says, evenly spaced from the sewing margin at
// one end to the other; measured on the rendered sides.
void TestFolds::stabHolesWhereTheSummarySays()
{
    QFETCH(QStringList, options);
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("holes.pdf"));
    const Run result =
        runImpose(QStringList { testfiles::numbered(12, { 105, 148 }), QStringLiteral("-o"), output,
                                QStringLiteral("--fold"), QStringLiteral("stab") } +
                  options);
    QCOMPARE(result.code, 0);
    static const QRegularExpression said(
        QStringLiteral("at the (\\d+) stab holes marked on the first leaf, ([\\d.]+) mm from the "
                       "spine's edge"));
    const QString summary = QString::fromUtf8(result.out).simplified();
    const QRegularExpressionMatch holesSaid = said.match(summary);
    QVERIFY2(holesSaid.hasMatch(), qPrintable(summary));
    const int holes = holesSaid.captured(1).toInt();
    const double fromSpine = holesSaid.captured(2).toDouble() * pointsPerMm;
    const qsizetype at = options.indexOf(QLatin1String("--sewing-margin"));
    const bool atHead = options.contains(QLatin1String("top"));
    const bool onRight = options.contains(QLatin1String("right"));
    const QList<Page> sides = readPages(output);
    QCOMPARE(sides.size(), 6);
    for (int side = 1; side <= int(sides.size()); ++side) {
        const QImage image = renderSide(output, side);
        QVERIFY(!image.isNull());
        const auto dark = [&image](int x, int y) {
            return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128;
        };
        // A cross: dark three pixels out along both of its arms, both ways; sought within
        // 5 mm of where the summary puts the holes, off the pages' numbers.
        const auto nearTheHoles = [&](int x, int y) {
            const double from = atHead ? y + 0.5 : onRight ? image.width() - x - 0.5 : x + 0.5;
            return std::abs(from - fromSpine) < 5 * pointsPerMm;
        };
        QList<QPointF> crosses;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (nearTheHoles(x, y) && dark(x, y) && dark(x - 3, y) && dark(x + 3, y) &&
                    dark(x, y - 3) && dark(x, y + 3) && !dark(x - 3, y - 3) && !dark(x + 3, y + 3))
                    crosses.append(QPointF(x + 0.5, y + 0.5));
            }
        }
        if (side > 1) {
            QVERIFY2(crosses.isEmpty(),
                     qPrintable(QStringLiteral("a stab hole on side %1").arg(side)));
            continue;
        }
        QVERIFY2(int(crosses.size()) == holes,
                 qPrintable(QStringLiteral("%1 crosses: %2").arg(crosses.size()).arg([&] {
                     QStringList found;
                     for (const QPointF &p : std::as_const(crosses))
                         found << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
                     return found.join(QLatin1Char(' '));
                 }())));
        // Along the spine, and across it from the paper's edge.
        const double length = atHead ? image.width() : image.height();
        const auto along = [atHead](QPointF p) { return atHead ? p.x() : p.y(); };
        const auto across = [&](QPointF p) {
            return atHead ? p.y() : onRight ? image.width() - p.x() : p.x();
        };
        std::sort(crosses.begin(), crosses.end(),
                  [&along](QPointF a, QPointF b) { return along(a) < along(b); });
        for (const QPointF &cross : std::as_const(crosses))
            QVERIFY2(std::abs(across(cross) - fromSpine) <= 1,
                     qPrintable(QStringLiteral("a hole %1 pt from the spine").arg(across(cross))));
        // The page fills its place, so the sewing margin runs from the paper's ends.
        if (at >= 0) {
            const double margin = options.at(at + 1).toDouble() * pointsPerMm;
            QVERIFY(std::abs(along(crosses.first()) - margin) <= 1);
            QVERIFY(std::abs(length - along(crosses.last()) - margin) <= 1);
        }
        const double step = (along(crosses.last()) - along(crosses.first())) / (holes - 1);
        for (int i = 1; i < holes; ++i)
            QVERIFY(std::abs(along(crosses.at(i)) - along(crosses.first()) - i * step) <= 1);
    }
}

void TestFolds::zineFoldedReadInOrder_data()
{
    QTest::addColumn<QString>("spine");
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<int>("pages");
    for (const char *spine : { "left", "right", "top" }) {
        QTest::newRow(spine) << QString::fromLatin1(spine) << QStringList() << 8;
        QTest::newRow(qPrintable(QStringLiteral("%1, 21 pages on A4").arg(QLatin1String(spine))))
            << QString::fromLatin1(spine) << words("--paper a4") << 21;
    }
    // Several a sheet, cut apart first.
    QTest::newRow("left, 2 on A3, 40 pages") << "left" << words("--paper a3 --up 2") << 40;
    QTest::newRow("top, 4 on 840 x 594 mm, 21 pages")
        << "top" << words("--paper 840x594mm --up 4") << 21;
    QTest::newRow("right, 3, 24 pages") << "right" << words("--up 3") << 24;
}

// The zine judged as a binder makes it: the sheet folded along its length with the print
// outside (its upper half behind), slit between its middle pages as the summary says, and
// pushed together: the two outer columns stay leaves in the sheet's plane, the slit opens
// the middle pages into two more, one of each layer, folded at the crease between them.
// Read round from the cover through its own leaf onwards, every page comes once, in
// order; its head points along the spine where the summary binds it at a side, towards
// the spine where it binds it at the head, and the cover's spine lies where it says.
void TestFolds::zineFoldedReadInOrder()
{
    QFETCH(QString, spine);
    QFETCH(QStringList, more);
    QFETCH(int, pages);
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("zine.pdf"));
    const Run result =
        runImpose(QStringList { testfiles::numbered(pages, { 105, 148 }), QStringLiteral("-o"),
                                output, QStringLiteral("--fold"), QStringLiteral("zine"),
                                QStringLiteral("--spine"), spine } +
                  more);
    QCOMPARE(result.code, 0);
    const QString summary = QString::fromUtf8(result.out).simplified();
    QVERIFY2(summary.contains(QLatin1String("cut along the middle crease from the fold to the "
                                            "next crease: between the middle pages only")) &&
                 summary.contains(QLatin1String("fold it in half along its length with its "
                                                "print outside")),
             qPrintable(summary));
    static const QRegularExpression spineSaid(
        QStringLiteral("page 1 on the cover, the spine (on the left|on the right|at the head)"));
    const QRegularExpressionMatch bound = spineSaid.match(summary);
    QVERIFY2(bound.hasMatch(), qPrintable(summary));
    const bool atHead = bound.captured(1) == QLatin1String("at the head");
    const bool onLeft = bound.captured(1) == QLatin1String("on the left");
    QCOMPARE(atHead, spine == QLatin1String("top"));
    QCOMPARE(onLeft, spine == QLatin1String("left"));

    // Several zines a sheet: each printed side cut apart as the summary says, each part a
    // zine's sheet, the zines in turn across the parts; those past the last are blank.
    const qsizetype upAt = more.indexOf(QLatin1String("--up"));
    const int up = upAt >= 0 ? more.value(upAt + 1).toInt() : 1;
    const Cut apart = cutSaid(summary);
    QCOMPARE(apart.parts, up);
    const int zines = (pages + 7) / 8;
    const QList<Page> printedPages = readPages(output);
    QList<Page> sides;
    for (const Page &printed : printedPages)
        sides += cutPage(printed, apart);
    QCOMPARE(int(sides.size()), (zines + up - 1) / up * up);
    for (qsizetype past = zines; past < sides.size(); ++past)
        QVERIFY2(sides.at(past).words.isEmpty(), "a part past the last zine is not blank");
    sides.resize(zines);
    QList<int> read;
    for (qsizetype sheet = 0; sheet < sides.size(); ++sheet) {
        const Page &side = sides.at(sheet);
        // Turned long side across if need be; y grows downwards.
        const bool portrait = side.size.height() > side.size.width();
        const double width = portrait ? side.size.height() : side.size.width();
        const double height = portrait ? side.size.width() : side.size.height();
        const auto turn = [&](QPointF p) {
            return portrait ? QPointF(side.size.height() - p.y(), p.x()) : p;
        };
        // Each leaf face: its arm's direction from the spine and its normal, as (x, z) in
        // the plane across the spine, and its page with its head as (x, up, z).
        struct Face
        {
            int page = 0;
            QVector3D head;
        };
        // The arms in turn round the spine: the right column, the front layer's middle,
        // the left column, the back layer's middle; each with a face on either side.
        std::array<std::array<Face, 2>, 4> arms {};
        const std::array<QVector3D, 4> along { QVector3D(1, 0, 0), QVector3D(0, 0, 1),
                                               QVector3D(-1, 0, 0), QVector3D(0, 0, -1) };
        for (const Word &number : side.words) {
            bool ok = false;
            const int page = number.text.toInt(&ok);
            if (!ok)
                continue;
            const QPointF middle = turn(number.box.center());
            const int column = std::clamp(int(middle.x() / (width / 4)), 0, 3);
            const bool upper = middle.y() < height / 2;
            // Its head mark, in its place, the nearest to its number.
            QPointF head;
            double nearest = 1e9;
            for (const Word &mark : side.words) {
                const QPointF at = turn(mark.box.center());
                const double distance = QLineF(at, middle).length();
                if (mark.text == QLatin1String("head") && distance < nearest &&
                    std::clamp(int(at.x() / (width / 4)), 0, 3) == column &&
                    (at.y() < height / 2) == upper) {
                    nearest = distance;
                    head = at - middle;
                }
            }
            QVERIFY2(nearest < 1e9, qPrintable(QStringLiteral("page %1 has no head").arg(page)));
            // In the sheet's plane, up; the upper half folded behind turns its heads over.
            const bool across = std::abs(head.x()) > std::abs(head.y());
            QVector3D flat(across ? (head.x() > 0 ? 1.0F : -1.0F) : 0.0F,
                           across ? 0.0F : (head.y() < 0 ? 1.0F : -1.0F), 0.0F);
            if (upper)
                flat.setY(-flat.y());
            // The outer columns stay as they lie; the middle ones turn a quarter about the
            // spine into their arm, the crease between them outermost.
            QVector3D shown = flat;
            int arm = 0;
            int faceSide = 0; // 0: its face towards the next arm round, 1: the one before
            if (column == 0 || column == 3) {
                arm = column == 3 ? 0 : 2;
                faceSide = (column == 3) == upper ? 1 : 0;
            } else if (!upper) {
                arm = 1;
                shown = column == 1 ? QVector3D(0, flat.y(), flat.x())
                                    : QVector3D(0, flat.y(), -flat.x());
                faceSide = column == 1 ? 0 : 1;
            } else {
                arm = 3;
                shown = column == 1 ? QVector3D(0, flat.y(), -flat.x())
                                    : QVector3D(0, flat.y(), flat.x());
                faceSide = column == 1 ? 1 : 0;
            }
            QVERIFY2(arms.at(size_t(arm)).at(size_t(faceSide)).page == 0,
                     qPrintable(QStringLiteral("page %1 shares its face").arg(page)));
            arms.at(size_t(arm)).at(size_t(faceSide)) = { page, shown };
        }
        // The cover, then on through its own leaf, round the spine.
        const int cover = int(sheet) * 8 + 1;
        int coverArm = -1;
        int coverSide = 0;
        for (int a = 0; a < 4; ++a) {
            for (int f = 0; f < 2; ++f) {
                if (arms.at(size_t(a)).at(size_t(f)).page == cover) {
                    coverArm = a;
                    coverSide = f;
                }
            }
        }
        QVERIFY2(coverArm >= 0, qPrintable(QStringLiteral("no cover %1").arg(cover)));
        const int step = coverSide == 1 ? 1 : -1; // the next arm round the way the leaf turns
        const Face &first = arms.at(size_t(coverArm)).at(size_t(coverSide));
        // The reader faces the cover, its head up: the arm runs to their right of the spine
        // for a book bound on the left.
        const QVector3D normal =
            QVector3D::crossProduct(along.at(size_t(coverArm)), QVector3D(0, 1, 0)) *
            (coverSide == 0 ? 1.0F : -1.0F);
        const QVector3D right = QVector3D::crossProduct(-normal, first.head);
        if (!atHead)
            QCOMPARE(QVector3D::dotProduct(along.at(size_t(coverArm)), right) > 0, onLeft);
        for (int i = 0; i < 8; ++i) {
            const int a = ((coverArm + step * (i / 2)) % 4 + 4) % 4;
            const int f = (coverSide + i) % 2;
            const Face &face = arms.at(size_t(a)).at(size_t(f));
            const int expected = cover + i;
            if (face.page == 0) {
                QVERIFY2(expected > pages,
                         qPrintable(QStringLiteral("page %1 is blank").arg(expected)));
                continue;
            }
            QCOMPARE(face.page, expected);
            // Along the spine as the cover's; bound at the head, towards the spine, but a
            // leaf's back, read once the leaf is turned up over the head, away from it.
            const QVector3D wanted =
                atHead ? along.at(size_t(a)) * (i % 2 == 0 ? -1.0F : 1.0F) : first.head;
            QVERIFY2(face.head == wanted && (atHead || std::abs(face.head.y()) == 1),
                     qPrintable(QStringLiteral("page %1 stands turned").arg(face.page)));
            read.append(face.page);
        }
    }
    const QList<int> book = pagesUpTo(pages);
    QCOMPARE(read, book);

    // The window's book view reads the same sides with the library's own model.
    plan::Binding binding;
    binding.fold = plan::Fold::Zine;
    binding.spine = atHead ? plan::Spine::Top : onLeft ? plan::Spine::Left : plan::Spine::Right;
    // Each zine a block of one sheet, the whole printed sides cut apart as the library does.
    const QList<impose::Side> printed = printedSides(QList<int>(zines, 1), false, false, false, up);
    const QSizeF sheet = sides.first().size;
    const bool landscape = sheet.width() > sheet.height();
    QString turned;
    const QList<int> shown = pagesAtPlaces(
        impose::readBack(printed, binding, impose::Duplex::Short,
                         printedPages.first().size.width() > printedPages.first().size.height(),
                         { up, apart.across }),
        printedPages, (landscape ? 4 : 2) * (apart.across ? up : 1),
        (landscape ? 2 : 4) * (apart.across ? 1 : up), turned);
    QVERIFY2(turned.isEmpty(), qPrintable(turned));
    QCOMPARE(shown, book);
}

void TestFolds::foldedBlocksReadInOrder_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("sheetsPerBlock"); // the full blocks'
    QTest::addColumn<int>("lastSheets"); // a last block's, or 0
    QTest::addColumn<int>("flyleaves");
    QTest::newRow("quarto, 1 sheet a block")
        << 16 << words("--fold quarto --sheets 1") << 1 << 0 << 0;
    QTest::newRow("quarto, 2 sheets a block")
        << 32 << words("--fold quarto --sheets 2") << 2 << 0 << 0;
    QTest::newRow("quarto, 3 sheets, a last block of 1 with blanks")
        << 53 << words("--fold quarto --sheets 3") << 3 << 1 << 0;
    QTest::newRow("quarto, 2 sheets, flip on the long edge")
        << 32 << words("--fold quarto --sheets 2 --duplex long") << 2 << 0 << 0;
    QTest::newRow("quarto with flyleaves, chosen from 2..3")
        << 40 << words("--fold quarto --min 2 --max 3 --flyleaves 2") << 3 << 0 << 2;
    QTest::newRow("octavo, 1 sheet a block")
        << 32 << words("--fold octavo --sheets 1") << 1 << 0 << 0;
    QTest::newRow("octavo, 2 sheets a block")
        << 64 << words("--fold octavo --sheets 2") << 2 << 0 << 0;
    QTest::newRow("octavo, 3 sheets, a last block of 2 with blanks")
        << 70 << words("--fold octavo --sheets 3") << 3 << 2 << 0;
    QTest::newRow("octavo, 2 sheets, flip on the long edge")
        << 40 << words("--fold octavo --sheets 2 --duplex long") << 2 << 1 << 0;
    QTest::newRow("quarto, 3 sheets, creep 10 mm")
        << 24 << words("--fold quarto --sheets 3 --creep 10") << 3 << 0 << 0;
    QTest::newRow("octavo, 2 sheets, creep from paper 1 mm thick")
        << 32 << words("--fold octavo --sheets 2 --paper-thickness 1") << 2 << 0 << 0;
}

// Sheet by sheet, each block folded as the summary says reads as the document.
void TestFolds::foldedBlocksReadInOrder()
{
    QFETCH(int, pages);
    QFETCH(QStringList, options);
    QFETCH(int, sheetsPerBlock);
    QFETCH(int, lastSheets);
    QFETCH(int, flyleaves);
    const bool octavo = options.contains(QLatin1String("octavo"));
    const auto valueOf = [&options](const char *name) {
        const qsizetype at = options.indexOf(QLatin1String(name));
        return at >= 0 ? options.at(at + 1).toDouble() : 0.0;
    };
    const double creep = valueOf("--creep");
    const double thickness = valueOf("--paper-thickness");
    const bool longEdge = options.contains(QLatin1String("long"));
    const int columns = octavo ? 4 : 2;
    const int rows = 2;
    const int perSheet = 4 * columns * rows / 2;

    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("folded.pdf"));
    const Run result = runImpose(
        QStringList { testfiles::numbered(pages, { 105, 148 }), QStringLiteral("-o"), output } +
        options);
    QCOMPARE(result.code, 0);
    const QString summary = QString::fromUtf8(result.out);
    // Bound on the left: true for the right half back behind the rest, false for the top.
    const QList<Step> said = stepsSaid(summary);
    QList<bool> folds;
    for (const Step step : said)
        folds.append(step.vertical);
    QCOMPARE(folds.size(), octavo ? 3 : 2);
    QVERIFY(summary.simplified().contains(
        QLatin1String("page 1 now lies on top and the spine on the left")));
    const QList<Page> sides = readPages(output);
    const int planned = pages + 4 * flyleaves;
    const int fullBlocks = planned / (perSheet * sheetsPerBlock);
    QCOMPARE(sides.size(), 2 * (fullBlocks * sheetsPerBlock + lastSheets));
    const QSizeF sheet = sides.first().size;
    // Quarto sheets stand upright, octavo sheets lie across, of A6 pages.
    QCOMPARE(sheet.height() > sheet.width(), !octavo);

    QList<int> found;
    int side = 0;
    int firstPlanned = 1;
    for (int block = 0; block < fullBlocks + (lastSheets > 0 ? 1 : 0); ++block) {
        const int count = block < fullBlocks ? sheetsPerBlock : lastSheets;
        // The stack, fronts up, the first sheet nearest; each back behind its front as
        // seen through the sheet.
        QList<Piece> stack;
        for (int s = 0; s < count; ++s, side += 2) {
            for (Piece piece : piecesOn(sides.at(side), columns, rows)) {
                piece.depth = s;
                stack.append(piece);
            }
            // A back lies upright behind its front where the printer turns the sheet
            // about its vertical middle: about the short edge of a sheet lying across,
            // about the long edge of one standing upright. The other flip turns it.
            const bool turned = longEdge == octavo;
            for (Piece piece : piecesOn(sides.at(side + 1), columns, rows)) {
                if (turned) {
                    piece.x = sheet.width() - piece.x;
                    piece.y = sheet.height() - piece.y;
                    piece.headUp = !piece.headUp;
                }
                piece.x = sheet.width() - piece.x;
                piece.depth = s;
                piece.facing = false;
                stack.append(piece);
            }
        }
        QRectF packet(QPointF(0, 0), sheet);
        int layers = count;
        for (const bool vertical : folds)
            fold(stack, packet, vertical, layers);
        // Folded, every page lies on the one place left, and the creep has moved each
        // towards the spine, the packet's right edge, by how deep its leaf lies: the
        // innermost pair of leaves by all of it, the outermost not at all.
        const int pairs = count * perSheet / 4;
        const double total = creep > 0 ? creep : thickness * (pairs - 1);
        const int layerCount = layers;
        double outermost = -1;
        for (const Piece &piece : stack) {
            QVERIFY2(packet.contains(piece.x, piece.y), qPrintable(QString::number(piece.page)));
            const int depth = std::min(piece.depth, layerCount - 1 - piece.depth);
            if (depth == 0)
                outermost = packet.right() - piece.x;
        }
        QVERIFY(outermost > 0);
        for (const Piece &piece : stack) {
            const int depth = std::min(piece.depth, layerCount - 1 - piece.depth);
            const double moved = outermost - (packet.right() - piece.x);
            const double expected = pairs > 1 ? total * pointsPerMm * depth / (pairs - 1) : 0;
            // A number on its head has its box a little off the middle.
            QVERIFY2(std::abs(moved - expected) < 1.2,
                     qPrintable(QStringLiteral("page %1, %2 pairs deep: moved %3 pt, expected %4")
                                    .arg(piece.page)
                                    .arg(depth)
                                    .arg(moved)
                                    .arg(expected)));
        }
        // Turned over: the last fold, the spine, comes to the left.
        const int deepest = layers - 1;
        const int positions = count * perSheet;
        for (Piece &piece : stack) {
            piece.depth = deepest - piece.depth;
            piece.facing = !piece.facing;
            // Leaf by leaf from the top: the face up first, then the one under it.
            const int position = 2 * piece.depth + (piece.facing ? 1 : 2);
            QVERIFY(position >= 1 && position <= positions);
            const int expected = firstPlanned + position - 1 - 2 * flyleaves;
            QVERIFY2(piece.page == expected,
                     qPrintable(QStringLiteral("block %1: page %2 is read as page %3")
                                    .arg(block + 1)
                                    .arg(piece.page)
                                    .arg(expected)));
            QVERIFY2(piece.headUp,
                     qPrintable(QStringLiteral("block %1: page %2 stands on its head")
                                    .arg(block + 1)
                                    .arg(piece.page)));
            found.append(piece.page);
        }
        firstPlanned += positions;
    }
    std::sort(found.begin(), found.end());
    QList<int> all(pages);
    std::iota(all.begin(), all.end(), 1);
    QCOMPARE(found, all);
}

void TestFolds::reportIsWhatTheSheetsShow_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("firstFront"); // the report's first sheet side
    QTest::newRow("quarto, 2 sheets")
        << words("--fold quarto --sheets 2 --duplex long") << "9*,8* / 16,1";
    QTest::newRow("quarto, 2 sheets, a flyleaf at each end")
        << words("--fold quarto --sheets 2 --duplex long --flyleaves 1") << "7*,6* / 14,0";
    QTest::newRow("octavo, 1 sheet")
        << words("--fold octavo --sheets 1") << "9*,8*,5*,12* / 16,1,4,13";
    // Bound on the right, read from the right; bound at the head, the rows as they stand.
    QTest::newRow("folio on the right") << words("--sheets 2 --spine right") << "8,1";
    QTest::newRow("quarto on the right, 2 sheets")
        << words("--fold quarto --sheets 2 --spine right --duplex long") << "9*,8* / 16,1";
    QTest::newRow("octavo on the right")
        << words("--fold octavo --sheets 1 --spine right") << "9*,8*,5*,12* / 16,1,4,13";
    QTest::newRow("folio at the head") << words("--sheets 2 --spine top") << "8* / 1";
    QTest::newRow("quarto at the head, 2 sheets")
        << words("--fold quarto --sheets 2 --spine top") << "16*,9* / 1,8";
    QTest::newRow("octavo at the head")
        << words("--fold octavo --sheets 1 --spine top") << "16*,9* / 1,8 / 4*,5* / 13,12";
    QTest::newRow("single leaves at the head")
        << words("--fold leaves --sheets 2 --spine top") << "1 / 5";
    // Printed on one side: the fronts alone.
    QTest::newRow("the Japanese fold at the head")
        << words("--fold stab --sheets 2 --spine top") << "1 / 2";
    QTest::newRow("a zine") << words("--fold zine") << "5*,4*,3*,2* / 6,7,8,1";
    QTest::newRow("a zine on the right")
        << words("--fold zine --spine right") << "5*,4*,3*,2* / 6,7,8,1";
    QTest::newRow("a zine at the head")
        << words("--fold zine --spine top") << "6,5* / 7,4* / 8,3* / 1,2*";
}

// The report lists each side's rows from the top, a page on its head marked, fronts from
// the outermost sheet and backs from the innermost, as the window lists its pairs: the
// very pages, places and heads the sheets show.
void TestFolds::reportIsWhatTheSheetsShow()
{
    QFETCH(QStringList, options);
    QFETCH(QString, firstFront);
    const QString input = testfiles::numbered(30, { 105, 148 });
    const Run report = runImpose(
        QStringList { input, QStringLiteral("--report") } +
        QStringList(options).filter(QRegularExpression(QStringLiteral("^(?!--duplex$|long$)"))));
    QCOMPARE(report.code, 0);
    QList<QStringList> fronts;
    QList<QStringList> backs;
    for (const QString &line : linesOf(report.out)) {
        const bool front = line.startsWith(QLatin1String("Vorderseite: "));
        if (!front && !line.startsWith(QLatin1String("Rueckseite : ")))
            continue;
        QStringList sides = line.mid(13).split(QLatin1String(" ,"), Qt::SkipEmptyParts);
        for (QString &side : sides)
            side = side.trimmed();
        (front ? fronts : backs).append(sides);
    }
    QVERIFY(!fronts.isEmpty());
    QCOMPARE(fronts.first().first(), firstFront);

    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("sheets.pdf"));
    QCOMPARE(runImpose(QStringList { input, QStringLiteral("-o"), output, QStringLiteral("-q") } +
                       options)
                 .code,
             0);
    const bool zine = options.contains(QLatin1String("zine"));
    const bool octavo = options.contains(QLatin1String("octavo"));
    const bool quarto = options.contains(QLatin1String("quarto"));
    const bool oneSided = zine || options.contains(QLatin1String("stab"));
    const bool atHead = options.contains(QLatin1String("top"));
    const bool fromRight = options.contains(QLatin1String("right"));
    // The left-bound frame's grid, turned a quarter at the head.
    const int frameColumns = octavo || zine ? 4 : 2;
    const int frameRows = octavo || quarto || zine ? 2 : 1;
    const int columns = atHead ? frameRows : frameColumns;
    const int rows = atHead ? frameColumns : frameRows;
    const QList<Page> sides = readPages(output);
    // A side as the report writes it, from the pages poppler finds in its cells.
    const auto shown = [&](const Page &side) {
        QStringList cells(qsizetype(columns) * rows, QStringLiteral("0"));
        for (const Piece &piece : piecesOn(side, columns, rows)) {
            int column = int(piece.x / (side.size.width() / columns));
            if (fromRight)
                column = columns - 1 - column;
            const int row = int(piece.y / (side.size.height() / rows));
            cells[row * columns + column] =
                QString::number(piece.page) + (piece.headUp ? QString() : QStringLiteral("*"));
        }
        QString text;
        for (qsizetype i = 0; i < cells.size(); ++i)
            text += (i == 0                 ? QString()
                         : i % columns == 0 ? QStringLiteral(" / ")
                                            : QStringLiteral(",")) +
                cells.at(i);
        return text;
    };
    QCOMPARE(backs.isEmpty(), oneSided);
    int side = 0;
    for (qsizetype block = 0; block < fronts.size(); ++block) {
        const qsizetype count = fronts.at(block).size();
        for (qsizetype k = 0; k < count; ++k, side += oneSided ? 1 : 2) {
            QCOMPARE(shown(sides.at(side)), fronts.at(block).at(k));
            if (!oneSided)
                QCOMPARE(shown(sides.at(side + 1)), backs.at(block).at(count - 1 - k));
        }
    }
    QCOMPARE(side, int(sides.size()));
}

void TestFolds::everyFoldMarked_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSizeF>("sheetMm");
    QTest::addColumn<QList<double>>("spines"); // vertical folds, mm from the left
    QTest::addColumn<QList<double>>("cutAcross"); // vertical folds cut open
    QTest::addColumn<QList<double>>("cutAlong"); // horizontal folds cut open, from the top
    QTest::addColumn<QList<double>>("along"); // horizontal folds that stay, from the top
    QTest::newRow("quarto on A3") << words("--fold quarto --paper a3") << QSizeF(297, 420)
                                  << QList<double> { 148.5 } << QList<double> {}
                                  << QList<double> { 210 } << QList<double> {};
    QTest::newRow("octavo on 594 x 420 mm")
        << words("--fold octavo --paper 594x420mm") << QSizeF(594, 420)
        << QList<double> { 148.5, 445.5 } << QList<double> { 297 } << QList<double> { 210 }
        << QList<double> {};
    // Single leaves: the cut through the middle marked solid, as a crop is.
    QTest::newRow("single leaves on A4")
        << words("--fold leaves --paper a4") << QSizeF(297, 210) << QList<double> { 148.5 }
        << QList<double> {} << QList<double> {} << QList<double> {};
    // Folds that stay folded at the fore-edge, solid; the zine's slit lies between pages.
    QTest::newRow("the Japanese fold on A4")
        << words("--fold stab --paper a4") << QSizeF(297, 210) << QList<double> { 148.5 }
        << QList<double> {} << QList<double> {} << QList<double> {};
    QTest::newRow("a zine on 594 x 420 mm")
        << words("--fold zine --paper 594x420mm") << QSizeF(594, 420)
        << QList<double> { 148.5, 297, 445.5 } << QList<double> {} << QList<double> {}
        << QList<double> { 210 };
}

// With --marks, each fold has its marks where it leaves the pages: solid where it stays
// folded, dashed where the fold is cut open.
void TestFolds::everyFoldMarked()
{
    QFETCH(QStringList, options);
    QFETCH(QSizeF, sheetMm);
    QFETCH(QList<double>, spines);
    QFETCH(QList<double>, cutAcross);
    QFETCH(QList<double>, cutAlong);
    QFETCH(QList<double>, along);
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("marked.pdf"));
    // A6 pages at their own size leave room around them.
    QCOMPARE(runImpose(QStringList { testfiles::numbered(16, { 105, 148 }), QStringLiteral("-o"),
                                     output, QStringLiteral("-q") } +
                       options + words("--sheets 1 --scale none --marks"))
                 .code,
             0);
    const QImage image = renderSide(output, 1);
    QVERIFY(!image.isNull());
    // Dark runs along a line of pixels from `from` to `to` mm, between the paper's edge
    // and the pages, which stand 31 mm from the top of their place and 21.75 mm from its
    // side.
    const auto runs = [&](bool vertical, double at, double from, double to) {
        int count = 0;
        bool inRun = false;
        for (int i = int(from * pointsPerMm); i <= int(to * pointsPerMm); ++i) {
            const int line = int(std::lround(at * pointsPerMm));
            const bool isDark = qGray(vertical ? image.pixel(line, i) : image.pixel(i, line)) < 128;
            count += isDark && !inRun ? 1 : 0;
            inRun = isDark;
        }
        return count;
    };
    for (const double x : spines)
        QVERIFY2(runs(true, x, 0, 28) == 1, qPrintable(QStringLiteral("spine at %1 mm").arg(x)));
    for (const double x : cutAcross)
        QVERIFY2(runs(true, x, 0, 28) >= 3, qPrintable(QStringLiteral("cut at %1 mm").arg(x)));
    for (const double y : cutAlong)
        QVERIFY2(runs(false, y, 0, 19) >= 3, qPrintable(QStringLiteral("cut at %1 mm").arg(y)));
    for (const double y : along)
        QVERIFY2(runs(false, y, 0, 19) == 1, qPrintable(QStringLiteral("fold at %1 mm").arg(y)));
    // The paper's edge beyond the marks stays white: no fold mark lies in the margin.
    for (const double x : spines + cutAcross)
        QCOMPARE(runs(true, x, 0, 4), 0);
    // The sheet as the fold asks for it, a pixel a point.
    QVERIFY(std::abs(image.width() - sheetMm.width() * pointsPerMm) < 2);
    QVERIFY(std::abs(image.height() - sheetMm.height() * pointsPerMm) < 2);
}

void TestFolds::cutsMarkedWhereTheSummarySays_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("side");
    // Each leaves the A6 pages, at their own size, 31 mm from the paper's edge across the
    // cuts, and 21.75 mm along them.
    QTest::newRow("folio, 2 on A3") << words("--up 2 --paper a3") << 1;
    QTest::newRow("quarto, 3 on 900 x 420 mm, a back")
        << words("--fold quarto --up 3 --paper 900x420mm") << 2;
    QTest::newRow("folio at the head, 4 on 594 x 420 mm, a back turned by the long-edge flip")
        << words("--spine top --up 4 --paper 594x420mm --duplex long") << 2;
    QTest::newRow("zines, 2 on 840 x 594 mm") << words("--fold zine --up 2 --paper 840x594mm") << 1;
}

// Cut apart after printing, a sheet has its cuts marked at both ends of each, without
// --marks, where the summary puts them: between its parts, evenly, across or down; and
// nowhere else, nor in the printer's margin.
void TestFolds::cutsMarkedWhereTheSummarySays()
{
    QFETCH(QStringList, options);
    QFETCH(int, side);
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("cut.pdf"));
    const Run result = runImpose(
        QStringList { testfiles::numbered(40, { 105, 148 }), QStringLiteral("-o"), output } +
        options + words("--sheets 1 --scale none"));
    QCOMPARE(result.code, 0);
    const Cut cut = cutSaid(QString::fromUtf8(result.out).simplified());
    QVERIFY(cut.parts > 1);
    const QImage image = renderSide(output, side);
    QVERIFY(!image.isNull());
    const double width = image.width() / pointsPerMm;
    const double height = image.height() / pointsPerMm;
    // Dark runs on the line `at` mm along the paper's edge, give or take a pixel, between
    // `from` and `to` mm in from that edge, or from the far edge.
    const auto runs = [&](double at, double from, double to, bool farEdge) {
        int count = 0;
        bool inRun = false;
        const double depth = cut.across ? height : width;
        const int lines = cut.across ? image.width() : image.height();
        for (int i = int(from * pointsPerMm); i <= int(to * pointsPerMm); ++i) {
            const int in = farEdge ? int(depth * pointsPerMm) - 1 - i : i;
            bool dark = false;
            for (int off = -1; off <= 1; ++off) {
                const int line = std::clamp(int(std::lround(at * pointsPerMm)) + off, 0, lines - 1);
                dark |= qGray(cut.across ? image.pixel(line, in) : image.pixel(in, line)) < 128;
            }
            count += dark && !inRun ? 1 : 0;
            inRun = dark;
        }
        return count;
    };
    const double length = cut.across ? width : height;
    const double band = cut.across ? 28 : 19;
    for (const bool farEdge : { false, true }) {
        for (int k = 1; k < cut.parts; ++k) {
            const double at = k * length / cut.parts;
            const QString where = QStringLiteral("cut %1 at %2 mm").arg(k).arg(at);
            QVERIFY2(runs(at, 0, band, farEdge) == 1, qPrintable(where));
            QVERIFY2(runs(at, 0, 4, farEdge) == 0, qPrintable(where + QStringLiteral(", margin")));
            // Nothing beside it.
            for (const double off : { -4.0, 4.0 })
                QVERIFY2(runs(at + off, 0, band, farEdge) == 0,
                         qPrintable(where + QStringLiteral(", %1 mm off").arg(off)));
        }
        // Nor between the cuts.
        for (int k = 0; k < cut.parts; ++k)
            QCOMPARE(runs((k + 0.5) * length / cut.parts, 0, band, farEdge), 0);
    }
}

void TestFolds::marksOnTheSpine_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<int>>("marked"); // sides, from 1
    // Folded twice or three times, a block's centre spread and its outside lie on the
    // front of its first sheet, in the top row and the bottom one.
    for (const char *spine : { "left", "right", "top" }) {
        const QStringList bound { QStringLiteral("--spine"), QLatin1String(spine) };
        QTest::newRow(
            qPrintable(QStringLiteral("quarto, 2 sheets, spine %1").arg(QLatin1String(spine))))
            << words("--fold quarto --sheets 2 --paper a3") + bound << QList<int> { 1, 5 };
        QTest::newRow(
            qPrintable(QStringLiteral("octavo, 1 sheet, spine %1").arg(QLatin1String(spine))))
            << words("--fold octavo --sheets 1 --paper 594x420mm") + bound << QList<int> { 1, 3 };
    }
}

// Stations and the collation bar lie across the spine where the block's centre spread
// and its outside are, and nowhere else: bound at the head, across the sheet's height,
// and never on the line a left-bound book's spine would take.
void TestFolds::marksOnTheSpine()
{
    QFETCH(QStringList, options);
    QFETCH(QList<int>, marked);
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("marked.pdf"));
    const Run result = runImpose(
        QStringList { testfiles::numbered(32, { 105, 148 }), QStringLiteral("-o"), output } +
        options + words("--sewing 3 --collation -q"));
    QCOMPARE(result.code, 0);
    const QList<Page> sides = readPages(output);
    const bool octavo = options.contains(QLatin1String("octavo"));
    const bool atHead = options.contains(QLatin1String("top"));
    // Dark pixels on a line, vertical or across, outside every page of the side.
    const auto darkAlong = [&](const QImage &image, bool vertical, int at, int side) {
        int dark = 0;
        const int length = vertical ? image.height() : image.width();
        for (int i = 0; i < length; ++i) {
            const QPoint point = vertical ? QPoint(at, i) : QPoint(i, at);
            bool onPage = false;
            for (const Word &word : sides.at(side - 1).words)
                onPage |= word.box.adjusted(-2, -2, 2, 2).contains(point);
            if (!onPage && qGray(image.pixel(point)) < 128)
                ++dark;
        }
        return dark;
    };
    // The lines across a sheet's length at its middle, or at its quarters.
    const auto linesOf = [octavo](int length) {
        return octavo ? QList<int> { length / 4, 3 * length / 4 } : QList<int> { length / 2 };
    };
    for (int side = 1; side <= int(sides.size()); ++side) {
        const QImage image = renderSide(output, side);
        QVERIFY(!image.isNull());
        // The spine: the middle of a quarto sheet, the quarters of an octavo one, down the
        // sheet or, bound at the head, across it.
        const int length = atHead ? image.height() : image.width();
        int across = 0;
        for (const int line : linesOf(length))
            across += darkAlong(image, !atHead, line + 2, side) +
                darkAlong(image, !atHead, line - 2, side);
        QVERIFY2(
            marked.contains(side) == (across > 0),
            qPrintable(
                QStringLiteral("side %1: %2 dark pixels beside the spine").arg(side).arg(across)));
        if (atHead) {
            int aside = 0;
            for (const int line : linesOf(image.width()))
                aside +=
                    darkAlong(image, true, line + 2, side) + darkAlong(image, true, line - 2, side);
            QVERIFY2(aside == 0,
                     qPrintable(QStringLiteral("side %1: %2 dark pixels where a "
                                               "left-bound spine would be")
                                    .arg(side)
                                    .arg(aside)));
        }
    }
}

QTEST_MAIN(TestFolds)
#include "tst_folds.moc"

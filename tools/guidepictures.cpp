// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the printing guide's pictures from the plan's sheets for the guide's example, in
// English and German:
//   guide-LANG-sheets.png     block 1's sheets laid flat, front and back, outermost first
//   guide-LANG-folded.png     the same sheets folded and nested, pages in reading order
//   guide-LANG-last-block.png the last block, with its blank halves
//   guide-LANG-leaves.png     single leaves: a block's fronts with the cut, and its two
//                             halves stacked, the leaves in reading order
//   guide-LANG-stab.png       the Japanese fold: sheets printed on one side, each folded
//                             with the print outside, stacked, the stab holes on the first
//   guide-LANG-zine.png       the zine: its sheet with the creases and the slit, folded
//                             across and cut, the pages pushed together seen from the
//                             head, the booklet's order
//   guide-LANG-up.png         two blocks a sheet: the printed sheet, its parts one above
//                             the other, cut apart into part-stacks, each a block
//   guide-LANG-cover.png      the cover laid flat with its spine and marks, and the case's
//                             pieces on the covering material, measured

#include "blockplan.h"
#include "covering.h"
#include "sheets.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <array>
#include <cmath>

namespace {

// The guide's example.
constexpr int examplePages = 30;
constexpr int exampleLower = 2;
constexpr int exampleUpper = 3;

struct Words
{
    QString language;
    QString sheet; // %1: its number, counted from the outside
    QString outermost;
    QString innermost;
    QString front;
    QString back;
    QString turn; // between a front and its back
    QString blank;
    QString fold;
    QString reading;
    QString cut;
    QString firstHalf; // the half at the spine, laid on top
    QString secondHalf;
    QString leaf; // %1 its face, %2 its back
    QString folded; // a sheet folded with its print outside
    QString spine;
    QString stabHoles;
    QString slit;
    QString foldedAcross; // the zine folded in half across, cut from the fold
    QString fromAbove; // the zine pushed together, seen from its head
    QString booklet;
    QString cover; // %1 the page
    QString block; // %1 its number
    QString printedTwo; // the sheet printed with two blocks
    QString cutApart; // cut at the cut marks into part-stacks
    QString coverFlat; // the cover laid flat, outside up
    QString coverBack; // %1 its page
    QString coverFront;
    QString coverSpine;
    QString foldMarks;
    QString caseFlat; // the case's pieces on the material
    QString backBoard; // %1 x %2 its size
    QString frontBoard;
    QString spineStrip;
    QString joint; // %1 its width
    QString turnIn;
    QString material; // %1 x %2 its size
};

Words english()
{
    return { QStringLiteral("en"),
             QStringLiteral("Sheet %1"),
             QStringLiteral("Sheet %1 (outermost)"),
             QStringLiteral("Sheet %1 (innermost)"),
             QStringLiteral("front"),
             QStringLiteral("back"),
             QStringLiteral("turned over\nlike a book page"),
             QStringLiteral("blank"),
             QStringLiteral("fold"),
             QStringLiteral("read from\nthe top down"),
             QStringLiteral("cut"),
             QStringLiteral("left-hand half, on top"),
             QStringLiteral("right-hand half, laid under it"),
             QStringLiteral("%1, its back %2"),
             QStringLiteral("folded, print outside,\nstacked in order"),
             QStringLiteral("spine"),
             QStringLiteral("stab holes, first leaf only"),
             QStringLiteral("slit"),
             QStringLiteral("folded in half across,\nprint inside:\ncut from the fold"),
             QStringLiteral("folded along its length,\nends pushed together,\nseen from the head"),
             QStringLiteral("the booklet"),
             QStringLiteral("cover %1"),
             QStringLiteral("block %1"),
             QStringLiteral("printed: 2 blocks a sheet,\none above the other"),
             QStringLiteral("cut apart at the cut marks:\neach part-stack a block,\nfolded as one"),
             QStringLiteral("the cover laid flat, outside up: --cover 1 --cover-spine 29"),
             QStringLiteral("back\npage %1"),
             QStringLiteral("front\npage %1"),
             QStringLiteral("spine"),
             QStringLiteral("fold marks"),
             QStringLiteral("the case's pieces on the covering material: --case"),
             QStringLiteral("back board\n%1 x %2 mm"),
             QStringLiteral("front board\n%1 x %2 mm"),
             QStringLiteral("spine strip"),
             QStringLiteral("joint %1 mm"),
             QStringLiteral("turn-in %1 mm"),
             QStringLiteral("covering material %1 x %2 mm") };
}

Words german()
{
    return { QStringLiteral("de"),
             QStringLiteral("Bogen %1"),
             QStringLiteral("Bogen %1 (außen)"),
             QStringLiteral("Bogen %1 (innen)"),
             QStringLiteral("Vorderseite"),
             QStringLiteral("Rückseite"),
             QStringLiteral("wie eine Buchseite\ngewendet"),
             QStringLiteral("leer"),
             QStringLiteral("Falz"),
             QStringLiteral("von oben\nnach unten\ngelesen"),
             QStringLiteral("Schnitt"),
             QStringLiteral("linke Hälfte, oben"),
             QStringLiteral("rechte Hälfte, darunter gelegt"),
             QStringLiteral("%1, Rückseite %2"),
             QStringLiteral("gefalzt, Druck außen,\nin Folge gestapelt"),
             QStringLiteral("Rücken"),
             QStringLiteral("Stichlöcher, nur erstes Blatt"),
             QStringLiteral("Schlitz"),
             QStringLiteral("quer gefaltet,\nDruck innen:\nvom Falz aus einschneiden"),
             QStringLiteral("der Länge nach gefaltet,\nEnden zusammengeschoben,\nvom Kopf gesehen"),
             QStringLiteral("das Heft"),
             QStringLiteral("Umschlag %1"),
             QStringLiteral("Lage %1"),
             QStringLiteral("gedruckt: 2 Lagen je Bogen,\nübereinander"),
             QStringLiteral(
                 "an den Schneidmarken getrennt:\njeder Teilstapel eine Lage,\nals eine gefalzt"),
             QStringLiteral("der Umschlag flach, außen oben: --cover 1 --cover-spine 29"),
             QStringLiteral("hinten\nSeite %1"),
             QStringLiteral("vorn\nSeite %1"),
             QStringLiteral("Rücken"),
             QStringLiteral("Falzmarken"),
             QStringLiteral("die Teile der Buchdecke auf dem Bezug: --case"),
             QStringLiteral("hinterer Deckel\n%1 x %2 mm"),
             QStringLiteral("vorderer Deckel\n%1 x %2 mm"),
             QStringLiteral("Rückeneinlage"),
             QStringLiteral("Falz %1 mm"),
             QStringLiteral("Einschlag %1 mm"),
             QStringLiteral("Bezug %1 x %2 mm") };
}

constexpr int margin = 24;
constexpr qreal faceWidth = 260;
constexpr qreal faceHeight = 184; // a landscape sheet, 297 by 210
constexpr qreal labelWidth = 210;
constexpr qreal turnWidth = 160;
constexpr qreal rowGap = 36;
const QColor ink(0x20, 0x20, 0x20);
const QColor grey(0x70, 0x70, 0x70);

QFont font(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QImage canvas(qreal width, qreal height)
{
    QImage image(int(std::ceil(width)), int(std::ceil(height)), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QString sheetLabel(const Words &words, qsizetype index, qsizetype count)
{
    const QString number = QString::number(index + 1);
    if (count > 1 && index == 0)
        return words.outermost.arg(number);
    if (count > 1 && index == count - 1)
        return words.innermost.arg(number);
    return words.sheet.arg(number);
}

void drawHalf(QPainter &painter, const QRectF &half, int page, const Words &words)
{
    if (page == 0) {
        painter.fillRect(half.adjusted(6, 6, -6, -6), QBrush(grey, Qt::BDiagPattern));
        painter.setFont(font(20, true));
        const QRectF tag =
            painter.boundingRect(half, Qt::AlignCenter, words.blank).adjusted(-8, -4, 8, 4);
        painter.fillRect(tag, Qt::white);
        painter.setPen(ink);
        painter.drawText(half, Qt::AlignCenter, words.blank);
        return;
    }
    painter.setPen(ink);
    painter.setFont(font(52, true));
    painter.drawText(half, Qt::AlignCenter, QString::number(page));
}

// One side of a sheet, its left half on the left; the fold dashed.
void drawFace(QPainter &painter, const QRectF &face, plan::Face pages, const Words &words)
{
    painter.setPen(QPen(ink, 2.5));
    painter.setBrush(Qt::white);
    painter.drawRect(face);
    const qreal middle = face.center().x();
    drawHalf(painter, QRectF(face.left(), face.top(), face.width() / 2, face.height()), pages.left,
             words);
    drawHalf(painter, QRectF(middle, face.top(), face.width() / 2, face.height()), pages.right,
             words);
    painter.setPen(QPen(ink, 1.5, Qt::DashLine));
    painter.drawLine(QPointF(middle, face.top()), QPointF(middle, face.bottom()));
}

void drawArrowHead(QPainter &painter, QPointF tip, qreal angle)
{
    const qreal size = 12;
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip + QPointF(std::cos(angle + 2.6) * size, std::sin(angle + 2.6) * size));
    head.lineTo(tip + QPointF(std::cos(angle - 2.6) * size, std::sin(angle - 2.6) * size));
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(head);
}

// A curved arrow from the front to its back, and what it means.
void drawTurn(QPainter &painter, const QRectF &gap, const Words &words)
{
    const QPointF from(gap.left() + 14, gap.center().y() - 6);
    const QPointF to(gap.right() - 14, gap.center().y() - 6);
    QPainterPath arc(from);
    arc.cubicTo(from + QPointF(20, -70), to + QPointF(-20, -70), to);
    painter.setPen(QPen(ink, 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);
    drawArrowHead(painter, to, std::atan2(70.0, 20.0));
    painter.setPen(ink);
    painter.setFont(font(15));
    painter.drawText(QRectF(gap.left(), gap.center().y() + 4, gap.width(), 60),
                     Qt::AlignHCenter | Qt::AlignTop, words.turn);
}

// The sheets of one block laid flat: a row each, front on the left, back on the right.
QImage flatSheets(const plan::Block &block, const Words &words)
{
    const qsizetype count = block.sheets.size();
    const qreal frontX = margin + labelWidth;
    const qreal backX = frontX + faceWidth + turnWidth;
    const qreal top = margin + 34;
    QImage image = canvas(backX + faceWidth + margin,
                          top + qreal(count) * (faceHeight + rowGap) - rowGap + margin);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(ink);
    painter.setFont(font(20, true));
    painter.drawText(QRectF(frontX, margin, faceWidth, 28), Qt::AlignCenter, words.front);
    painter.drawText(QRectF(backX, margin, faceWidth, 28), Qt::AlignCenter, words.back);

    for (qsizetype k = 0; k < count; ++k) {
        const qreal y = top + qreal(k) * (faceHeight + rowGap);
        painter.setPen(ink);
        painter.setFont(font(19, true));
        painter.drawText(QRectF(margin, y, labelWidth - 16, faceHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                         sheetLabel(words, k, count));
        const plan::Sheet &sheet = block.sheets.at(k);
        drawFace(painter, QRectF(frontX, y, faceWidth, faceHeight), sheet.front, words);
        drawTurn(painter, QRectF(frontX + faceWidth, y, turnWidth, faceHeight), words);
        drawFace(painter, QRectF(backX, y, faceWidth, faceHeight), sheet.back, words);
    }
    return image;
}

QString pageLabel(int page, const Words &words)
{
    return page == 0 ? words.blank : QString::number(page);
}

// The block folded and nested, seen from its head: the fold on the left, each sheet a
// curve around the ones inside it, every page written on the face that carries it.
QImage foldedBlock(const plan::Block &block, const Words &words)
{
    const qsizetype count = block.sheets.size();
    const qreal gap = 64; // between the leaves of neighbouring sheets
    const qreal centreX = margin + 70 + gap * qreal(count);
    const qreal leafEnd = centreX + 420;
    const qreal height = 2 * gap * qreal(count) + 2 * 48;
    const qreal centreY = margin + height / 2;
    QImage image = canvas(leafEnd + 300, height + 2 * margin);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QList<int> order = plan::readingOrder(block);
    for (qsizetype k = 0; k < count; ++k) {
        const qreal radius = gap * qreal(count - k);
        QPainterPath sheet(QPointF(leafEnd, centreY - radius));
        sheet.lineTo(centreX, centreY - radius);
        sheet.arcTo(QRectF(centreX - radius, centreY - radius, 2 * radius, 2 * radius), 90, 180);
        sheet.lineTo(leafEnd, centreY + radius);
        painter.setPen(QPen(ink, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(sheet);

        // Above and below each leaf, the pages in reading order from the top.
        const qsizetype last = order.size() - 1;
        painter.setFont(font(20, true));
        painter.setPen(ink);
        const auto label = [&](qreal leafY, int above, int below) {
            const qreal x = leafEnd - 150;
            painter.drawText(QRectF(x, leafY - 30, 140, 26), Qt::AlignRight | Qt::AlignBottom,
                             pageLabel(above, words));
            painter.drawText(QRectF(x, leafY + 4, 140, 26), Qt::AlignRight | Qt::AlignTop,
                             pageLabel(below, words));
        };
        label(centreY - radius, order.at(2 * k), order.at(2 * k + 1));
        label(centreY + radius, order.at(last - 2 * k - 1), order.at(last - 2 * k));

        painter.setFont(font(16));
        painter.setPen(grey);
        const QString name = sheetLabel(words, k, count);
        painter.drawText(QRectF(leafEnd + 12, centreY - radius - 12, 200, 24),
                         Qt::AlignLeft | Qt::AlignVCenter, name);
        painter.drawText(QRectF(leafEnd + 12, centreY + radius - 12, 200, 24),
                         Qt::AlignLeft | Qt::AlignVCenter, name);
    }

    // The fold, and the way a reader goes.
    painter.setPen(ink);
    painter.setFont(font(18, true));
    painter.drawText(QRectF(margin, centreY - 14, 64, 28), Qt::AlignLeft | Qt::AlignVCenter,
                     words.fold);
    const qreal arrowX = leafEnd + 236;
    const qreal arrowTop = centreY - gap * qreal(count);
    const qreal arrowBottom = centreY + gap * qreal(count);
    painter.setPen(QPen(ink, 2.5));
    painter.drawLine(QPointF(arrowX, arrowTop), QPointF(arrowX, arrowBottom - 10));
    drawArrowHead(painter, QPointF(arrowX, arrowBottom), qDegreesToRadians(90.0));
    painter.setPen(ink);
    painter.setFont(font(15));
    painter.drawText(QRectF(arrowX - 60, arrowBottom + 4, 120, 70), Qt::AlignHCenter | Qt::AlignTop,
                     words.reading);
    return image;
}

// Sheet `k`'s label and its front, two pages side by side, at `y`; where the front lies.
QRectF drawLabelledFront(QPainter &painter, qreal y, qsizetype k, const plan::GridSheet &sheet,
                         const Words &words)
{
    painter.setPen(ink);
    painter.setFont(font(19, true));
    painter.drawText(QRectF(margin, y, labelWidth - 16, faceHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, words.sheet.arg(k + 1));
    const QRectF face(margin + labelWidth, y, faceWidth, faceHeight);
    painter.setPen(QPen(ink, 2.5));
    painter.setBrush(Qt::white);
    painter.drawRect(face);
    drawHalf(painter, QRectF(face.left(), y, faceWidth / 2, faceHeight), sheet.front.at(0).page,
             words);
    drawHalf(painter, QRectF(face.center().x(), y, faceWidth / 2, faceHeight),
             sheet.front.at(1).page, words);
    return face;
}

// Single leaves: the block's sheets, fronts up, cut through the middle; then its two
// halves, the left one laid on the right one, each leaf with its face and its back.
QImage cutLeaves(const plan::Block &block, const Words &words)
{
    const qsizetype count = block.grids.size();
    const qreal frontX = margin + labelWidth;
    const qreal top = margin + 34;
    const qreal listX = frontX + faceWidth + turnWidth;
    const qreal listWidth = 330;
    const qreal lineHeight = 30;
    const qreal sheetsHeight = qreal(count) * (faceHeight + rowGap) - rowGap;
    const qreal listHeight = qreal(2 * count) * lineHeight + 2 * 40;
    QImage image =
        canvas(listX + listWidth + margin, top + std::max(sheetsHeight, listHeight) + margin);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ink);
    painter.setFont(font(20, true));
    painter.drawText(QRectF(frontX, margin, faceWidth, 28), Qt::AlignCenter, words.front);
    for (qsizetype k = 0; k < count; ++k) {
        const qreal y = top + qreal(k) * (faceHeight + rowGap);
        const QRectF face = drawLabelledFront(painter, y, k, block.grids.at(k), words);
        painter.setPen(QPen(ink, 2, Qt::DashDotLine));
        painter.drawLine(QPointF(face.center().x(), y - 10),
                         QPointF(face.center().x(), y + faceHeight + 10));
    }
    painter.setPen(ink);
    painter.setFont(font(16, true));
    painter.drawText(QRectF(frontX, top + sheetsHeight + 4, faceWidth, 24), Qt::AlignCenter,
                     words.cut);
    // The stack after the cut: the left half on top, then the right half under it.
    qreal y = top;
    for (const int column : { 0, 1 }) {
        painter.setPen(ink);
        painter.setFont(font(18, true));
        painter.drawText(QRectF(listX, y, listWidth, 30), Qt::AlignLeft | Qt::AlignVCenter,
                         column == 0 ? words.firstHalf : words.secondHalf);
        y += 40;
        painter.setFont(font(18));
        for (qsizetype k = 0; k < count; ++k) {
            const plan::GridSheet &sheet = block.grids.at(k);
            // The back, seen turned over, has the front's left half behind its right one.
            const int face = sheet.front.at(column).page;
            const int back = sheet.back.at(1 - column).page;
            painter.drawText(QRectF(listX + 16, y, listWidth - 16, lineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             words.leaf.arg(pageLabel(face, words), pageLabel(back, words)));
            y += lineHeight;
        }
    }
    const qreal arrowX = listX + listWidth - 24;
    painter.setPen(QPen(ink, 2.5));
    painter.drawLine(QPointF(arrowX, top + 40), QPointF(arrowX, y - 10));
    drawArrowHead(painter, QPointF(arrowX, y), qDegreesToRadians(90.0));
    return image;
}

// A page on its head, as the zine's top row prints.
void drawTurnedHalf(QPainter &painter, const QRectF &half, int page, const Words &words)
{
    painter.save();
    painter.translate(half.center());
    painter.rotate(180);
    painter.translate(-half.center());
    drawHalf(painter, half, page, words);
    painter.restore();
}

// The Japanese fold: each sheet printed on one side, folded in the middle with the print
// outside; the folded sheets stacked, the first on top, the stab holes on it alone.
QImage stabLeaves(const plan::Block &block, const Words &words)
{
    const qsizetype count = block.grids.size();
    const qreal frontX = margin + labelWidth;
    const qreal top = margin + 34;
    const qreal foldWidth = turnWidth + 50;
    const qreal leafX = frontX + faceWidth + foldWidth;
    QImage image = canvas(leafX + faceWidth / 2 + 260 + margin,
                          top + qreal(count) * (faceHeight + rowGap) - rowGap + margin + 28);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ink);
    painter.setFont(font(20, true));
    painter.drawText(QRectF(frontX, margin, faceWidth, 28), Qt::AlignCenter, words.front);
    for (qsizetype k = 0; k < count; ++k) {
        const qreal y = top + qreal(k) * (faceHeight + rowGap);
        const plan::GridSheet &sheet = block.grids.at(k);
        const QRectF face = drawLabelledFront(painter, y, k, sheet, words);
        painter.setPen(QPen(ink, 2));
        painter.drawLine(QPointF(face.center().x(), y), QPointF(face.center().x(), y + faceHeight));
        // The right half goes behind the left one.
        const QPointF from(face.right() + 14, y + faceHeight / 2);
        const QPointF to(leafX - 14, y + faceHeight / 2);
        painter.setPen(QPen(ink, 2.5));
        painter.drawLine(from, to);
        drawArrowHead(painter, to, 0);
        // The leaf: its face showing, the open edges at the spine on the left.
        const QRectF leaf(leafX, y, faceWidth / 2, faceHeight);
        painter.setPen(QPen(ink, 2.5));
        painter.setBrush(Qt::white);
        painter.drawRect(leaf);
        drawHalf(painter, leaf, sheet.front.at(0).page, words);
        painter.setPen(QPen(ink, 5));
        painter.drawLine(leaf.topLeft(), leaf.bottomLeft());
        if (k == 0) {
            painter.setPen(QPen(ink, 2));
            for (int hole = 0; hole < 4; ++hole) {
                const QPointF at(leaf.left() + 14, leaf.top() + 24 + hole * (faceHeight - 48) / 3);
                painter.drawLine(at - QPointF(5, 0), at + QPointF(5, 0));
                painter.drawLine(at - QPointF(0, 5), at + QPointF(0, 5));
            }
        }
        painter.setPen(ink);
        painter.setFont(font(18));
        painter.drawText(QRectF(leaf.right() + 16, y, 260, faceHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                         words.leaf.arg(pageLabel(sheet.front.at(0).page, words),
                                        pageLabel(sheet.front.at(1).page, words)) +
                             (k == 0 ? QStringLiteral("\n\n") + words.stabHoles : QString()));
    }
    const qreal bottom = top + qreal(count) * (faceHeight + rowGap) - rowGap;
    painter.setPen(ink);
    painter.setFont(font(16, true));
    painter.drawText(QRectF(leafX - 60, bottom + 4, 120, 24), Qt::AlignCenter, words.spine);
    painter.setFont(font(15));
    painter.drawText(QRectF(frontX + faceWidth, top + faceHeight / 2 + 8, foldWidth, 60),
                     Qt::AlignHCenter | Qt::AlignTop, words.folded);
    return image;
}

// The zine: the printed sheet with its creases and the slit; pushed together, the four
// leaves round the spine seen from the head, each face with its page; the booklet's order.
QImage zineSteps(const plan::Block &block, const Words &words)
{
    const plan::GridSheet &sheet = block.grids.constFirst();
    const qreal cell = 96;
    const qreal sheetWidth = 4 * cell;
    const qreal sheetHeight = 2 * cell * 1.41;
    const qreal top = margin + 34;
    const qreal halfX = margin + sheetWidth + 70;
    const qreal crossX = halfX + 2 * cell + 90;
    const qreal arm = 120;
    QImage image = canvas(crossX + 2 * arm + 300 + margin, top + sheetHeight + 90 + margin);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ink);
    painter.setFont(font(20, true));
    painter.drawText(QRectF(margin, margin, sheetWidth, 28), Qt::AlignCenter, words.front);
    const QRectF face(margin, top, sheetWidth, sheetHeight);
    painter.setPen(QPen(ink, 2.5));
    painter.setBrush(Qt::white);
    painter.drawRect(face);
    const qreal rowHeight = sheetHeight / 2;
    for (int i = 0; i < 8; ++i) {
        const QRectF place(face.left() + (i % 4) * cell, top + (i < 4 ? 0 : rowHeight), cell,
                           rowHeight);
        const plan::Cell &at = sheet.front.at(i);
        painter.save();
        painter.setFont(font(40, true));
        if (at.upsideDown)
            drawTurnedHalf(painter, place, at.page, words);
        else
            drawHalf(painter, place, at.page, words);
        painter.restore();
    }
    // The creases dashed, the slit along the middle between the outer columns.
    painter.setPen(QPen(ink, 1.5, Qt::DashLine));
    for (int c = 1; c < 4; ++c)
        painter.drawLine(QPointF(face.left() + c * cell, top),
                         QPointF(face.left() + c * cell, face.bottom()));
    painter.drawLine(QPointF(face.left(), top + rowHeight),
                     QPointF(face.left() + cell, top + rowHeight));
    painter.drawLine(QPointF(face.left() + 3 * cell, top + rowHeight),
                     QPointF(face.right(), top + rowHeight));
    painter.setPen(QPen(ink, 4, Qt::DashDotLine));
    painter.drawLine(QPointF(face.left() + cell, top + rowHeight),
                     QPointF(face.left() + 3 * cell, top + rowHeight));
    painter.setPen(ink);
    painter.setFont(font(16, true));
    painter.drawText(QRectF(face.left(), face.bottom() + 6, sheetWidth, 24), Qt::AlignCenter,
                     words.slit);
    // Folded in half across, print inside: the blank back of the left half shows, the fold
    // on the right; the cut runs from the fold along the middle crease to the next one.
    const QRectF half(halfX, top, 2 * cell, sheetHeight);
    painter.setPen(QPen(grey, 2));
    painter.setBrush(Qt::white);
    painter.drawRect(half);
    painter.setPen(QPen(ink, 5));
    painter.drawLine(half.topRight(), half.bottomRight());
    painter.setPen(QPen(grey, 1.5, Qt::DashLine));
    painter.drawLine(QPointF(half.left() + cell, top), QPointF(half.left() + cell, half.bottom()));
    painter.drawLine(QPointF(half.left(), top + rowHeight),
                     QPointF(half.left() + cell, top + rowHeight));
    painter.setPen(QPen(ink, 4, Qt::DashDotLine));
    painter.drawLine(QPointF(half.left() + cell, top + rowHeight),
                     QPointF(half.right(), top + rowHeight));
    painter.setPen(ink);
    painter.setFont(font(15));
    painter.drawText(QRectF(half.left() - 20, half.bottom() + 6, half.width() + 40, 70),
                     Qt::AlignHCenter | Qt::AlignTop, words.foldedAcross);
    // Seen from the head: the outer columns across, the middle ones' two layers along.
    const QPointF centre(crossX + arm, top + sheetHeight / 2);
    painter.setPen(QPen(ink, 4));
    const std::array<QPointF, 4> ends { centre + QPointF(arm, 0), centre + QPointF(0, arm),
                                        centre - QPointF(arm, 0), centre - QPointF(0, arm) };
    for (const QPointF &end : ends)
        painter.drawLine(centre, end);
    painter.setBrush(ink);
    painter.drawEllipse(centre, 6, 6);
    // Each leaf's faces: the front row's pages face the viewer, the upper row's away.
    const auto pageAt = [&sheet](int column, bool upper) {
        return sheet.front.at((upper ? 0 : 4) + column).page;
    };
    struct Label
    {
        QPointF at;
        int page = 0;
    };
    const qreal off = 18;
    const std::array<Label, 8> labels { {
        { centre + QPointF(arm * 0.6, off), pageAt(3, false) },
        { centre + QPointF(arm * 0.6, -off), pageAt(3, true) },
        { centre + QPointF(off, arm * 0.6), pageAt(2, false) },
        { centre + QPointF(-off, arm * 0.6), pageAt(1, false) },
        { centre + QPointF(-arm * 0.6, off), pageAt(0, false) },
        { centre + QPointF(-arm * 0.6, -off), pageAt(0, true) },
        { centre + QPointF(-off, -arm * 0.6), pageAt(1, true) },
        { centre + QPointF(off, -arm * 0.6), pageAt(2, true) },
    } };
    painter.setFont(font(20, true));
    for (const Label &label : labels) {
        painter.drawText(QRectF(label.at - QPointF(14, 12), QSizeF(28, 24)), Qt::AlignCenter,
                         pageLabel(label.page, words));
    }
    painter.setFont(font(15));
    painter.drawText(QRectF(crossX, centre.y() + arm + 10, 2 * arm, 70),
                     Qt::AlignHCenter | Qt::AlignTop, words.fromAbove);
    // The booklet: its cover, then its spreads.
    QStringList order { words.cover.arg(pageLabel(1, words)) };
    for (int page = 2; page < 8; page += 2)
        order << QStringLiteral("%1 | %2").arg(page).arg(page + 1);
    order << QString::number(8);
    painter.setFont(font(18, true));
    const qreal listX = crossX + 2 * arm + 60;
    painter.drawText(QRectF(listX, top, 260, 30), Qt::AlignLeft | Qt::AlignVCenter, words.booklet);
    painter.setFont(font(18));
    for (qsizetype i = 0; i < order.size(); ++i)
        painter.drawText(QRectF(listX + 16, top + 40 + qreal(i) * 30, 240, 30),
                         Qt::AlignLeft | Qt::AlignVCenter, order.at(i));
    return image;
}

// Two blocks a sheet: the printed sheet, upright, the first block's sheet above the second's
// and the cut between them marked at both ends; cut apart, the two part-stacks, each a block.
QImage cutIntoBlocks(const QList<plan::Block> &blocks, const Words &words)
{
    const qreal top = margin + 80;
    const qreal sheetX = margin + 120;
    const qreal height = 2 * faceHeight;
    const qreal stacksX = sheetX + faceWidth + 200;
    const int sheets = blocks.constFirst().sheetCount();
    const qreal step = 10; // each sheet of a part-stack peeks out below the one above
    QImage image = canvas(stacksX + 2 * (faceWidth + 40) + margin, top + height + 80 + margin);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ink);
    painter.setFont(font(17));
    painter.drawText(QRectF(sheetX - 60, margin, faceWidth + 120, 70), Qt::AlignCenter,
                     words.printedTwo);
    for (int part = 0; part < 2; ++part) {
        const QRectF face(sheetX, top + part * faceHeight, faceWidth, faceHeight);
        drawFace(painter, face, blocks.at(part).sheets.constFirst().front, words);
        painter.setPen(ink);
        painter.setFont(font(17, true));
        painter.drawText(QRectF(margin, face.top(), sheetX - margin - 12, faceHeight),
                         Qt::AlignRight | Qt::AlignVCenter, words.block.arg(part + 1));
    }
    // The cut, and its marks beyond the paper's edges.
    const qreal cutY = top + faceHeight;
    painter.setPen(QPen(ink, 2, Qt::DashDotLine));
    painter.drawLine(QPointF(sheetX - 30, cutY), QPointF(sheetX + faceWidth + 30, cutY));
    painter.setFont(font(15));
    painter.drawText(QRectF(sheetX + faceWidth + 36, cutY - 12, 80, 24),
                     Qt::AlignLeft | Qt::AlignVCenter, words.cut);
    // An arrow to the part-stacks.
    const QPointF from(sheetX + faceWidth + 70, cutY + 40);
    const QPointF to(stacksX - 24, cutY + 40);
    painter.setPen(QPen(ink, 2.5));
    painter.drawLine(from, to);
    drawArrowHead(painter, to, 0);
    painter.setPen(ink);
    painter.setFont(font(17));
    painter.drawText(QRectF(stacksX, margin, 2 * faceWidth + 40, 70), Qt::AlignCenter,
                     words.cutApart);
    for (int part = 0; part < 2; ++part) {
        const qreal x = stacksX + part * (faceWidth + 40);
        // The stack's sheets under its first, which shows.
        for (int k = sheets - 1; k >= 0; --k) {
            const QRectF face(x, top + 60 + k * step, faceWidth, faceHeight);
            if (k == 0) {
                drawFace(painter, face, blocks.at(part).sheets.constFirst().front, words);
            } else {
                painter.setPen(QPen(ink, 2.5));
                painter.setBrush(Qt::white);
                painter.drawRect(face);
            }
        }
        painter.setPen(ink);
        painter.setFont(font(17, true));
        painter.drawText(QRectF(x, top + 70 + faceHeight + sheets * step, faceWidth, 28),
                         Qt::AlignCenter, words.block.arg(part + 1));
    }
    return image;
}

// A pixel and a half a millimetre.
constexpr qreal perMm = 1.5;

QRectF scaled(const impose::Box &box, QPointF origin, qreal height)
{
    // The library's boxes grow upwards; the picture's downwards.
    return { origin.x() + box.llx * perMm, origin.y() + (height - box.ury) * perMm,
             box.width() * perMm, box.height() * perMm };
}

// The cover of the example's book, 148 by 210 mm and 14 mm thick, laid flat with its marks;
// below it the case's pieces laid on the covering material, from the library's geometry.
QImage coverAndCase(const Words &words)
{
    impose::BlockSize block;
    block.width = 148;
    block.height = 210;
    block.thickness = 14;
    impose::CoverPages pages;
    pages.front = 1;
    pages.back = examplePages;
    pages.spine = examplePages - 1;
    const impose::CoverLayout cover =
        impose::coverLayoutOf(pages, plan::Spine::Left, block.width, block.height, block.thickness);
    impose::Covering covering;
    covering.makeCase = true;
    const impose::CaseMeasures measures = impose::caseOf(block, covering);
    const impose::CasePieces pieces = impose::piecesOf(measures);

    const qreal width = std::max(cover.width, measures.materialWidth) * perMm + 2 * margin;
    const qreal coverTop = margin + 64;
    const qreal caseTop = coverTop + cover.height * perMm + 100;
    QImage image = canvas(width, caseTop + measures.materialHeight * perMm + 40 + margin);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ink);
    painter.setFont(font(17));
    painter.drawText(QRectF(margin, margin, width - 2 * margin, 30), Qt::AlignLeft,
                     words.coverFlat);
    const QPointF coverAt(margin + (width - 2 * margin - cover.width * perMm) / 2, coverTop);
    for (const impose::CoverPanel &panel : cover.outside) {
        const QRectF box = scaled(panel.box, coverAt, cover.height);
        painter.setPen(QPen(ink, 2.5));
        painter.setBrush(Qt::white);
        painter.drawRect(box);
        painter.setFont(font(panel.rotate == 0 ? 22 : 16, true));
        const bool front = panel.page == pages.front;
        const QString label = panel.rotate != 0 ? words.coverSpine
            : front                             ? words.coverFront.arg(panel.page)
                                                : words.coverBack.arg(panel.page);
        if (panel.rotate == 0) {
            painter.drawText(box, Qt::AlignCenter, label);
            continue;
        }
        // The spine's page turned, its head towards the front.
        painter.save();
        painter.translate(box.center());
        painter.rotate(panel.rotate);
        painter.drawText(QRectF(-box.height() / 2, -box.width() / 2, box.height(), box.width()),
                         Qt::AlignCenter,
                         label + QStringLiteral(" ") + QString::number(panel.page));
        painter.restore();
    }
    // The fold marks beyond the head and the tail at the spine's edges.
    painter.setPen(QPen(ink, 2));
    for (const double at : { cover.spineFrom, cover.spineTo }) {
        const qreal x = coverAt.x() + at * perMm;
        painter.drawLine(QPointF(x, coverAt.y() - 22), QPointF(x, coverAt.y() - 6));
        const qreal foot = coverAt.y() + cover.height * perMm;
        painter.drawLine(QPointF(x, foot + 6), QPointF(x, foot + 22));
    }
    painter.setFont(font(15));
    painter.drawText(
        QRectF(coverAt.x(), coverAt.y() + cover.height * perMm + 24, cover.width * perMm, 24),
        Qt::AlignCenter, words.foldMarks);

    painter.setFont(font(17));
    painter.drawText(QRectF(margin, caseTop - 40, width - 2 * margin, 30), Qt::AlignLeft,
                     words.caseFlat);
    const QPointF caseAt(margin + (width - 2 * margin - measures.materialWidth * perMm) / 2,
                         caseTop);
    const double height = measures.materialHeight;
    const auto number = [](double mm) { return QString::number(mm, 'f', 1); };
    painter.setPen(QPen(grey, 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(scaled(pieces.material, caseAt, height));
    painter.setPen(QPen(ink, 2.5));
    painter.setBrush(QColor(0xe8, 0xe8, 0xe8));
    for (const impose::Box &piece : { pieces.backBoard, pieces.spine, pieces.frontBoard })
        painter.drawRect(scaled(piece, caseAt, height));
    painter.setFont(font(15));
    const QString boardSize = number(measures.boardWidth);
    const QString boardHeight = number(measures.boardHeight);
    painter.drawText(scaled(pieces.backBoard, caseAt, height), Qt::AlignCenter,
                     words.backBoard.arg(boardSize, boardHeight));
    painter.drawText(scaled(pieces.frontBoard, caseAt, height), Qt::AlignCenter,
                     words.frontBoard.arg(boardSize, boardHeight));
    const QRectF strip = scaled(pieces.spine, caseAt, height);
    painter.save();
    painter.translate(strip.center());
    painter.rotate(-90);
    painter.drawText(QRectF(-strip.height() / 2, -strip.width() / 2, strip.height(), strip.width()),
                     Qt::AlignCenter,
                     words.spineStrip + QStringLiteral(" ") + number(measures.spineWidth) +
                         QStringLiteral(" mm"));
    painter.restore();
    painter.setPen(ink);
    painter.setFont(font(14));
    const QRectF material = scaled(pieces.material, caseAt, height);
    painter.drawText(
        QRectF(material.left(), material.top() + 2, material.width(),
               (measures.turnIn + measures.board) * perMm),
        Qt::AlignCenter,
        words.material.arg(number(measures.materialWidth), number(measures.materialHeight)));
    painter.drawText(QRectF(material.left(), material.bottom() + 6, material.width(), 24),
                     Qt::AlignCenter,
                     words.joint.arg(number(measures.joint)) + QStringLiteral(" · ") +
                         words.turnIn.arg(number(measures.turnIn)));
    return image;
}

bool save(const QImage &image, const QDir &folder, const Words &words, const char *what)
{
    const QString path =
        folder.filePath(QStringLiteral("guide-%1-%2.png").arg(words.language, QLatin1String(what)));
    if (!image.save(path)) {
        qWarning("cannot write %s", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        qWarning("usage: %s OUTPUT_FOLDER", qPrintable(args.value(0)));
        return 2;
    }
    const QDir folder(args.at(1));
    const QList<plan::Block> blocks = plan::blocksOf(plan::makePlan(
        examplePages, plan::chooseBlockSize(examplePages, exampleLower, exampleUpper)));
    if (blocks.isEmpty() || !blocks.constLast().last) {
        qWarning("the example has no last block");
        return 1;
    }

    // The same document in single leaves, 3 sheets a block.
    plan::Binding leaves;
    leaves.fold = plan::Fold::Leaves;
    const QList<plan::Block> stacks = plan::blocksOf(
        plan::makePlan(examplePages, 3, plan::pagesPerSheet(plan::Fold::Leaves)), leaves);

    // The Japanese fold, 3 sheets a block, and one zine.
    plan::Binding stab;
    stab.fold = plan::Fold::Stab;
    const QList<plan::Block> leaves3 = plan::blocksOf(
        plan::makePlan(examplePages, 3, plan::pagesPerSheet(plan::Fold::Stab)), stab);
    plan::Binding zine;
    zine.fold = plan::Fold::Zine;
    const QList<plan::Block> zines = plan::blocksOf(
        plan::makePlan(examplePages, 1, plan::pagesPerSheet(plan::Fold::Zine)), zine);

    // Two blocks a sheet, 2 sheets a block.
    const QList<plan::Block> pairs = plan::blocksOf(plan::makePlan(examplePages, 2));

    bool saved = true;
    for (const Words &words : { english(), german() }) {
        saved &= save(cutIntoBlocks(pairs, words), folder, words, "up");
        saved &= save(coverAndCase(words), folder, words, "cover");
        saved &= save(cutLeaves(stacks.constFirst(), words), folder, words, "leaves");
        saved &= save(stabLeaves(leaves3.constFirst(), words), folder, words, "stab");
        saved &= save(zineSteps(zines.constFirst(), words), folder, words, "zine");
        saved &= save(flatSheets(blocks.constFirst(), words), folder, words, "sheets");
        saved &= save(foldedBlock(blocks.constFirst(), words), folder, words, "folded");
        saved &= save(flatSheets(blocks.constLast(), words), folder, words, "last-block");
    }
    return saved ? 0 : 1;
}

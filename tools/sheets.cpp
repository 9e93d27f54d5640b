// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheets.h"

#include "blockplan.h"
#include "textsink.h"

#include <QRegularExpression>
#include <QStringList>

namespace sheets {

namespace {

    class StringSink : public plan::TextSink
    {
    public:
        void write(const QString &piece) override { text += piece; }
        QString text;
    };

    // "Vorderseite: 12,1 , 10,3 ," as its pairs.
    QList<Face> pairsOf(const QString &line)
    {
        static const QRegularExpression pair(QStringLiteral(" (\\d+),(\\d+) ,"));
        QList<Face> faces;
        for (const auto &match : pair.globalMatch(line))
            faces.append({ match.captured(1).toInt(), match.captured(2).toInt() });
        return faces;
    }

} // namespace

QList<Block> readReport(const QString &report)
{
    static const QRegularExpression header(
        QStringLiteral("^Block: (\\d+) \\( Dokumentseite (\\d+) bis (\\d+)\\)$"));
    const QStringList lines = report.split(QLatin1Char('\n'));
    QList<Block> blocks;
    for (int i = 0; i + 2 < lines.size(); ++i) {
        const auto match = header.match(lines.at(i));
        if (!match.hasMatch())
            continue;
        Block block;
        block.number = match.captured(1).toInt();
        block.firstPage = match.captured(2).toInt();
        block.lastPage = match.captured(3).toInt();
        block.last = i > 0 && lines.at(i - 1).startsWith(QLatin1String("letzter Block ("));
        const QList<Face> fronts = pairsOf(lines.at(i + 1));
        const QList<Face> backs = pairsOf(lines.at(i + 2));
        for (qsizetype k = 0; k < fronts.size() && k < backs.size(); ++k)
            block.sheets.append({ fronts.at(k), backs.at(backs.size() - 1 - k) });
        blocks.append(block);
    }
    return blocks;
}

QString reportFor(int pages, int lower, int upper)
{
    StringSink sink;
    plan::writeReport(plan::makePlan(pages, plan::chooseBlockSize(pages, lower, upper)), sink);
    return sink.text;
}

QList<int> readingOrder(const Block &block)
{
    // Folded with the front outside, a sheet's right half becomes the leaf that is turned
    // first: the front's right page, then the back's left page behind it. Its left half
    // becomes the closing leaf: the back's right page, then the front's left page.
    QList<int> pages;
    for (const Sheet &sheet : block.sheets)
        pages << sheet.front.right << sheet.back.left;
    for (auto sheet = block.sheets.crbegin(); sheet != block.sheets.crend(); ++sheet)
        pages << sheet->back.right << sheet->front.left;
    return pages;
}

} // namespace sheets

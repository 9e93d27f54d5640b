#include "blockplan.h"

#include "textsink.h"

#include <QCoreApplication>
#include <QString>

namespace plan {

namespace {

    // The report's words share the window's translation context.
    QString tr(const char *text) { return QCoreApplication::translate("Lagomat", text); }

    int sheetsFor(int pages) { return (pages + 3) / 4; }

    // Whole numbers below a million print as plain digits in this format.
    QString general(int value) { return QString::number(double(value), 'g', 6); }

    void writePairs(TextSink &sink, int count, int a, int b, int limit)
    {
        const auto shown = [limit](int page) { return limit != 0 && page > limit ? 0 : page; };
        for (int k = 0; k < count; ++k) {
            sink.write(QLatin1Char(' ') + QString::number(shown(a - 2 * k)) + QLatin1Char(',') +
                       QString::number(shown(b + 2 * k)) + QLatin1String(" ,"));
        }
    }

} // namespace

int chooseBlockSize(int pages, int lower, int upper)
{
    int best = upper;
    int bestDiff = upper;
    for (int candidate = upper; lower < candidate; --candidate) {
        const int rest = pages % (4 * candidate);
        if (rest == 0)
            return candidate;
        const int diff = candidate - sheetsFor(rest);
        if (diff < bestDiff) {
            bestDiff = diff;
            best = candidate;
        }
    }
    return best;
}

BlockPlan makePlan(int pages, int sheetsPerBlock)
{
    BlockPlan blockPlan;
    blockPlan.pages = pages;
    blockPlan.sheetsPerBlock = sheetsPerBlock;
    blockPlan.pagesPerBlock = 4 * sheetsPerBlock;
    blockPlan.fullBlocks = pages / blockPlan.pagesPerBlock;
    blockPlan.fullPages = blockPlan.fullBlocks * blockPlan.pagesPerBlock;
    blockPlan.rest = pages - blockPlan.fullPages;
    blockPlan.lastSheets = sheetsFor(blockPlan.rest);
    return blockPlan;
}

void listBlock(TextSink &sink, int index, int first, int end, int span, int limit)
{
    const int shownLast = limit != 0 ? limit : end;
    sink.write(tr("\nBlock: ") + QString::number(index + 1) + tr(" ( Dokumentseite ") +
               QString::number(first + 1) + tr(" bis ") + QString::number(shownLast) +
               QLatin1Char(')'));
    sink.write(tr("\nVorderseite:"));
    // Front sides run from the outermost sheet inwards, back sides from the innermost out.
    writePairs(sink, span / 2, end, first + 1, limit);
    sink.write(tr("\nRueckseite :"));
    writePairs(sink, span / 2, first + span, end - span + 1, limit);
    sink.write(QStringLiteral("\n"));
}

void writeReport(const BlockPlan &p, TextSink &sink)
{
    sink.write(QString::number(p.fullBlocks) + tr(" Block a ") + QString::number(p.sheetsPerBlock) +
               tr(" Blatt, ") + QString::number(p.pagesPerBlock) + tr(" Seiten/Block => ") +
               QString::number(p.fullPages) + QLatin1Char('\n'));
    if (p.rest > 0) {
        sink.write(tr("1 Block a ") + general(p.lastSheets) + tr(" Blatt, ") + general(p.rest) +
                   tr(" Seiten\n"));
    }
    sink.write(QStringLiteral("-------------\n"));

    for (int i = 0; i < p.fullBlocks; ++i) {
        const int first = i * p.pagesPerBlock;
        listBlock(sink, i, first, first + p.pagesPerBlock, 2 * p.sheetsPerBlock, 0);
    }
    if (p.rest > 0) {
        sink.write(tr("\nletzter Block (") + general(p.lastSheets) + tr(" Blatt):"));
        listBlock(sink, p.fullBlocks, p.fullPages, p.fullPages + 4 * p.lastSheets, 2 * p.lastSheets,
                  p.pages);
    }
    sink.write(QStringLiteral("\n---------------\n"));
}

} // namespace plan

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runs.h"

#include "paper.h"

#include <QStringList>

#include <algorithm>

namespace print {

// Turns a print request into the runs that carry it out, and into the job settings that go with
// them. A printer that turns the paper itself gets a single run; by hand, each group of blocks
// becomes a run of fronts and a run of backs with pauses between. This overload covers the whole
// document from the layout's own ranges, while the one taking a Choice picks single sides and
// gathers them into ranges. sidesFor() and coverSides() must agree with that split: runs fed by
// hand are sent one-sided.
QList<Run> runsOf(const QList<plan::Block> &blocks, impose::Duplex duplex, int up)
{
    if (duplex != impose::Duplex::Manual)
        return { Run {} };
    // Block by block: its fronts, a pause to put the stack back, its backs, and a pause
    // before the next block so that two never mix in the output tray.
    QList<Run> runs;
    const int count = int(blocks.size());
    for (const impose::HandFedBlock &block : impose::handFedBlocks(blocks, 0, count, up)) {
        // Both ends count: fronts 5 to 8 are four sheets.
        const int sheets = block.lastFront - block.firstFront + 1;
        // The last group may be short: with 5 blocks, two a sheet, the group starting at block 4
        // holds min(2, 1) = 1.
        const int together = std::min(up, count - block.block);
        const int next = block.block + together;
        runs.append({ Run::What::Fronts, block.block, count, sheets,
                      impose::sideRange(block.firstFront, block.lastFront), true, 0, together });
        // After the last group `next` equals `count`, so there is no pause, and the max keeps
        // nextTogether at 1 rather than 0.
        runs.append({ Run::What::Backs, block.block, count, sheets,
                      impose::sideRange(block.firstBack, block.lastBack), next < count, next,
                      together, std::max(1, std::min(up, count - next)) });
    }
    return runs;
}

namespace {

    // Sides counted from 1 as ranges a print system takes: "3-4,9,12-13".
    QString rangesOf(QList<int> sides)
    {
        // Sides may arrive with a block's backs after its fronts; only sorted do neighbours join
        // into a range.
        std::sort(sides.begin(), sides.end());
        QStringList ranges;
        for (qsizetype i = 0; i < sides.size();) {
            qsizetype j = i;
            // Stretches j while the numbers follow on: 3, 4, 9 gives 3-4 with j at 1, then 9
            // alone.
            while (j + 1 < sides.size() && sides.at(j + 1) == sides.at(j) + 1)
                ++j;
            ranges << impose::sideRange(sides.at(i), sides.at(j));
            i = j + 1;
        }
        return ranges.join(QLatin1Char(','));
    }

    // Blocks are tested by an inclusive range, sheets by the pair of block and sheet index, so the
    // same sheet number in another block does not match.
    bool chosen(const Choice &choice, const impose::Side &side, int block)
    {
        switch (choice.kind) {
        case Choice::Kind::Blocks:
            return block >= choice.firstBlock && block <= choice.lastBlock;
        case Choice::Kind::Sheets:
            return choice.sheets.contains({ block, side.sheet });
        case Choice::Kind::All:
            break;
        }
        return true;
    }

    // Whether the side carries any block that `choice` names.
    bool chosen(const Choice &choice, const impose::Side &side)
    {
        // A part with a negative block index stands for no block and cannot select the side.
        return std::any_of(side.parts.cbegin(), side.parts.cend(), [&](const impose::Part &part) {
            return part.block >= 0 && chosen(choice, side, part.block);
        });
    }

} // namespace

QList<Run> runsOf(const QList<plan::Block> &blocks, impose::Duplex duplex, bool reverseBacks,
                  const Choice &choice, int up)
{
    if (choice.kind == Choice::Kind::All)
        return runsOf(blocks, duplex, up);
    // Where each chosen side lies in the document, counted from 1.
    const QList<impose::Side> sides = impose::sidesInOrder(blocks, duplex, reverseBacks, up);
    const int count = int(blocks.size());
    QList<QList<int>> fronts(count);
    QList<QList<int>> backs(count);
    for (qsizetype i = 0; i < sides.size(); ++i) {
        const impose::Side &side = sides.at(i);
        // The side is filed under its own block, whichever of its parts was chosen. Every side is
        // visited once, so no number appears twice.
        if (chosen(choice, side))
            (side.back ? backs : fronts)[side.block].append(int(i) + 1);
    }
    QList<Run> runs;
    if (duplex != impose::Duplex::Manual) {
        QList<int> all;
        for (int b = 0; b < count; ++b)
            all += fronts.at(b) + backs.at(b);
        // Nothing chosen must give no run at all: an empty range would mean every side.
        if (!all.isEmpty())
            runs.append({ Run::What::All, 0, count, 0, rangesOf(all), false });
        return runs;
    }
    // Blocks without a chosen front are left out, so the pauses and nextBlock skip over them.
    QList<int> printed;
    for (int b = 0; b < count; ++b) {
        if (!fronts.at(b).isEmpty())
            printed.append(b);
    }
    for (qsizetype k = 0; k < printed.size(); ++k) {
        const int b = printed.at(k);
        const int sheets = int(fronts.at(b).size());
        const bool more = k + 1 < printed.size();
        const int together = std::min(up, count - b);
        runs.append(
            { Run::What::Fronts, b, count, sheets, rangesOf(fronts.at(b)), true, 0, together });
        // With blocks 0 and 3 chosen of 5, one a sheet, the backs of block 0 name 3 as next and
        // pause; those of block 3 name 4 and do not.
        const int next = more ? printed.at(k + 1) : b + together;
        runs.append({ Run::What::Backs, b, count, sheets, rangesOf(backs.at(b)), more, next,
                      together, std::max(1, std::min(up, count - next)) });
    }
    return runs;
}

QList<Run> testSheetRuns(impose::Duplex duplex)
{
    if (duplex != impose::Duplex::Manual)
        return { Run {} };
    return { { Run::What::TestFront, 0, 0, 1, QStringLiteral("1"), true },
             { Run::What::TestBack, 0, 0, 1, QStringLiteral("2"), false } };
}

QList<Run> coverRuns(impose::Duplex duplex, bool inside)
{
    // Without an inside there is no second side to feed, so even by hand one run is enough.
    if (!inside || duplex != impose::Duplex::Manual)
        return { Run {} };
    return { { Run::What::CoverOutside, 0, 0, 1, QStringLiteral("1"), true },
             { Run::What::CoverInside, 0, 0, 1, QStringLiteral("2"), false } };
}

Sides coverSides(impose::Duplex duplex, bool inside)
{
    // By hand coverRuns() sends outside and inside separately, and each must reach the printer as
    // a one-sided job.
    return inside && duplex != impose::Duplex::Manual ? Sides::ShortEdge : Sides::OneSided;
}

Sides sidesFor(impose::Duplex duplex)
{
    switch (duplex) {
    case impose::Duplex::Short:
        return Sides::ShortEdge;
    case impose::Duplex::Long:
        return Sides::LongEdge;
    case impose::Duplex::Manual:
        break;
    }
    return Sides::OneSided;
}

// The fold comes before the duplex setting: sheets without backs are never sent two-sided.
Sides sidesFor(impose::Duplex duplex, plan::Fold fold)
{
    return plan::oneSided(fold) ? Sides::OneSided : sidesFor(duplex);
}

Job jobFor(const QString &printer, const QString &title, const QByteArray &document, double width,
           double height, Sides sides, int copies)
{
    // pageRanges stays empty, which prints everything; a caller that does not copy in the pages of
    // each hand-fed run would print the whole document every time.
    Job job;
    job.printer = printer;
    job.title = title;
    job.document = document;
    job.sides = sides;
    job.media = impose::mediaName(width, height);
    job.copies = copies;
    return job;
}

} // namespace print

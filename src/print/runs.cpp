// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runs.h"

#include "paper.h"

namespace print {

QList<Run> runsOf(const QList<plan::Block> &blocks, impose::Duplex duplex)
{
    if (duplex != impose::Duplex::Manual)
        return { Run {} };
    // Block by block: its fronts, a pause to put the stack back, its backs, and a pause
    // before the next block so that two never mix in the output tray.
    QList<Run> runs;
    const int count = int(blocks.size());
    for (const impose::HandFedBlock &block : impose::handFedBlocks(blocks, 0, count)) {
        const int sheets = block.lastFront - block.firstFront + 1;
        runs.append({ Run::What::Fronts, block.block, count, sheets,
                      impose::sideRange(block.firstFront, block.lastFront), true });
        runs.append({ Run::What::Backs, block.block, count, sheets,
                      impose::sideRange(block.firstBack, block.lastBack),
                      block.block + 1 < count });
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

Job jobFor(const QString &printer, const QString &title, const QByteArray &document, double width,
           double height, impose::Duplex duplex, int copies)
{
    Job job;
    job.printer = printer;
    job.title = title;
    job.document = document;
    job.sides = sidesFor(duplex);
    job.media = impose::mediaName(width, height);
    job.copies = copies;
    return job;
}

} // namespace print

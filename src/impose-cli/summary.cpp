// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "summary.h"

#include "messages.h"
#include "paper.h"
#include "units.h"
#include "words.h"

#include <QDir>
#include <QRegularExpression>

#include <cmath>

namespace {

// One sheet has a whole string of its own, so that a translation can word it freely; 0 takes the
// plural.
QString sheetsWord(int count)
{
    return count == 1 ? Words::tr("1 sheet") : Words::tr("%1 sheets").arg(count);
}

// Worded as sheetsWord() is, for the page counts and the blanks of blocksLine().
QString pagesWord(int count)
{
    return count == 1 ? Words::tr("1 page") : Words::tr("%1 pages").arg(count);
}

// A translated text's lines; the English keeps the breaks the summary always had.
QStringList linesOf(const QString &text) { return text.split(QLatin1Char('\n')); }

} // namespace

// "book.pdf: 30 pages, 2 blocks of 3 sheets and a last one of 2, 8 sheets in all"
QString blocksLine(const Options &options, const impose::Result &result)
{
    // The shape is `alike` blocks of `sheets` each, and one odd block of `shortSheets` when that
    // is above 0. For the example above: alike 2, sheets 3, shortSheets 2, hence 2 x 3 + 2 = 8
    // sheets.
    const plan::BlocksShape blocks = plan::shapeOf(result.plan);
    QString shape = blocks.alike == 1
        ? Words::tr("1 block of %1").arg(sheetsWord(blocks.sheets))
        : Words::tr("%1 blocks of %2")
              .arg(QString::number(blocks.alike), sheetsWord(blocks.sheets));
    // Where the odd block stands is the binding's choice, so the words follow shortBlock and not
    // the order of the counts.
    if (blocks.shortSheets > 0) {
        switch (result.plan.binding.shortBlock) {
        case plan::ShortBlock::Last:
            shape += Words::tr(" and a last one of %1").arg(blocks.shortSheets);
            break;
        case plan::ShortBlock::SecondToLast:
            shape += Words::tr(" and one of %1 second to last").arg(blocks.shortSheets);
            break;
        case plan::ShortBlock::First:
            shape += Words::tr(" and one of %1 first").arg(blocks.shortSheets);
            break;
        }
    }
    // A last block as large as the others is counted with them, its blank pages said.
    const int blank = plan::pagesPerSheet(result.plan.binding.fold) * result.plan.sheetCount() -
        result.plan.plannedPages;
    // With 4 pages a sheet, 30 planned pages in 2 blocks of 4 sheets leave 4 x 8 - 30 = 2 places
    // empty, said as "the last with 2 pages blank". A short block or a single block gets no such
    // note.
    if (blocks.shortSheets == 0 && blocks.alike > 1 && blank > 0)
        shape += Words::tr(", the last with %1 blank").arg(pagesWord(blank));
    const int flyleaves = result.plan.flyleaves;
    // Part of a document: the pages listed, blanks counted.
    const QString own = result.cover
        ? Words::tr("%1 inside the cover").arg(pagesWord(result.plan.pages))
        : result.plan.pageList.isEmpty() ? pagesWord(result.plan.pages)
                                         : Words::tr("%1 listed").arg(pagesWord(result.plan.pages));
    // The closing figure is plannedPages, the same count the blanks were worked out from, so that
    // the two agree when flyleaves are added.
    const QString pages = flyleaves == 0
        ? own
        : Words::tr("%1 and %2 at each end, %3 planned")
              .arg(own,
                   flyleaves == 1 ? Words::tr("a flyleaf")
                                  : Words::tr("%1 flyleaves").arg(flyleaves),
                   QString::number(result.plan.plannedPages));
    // With several blocks side by side on a sheet, the plan's sheet count is no longer what comes
    // out of the printer, so the total is taken from printedSheets() instead.
    if (result.cutting.parts > 1)
        return Words::tr("%1: %2, %3, printed %4 blocks a sheet on %5")
            .arg(shownName(options.input), pages, shape, QString::number(result.cutting.parts),
                 sheetsWord(impose::printedSheets(result.plan.blocks, result.cutting.parts)));
    // All values go in through one arg() call. It fills the places in a single pass, so a file
    // name holding "%2" is not taken for a place to fill, as it could be with chained calls.
    return Words::tr("%1: %2, %3, %4 in all")
        .arg(shownName(options.input), pages, shape, sheetsWord(result.plan.sheetCount()));
}

// Words wrapped into lines of the summary's width, as its other lines are.
QStringList wrapped(const QString &text)
{
    // Counted in QChar units, not in columns on the screen.
    constexpr qsizetype width = 90;
    QStringList lines;
    QString line;
    // Splitting at spaces and skipping empty parts turns a run of spaces into one. A newline is no
    // separator here and would stay inside a word, so texts with breaks of their own go through
    // linesOf() instead.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the space before the word. A line of 84 takes a word of 5 (84 + 1 + 5 = 90) but
        // not one of 6. The test for an empty line lets a word longer than the width stand alone,
        // uncut, without an empty line before it.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // Flushes the last line. Text without words yields no line at all.
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// Several blocks a sheet: how the printed stack is cut, and which part is which block.
QStringList cuttingLines(const impose::Result &result)
{
    const impose::Cutting cutting = result.cutting;
    // One part means the sheets are not cut, and the summary says nothing of it.
    if (cutting.parts < 2)
        return {};
    QStringList lines;
    const QString first = cutting.parts == 2 ? Words::tr("blocks 1 and 2")
                                             : Words::tr("blocks 1 to %1").arg(cutting.parts);
    // Both texts use the same places, the count of parts at two spots and the first blocks once,
    // so one arg() call serves either. With 2 parts side by side, the left stack is block 1 and
    // the right one block 2; the next group gives blocks 3 and 4.
    lines << wrapped(
        (cutting.across
             ? Words::tr("cut the printed sheets, kept in the order printed, into their %1 parts "
                         "side by side at the cut marks: from the left, the parts are the next "
                         "%1 blocks in turn, %2 on the first sheets, each part-stack a block")
             : Words::tr("cut the printed sheets, kept in the order printed, into their %1 parts "
                         "one above the other at the cut marks: from the top, the parts are the "
                         "next %1 blocks in turn, %2 on the first sheets, each part-stack a block"))
            .arg(QString::number(cutting.parts), first));
    // This is decided by what the sides hold and not by the number of blocks. Three blocks printed
    // 2 a sheet, for one, leave a part over beside the third.
    if (impose::anyPartBlank(result.sides))
        lines << Words::tr("a part with nothing printed on it belongs to no block: put it aside");
    return lines;
}

// One fold as the folder makes it on the table, and what it makes.
QString foldStep(plan::FoldStep step, plan::Spine spine, const QString &role)
{
    // Filled by the switch, which has a case for each edge and no default: an edge added to the
    // enum needs its words here, or the step would read as its role alone.
    QString edges;
    switch (plan::edgeBroughtOver(step, spine)) {
    case plan::Edge::Left:
        edges = Words::tr("the left edge over onto the right edge");
        break;
    case plan::Edge::Right:
        edges = Words::tr("the right edge over onto the left edge");
        break;
    case plan::Edge::Top:
        edges = Words::tr("the top edge down onto the bottom edge");
        break;
    case plan::Edge::Bottom:
        edges = Words::tr("the bottom edge up onto the top edge");
        break;
    }
    // The role goes in brackets after the movement, as in "the left edge over onto the right edge
    // (the spine)".
    return Words::tr("%1 (%2)").arg(edges, role);
}

// Quarto and octavo on the table: the stack face down as a printer's face-down tray gives
// it, the first sheet at the bottom, so that nothing is turned by hand.
QString sectionFolding(plan::Binding binding, const QString &spineAt)
{
    // With the spine at the head, the other folds fall on different edges of the book: what was
    // the head fold lies at the side, and what was the fore-edge fold lies at the foot. The names
    // change with it, here and in the cutting advice.
    const bool atHead = binding.spine == plan::Spine::Top;
    // Each fold's name: which edge of the book it makes.
    const QString head = atHead ? Words::tr("the side fold") : Words::tr("the head fold");
    const QString foreEdge = atHead ? Words::tr("the foot fold") : Words::tr("the fore-edge fold");
    QStringList steps;
    const QList<plan::FoldStep> folds = plan::foldingSteps(binding.fold);
    // Paired by index with foldingSteps(): two roles for quarto, three otherwise, the spine last.
    // The order and the number must match the steps, since roles.at(i) is read for each of them.
    const QStringList roles = binding.fold == plan::Fold::Quarto
        ? QStringList { head, Words::tr("the spine") }
        : QStringList { foreEdge, head, Words::tr("the spine") };
    for (qsizetype i = 0; i < folds.size(); ++i)
        steps << foldStep(folds.at(i), binding.spine, roles.at(i));
    // Taken off the list so that it can follow "then". Octavo reads "A, B, then C" and quarto "A,
    // then B". The call needs at least one step in the list.
    const QString last = steps.takeLast();
    const QString sequence = Words::tr("%1, then %2").arg(steps.join(QStringLiteral(", ")), last);
    // These are the folds other than the spine. They join leaves at the book's outer edges, so
    // they are cut open for the pages to turn: one for quarto, two for octavo.
    const QString cut = binding.fold == plan::Fold::Quarto
        ? (atHead ? Words::tr("cut the side fold open") : Words::tr("cut the head fold open"))
        : (atHead ? Words::tr("cut the side and foot folds open")
                  : Words::tr("cut the head and fore-edge folds open"));
    // Inset sheets are folded one at a time and then nested; otherwise the block is folded as one
    // stack. Both texts take the same three values in the same order: the steps, the place of the
    // spine and the cut.
    return (binding.inset
                ? Words::tr("lay each sheet face down, turned as the first, whose page 1 lies "
                            "underneath with its head away from you, and bring %1, creasing "
                            "each fold; set the folded sheets one inside the other, the first "
                            "outside; page 1 now lies on top and the spine %2; %3")
                : Words::tr("lay each block face down, as a face-down output tray delivers it: "
                            "its first sheet at the bottom, page 1 underneath with its head away "
                            "from you, every sheet turned as the first; bring %1, creasing each "
                            "fold; page 1 now lies on top and the spine %2; %3"))
        .arg(sequence, spineAt, cut);
}

// Single leaves: the stack cut once, the half at the spine's side laid on the other.
QStringList leavesCut(plan::Binding binding)
{
    // In each case the half that holds page 1 ends on top, and it lies on the side of the spine.
    // The left spine leaves the switch for the return at the end, so that every path gives a
    // value.
    switch (binding.spine) {
    case plan::Spine::Right:
        return { Words::tr("stack each block's sheets fronts up, the first on top, page 1 at the "
                           "top right, and cut the stack once through its middle, from head to "
                           "foot"),
                 Words::tr("lay the left-hand half under the right-hand one: the leaves lie in "
                           "reading order, page 1 on top, to be bound on the right") };
    case plan::Spine::Top:
        return { Words::tr("stack each block's sheets fronts up, the first on top, page 1 in "
                           "the upper half, and cut the stack once through its middle, from "
                           "side to side"),
                 Words::tr("lay the lower half under the upper one: the leaves lie in reading "
                           "order, page 1 on top, to be bound at the head") };
    case plan::Spine::Left:
        break;
    }
    // Two sheets make 4 leaves and 8 pages. The left-hand stack then holds pages 1 to 4 and the
    // right-hand one 5 to 8, which is why laying one stack under the other, without interleaving,
    // gives the reading order.
    return { Words::tr("stack each block's sheets fronts up, the first on top, page 1 at the "
                       "top left, and cut the stack once through its middle, from head to foot"),
             Words::tr("lay the right-hand half under the left-hand one: the leaves lie in "
                       "reading order, page 1 on top, to be bound on the left") };
}

// The Japanese fold: each sheet a leaf, folded with its print outside, the leaves stacked.
QStringList stabFolding(plan::Binding binding, const impose::Finishing &finishing)
{
    QStringList lines;
    // The fold comes opposite the spine: on the left for a right spine, at the foot for a spine at
    // the head, on the right for a left spine. The open edges are the ones sewn, so the two
    // instructions of each case must change together.
    switch (binding.spine) {
    case plan::Spine::Right:
        lines << Words::tr("fold each sheet in the middle with its print outside, the left-hand "
                           "page behind the right-hand one: the fold is the fore-edge, on the "
                           "left");
        lines << Words::tr("stack the folded sheets in the order printed, the first on top: "
                           "page 1 lies on top and the open edges form the spine, on the right");
        break;
    case plan::Spine::Top:
        lines << Words::tr("fold each sheet in the middle with its print outside, the lower page "
                           "behind the upper one: the fold is the foot");
        lines << Words::tr("stack the folded sheets in the order printed, the first on top: "
                           "page 1 lies on top and the open edges form the spine, at the head");
        break;
    case plan::Spine::Left:
        lines << Words::tr("fold each sheet in the middle with its print outside, the right-hand "
                           "page behind the left-hand one: the fold is the fore-edge, on the "
                           "right");
        lines << Words::tr("stack the folded sheets in the order printed, the first on top: "
                           "page 1 lies on top and the open edges form the spine, on the left");
        break;
    }
    // Without stations there are no holes marked to pierce, and the line is left out. The margin
    // goes into the text as it stands, in millimetres.
    if (finishing.sewingStations > 0)
        lines << Words::tr("pierce the whole book at the %1 stab holes marked on the first leaf, "
                           "%2 mm from the spine's edge, and sew through them")
                     .arg(finishing.sewingStations)
                     .arg(finishing.stabMargin);
    return lines;
}

// The zine: one sheet creased, slit along the middle between its outer columns, folded
// lengthwise and pushed together.
QStringList zineFolding(plan::Binding binding)
{
    // Holds the whole phrase, "the spine on the right", unlike the variable of the same name in
    // folding(), which holds just the place.
    QString spineAt;
    switch (binding.spine) {
    case plan::Spine::Right:
        spineAt = Words::tr("the spine on the right");
        break;
    case plan::Spine::Top:
        spineAt = Words::tr("the spine at the head");
        break;
    case plan::Spine::Left:
        spineAt = Words::tr("the spine on the left");
        break;
    }
    // Three creases across and one along divide the sheet into 4 x 2 = 8 places, one for each page
    // of the booklet. The steps build on one another: the cut is made while the sheet is folded
    // across, and the slit must exist before the ends are pushed together.
    return { Words::tr("crease each sheet where its pages meet: three creases across its length "
                       "and one along it, in the middle"),
             Words::tr("fold it in half across its length, print inside, and cut along the "
                       "middle crease from the fold to the next crease: between the middle "
                       "pages only"),
             Words::tr("open it, fold it in half along its length with its print outside and "
                       "push its ends together: the slit opens, and the pages close into a "
                       "booklet of 8, page 1 on the cover, %1")
                 .arg(spineAt) };
}

// The grain runs parallel to the spine: down the sheet, or across it at the head. Cut into
// parts, the sheet keeps the grain's direction; each part has it along its own edge.
QStringList grainLines(plan::Binding binding, const impose::Result &result)
{
    QStringList lines;
    // A spine at the head runs across the sheet, so the grain must run along its width; in the
    // other cases it runs along its height.
    const bool across = binding.spine == plan::Spine::Top;
    // The sheet's measure parallel to the spine, in points. It is compared with the other measure
    // to name the paper and then printed as the length of the edge.
    const double along = across ? result.paperWidth : result.paperHeight;
    // A sheet 297 mm wide and 210 mm high with its spine on the left has 210 along the spine
    // against 297 across, so it needs short-grain paper. Equal sides count as long grain.
    const bool longGrain = along >= (across ? result.paperHeight : result.paperWidth);
    const int parts = result.cutting.parts;
    const auto [partWidth, partHeight] =
        impose::partSize(result.paperWidth, result.paperHeight, result.cutting);
    // Measured on the same axis as the whole sheet, because cutting does not turn the grain. The
    // name can change all the same: a sheet of 420 x 297 mm is short-grain for a left spine, while
    // a part of 210 x 297 mm cut from it is long-grain.
    const double partAlong = across ? partWidth : partHeight;
    const bool partLongGrain = partAlong >= (across ? partHeight : partWidth);
    // Single leaves are not folded, so their text says "bind" where the other folds say "fold".
    const QString grain = binding.fold == plan::Fold::Leaves
        ? (longGrain ? Words::tr("bind with the grain: long-grain paper, its grain along the "
                                 "sheet's long edge (%1 mm), parallel to the spine")
                     : Words::tr("bind with the grain: short-grain paper, its grain along the "
                                 "sheet's short edge (%1 mm), parallel to the spine"))
        : (longGrain ? Words::tr("fold with the grain: long-grain paper, its grain along the "
                                 "sheet's long edge (%1 mm), parallel to the spine")
                     : Words::tr("fold with the grain: short-grain paper, its grain along the "
                                 "sheet's short edge (%1 mm), parallel to the spine"));
    // Rounded to whole millimetres, since sizes kept in points seldom convert to an even figure.
    lines << grain.arg(std::round(impose::millimetres(along)));
    // An uncut sheet has no parts to tell of, and the second line would repeat the first.
    if (parts > 1)
        lines << (partLongGrain
                      ? Words::tr("each part cut from it has the grain along its long edge (%1 mm)")
                      : Words::tr("each part cut from it has the grain along its short edge (%1 "
                                  "mm)"))
                     .arg(std::round(impose::millimetres(partAlong)));
    return lines;
}

// Leaves, stab and zine bring their own list of steps. The remaining folds are worded here: quarto
// and octavo through sectionFolding(), folio by its spine. The grain advice follows in every case.
QStringList folding(plan::Binding binding, const impose::Result &result,
                    const impose::Finishing &finishing)
{
    const QString spineAt = binding.spine == plan::Spine::Right ? Words::tr("on the right")
        : binding.spine == plan::Spine::Top                     ? Words::tr("at the head")
                                                                : Words::tr("on the left");
    QStringList lines;
    const bool leaves = binding.fold == plan::Fold::Leaves;
    QStringList steps;
    if (leaves)
        steps = leavesCut(binding);
    else if (binding.fold == plan::Fold::Stab)
        steps = stabFolding(binding, finishing);
    else if (binding.fold == plan::Fold::Zine)
        steps = zineFolding(binding);
    // The three helpers return at least two steps each, so an empty list means that none of them
    // was called and the fold is a folio, quarto or octavo.
    if (!steps.isEmpty()) {
        // Each step is wrapped by itself and so begins a new line; the helpers can write theirs at
        // any length.
        for (const QString &line : std::as_const(steps))
            lines << wrapped(line);
    } else if (binding.fold != plan::Fold::Folio) {
        lines << wrapped(sectionFolding(binding, spineAt));
    } else if (binding.spine == plan::Spine::Left) {
        // With the spine on the left the sheet folds like an ordinary book, and no edge needs
        // naming.
        lines << Words::tr("fold each sheet in the middle, its front outside, and nest a block's "
                           "sheets, the first outside");
    } else {
        // The folio's one fold is worded by the same foldStep() as the larger sections, so the
        // edge to bring over follows the spine for a right or a head spine alike.
        lines << wrapped(
            Words::tr("fold each sheet in the middle, its front outside: face down, "
                      "%1; nest a block's sheets, the first outside, the spine %2")
                .arg(foldStep({ true }, binding.spine, Words::tr("the spine")), spineAt));
    }
    return lines + grainLines(binding, result);
}

// Needs at least one written file, since the first and last paths are read. The count of sides is
// that of the whole result, not of a single file.
QString writtenLine(const impose::Result &result)
{
    const QString paper = paperText(result.paperWidth, result.paperHeight);
    const QString sides = Words::tr("%1 sides").arg(result.sides.size());
    // A square sheet counts as landscape.
    const QString orientation =
        result.paperHeight > result.paperWidth ? Words::tr("portrait") : Words::tr("landscape");
    if (result.files.size() == 1)
        return Words::tr("wrote %1: %2 on %3, %4")
            .arg(shownName(result.files.first().path, true), sides, paper, orientation);
    // Tested before the plain wording for several files, because here a file holds a group of
    // blocks printed together and "one a block" would be untrue.
    if (result.cutting.parts > 1)
        return Words::tr("wrote %1 files, one for each %2 blocks printed together, %3 to %4: %5 "
                         "on %6, %7")
            .arg(QString::number(result.files.size()), QString::number(result.cutting.parts),
                 QDir::toNativeSeparators(result.files.first().path),
                 QDir::toNativeSeparators(result.files.last().path), sides, paper, orientation);
    // The count goes in first and alone; being a number, it cannot bring in a place to fill. The
    // paths then go in together in one pass.
    return Words::tr("wrote %1 files, one a block, %2 to %3: %4 on %5, %6")
        .arg(result.files.size())
        .arg(QDir::toNativeSeparators(result.files.first().path),
             QDir::toNativeSeparators(result.files.last().path), sides, paper, orientation);
}

QStringList scaledLines(const impose::Result &result)
{
    // Pages printed at their own size, or larger to fill their places, need no word.
    if (result.smallestScale > 0.995)
        return {};
    // The lower bound keeps a very small page from being printed "at 0%": 0.003 rounds to 0 and is
    // said as 1.
    const auto percent = [](double scale) { return std::max(1.0, std::round(100 * scale)); };
    // The printed size of the smallest page, converted from points, so that the reader can judge
    // whether it is still legible.
    const QString size = QStringLiteral("%1 x %2 mm")
                             .arg(std::round(impose::millimetres(result.smallestWidth)))
                             .arg(std::round(impose::millimetres(result.smallestHeight)));
    // Compared as whole percentages, the way they are shown. Scales of 0.697 and 0.704 both read
    // 70, and one figure is given instead of "70% to 70%".
    if (percent(result.largestScale) <= percent(result.smallestScale))
        return { Words::tr("the pages print at %1% of their size, %2")
                     .arg(percent(result.smallestScale))
                     .arg(size) };
    // The size stands beside the smallest scale in both wordings, as it was measured there.
    return { Words::tr("the pages print at %1% to %2% of their size, the smallest %3")
                 .arg(percent(result.smallestScale))
                 .arg(percent(result.largestScale))
                 .arg(size) };
}

// Paper the user named is taken as meant: advice is given for automatic paper alone, and then just
// when it matches no usual printer size.
QStringList printerPaperAdvice(const Options &options, const impose::Result &result)
{
    // Automatic paper is whatever two pages make; a home printer takes A4 or Letter.
    if (!options.settings.paper.automatic)
        return {};
    switch (impose::comparedWithPrinterPaper(result.paperWidth, result.paperHeight)) {
    case impose::PrinterPaper::Larger:
        // These texts carry their own line breaks, so linesOf() splits them and wrapped() is not
        // used.
        return linesOf(Words::tr("the sheets are larger than A4 and Letter; to print on either, "
                                 "give --paper a4 or --paper letter,\nwhich shrinks the pages "
                                 "onto it"));
    case impose::PrinterPaper::Uncommon:
        return linesOf(Words::tr("the sheets are no common paper size; to print on A4 or Letter, "
                                 "give --paper a4 or\n--paper letter, which fits the pages onto "
                                 "it"));
    // Paper that fits or is common can be printed as it is, so both fall through to the empty
    // list.
    case impose::PrinterPaper::Fits:
    case impose::PrinterPaper::Common:
        break;
    }
    return {};
}

// A fold printed on one side is answered before duplex is looked at, so the setting adds nothing
// about backs even when it is manual.
QStringList printingHow(const Options &options)
{
    // Scaled to fit, the pages would leave the places that creep and marks were made for.
    if (plan::oneSided(options.settings.binding.fold))
        return { Words::tr("print on one side only, at actual size (no fit to page)") };
    switch (options.settings.duplex) {
    case impose::Duplex::Short:
        return { Words::tr("print both sides, flip on the short edge, at actual size (no fit to "
                           "page)") };
    case impose::Duplex::Long:
        return { Words::tr("print both sides, flip on the long edge, at actual size (no fit to "
                           "page)") };
    // Manual leaves the switch for the longer advice below, which depends on two more settings.
    case impose::Duplex::Manual:
        break;
    }
    // One rule for putting the stack back, in the words of the guides and manual pages.
    // Several blocks a sheet print together: a group at a time.
    const QStringList lines = options.settings.up > 1
        ? linesOf(Words::tr("print one side at a time, at actual size (no fit to page), the "
                            "blocks that share their\nsheets at a time: their fronts, then, with "
                            "the printed stack put back as the duplex\ntest sheet (--test-sheet) "
                            "showed, their backs."))
        : linesOf(Words::tr("print one side at a time, at actual size (no fit to page), a block "
                            "at a time: its fronts,\nthen, with the printed stack put back as the "
                            "duplex test sheet (--test-sheet) showed, its backs."));
    // Both endings name the remedy for the opposite habit, so they must change as a pair. Take
    // three sheets printed 1, 2, 3 with sheet 1 outermost: put back as they lay, sheet 3 goes in
    // first and needs its back first, hence innermost first. Turned over, sheet 1 goes in first
    // and the order reverses.
    if (options.settings.reverseBacks)
        return lines +
            linesOf(Words::tr("The backs come outermost first, for a stack put back turned over, "
                              "so that the sheet\nprinted first goes in first; a stack put back "
                              "as it lay, not turned over, needs them\nwithout --reverse-backs."));
    return lines +
        linesOf(Words::tr("The backs come innermost first, for a stack put back as it lay, not "
                          "turned over, so\nthat the sheet printed last goes in first; a stack "
                          "that must go back turned over needs\n--reverse-backs."));
}

namespace {

// Standard output cannot be printed twice: the pages of what it carried, for a block or, with
// several blocks a sheet, a group of them.
QString pipedRunLine(const impose::HandFedBlock &run, const QString &blocks)
{
    using impose::sideRange;
    // A block of a single sheet has one front and one back, and the text turns to the singular.
    // The fronts alone are compared, as each sheet has one of either.
    const bool one = run.lastFront == run.firstFront;
    const QString fronts = sideRange(run.firstFront, run.lastFront);
    const QString backs = sideRange(run.firstBack, run.lastBack);
    // A name in `blocks` means a group that shares its sheets; an empty one means a single block,
    // named below from its number.
    if (!blocks.isEmpty())
        return (one ? Words::tr("  %1: front %2, then back %3 of the output")
                    : Words::tr("  %1: fronts %2, then backs %3 of the output"))
            .arg(blocks, fronts, backs);
    // Blocks are counted from 0 in the code and from 1 for the reader.
    return (one ? Words::tr("  block %1: front %2, then back %3 of the output")
                : Words::tr("  block %1: fronts %2, then backs %3 of the output"))
        .arg(QString::number(run.block + 1), fronts, backs);
}

} // namespace

namespace {

// One run by hand as lp prints it: those pages of `path`, one side, at actual size.
QString lpLine(const QString &path, const QString &pages, const QString &media)
{
    // A name lp would take for an option goes as a path.
    const QString file = path.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + path : path;
    // Each option does a part of the hand-feeding: the range picks one side of one run, one-sided
    // keeps the printer from turning the sheet, and no scaling keeps the places where creep and
    // marks expect them. The path is quoted last, after any "./" was added: "-my book.pdf" becomes
    // './-my book.pdf' in quotes.
    return QStringLiteral("lp -o page-ranges=%1 -o sides=one-sided -o print-scaling=none "
                          "-o media=%2 %3")
        .arg(pages, media, shellWord(QDir::toNativeSeparators(file)));
}

} // namespace

// These lines go out unwrapped, unlike the advice around them, so that each lp command can be
// copied whole.
QStringList handFedLines(const Options &options, const impose::Result &result)
{
    using impose::sideRange;
    // On standard output there is no file for lp to open. The page numbers are given instead of
    // commands.
    const bool piped = options.output == QLatin1String("-");
    // The files share one paper size, so the media name is worked out once for all of them.
    const QString media = impose::mediaName(result.paperWidth, result.paperHeight);
    const auto lp = [&media](const QString &path, int first, int last) {
        return lpLine(path, sideRange(first, last), media);
    };
    QStringList lines;
    for (const impose::WrittenFile &file : result.files) {
        for (const impose::HandFedBlock &run : impose::handFedBlocks(
                 result.plan.blocks, file.firstBlock, file.blockCount, result.cutting.parts)) {
            // Several blocks a sheet are fed as one group: "blocks 1–2".
            const int together =
                std::min(result.cutting.parts, file.firstBlock + file.blockCount - run.block);
            // With 3 blocks in a file and 2 a sheet, a run at block 0 covers min(2, 3 - 0) = 2 and
            // reads "blocks 1–2". The run at block 2 covers min(2, 3 - 2) = 1 and is named as a
            // single block. run.block counts through the whole plan, which is why the file's first
            // block enters the sum.
            const QString blocks = together > 1
                ? Words::tr("blocks %1–%2").arg(run.block + 1).arg(run.block + together)
                : QString();
            const QString fronts = lp(file.path, run.firstFront, run.lastFront);
            const QString backs = lp(file.path, run.firstBack, run.lastBack);
            if (piped) {
                lines << pipedRunLine(run, blocks);
            } else if (together > 1) {
                lines << Words::tr("  %1 fronts: %2").arg(blocks, fronts);
                // The second space after "backs:" sets the command below the one for the fronts.
                lines << Words::tr("  %1 backs:  %2").arg(blocks, backs);
            } else {
                lines << Words::tr("  block %1 fronts: %2").arg(run.block + 1).arg(fronts);
                lines << Words::tr("  block %1 backs:  %2").arg(run.block + 1).arg(backs);
            }
        }
    }
    // The cover's outside, then its inside, on its own paper.
    if (result.cover && !result.cover->layout.inside.isEmpty() && !result.coverFile.isEmpty()) {
        // Told for a cover that has something inside and was written to a file: with one side
        // there is nothing to put back, and without a path lp has nothing to print. The cover's
        // paper may differ from the sheets', so it has its own media name.
        const QString coverMedia =
            impose::mediaName(result.cover->paperWidth, result.cover->paperHeight);
        lines << Words::tr("  cover outside: %1")
                     .arg(lpLine(result.coverFile, QStringLiteral("1"), coverMedia));
        // In the cover's file the outside is page 1 and the inside page 2; the fronts-then-backs
        // order is the same as for the blocks.
        lines << Words::tr("  cover inside:  %1")
                     .arg(lpLine(result.coverFile, QStringLiteral("2"), coverMedia));
    }
    return lines;
}

namespace {

// What is printed beyond the trim, and what the binder trims off.
QStringList trimmingLines(const Options &options, const impose::Result &result)
{
    QStringList lines;
    // In millimetres, as is result.bleed below; neither is converted, unlike the cover's bleed in
    // coverLines().
    const double trim = options.settings.finishing.trim;
    if (result.bleed > 0)
        lines << Words::tr(
                     "each page's bleed, up to %1 mm beyond its trim box, is printed at head, "
                     "tail and fore-edge")
                     .arg(result.bleed);
    // What the creep took of the allowance is not cut off the outermost sheet's fore-edge.
    const double foreEdge = trim - result.creepFromAllowance;
    // With a trim of 3 mm of which creep took 1.2, the next branch tells 3 mm for head and tail
    // and 1.8 for the fore-edge. When creep took all 3, this one says "flush". The limit of 0.005
    // stands for zero, as a subtraction of doubles may leave a tiny remainder that would be
    // printed as a cut.
    if (trim > 0 && result.creepFromAllowance > 0 && foreEdge < 0.005)
        lines << Words::tr("once the block is sewn, trim %1 mm off the head and the tail, and "
                           "the fore-edge flush with the outermost sheet: the creep took all of "
                           "its allowance there")
                     .arg(QString::number(trim, 'g', 3));
    else if (trim > 0 && result.creepFromAllowance > 0)
        lines << Words::tr("once the block is sewn, trim %1 mm off the head and the tail and %2 "
                           "mm off the fore-edge, measured on the outermost sheet: the creep "
                           "took %3 mm of its allowance there")
                     .arg(QString::number(trim, 'g', 3), QString::number(foreEdge, 'g', 3),
                          QString::number(result.creepFromAllowance, 'g', 3));
    else if (trim > 0)
        lines << Words::tr("once the block is sewn, trim %1 mm off the head, the tail and the "
                           "fore-edge")
                     .arg(trim);
    // Empty when there is neither bleed nor trim.
    return lines;
}

} // namespace

namespace {

// One decimal unless told otherwise; thicknesses are shown with two, because a tenth is coarse for
// a spine.
QString mm(double value, int places = 1) { return impose::millimetreFigure(value, places); }

// "148.0 x 210.0 mm", with inches after it on Letter.
QString measure(double width, double height, bool inches)
{
    // Both units are made from the same millimetre values, not the inches from the rounded metric
    // text.
    QString metric = Words::tr("%1 x %2 mm").arg(mm(width), mm(height));
    if (!inches)
        return metric;
    return Words::tr("%1 (%2 x %3 in)")
        .arg(metric, impose::inchFigure(width), impose::inchFigure(height));
}

QString blockSizeLine(const impose::Result &result)
{
    const impose::BlockSize &block = result.block;
    // The height comes first because the sentence names the spine's direction first; the usual
    // order would swap the two figures.
    const QString size = measure(block.height, block.width, result.caseInInches);
    // A thickness that was measured did not come from counting paper and thread, so neither is
    // mentioned.
    if (block.measured)
        return Words::tr("the text block, along the spine and to the fore-edge: %1, %2 mm thick "
                         "as measured")
            .arg(size, mm(block.thickness, 2));
    // Printed on one side, each leaf is folded: two layers of paper.
    const bool folded = plan::oneSided(result.plan.binding.fold);
    // The same count is worded by the fold: a leaf printed on one side and folded gives two
    // layers, so "leaves" would mislead there.
    const QString layers = folded
        ? (block.layers == 1 ? Words::tr("1 layer") : Words::tr("%1 layers").arg(block.layers))
        : (block.layers == 1 ? Words::tr("1 leaf") : Words::tr("%1 leaves").arg(block.layers));
    // No sections means no sewing thread to add, and the text stops at the paper.
    if (block.sections == 0)
        return Words::tr("the text block, along the spine and to the fore-edge: %1, %2 mm thick: "
                         "%3 of paper")
            .arg(size, mm(block.thickness, 2), layers);
    return Words::tr("the text block, along the spine and to the fore-edge: %1, %2 mm thick: %3 "
                     "of paper and the thread of %4")
        .arg(size, mm(block.thickness, 2), layers,
             block.sections == 1 ? Words::tr("1 sewn section")
                                 : Words::tr("%1 sewn sections").arg(block.sections));
}

// Page number 0 stands for a blank. The sentence grows outward from front and back, each addition
// taking the text so far as its first value.
QString coverPagesText(const impose::CoverPages &pages)
{
    const auto page = [](int number) {
        return number == 0 ? Words::tr("a blank") : Words::tr("page %1").arg(number);
    };
    QString text =
        Words::tr("%1 on the front, %2 on the back").arg(page(pages.front), page(pages.back));
    // A spine without a page is left out, not called a blank, because a spine is usually empty or
    // very narrow.
    if (pages.spine > 0)
        text = Words::tr("%1, page %2 on the spine").arg(text).arg(pages.spine);
    // One page inside is enough for the clause; the other is then called a blank. Front 1, back 4
    // and inside 2 and 0 read "page 1 on the front, page 4 on the back, page 2 and a blank
    // inside".
    if (pages.insideFront != 0 || pages.insideBack != 0)
        text = Words::tr("%1, %2 and %3 inside")
                   .arg(text, page(pages.insideFront), page(pages.insideBack));
    return text;
}

QStringList coverLines(const Options &options, const impose::Result &result)
{
    // Read without a test: the caller must have checked that there is a cover, as coveringLines()
    // does.
    const impose::CoverSheet &sheet = *result.cover;
    // The layout is kept in points. These three are turned into millimetres once, since measure()
    // takes millimetres.
    const double width = impose::millimetres(sheet.layout.width);
    const double height = impose::millimetres(sheet.layout.height);
    const double bleed = impose::millimetres(sheet.bleed);
    const QString paper = sheet.ownSize
        ? Words::tr("on a sheet of its own, %1").arg(paperText(sheet.paperWidth, sheet.paperHeight))
        : Words::tr("on %1").arg(paperText(sheet.paperWidth, sheet.paperHeight));
    QString size = Words::tr("%1 with a spine of %2 mm")
                       .arg(measure(width, height, false), mm(result.block.thickness, 2));
    // The bleed lies on both sides of each measure, hence twice: 307 x 210 mm with 3 mm of bleed
    // becomes 313 x 216.
    if (bleed > 0)
        size = Words::tr("%1 (%2 with the bleed)")
                   .arg(size, measure(width + 2 * bleed, height + 2 * bleed, false));
    QStringList lines;
    // Without a file of its own the cover is called by a plain word instead of a path.
    const QString name =
        result.coverFile.isEmpty() ? Words::tr("the cover") : shownName(result.coverFile, true);
    lines << Words::tr("wrote %1: the cover, %2, %3; %4")
                 .arg(name, size, paper, coverPagesText(result.coverPages));
    const bool inside = !sheet.layout.inside.isEmpty();
    // An empty inside is tested first, since such a cover has no second side for duplex to matter.
    // After manual, the remaining text says the short edge whichever edge was chosen for the
    // sheets.
    if (!inside)
        lines << Words::tr("print the cover on one side, at actual size; cut it at the crop marks "
                           "and fold it round the block at the fold marks");
    else if (options.settings.duplex == impose::Duplex::Manual)
        lines << Words::tr("print the cover's outside, then put it back as the test sheet showed "
                           "for its inside, at actual size; cut it at the crop marks and fold it "
                           "round the block at the fold marks");
    else
        lines << Words::tr("print the cover on both sides, flipped on the short edge, at actual "
                           "size; cut it at the crop marks and fold it round the block at the fold "
                           "marks");
    return lines;
}

QStringList caseLines(const impose::Result &result)
{
    // As with the cover, the caller must have checked that the template exists.
    const impose::CaseTemplate &layout = *result.caseTemplate;
    // Already in millimetres, so nothing is converted here, unlike the cover's layout.
    const impose::CaseMeasures &m = layout.measures;
    const bool inches = result.caseInInches;
    const int tiles = layout.columns * layout.rows;
    const QString paper = paperText(layout.paperWidth, layout.paperHeight);
    const QString name =
        result.caseFile.isEmpty() ? Words::tr("the case") : shownName(result.caseFile, true);
    QStringList lines;
    // A template on one sheet needs no word on joining. On several, the columns and rows tell how
    // to lay them and the overlap tells why they do not meet edge to edge.
    if (tiles == 1)
        lines << Words::tr("wrote %1: the case's cutting template at actual size on 1 sheet (%2)")
                     .arg(name, paper);
    else
        lines << Words::tr("wrote %1: the case's cutting template at actual size on %2 sheets "
                           "(%3), %4 across and %5 down, each overlapping the next by 10 mm: lay "
                           "them so that their ringed crosses meet")
                     .arg(name, QString::number(tiles), paper, QString::number(layout.columns),
                          QString::number(layout.rows));
    // The figures arrive worked out in `measures`; the formula stands in words alone. Whoever
    // changes the calculation must change this sentence with it.
    lines << Words::tr("the boards, the block's width + the square - the joint by its height + "
                       "2 squares: 2 of %1, %2 mm thick")
                 .arg(measure(m.boardWidth, m.boardHeight, inches), mm(m.board));
    // By the formula named, a block 20 mm thick with boards of 2.5 mm gives a strip 20 + 2 x 2.5 =
    // 25 mm wide.
    lines << Words::tr("the spine strip, the block's thickness + 2 boards: %1, with a joint of %2 "
                       "mm to each board")
                 .arg(measure(m.spineWidth, m.spineHeight, inches), mm(m.joint));
    lines << Words::tr("the covering material: %1, turned in %2 mm over every edge")
                 .arg(measure(m.materialWidth, m.materialHeight, inches), mm(m.turnIn));
    return lines;
}

} // namespace

QStringList coveringLines(const Options &options, const impose::Result &result)
{
    QStringList lines;
    // A thickness of 0 means that there is none to tell, and the block's size is passed over with
    // it.
    if (result.block.thickness > 0)
        lines << blockSizeLine(result);
    if (result.cover)
        lines << coverLines(options, result);
    if (result.caseTemplate)
        lines << caseLines(result);
    // Wrapping happens here for the block, the cover and the case alike, one sentence at a time,
    // so the functions above return whole sentences and the callers add the result as it is.
    QStringList shown;
    for (const QString &line : std::as_const(lines))
        shown << wrapped(line);
    return shown;
}

// The order follows the work: what was planned and written, remarks on scale and paper, then
// cutting, folding and trimming, and how to print.
QStringList summary(const Options &options, const impose::Result &result)
{
    QStringList lines { blocksLine(options, result), writtenLine(result) };
    lines << coveringLines(options, result);
    lines << scaledLines(result) << printerPaperAdvice(options, result) << cuttingLines(result)
          << folding(options.settings.binding, result, options.settings.finishing)
          << trimmingLines(options, result) << printingHow(options);
    // Kept for the end, right after the printing advice that explains putting the stack back, as
    // these are the runs it speaks of.
    if (options.settings.duplex == impose::Duplex::Manual)
        lines << handFedLines(options, result);
    return lines;
}

namespace {

// The lines after a job was sent: the blocks, what was sent, a file written too, the folding.
QStringList printedLines(const Options &options, const impose::Result &result,
                         const print::Job &job, QString sent)
{
    // `sent` is taken by value so that the copies can be added to either caller's sentence. One
    // copy is not mentioned.
    if (job.copies > 1)
        sent += Words::tr(", %1 copies").arg(job.copies);
    // The same frame as summary(), with what was sent in the place of what was written. The
    // printing advice and the lp lines are left out, since the job is already on its way.
    QStringList lines { blocksLine(options, result), sent };
    // A file beside the printing is a choice of its own, and its path comes from the first of the
    // written files.
    if (options.writeFile)
        lines << Words::tr("wrote %1 as well").arg(shownName(result.files.first().path, true));
    lines << coveringLines(options, result) << scaledLines(result)
          << printerPaperAdvice(options, result) << cuttingLines(result)
          << folding(options.settings.binding, result, options.settings.finishing)
          << trimmingLines(options, result);
    return lines;
}

QString printerOf(const print::Job &job) { return printerName(job.printer); }

} // namespace

QStringList printedSummary(const Options &options, const impose::Result &result,
                           const print::Job &job, int id)
{
    // Chosen by the sides of the job and not by the duplex setting, because a fold printed on one
    // side may have overruled the setting.
    if (job.sides == print::Sides::OneSided)
        return printedLines(options, result, job,
                            Words::tr("sent %1 sides on %2 to %3 as job %4, one side only, at "
                                      "actual size")
                                .arg(QString::number(result.sides.size()),
                                     paperText(result.paperWidth, result.paperHeight),
                                     printerOf(job), QString::number(id)));
    // What is left is one of the two duplex ways. The number of sides is that of one copy;
    // printedLines() adds the copies.
    return printedLines(
        options, result, job,
        (job.sides == print::Sides::LongEdge
             ? Words::tr("sent %1 sides on %2 to %3 as job %4, both sides, flipped on the long "
                         "edge, at actual size")
             : Words::tr("sent %1 sides on %2 to %3 as job %4, both sides, flipped on the short "
                         "edge, at actual size"))
            .arg(QString::number(result.sides.size()),
                 paperText(result.paperWidth, result.paperHeight), printerOf(job),
                 QString::number(id)));
}

QStringList handFedPlan(const Options &options, const impose::Result &result, int copies)
{
    // Printed sheets, not the plan's: 8 of them in 2 copies ask for 16 in the tray. The cover and
    // the case are not counted, since they go on their own paper afterwards.
    const int sheets = impose::printedSheets(result.plan.blocks, result.cutting.parts) * copies;
    return { blocksLine(options, result),
             sheets == 1
                 ? Words::tr("load 1 sheet (%1) into the paper tray; each block's fronts print "
                             "first, then a question before its backs")
                       .arg(paperText(result.paperWidth, result.paperHeight))
                 : Words::tr("load %1 sheets (%2) into the paper tray; each block's fronts print "
                             "first, then a question before its backs")
                       .arg(QString::number(sheets),
                            paperText(result.paperWidth, result.paperHeight)) };
}

QStringList handFedSummary(const Options &options, const impose::Result &result,
                           const print::Job &job, int first, int last)
{
    // The two numbers are the first and last job of the sheets; the jobs of the cover and the case
    // are told in lines of their own by printjobs.cpp.
    return printedLines(
        options, result, job,
        Words::tr("sent %1 sides on %2 to %3 by hand, as jobs %4 to %5, each block's fronts, then "
                  "its backs, one side at a time, at actual size")
            .arg(QString::number(result.sides.size()),
                 paperText(result.paperWidth, result.paperHeight), printerOf(job),
                 QString::number(first), QString::number(last)));
}

// Letters, digits and the marks a shell leaves alone need no quotes.
QString shellWord(const QString &text)
{
    // Static, so the pattern is built once. An empty text does not match and comes out as '',
    // which keeps its place as an argument. A space, a "~" or a letter outside ASCII leads to
    // quotes as well.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:=@%+,-]+$"));
    if (plain.match(text).hasMatch())
        return text;
    QString quoted = text;
    // Inside single quotes a shell knows no escape, so each quote in the text closes the string,
    // adds an escaped quote and opens it again: it's becomes 'it'\''s'. This must come before the
    // outer quotes are put on, or they would be replaced too.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

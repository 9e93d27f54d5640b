// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wording.h"

#include "layout.h"
#include "paper.h"
#include "units.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace sheets {

namespace {

    using Kind = impose::Failure::Kind;

    // Puts the results, settings and failures of imposing and printing into translated sentences
    // for the reader. Failures go through failure(), which picks the text by kind and hands bad
    // settings on to badSetting(). A finished imposition goes through summary(), which gathers
    // paragraphs from the other methods in the order the work is done at the table. Printing by
    // hand is led by afterRun(), which takes its instructions for putting the stack back from
    // feedBack(). No method keeps anything between calls, so their order is free. Blocks, sheets
    // and sides are counted from 0 in the data and from 1 in the text.
    QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

    // The last component of the path; an empty path, or one ending in a slash, gives an empty
    // name.
    QString fileName(const QString &path) { return QFileInfo(path).fileName(); }

    QString folderOf(const QString &path)
    {
        // A relative path is resolved against the current directory, and the file itself need not
        // exist, so this also serves a file that could not be saved.
        return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    }

    // Keeps one decimal, so that a computed length such as 2.3437 reads 2.3.
    double rounded(double mm) { return std::round(mm * 10) / 10; }

} // namespace

QString Wording::badSetting(const impose::Failure &failure)
{
    // The kind of failure alone does not tell which setting is at fault; the detail it carries
    // does. as() gives null for a detail of another type, so the types are tried in turn until one
    // fits.
    if (const auto *room = failure.as<impose::detail::NoRoom>()) {
        // The creep is named only where there is one, so that nobody is told to make smaller what
        // is already zero.
        if (room->creep > 0)
            return tr("A gutter of %1 mm and a creep of %2 mm leave no room for the pages on a "
                      "sheet %3 × %4 mm. Make the gutter or the creep smaller, or choose larger "
                      "paper.")
                .arg(room->gutter)
                .arg(rounded(room->creep))
                .arg(std::round(room->width))
                .arg(std::round(room->height));
        return tr("A gutter of %1 mm leaves no room for the pages on a sheet %2 × %3 mm. Make "
                  "the gutter smaller or choose larger paper.")
            .arg(room->gutter)
            .arg(std::round(room->width))
            .arg(std::round(room->height));
    }
    if (const auto *margin = failure.as<impose::detail::PrinterMargin>())
        return tr("A printer margin of %1 mm leaves no room for the marks on a sheet %2 × %3 mm. "
                  "Make the printer margin smaller.")
            .arg(margin->margin)
            .arg(std::round(margin->width))
            .arg(std::round(margin->height));
    if (const auto *cover = failure.as<impose::detail::CoverTakesAll>())
        return tr("The cover takes all %1 pages of the book and leaves none for its blocks. "
                  "Take one cover page at each end, or a document with pages between its "
                  "covers.")
            .arg(cover->pages);
    // The last type tried is also the fallback: with no detail that fits, the sentence is still
    // built, with zeros for its figures, instead of reading through a null pointer.
    const auto *sewing = failure.as<impose::detail::SewingMargin>();
    return tr("Sewing margins of %1 mm leave no room along a spine %2 mm long. Make the sewing "
              "margin smaller.")
        .arg(sewing != nullptr ? sewing->margin : 0)
        .arg(std::round(sewing != nullptr ? sewing->spine : 0));
}

QString Wording::pageListRefused(const QString &item)
{
    // An empty item means that the list as a whole named no page, so there is nothing to quote
    // back.
    if (item.isEmpty())
        return tr("No page is listed. List pages such as 3-40 or 1,blank,2-.");
    return tr("“%1” is no page: list N, N-M, N-, -M or blank, comma separated.").arg(item);
}

QString Wording::savedSettingRefused(const QString &setting)
{
    return tr("The saved setting “%1” could not be used; it is back to its default.").arg(setting);
}

QString Wording::paper(double width, double height)
{
    // The arguments are in the unit that impose::millimetres() converts from, so they must not be
    // passed in millimetres. Whole millimetres are enough here to recognise a paper.
    QString size = tr("%1 x %2 mm")
                       .arg(std::round(impose::millimetres(width)))
                       .arg(std::round(impose::millimetres(height)));
    const std::optional<impose::NamedPaper> named = impose::namedPaperOf(width, height);
    if (!named)
        return size;
    // The more certain part comes first: an exact match reads like "A4, 210 x 297 mm", a near one
    // like "211 x 297 mm, about A4". Both strings go into one arg() call, which fills the markers
    // in a single pass.
    return named->exact ? tr("%1, %2").arg(named->name, size)
                        : tr("%1, about %2").arg(size, named->name);
}

QString Wording::failure(const impose::Failure &failure)
{
    const QString name = fileName(failure.file);
    // Each case returns its own text or leaves the switch for the fault message at the end. There
    // is no default, so a kind that is not listed here would also end up with that message.
    switch (failure.kind) {
    case Kind::NotPdf:
        return tr("“%1” is not a PDF file. Open the document as a PDF; most programs can export "
                  "or print to one.")
            .arg(name);
    case Kind::Damaged:
        return tr("“%1” is damaged beyond repair. Export or download the PDF again.").arg(name);
    case Kind::NeedsPassword:
        return tr("“%1” was not opened: it is protected by a password.").arg(name);
    case Kind::WrongPassword:
        return tr("That password does not open “%1”.").arg(name);
    case Kind::PrintingForbidden:
        return tr("“%1” forbids printing; only its owner's password lifts that. Open it with "
                  "that password.")
            .arg(name);
    case Kind::Unreadable:
        // ENOENT gets advice of its own, because the system's words would not say that the file
        // may have been moved.
        if (failure.error == ENOENT)
            return tr("“%1” is no longer there. It may have been moved or deleted; open it from "
                      "where it is now.")
                .arg(name);
        // Zero means that no system error came with the failure. Its text would speak of success,
        // so the sentence does without it.
        if (failure.error == 0)
            return tr("“%1” cannot be read. Check that it can be read.").arg(name);
        return tr("“%1” cannot be read: %2.").arg(name, systemText(failure.error));
    case Kind::IsFolder:
        return tr("“%1” is a folder. Open the PDF file itself.").arg(name);
    case Kind::Empty:
        return tr("“%1” has no pages, so there is nothing to print.").arg(name);
    case Kind::PageTooLarge: {
        // The page number travels in the failure's detail. Where that is absent the text says page
        // 0 rather than failing on a null pointer.
        const auto *page = failure.as<impose::detail::Page>();
        return tr("Page %1 of “%2” is larger than 15 m on a side, more than a sheet can be. "
                  "Check its size in the program that made the PDF.")
            .arg(page != nullptr ? page->page : 0)
            .arg(name);
    }
    case Kind::ContentTooLarge: {
        const auto *page = failure.as<impose::detail::Page>();
        return tr("Page %1 of “%2” draws more than %3 MiB of content, more than Lagomat Sheets "
                  "imposes. Check that page in the program that made the PDF.")
            .arg(QString::number(page != nullptr ? page->page : 0), name,
                 QString::number(impose::mostContent >> 20));
    }
    case Kind::NotAFile:
        return tr("“%1” is not a file.").arg(name);
    case Kind::NoPageSize:
        return tr("The first page of “%1” has no size to take the paper from. Choose a paper.")
            .arg(name);
    case Kind::FolderMissing: {
        // The folder in the way is taken from the detail and may lie further up than the file's
        // own; without a detail it is shown as empty.
        const auto *folder = failure.as<impose::detail::Folder>();
        const QString shown =
            QDir::toNativeSeparators(folder != nullptr ? folder->path : QString());
        // A file standing where a folder is expected exists, so the text about a missing folder
        // would mislead.
        if (folder != nullptr && folder->isFile)
            return tr("“%1” was not saved: %2 is a file, not a folder. Choose another folder.")
                .arg(name, shown);
        return tr("“%1” was not saved: the folder %2 does not exist. Choose another folder.")
            .arg(name, shown);
    }
    case Kind::OutputIsDanglingLink:
        return tr("“%1” was not saved: it is a link to a file that does not exist. Choose "
                  "another name.")
            .arg(name);
    case Kind::CannotCreate:
    case Kind::CannotWrite:
        return tr("“%1” was not saved: %2. Choose another name or folder.")
            .arg(name, systemText(failure.error));
    case Kind::NoSpace:
        // The folder is named besides the file, since it tells the reader which disk has to be
        // cleared.
        return tr("“%1” was not saved: %2. Free some space in %3 and save again.")
            .arg(name, systemText(failure.error), folderOf(failure.file));
    case Kind::OutputIsFolder:
        return tr("“%1” is a folder. Choose a file name to save to.").arg(name);
    case Kind::OutputIsInput:
    case Kind::OutputIsTerminal:
        return tr("“%1” is the document itself, which is never written over. Choose another "
                  "name.")
            .arg(name);
    case Kind::TooLarge:
        return tr("“%1” is too large for the memory available.").arg(name);
    case Kind::BadSetting:
        return badSetting(failure);
    case Kind::BadValue:
        // The narrower case has to come before the general one below, which would accept the same
        // detail and leave out that the page is the one for the cover's spine.
        if (const auto *outside = failure.as<impose::detail::Outside>();
            outside != nullptr && outside->setting == impose::SettingId::CoverSpine)
            return tr("“%1” has %n page(s); the spine page %2 is past its end.", nullptr,
                      outside->pageCount)
                .arg(name, outside->item);
        if (const auto *outside = failure.as<impose::detail::Outside>())
            return tr("“%1” has %n page(s); %2 is past its end.", nullptr, outside->pageCount)
                .arg(name, outside->item);
        // A missing paper thickness can be told apart by what the detail needs. Other combinations
        // that are refused get the general sentence below.
        if (const auto *needs = failure.as<impose::detail::Needs>();
            needs != nullptr && needs->needed == impose::SettingId::PaperThickness)
            return tr("The cover's spine and the case are as wide as the block is thick. Give "
                      "the paper's thickness, or the block's as measured.");
        return tr("These settings do not go together.");
    case Kind::Cancelled:
        return tr("Imposing “%1” was stopped.").arg(name);
    case Kind::Internal:
        break;
    }
    return tr("“%1” could not be imposed because of a fault in Lagomat Sheets. Please report "
              "it.")
        .arg(name);
}

QString Wording::findings(const impose::Findings &findings, const QString &input)
{
    const QString name = fileName(input);
    // Damage outranks the other findings: once there were repairs they are left out, because every
    // sheet has to be looked at anyway. tr() fills %n before arg() adds the name, so a name
    // containing "%n" stays as it is.
    if (findings.repairs > 0)
        return tr("“%1” is damaged and was repaired (%n problem(s)). Check every sheet before "
                  "printing.",
                  nullptr, findings.repairs)
            .arg(name);
    // Up to three sentences, one for each kind of finding. With none the list stays empty and the
    // joined text is an empty string, which tells the caller that there is nothing to report.
    QStringList lines;
    if (!findings.sizelessPages.isEmpty())
        lines << tr("%n page(s) of “%1” have no size of their own and are shown at Letter size, "
                    "as viewers show them.",
                    nullptr, int(findings.sizelessPages.size()))
                     .arg(name);
    if (!findings.undecodablePages.isEmpty())
        lines << tr("%n page(s) of “%1” have content that cannot be decoded and print what could "
                    "be read of it, or nothing.",
                    nullptr, int(findings.undecodablePages.size()))
                     .arg(name);
    if (!findings.oddlyTurnedPages.isEmpty())
        lines << tr("%n page(s) of “%1” are turned by other than quarter turns and are placed at "
                    "the nearest quarter turn.",
                    nullptr, int(findings.oddlyTurnedPages.size()))
                     .arg(name);
    return lines.join(QLatin1Char(' '));
}

QString Wording::blocksParagraph(const QString &input, const impose::Result &result)
{
    const plan::DocumentPlan &plan = result.plan;
    const plan::BlocksShape blocks = plan::shapeOf(plan);
    // Part of a document: the pages listed, blanks counted.
    QString pages =
        (result.cover ? tr("<b>%1</b>: %n page(s) inside the cover", nullptr, plan.pages)
             : plan.pageList.isEmpty() ? tr("<b>%1</b>: %n page(s)", nullptr, plan.pages)
                                       : tr("<b>%1</b>: %n page(s) listed", nullptr, plan.pages))
            .arg(fileName(input).toHtmlEscaped());
    if (plan.flyleaves > 0)
        pages += tr(", %n flyleaf(s) at each end", nullptr, plan.flyleaves);
    // Two calls of tr(), because one call can put only one count into its plural form. Together
    // they read like "3 blocks of 4 sheets", and a short block adds "and a last one of 2".
    QString shape = tr("%n block(s)", nullptr, blocks.alike) + QLatin1Char(' ') +
        tr("of %n sheet(s)", nullptr, blocks.sheets);
    if (blocks.shortSheets > 0) {
        // The place of the short block matters at the table, where the stack has to be divided at
        // the right sheet.
        switch (plan.binding.shortBlock) {
        case plan::ShortBlock::Last:
            shape += tr(" and a last one of %n", nullptr, blocks.shortSheets);
            break;
        case plan::ShortBlock::SecondToLast:
            shape += tr(" and one of %n second to last", nullptr, blocks.shortSheets);
            break;
        case plan::ShortBlock::First:
            shape += tr(" and one of %n first", nullptr, blocks.shortSheets);
            break;
        }
    }
    // Where several blocks share a sheet, the plan's own sheet count is not the number of printed
    // sheets, so that is worked out from the blocks and the parts.
    const int parts = result.cutting.parts;
    const QString sheets = parts > 1
        ? tr("%n sheet(s), %1 blocks a sheet", nullptr, impose::printedSheets(plan.blocks, parts))
              .arg(parts)
        : tr("%n sheet(s)", nullptr, plan.sheetCount());
    // The sides are counted from the result itself instead of doubling the sheets, which would be
    // wrong for printing on one side.
    return pages + QStringLiteral("<br>") + shape + QStringLiteral(": ") + sheets +
        QStringLiteral(", ") + tr("%n side(s) to print", nullptr, int(result.sides.size()));
}

QString Wording::cuttingParagraph(const impose::Result &result)
{
    const impose::Cutting cutting = result.cutting;
    // Called by summary() only when there is more than one part. The marker %1 stands twice in
    // either text, and one arg() fills both places.
    QString text = cutting.across
        ? tr("Cut the printed sheets, kept in the order printed, into their %1 parts side by "
             "side at the cut marks: from the left, the parts are the next %1 blocks in turn, "
             "each part-stack a block.")
              .arg(cutting.parts)
        : tr("Cut the printed sheets, kept in the order printed, into their %1 parts one above "
             "the other at the cut marks: from the top, the parts are the next %1 blocks in "
             "turn, each part-stack a block.")
              .arg(cutting.parts);
    // A blank part would otherwise be taken for the next block in turn.
    if (impose::anyPartBlank(result.sides))
        text += QLatin1Char(' ') +
            tr("A part with nothing printed on it belongs to no block: put it aside.");
    return text;
}

QString Wording::paperParagraph(const impose::Settings &settings, const impose::Result &result)
{
    // A square sheet counts as landscape.
    const bool portrait = result.paperHeight > result.paperWidth;
    QString text = tr("Paper: %1, %2")
                       .arg(paper(result.paperWidth, result.paperHeight),
                            portrait ? tr("portrait") : tr("landscape"));
    // Pages printed at their own size, or larger to fill their places, need no word.
    if (result.smallestScale <= 0.995) {
        // Whole percent, but at least 1, so that a scale of 0.003 does not read as 0%.
        const auto percent = [](double scale) { return std::max(1.0, std::round(100 * scale)); };
        const double width = std::round(impose::millimetres(result.smallestWidth));
        const double height = std::round(impose::millimetres(result.smallestHeight));
        text += QStringLiteral("<br>") +
            (percent(result.largestScale) <= percent(result.smallestScale)
                 ? tr("The pages print at %1% of their size, %2 × %3 mm.")
                       .arg(percent(result.smallestScale))
                       .arg(width)
                       .arg(height)
                 : tr("The pages print at %1% to %2% of their size, the smallest %3 × %4 mm.")
                       .arg(percent(result.smallestScale))
                       .arg(percent(result.largestScale))
                       .arg(width)
                       .arg(height));
    }
    // The advice below is about a paper that was chosen automatically; a paper named in the
    // settings gets no remark.
    if (!settings.paper.automatic)
        return text;
    switch (impose::comparedWithPrinterPaper(result.paperWidth, result.paperHeight)) {
    case impose::PrinterPaper::Larger:
        return text + QStringLiteral("<br>") +
            tr("The sheets are larger than A4 and Letter; to print at home, choose A4 or "
               "Letter, which shrinks the pages onto it.");
    case impose::PrinterPaper::Uncommon:
        return text + QStringLiteral("<br>") +
            tr("The sheets are no common paper size; to print on A4 or Letter, choose it, "
               "which fits the pages onto it.");
    case impose::PrinterPaper::Fits:
    case impose::PrinterPaper::Common:
        break;
    }
    return text;
}

QString Wording::printingParagraph(const impose::Settings &settings)
{
    // Asked before the duplex setting, which has no bearing on a fold that is printed on one side.
    if (plan::oneSided(settings.binding.fold))
        return tr("Print on one side only, at actual size (no fit to page).");
    switch (settings.duplex) {
    case impose::Duplex::Short:
        return tr("Print on both sides, flipping on the short edge, at actual size (no fit to "
                  "page).");
    case impose::Duplex::Long:
        return tr("Print on both sides, flipping on the long edge, at actual size (no fit to "
                  "page).");
    // Printing by hand needs more words: the text below is put together from two independent
    // choices, one for how many blocks share a sheet and one for the order of the backs.
    case impose::Duplex::Manual:
        break;
    }
    // Several blocks a sheet print together: a group at a time.
    return (settings.up > 1
                ? tr("Print one side at a time, at actual size (no fit to page), the blocks that "
                     "share their sheets at a time: their fronts, then, with the printed stack "
                     "put back as the test sheet showed, their backs.")
                : tr("Print one side at a time, at actual size (no fit to page), a block at a "
                     "time: its fronts, then, with the printed stack put back as the test sheet "
                     "showed, its backs.")) +
        QLatin1Char(' ') +
        (settings.reverseBacks
             ? tr("The backs come outermost first, for a stack put back turned over.")
             : tr("The backs come innermost first, for a stack put back as it lay, not turned "
                  "over."));
}

namespace {

    // One fold as the folder makes it on the table, and what it makes.
    QString foldStep(plan::FoldStep step, plan::Spine spine, const QString &role)
    {
        // Yields a phrase without its verb, such as "the left edge over onto the right edge (the
        // spine)", since the callers supply "bring". Wording::tr() is named in full so that the
        // strings of this free function belong to the same translation context as the class's.
        QString edges;
        switch (plan::edgeBroughtOver(step, spine)) {
        case plan::Edge::Left:
            edges = Wording::tr("the left edge over onto the right edge");
            break;
        case plan::Edge::Right:
            edges = Wording::tr("the right edge over onto the left edge");
            break;
        case plan::Edge::Top:
            edges = Wording::tr("the top edge down onto the bottom edge");
            break;
        case plan::Edge::Bottom:
            edges = Wording::tr("the bottom edge up onto the top edge");
            break;
        }
        return Wording::tr("%1 (%2)").arg(edges, role);
    }

} // namespace

// Folded on the table: the stack face down as a printer's face-down tray gives it, the
// first sheet at the bottom, so that nothing is turned by hand.
QString Wording::foldingParagraph(plan::Binding binding)
{
    // Leaves, Stab, Zine and Folio return with texts of their own. What remains is Quarto and the
    // fold made in three steps, which share the texts at the end and differ in their list of
    // steps.
    const plan::Fold fold = binding.fold;
    const bool atHead = binding.spine == plan::Spine::Top;
    const QString spineAt = binding.spine == plan::Spine::Right ? tr("on the right")
        : atHead                                                ? tr("at the head")
                                                                : tr("on the left");
    if (fold == plan::Fold::Leaves) {
        // The half that carries page 1 has to end up on top, since it holds the first run of
        // leaves: ten sheets give leaves 1 to 10 on that half and 11 to 20 on the other. Which
        // half that is depends on the spine, so each spine has its text, with the left one after
        // the switch.
        switch (binding.spine) {
        case plan::Spine::Right:
            return tr("Stack each block's sheets fronts up, the first on top, page 1 at the top "
                      "right, and cut the stack once through its middle, from head to foot. Lay "
                      "the left-hand half under the right-hand one: the leaves lie in reading "
                      "order, page 1 on top, to be bound on the right.");
        case plan::Spine::Top:
            return tr("Stack each block's sheets fronts up, the first on top, page 1 in the upper "
                      "half, and cut the stack once through its middle, from side to side. Lay "
                      "the lower half under the upper one: the leaves lie in reading order, page "
                      "1 on top, to be bound at the head.");
        case plan::Spine::Left:
            break;
        }
        return tr("Stack each block's sheets fronts up, the first on top, page 1 at the top left, "
                  "and cut the stack once through its middle, from head to foot. Lay the "
                  "right-hand half under the left-hand one: the leaves lie in reading order, page "
                  "1 on top, to be bound on the left.");
    }
    if (fold == plan::Fold::Stab) {
        // The spine lies at the open edges and the fold opposite, the reverse of a folded and
        // nested block. The fold is therefore named in each text, so that it is not taken for the
        // spine.
        switch (binding.spine) {
        case plan::Spine::Right:
            return tr("Fold each sheet in the middle with its print outside, the left-hand page "
                      "behind the right-hand one: the fold is the fore-edge, on the left. Stack "
                      "the folded sheets in the order printed, the first on top: page 1 lies on "
                      "top and the open edges form the spine, on the right.");
        case plan::Spine::Top:
            return tr("Fold each sheet in the middle with its print outside, the lower page "
                      "behind the upper one: the fold is the foot. Stack the folded sheets in "
                      "the order printed, the first on top: page 1 lies on top and the open "
                      "edges form the spine, at the head.");
        case plan::Spine::Left:
            break;
        }
        return tr("Fold each sheet in the middle with its print outside, the right-hand page "
                  "behind the left-hand one: the fold is the fore-edge, on the right. Stack the "
                  "folded sheets in the order printed, the first on top: page 1 lies on top and "
                  "the open edges form the spine, on the left.");
    }
    // Three creases across and one along divide the sheet into 4 × 2 fields, the 8 pages of the
    // booklet. The slit must stop at the creases beside the middle: cut any further, the sheet
    // would fall apart instead of opening.
    if (fold == plan::Fold::Zine)
        return tr("Crease each sheet where its pages meet: three creases across its length and "
                  "one along it, in the middle. Fold it in half across its length, print "
                  "inside, and cut along the middle crease from the fold to the next crease: "
                  "between the middle pages only. Open it, fold it in half along its length "
                  "with its print outside and push its ends together: the slit opens, and the "
                  "pages close into a booklet of 8, page 1 on the cover, the spine %1.")
            .arg(spineAt);
    if (fold == plan::Fold::Folio) {
        // With the spine on the left a plain sentence will do. For the other spines the edge to
        // bring over is spelled out, because the usual habit of folding would give the wrong one.
        if (binding.spine == plan::Spine::Left)
            return tr("Fold each sheet in the middle, its front outside, and nest a block's "
                      "sheets, the first outside.");
        // A folio has one fold, so its single step is written here instead of being taken from
        // foldingSteps().
        return tr("Fold each sheet in the middle, its front outside: face down, bring %1. Nest "
                  "a block's sheets, the first outside, the spine %2.")
            .arg(foldStep({ true }, binding.spine, tr("the spine")), spineAt);
    }
    // Bound at the head, the folds make other edges of the book.
    const QString head = atHead ? tr("the side fold") : tr("the head fold");
    const QString foreEdge = atHead ? tr("the foot fold") : tr("the fore-edge fold");
    const QList<plan::FoldStep> folds = plan::foldingSteps(fold);
    // Matched with the steps by index, so this list must be as long as what foldingSteps() gives:
    // two entries for Quarto, three otherwise. The last fold makes the spine.
    const QStringList roles = fold == plan::Fold::Quarto
        ? QStringList { head, tr("the spine") }
        : QStringList { foreEdge, head, tr("the spine") };
    QStringList steps;
    for (qsizetype i = 0; i < folds.size(); ++i)
        steps << foldStep(folds.at(i), binding.spine, roles.at(i));
    // Taken off before the rest is joined, in a statement of its own, because the order in which a
    // call's arguments are evaluated is not fixed. Three steps read "a, b, then c", two read "a,
    // then b".
    const QString last = steps.takeLast();
    const QString sequence = tr("%1, then %2").arg(steps.join(QStringLiteral(", ")), last);
    // These are the folds of all the steps but the last: cutting the spine fold as well would
    // leave loose leaves.
    const QString cut = fold == plan::Fold::Quarto
        ? (atHead ? tr("cut the side fold open") : tr("cut the head fold open"))
        : (atHead ? tr("cut the side and foot folds open")
                  : tr("cut the head and fore-edge folds open"));
    // Inset sheets are folded one by one and then put inside each other, while the text below
    // folds the whole block at once. The first sheet has to be outermost in both.
    if (binding.inset)
        return tr("Lay each sheet face down, turned as the first, whose page 1 lies underneath "
                  "with its head away from you, and bring %1, creasing each fold. Set the "
                  "folded sheets one inside the other, the first outside. Page 1 now lies on "
                  "top and the spine %2; %3.")
            .arg(sequence, spineAt, cut);
    return tr("Lay each block face down, as a face-down output tray delivers it: its first "
              "sheet at the bottom, page 1 underneath with its head away from you, every sheet "
              "turned as the first. Bring %1, creasing each fold. Page 1 now lies on top and "
              "the spine %2; %3.")
        .arg(sequence, spineAt, cut);
}

QString Wording::grainParagraph(const impose::Result &result)
{
    // The grain runs parallel to the spine: down the sheet, or across it at the head.
    const bool across = result.plan.binding.spine == plan::Spine::Top;
    // The sheet's length in the direction of the spine. A sheet 210 wide and 297 high has 297
    // along a spine on the left, so it needs long grain; with the spine at the head it has 210 and
    // needs short grain. A square sheet counts as long grain.
    const double along = across ? result.paperWidth : result.paperHeight;
    const bool longGrain = along >= (across ? result.paperHeight : result.paperWidth);
    QString text = longGrain ? tr("Use long-grain paper: the grain runs along the sheet's long "
                                  "edge, parallel to the spine.")
                             : tr("Use short-grain paper: the grain runs along the sheet's short "
                                  "edge, parallel to the spine.");
    // Cut apart, each part keeps the sheet's grain along its own edge.
    const int parts = result.cutting.parts;
    if (parts > 1) {
        const auto [partWidth, partHeight] =
            impose::partSize(result.paperWidth, result.paperHeight, result.cutting);
        // Cutting can change the answer. With the spine on the left, a sheet 297 wide and 210 high
        // is short-grain, but a part of it 148.5 wide and 210 high has the same grain along its
        // long edge.
        const bool partLong =
            (across ? partWidth : partHeight) >= (across ? partHeight : partWidth);
        text += QLatin1Char(' ') +
            (partLong ? tr("Each part cut from it has the grain along its long edge.")
                      : tr("Each part cut from it has the grain along its short edge."));
    }
    return text;
}

QStringList Wording::warningParagraphs(const impose::Result &result)
{
    QStringList paragraphs;
    if (result.shrunkForCreep)
        paragraphs << tr("At their own size, some pages have no room to move by the creep; "
                         "they were made smaller instead, so their size changes from sheet to "
                         "sheet.");
    // Pages at half their size, or a hair below it, pass without a warning, while 0.48 is reported
    // as 48%.
    if (result.smallestScale < 0.499)
        paragraphs << tr("Some pages print at %1% of their size; larger paper or a smaller "
                         "gutter leaves them more room.")
                          .arg(std::max(1.0, std::round(100 * result.smallestScale)));
    const plan::Fold fold = result.plan.binding.fold;
    // The limit depends on the fold, because every further fold doubles the layers that have to be
    // creased at once.
    const int together = result.plan.sheetsFoldedTogether();
    if (together > plan::mostFoldedTogether(fold))
        paragraphs << (fold == plan::Fold::Quarto
                           ? tr("%1 sheets folded twice together do not fold cleanly by hand. "
                                "Fold the sheets one by one and inset them, or make the blocks "
                                "at most %2 sheets.")
                           : tr("%1 sheets folded three times together do not fold cleanly by "
                                "hand. Fold the sheets one by one and inset them, or make the "
                                "blocks at most %2 sheet."))
                          .arg(together)
                          .arg(plan::mostFoldedTogether(fold));
    // Set when another spine would let the pages print larger. The text compares the smallest
    // scale now with the scale gained, so both figures are given as percentages.
    if (result.betterSpine)
        paragraphs << (*result.betterSpine == plan::Spine::Top
                           ? tr("Pages wider than tall print at %1% of their size on this "
                                "paper; with the spine at the head they print at %2%.")
                           : tr("Pages wider than tall print at %1% of their size on this "
                                "paper; with the spine on the left they print at %2%."))
                          .arg(std::max(1.0, std::round(100 * result.smallestScale)))
                          .arg(std::round(100 * result.betterScale));
    const int blocks = int(result.plan.blocks.size());
    // With fewer blocks than parts no sheet can be filled: 3 blocks on sheets of 4 parts leave 1
    // of the 4 parts blank on every one.
    if (blocks < result.cutting.parts)
        paragraphs << tr("%n block(s) leave %1 of the %2 parts of every sheet blank; fewer "
                         "sheets a block make more blocks.",
                         nullptr, blocks)
                          .arg(result.cutting.parts - blocks)
                          .arg(result.cutting.parts);
    // Zero means that the marks fit down the spine in one run.
    if (result.collationRestartsEvery > 0)
        paragraphs << tr("The collation marks of %1 blocks do not fit down the spine, so their "
                         "staircase starts again at the head after every %2 blocks.")
                          .arg(result.plan.blocks.size())
                          .arg(result.collationRestartsEvery);
    return paragraphs;
}

QStringList Wording::summary(const QString &input, const impose::Settings &settings,
                             const impose::Result &result)
{
    // Without blocks there is nothing to print or fold, so the caller gets an empty list instead
    // of sentences full of zeros.
    if (result.plan.blocks.isEmpty())
        return {};
    QStringList paragraphs { blocksParagraph(input, result), paperParagraph(settings, result),
                             printingParagraph(settings) };
    // Cutting comes between printing and folding, as it does at the table: the folding text speaks
    // of the sheets of a single block, which exist only once the parts are separated.
    if (result.cutting.parts > 1)
        paragraphs << cuttingParagraph(result);
    paragraphs << foldingParagraph(settings.binding) << grainParagraph(result);
    const impose::Finishing &finishing = settings.finishing;
    // With no stations there are no holes marked on the leaf, so there is nothing to pierce.
    if (settings.binding.fold == plan::Fold::Stab && finishing.sewingStations > 0)
        paragraphs << tr("Pierce the whole book at the %1 stab holes marked on the first leaf, "
                         "%2 mm from the spine's edge, and sew through them.")
                          .arg(finishing.sewingStations)
                          .arg(finishing.stabMargin);
    if (result.bleed > 0)
        paragraphs << tr("Each page's bleed, up to %1 mm beyond its trim box, is printed at head, "
                         "tail and fore-edge.")
                          .arg(result.bleed);
    // What the creep took of the allowance is not cut off the outermost sheet's fore-edge.
    const double trim = settings.finishing.trim;
    // With a trim of 3 mm of which the creep took 1.2, the fore-edge loses 1.8 mm while the head
    // and the tail still lose 3.
    const double foreEdge = trim - result.creepFromAllowance;
    // What is left is compared with a small bound, not with zero, because the subtraction can
    // leave a tiny rest. Such a rest means trimming flush, and telling the reader to cut off 0 mm
    // would not help.
    if (trim > 0 && result.creepFromAllowance > 0 && foreEdge < 0.005)
        paragraphs << tr("Once the block is sewn, trim %1 mm off the head and the tail, and the "
                         "fore-edge flush with the outermost sheet: the creep took all of its "
                         "allowance there.")
                          .arg(trim);
    else if (trim > 0 && result.creepFromAllowance > 0)
        paragraphs << tr("Once the block is sewn, trim %1 mm off the head and the tail and %2 mm "
                         "off the fore-edge, measured on the outermost sheet: the creep took %3 "
                         "mm of its allowance there.")
                          .arg(trim)
                          .arg(foreEdge, 0, 'g', 3)
                          .arg(result.creepFromAllowance, 0, 'g', 3);
    else if (trim > 0)
        paragraphs << tr("Once the block is sewn, trim %1 mm off the head, the tail and the "
                         "fore-edge.")
                          .arg(trim);
    // The warnings stand last, after the steps for the block and its covering.
    return paragraphs + coveringParagraphs(settings, result) + warningParagraphs(result);
}

namespace {

    // The same figures as the command line's.
    QString mm(double value, int places = 1) { return impose::millimetreFigure(value, places); }

} // namespace

QString Wording::measure(double width, double height, bool inches)
{
    // Both measures come in millimetres. inchFigure() gets the same values, so a caller must not
    // convert them beforehand.
    QString metric = tr("%1 × %2 mm").arg(mm(width), mm(height));
    if (!inches)
        return metric;
    return tr("%1 (%2 × %3 in)").arg(metric, impose::inchFigure(width), impose::inchFigure(height));
}

QString Wording::thicknessOf(const impose::Result &result)
{
    const impose::BlockSize &block = result.block;
    // Printed on one side, each leaf is folded: two layers of paper.
    QString paper = plan::oneSided(result.plan.binding.fold)
        ? tr("%n layer(s) of paper", nullptr, block.layers)
        : tr("%n leaf(s) of paper", nullptr, block.layers);
    // No sections means no thread to count, so the paper alone makes up the thickness.
    if (block.sections == 0)
        return paper;
    // tr() settles the plural of the sections first and arg() puts the finished paper phrase in
    // afterwards, which lets each of the two counts have its own plural form.
    return tr("%1 and the thread of %n sewn section(s)", nullptr, block.sections).arg(paper);
}

QStringList Wording::coveringNumbers(const impose::Result &result)
{
    QStringList lines;
    const impose::BlockSize &block = result.block;
    const bool inches = result.caseInInches;
    // A measured thickness is given as it is. A computed one is followed by what it was made up
    // from, so that the reader can check it, and a thickness of zero gives no line.
    if (block.thickness > 0 && block.measured)
        lines << tr("Text block: %1, %2 mm thick as measured.")
                     .arg(measure(block.height, block.width, inches), mm(block.thickness, 2));
    else if (block.thickness > 0)
        lines << tr("Text block: %1, %2 mm thick: %3.")
                     .arg(measure(block.height, block.width, inches), mm(block.thickness, 2),
                          thicknessOf(result));
    if (result.cover) {
        // The layout is converted to millimetres for measure(), while paper() takes the sheet's
        // size unconverted. The spine's width is the block's thickness, and inches are left out
        // here even when the case is given in them.
        const impose::CoverSheet &sheet = *result.cover;
        lines << tr("Cover: %1 with a spine of %2 mm, on %3.")
                     .arg(measure(impose::millimetres(sheet.layout.width),
                                  impose::millimetres(sheet.layout.height), false),
                          mm(block.thickness, 2), paper(sheet.paperWidth, sheet.paperHeight));
    }
    if (result.caseTemplate) {
        // These measures are in millimetres already and go to measure() directly.
        const impose::CaseMeasures &m = result.caseTemplate->measures;
        lines << tr("Boards: 2 of %1, %2 mm thick.")
                     .arg(measure(m.boardWidth, m.boardHeight, inches), mm(m.board));
        lines << tr("Spine strip: %1, with a joint of %2 mm to each board.")
                     .arg(measure(m.spineWidth, m.spineHeight, inches), mm(m.joint));
        lines << tr("Covering material: %1, turned in %2 mm over every edge.")
                     .arg(measure(m.materialWidth, m.materialHeight, inches), mm(m.turnIn));
    }
    return lines;
}

QStringList Wording::coveringParagraphs(const impose::Settings &settings,
                                        const impose::Result &result)
{
    QStringList paragraphs;
    if (result.cover) {
        const impose::CoverSheet &sheet = *result.cover;
        // The local name hides the method of the same name, so the call has to be qualified.
        // Further down, where this variable is out of scope, the plain call works again.
        const QString paper = Wording::paper(sheet.paperWidth, sheet.paperHeight);
        // An empty inside settles it before the duplex setting is looked at: a cover printed on
        // one side needs no word about flipping.
        if (sheet.layout.inside.isEmpty())
            paragraphs << tr("Print the cover on %1, on one side, at actual size. Cut it at the "
                             "crop marks and fold it round the block at the fold marks.")
                              .arg(paper);
        else if (settings.duplex == impose::Duplex::Manual)
            paragraphs << tr("Print the cover's outside on %1, then put it back as the test "
                             "sheet showed for its inside, at actual size. Cut it at the crop "
                             "marks and fold it round the block at the fold marks.")
                              .arg(paper);
        else
            paragraphs << tr("Print the cover on %1, on both sides, flipped on the short edge, "
                             "at actual size. Cut it at the crop marks and fold it round the "
                             "block at the fold marks.")
                              .arg(paper);
    }
    if (result.caseTemplate) {
        const impose::CaseTemplate &layout = *result.caseTemplate;
        // Three columns and two rows make 6 sheets. A single tile has no neighbour, so its text
        // leaves out how the sheets overlap.
        const int tiles = layout.columns * layout.rows;
        paragraphs << (tiles == 1
                           ? tr("The case's cutting template is at actual size on one sheet of %1.")
                                 .arg(paper(layout.paperWidth, layout.paperHeight))
                           : tr("The case's cutting template is at actual size on %1 sheets of "
                                "%2, %3 across and %4 down, each overlapping the next by 10 mm: "
                                "lay them so that their ringed crosses meet.")
                                 .arg(tiles)
                                 .arg(paper(layout.paperWidth, layout.paperHeight))
                                 .arg(layout.columns)
                                 .arg(layout.rows));
    }
    return paragraphs;
}

impose::CaseWords Wording::caseWords()
{
    // The words are matched by position, so their order must be that of the members of CaseWords.
    // The markers in the last one are left open on purpose: the sheet, row and column are not
    // known here.
    return { tr("back board"), tr("front board"), tr("spine strip"), tr("covering material"),
             tr("sheet %1 of %2: row %3, column %4") };
}

QString Wording::coverTitle(const QString &document) { return tr("%1, cover").arg(document); }

QString Wording::caseTitle(const QString &document) { return tr("%1, case").arg(document); }

namespace {

    // A part's pages as the report lists them: "12 | 1", rows apart by " / ", "*" on its head.
    QString listedPages(const impose::Part &part, const plan::DocumentPlan &plan,
                        const QString &blank)
    {
        // A negative block marks a part that belongs to no block; it is listed as one blank, not
        // as a row of them.
        if (part.block < 0)
            return blank;
        const int columns = plan::listedColumns(plan.binding);
        QString pages;
        const QList<plan::Cell> cells = plan::listedSide(part.cells, plan.binding);
        for (qsizetype i = 0; i < cells.size(); ++i) {
            // Every cell but the first is preceded by a separator, and a new row starts where the
            // index is a multiple of the columns: with 2 columns, four cells read like "8 | 1 / 5
            // | 4".
            if (i > 0)
                pages += i % columns == 0 ? QLatin1String(" / ") : QLatin1String(" | ");
            // Turns the plan's page number into the document's, where 0 stands for a blank. A
            // blank gets no star, since there is nothing on it that could be upside down.
            const int page = plan.documentPage(cells.at(i).page);
            pages += page == 0 ? blank : QString::number(page);
            if (page != 0 && cells.at(i).upsideDown)
                pages += QLatin1Char('*');
        }
        return pages;
    }

} // namespace

QStringList Wording::sideLabels(const impose::Result &result)
{
    QStringList labels;
    const QString blank = tr("blank");
    for (const impose::Side &side : result.sides) {
        // Each part's pages apart by " ‖ ".
        QStringList parts;
        // Starts at the side's own block, so a side whose parts are all of that block gets the
        // label for one block. Blank parts carry a negative number and cannot change the maximum.
        int lastBlock = side.block;
        for (const impose::Part &part : side.parts) {
            lastBlock = std::max(lastBlock, part.block);
            parts << listedPages(part, result.plan, blank);
        }
        const QString face = side.back ? tr("back") : tr("front");
        const QString pages = parts.join(QStringLiteral(" ‖ "));
        // A side that starts at block 0 and reaches block 1, on sheet 2, reads "Blocks 1–2 · sheet
        // 3". The face and the pages go in last and together, after the numbers.
        QString label = lastBlock > side.block ? tr("Blocks %1–%2 · sheet %3 · %4 — %5")
                                                     .arg(side.block + 1)
                                                     .arg(lastBlock + 1)
                                                     .arg(side.sheet + 1)
                                                     .arg(face, pages)
                                               : tr("Block %1 · sheet %2 · %3 — %4")
                                                     .arg(side.block + 1)
                                                     .arg(side.sheet + 1)
                                                     .arg(face, pages);
        // Such a back looks upside down here, and prints upright.
        if (side.back && result.backsTurned)
            label += tr(" · turned: the printer turns it back");
        // One label for each side in the order of the result, so a label's index is also that of
        // its side.
        labels << label;
    }
    return labels;
}

QString Wording::printFailure(const print::PrintFailure &failure)
{
    using Fault = print::PrintFailure::Kind;
    // Faults that the reader can mend get advice on how to do so. A refusal has no remedy known
    // here, so it leaves the switch and passes on the detail that came with the failure.
    switch (failure.kind) {
    case Fault::NoPrinter:
        return tr("No default printer is set up. Choose a printer, or set one up in the "
                  "system's printer settings.");
    case Fault::NoSuchPrinter:
        return tr("There is no printer “%1” any more. Choose another.").arg(failure.printer);
    case Fault::NotAccepting:
        return tr("The printer “%1” accepts no jobs now. Let it accept jobs in the system's "
                  "printer settings, or choose another.")
            .arg(failure.printer);
    case Fault::Stopped:
        return tr("The printer “%1” is stopped. Start it in the system's printer settings, or "
                  "choose another.")
            .arg(failure.printer);
    case Fault::Unreachable:
        return tr("No print server answers. Start the printing service (CUPS) and print "
                  "again.");
    case Fault::Refused:
        break;
    }
    return tr("The printer “%1” refused the job: %2").arg(failure.printer, failure.detail);
}

QString Wording::printedHow(const impose::Settings &settings, double width, double height)
{
    // Qualified because the variable hides the method it is set from.
    const QString paper = Wording::paper(width, height);
    switch (settings.duplex) {
    case impose::Duplex::Short:
        return tr("Both sides, flipped on the short edge, on %1, at actual size.").arg(paper);
    case impose::Duplex::Long:
        return tr("Both sides, flipped on the long edge, on %1, at actual size.").arg(paper);
    // By hand there is no edge to flip on, so the text below describes the runs instead.
    case impose::Duplex::Manual:
        break;
    }
    return tr("By hand, on %1, at actual size: each block's fronts, then, once you have put the "
              "printed stack back, its backs. Lagomat Sheets asks before each run.")
        .arg(paper);
}

impose::TestSheetText Wording::testSheet()
{
    // The words are handed over in lists without keys, so what counts is their position: a
    // translation may change the wording, but entries must not be moved or dropped.
    impose::TestSheetText text;
    text.front = tr("FRONT");
    text.back = tr("BACK");
    // The four steps build on each other: what the sheet is for, the test on a printer that prints
    // both sides, the test by hand, and the scales that measure how far the back is off.
    text.steps = {
        tr("Duplex test sheet of Lagomat Sheets. Print it as the sheets will be printed, at "
           "actual size: File, Print Test Sheet sends it set right. The arrow marks the head of "
           "this side."),
        tr("On a printer that prints both sides: print pages 1 and 2 on the two sides of one "
           "sheet, then turn the sheet over like the page of a book, about its left or right "
           "edge, and read the back: the words that stand upright say which setting to "
           "choose."),
        tr("By hand: print page 1 only. If this side lay face up in the output tray, the printer "
           "delivers face up, else face down. Take the sheet from the output tray into the paper "
           "tray with the same side up, not turned over, the same edge leading (the arrow tells "
           "the edges apart), and print page 2. If page 2 came out on this "
           "side too, read its upright words here."),
        tr("The scales: hold the printed sheet against the light, this side towards you, the "
           "arrow up. Where the back's two lines cross the scales is how far the printer prints "
           "the back off this side, in mm; set them as Back shift, right and down, and every "
           "back moves back into place. The sheet is printed turned as the book's sheets are."),
    };
    text.across = tr("back to the right, mm");
    text.down = tr("back lower, mm");
    // What can be read upright on the back when the sheet is turned like the page of a book. The
    // entries follow the same order as those of the turned list: printed on both sides, by hand on
    // the other side, by hand on the side of FRONT.
    text.upright = {
        tr("Printed on both sides: the printer flips on the short edge. Choose Duplex: Both "
           "sides, flip on the short edge."),
        tr("By hand, on the other side: put printed stacks back as they lay, not turned over. "
           "Choose Duplex: By hand, without Backs outermost first."),
        tr("By hand, on the side of FRONT: put printed stacks back turned over and choose "
           "Backs outermost first; print this sheet that way once more to see the back stand "
           "upright."),
    };
    // The counterpart for a back that came out the other way up: here the long edge is the right
    // setting, and by hand the stack goes in end for end. The third entry is the same in both
    // lists, since a back printed over the front calls for another try before anything can be read
    // from it.
    text.turned = {
        tr("Printed on both sides: the printer flips on the long edge. Choose Duplex: Both "
           "sides, flip on the long edge."),
        tr("By hand, on the other side: put printed stacks back as they lay, not turned over, "
           "but end for end, the other edge first. Choose Duplex: By hand, without Backs "
           "outermost first."),
        tr("By hand, on the side of FRONT: put printed stacks back turned over and choose "
           "Backs outermost first; print this sheet that way once more to see the back stand "
           "upright."),
    };
    return text;
}

QString Wording::feedBack(const impose::Settings &settings, int block, int sheets, int together)
{
    // Must agree with the setting for the order of the backs: turning the stack over reverses its
    // sheets, so following the wrong instruction would put backs on the wrong fronts.
    const QString how = settings.reverseBacks
        ? tr("turned over")
        : tr("as the stack lay, without turning it over (end for end where the test sheet said "
             "so)");
    // The block number is counted from 0: block 2 with 2 together reads "blocks 3–4".
    if (together > 1)
        return tr("Put the %n printed sheet(s) of blocks %1–%2 back into the printer %3, then "
                  "print their backs.",
                  nullptr, sheets)
            .arg(block + 1)
            .arg(block + together)
            .arg(how);
    return tr("Put the %n printed sheet(s) of block %1 back into the printer %2, then print its "
              "backs.",
              nullptr, sheets)
        .arg(block + 1)
        .arg(how);
}

QString Wording::afterRun(const impose::Settings &settings, const print::Run &run)
{
    // Several blocks a sheet: the group printed together, and the next group.
    if (run.together > 1 && run.what == print::Run::What::Fronts)
        return tr("Blocks %1–%2 of %3: their fronts are printing. Once they are out: %4")
                   .arg(run.block + 1)
                   .arg(run.block + run.together)
                   .arg(run.blocks)
                   .arg(feedBack(settings, run.block, run.sheets, run.together)) +
            QLatin1Char(' ') + tr("Continue sends the backs.");
    // Groups are dealt with before the switch below, whose texts speak of a single block.
    if (run.together > 1 && run.what == print::Run::What::Backs) {
        // The next group may be smaller than this one, so its own number decides the wording: from
        // block 4, two together read "blocks 5–6" and one alone reads "block 5".
        const int next = run.nextTogether;
        return tr("Blocks %1–%2 of %3: their backs are printing. Once the sheets are out, take "
                  "them away to be cut; Continue sends the fronts of %4.")
            .arg(run.block + 1)
            .arg(run.block + run.together)
            .arg(run.blocks)
            .arg(next > 1 ? tr("blocks %1–%2").arg(run.nextBlock + 1).arg(run.nextBlock + next)
                          : tr("block %1").arg(run.nextBlock + 1));
    }
    switch (run.what) {
    case print::Run::What::Fronts:
        // feedBack() is called without a number of blocks printed together, so its default applies
        // and the text names one block.
        return tr("Block %1 of %2: its fronts are printing. Once they are out: %3")
                   .arg(run.block + 1)
                   .arg(run.blocks)
                   .arg(feedBack(settings, run.block, run.sheets)) +
            QLatin1Char(' ') + tr("Continue sends the backs.");
    case print::Run::What::Backs:
        // Fits a run that another block follows, since the next block is named without comparing
        // it with the number of blocks.
        return tr("Block %1 of %2: its backs are printing. Once the block is out, take it away; "
                  "Continue sends the fronts of block %3.")
            .arg(run.block + 1)
            .arg(run.blocks)
            .arg(run.nextBlock + 1);
    // The sheet goes back the same way up, as the test sheet's own third step says; its words can
    // be read correctly only if both give the same instruction.
    case print::Run::What::TestFront:
        return tr("Page 1 is printing. Once it is out, take the sheet from the output tray into "
                  "the paper tray with the same side up, not turned over, the same edge leading "
                  "(the arrow ▲ tells the edges apart); Continue prints page 2.");
    case print::Run::What::CoverOutside:
        return tr("The cover's outside is printing. Once it is out, put it back in the printer "
                  "as the test sheet showed; Continue prints its inside.");
    // Nothing follows these runs that would need the reader's hand, so the result is an empty
    // string.
    case print::Run::What::All:
    case print::Run::What::TestBack:
    case print::Run::What::CoverInside:
        break;
    }
    return {};
}

QString Wording::jobTitle(const QString &document, const print::Run &run)
{
    // Already counted from 1: block 2, counted from 0, with 2 together gives 4, and the title
    // reads "blocks 3–4".
    const int last = run.block + run.together;
    if (run.together > 1 && run.what == print::Run::What::Fronts)
        return QStringLiteral("%1, %2").arg(
            document, tr("blocks %1–%2 of %3 fronts").arg(run.block + 1).arg(last).arg(run.blocks));
    if (run.together > 1 && run.what == print::Run::What::Backs)
        return QStringLiteral("%1, %2").arg(
            document, tr("blocks %1–%2 of %3 backs").arg(run.block + 1).arg(last).arg(run.blocks));
    switch (run.what) {
    case print::Run::What::Fronts:
        // The document's title and the finished phrase go into one arg() call, so a title that
        // contains a marker such as "%2" is left as it is.
        return QStringLiteral("%1, %2").arg(
            document, tr("block %1 of %2 fronts").arg(run.block + 1).arg(run.blocks));
    case print::Run::What::Backs:
        return QStringLiteral("%1, %2").arg(
            document, tr("block %1 of %2 backs").arg(run.block + 1).arg(run.blocks));
    case print::Run::What::CoverOutside:
        return QStringLiteral("%1, %2").arg(document, tr("cover outside"));
    case print::Run::What::CoverInside:
        return QStringLiteral("%1, %2").arg(document, tr("cover inside"));
    // These runs have no counterpart to be told apart from by block or side, so the document's
    // title stands alone.
    case print::Run::What::All:
    case print::Run::What::TestFront:
    case print::Run::What::TestBack:
        break;
    }
    return document;
}

QString Wording::testSheetTitle() { return tr("duplex test sheet"); }

} // namespace sheets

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

    QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

    QString fileName(const QString &path) { return QFileInfo(path).fileName(); }

    QString folderOf(const QString &path)
    {
        return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    }

    double rounded(double mm) { return std::round(mm * 10) / 10; }

} // namespace

QString Wording::badSetting(const impose::Failure &failure)
{
    const auto &values = failure.values;
    switch (failure.setting) {
    case impose::Failure::Setting::NoRoom:
        if (values[1] > 0)
            return tr("A gutter of %1 mm and a creep of %2 mm leave no room for the pages on a "
                      "sheet %3 × %4 mm. Make the gutter or the creep smaller, or choose larger "
                      "paper.")
                .arg(values[0])
                .arg(rounded(values[1]))
                .arg(std::round(values[2]))
                .arg(std::round(values[3]));
        return tr("A gutter of %1 mm leaves no room for the pages on a sheet %2 × %3 mm. Make "
                  "the gutter smaller or choose larger paper.")
            .arg(values[0])
            .arg(std::round(values[2]))
            .arg(std::round(values[3]));
    case impose::Failure::Setting::PrinterMargin:
        return tr("A printer margin of %1 mm leaves no room for the marks on a sheet %2 × %3 mm. "
                  "Make the printer margin smaller.")
            .arg(values[0])
            .arg(std::round(values[1]))
            .arg(std::round(values[2]));
    case impose::Failure::Setting::SewingMargin:
    case impose::Failure::Setting::None:
        break;
    }
    return tr("Sewing margins of %1 mm leave no room on a sheet %2 mm high. Make the sewing "
              "margin smaller.")
        .arg(values[0])
        .arg(std::round(values[1]));
}

QString Wording::failure(const impose::Failure &failure)
{
    const QString name = fileName(failure.file);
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
        if (failure.error == ENOENT)
            return tr("“%1” is no longer there. It may have been moved or deleted; open it from "
                      "where it is now.")
                .arg(name);
        if (failure.error == 0)
            return tr("“%1” cannot be read. Check that it can be read.").arg(name);
        return tr("“%1” cannot be read: %2.").arg(name, systemText(failure.error));
    case Kind::IsFolder:
        return tr("“%1” is a folder. Open the PDF file itself.").arg(name);
    case Kind::Empty:
        return tr("“%1” has no pages, so there is nothing to print.").arg(name);
    case Kind::NoPageSize:
        return tr("The first page of “%1” has no size to take the paper from. Choose a paper.")
            .arg(name);
    case Kind::FolderMissing:
        return tr("“%1” was not saved: the folder %2 does not exist. Choose another folder.")
            .arg(name, QDir::toNativeSeparators(failure.folder));
    case Kind::CannotCreate:
    case Kind::CannotWrite:
        return tr("“%1” was not saved: %2. Choose another name or folder.")
            .arg(name, systemText(failure.error));
    case Kind::NoSpace:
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
    if (findings.repairs > 0)
        return tr("“%1” is damaged and was repaired (%n problem(s)). Check every sheet before "
                  "printing.",
                  nullptr, findings.repairs)
            .arg(name);
    QStringList lines;
    if (!findings.sizelessPages.isEmpty())
        lines << tr("%n page(s) of “%1” have no size of their own and are shown at Letter size, "
                    "as viewers show them.",
                    nullptr, int(findings.sizelessPages.size()))
                     .arg(name);
    if (!findings.oddlyTurnedPages.isEmpty())
        lines << tr("%n page(s) of “%1” are turned by other than quarter turns and are placed at "
                    "the nearest quarter turn.",
                    nullptr, int(findings.oddlyTurnedPages.size()))
                     .arg(name);
    return lines.join(QLatin1Char(' '));
}

QStringList Wording::summary(const QString &input, const impose::Settings &settings,
                             const impose::Result &result)
{
    const plan::DocumentPlan &plan = result.plan;
    const QList<plan::Block> &blocks = plan.blocks;
    QStringList paragraphs;
    if (blocks.isEmpty())
        return paragraphs;
    const int size = blocks.constFirst().sheetCount();
    const bool smallerLast = blocks.size() > 1 && blocks.constLast().sheetCount() < size;
    const int alike = int(blocks.size()) - (smallerLast ? 1 : 0);
    QString pages =
        tr("<b>%1</b>: %n page(s)", nullptr, plan.pages).arg(fileName(input).toHtmlEscaped());
    if (plan.flyleaves > 0)
        pages += tr(", %n flyleaf(s) at each end", nullptr, plan.flyleaves);
    QString shape =
        tr("%n block(s)", nullptr, alike) + QLatin1Char(' ') + tr("of %n sheet(s)", nullptr, size);
    if (smallerLast)
        shape += tr(" and a last one of %n", nullptr, blocks.constLast().sheetCount());
    paragraphs << pages + QStringLiteral("<br>") + shape + QStringLiteral(": ") +
            tr("%n sheet(s)", nullptr, plan.sheetCount()) + QStringLiteral(", ") +
            tr("%n side(s) to print", nullptr, 2 * plan.sheetCount());

    const bool portrait = result.paperHeight > result.paperWidth;
    QString paper = tr("Paper: %1, %2")
                        .arg(impose::describePaper(result.paperWidth, result.paperHeight),
                             portrait ? tr("portrait") : tr("landscape"));
    if (settings.paper.automatic) {
        switch (impose::comparedWithPrinterPaper(result.paperWidth, result.paperHeight)) {
        case impose::PrinterPaper::Larger:
            paper += QStringLiteral("<br>") +
                tr("The sheets are larger than A4 and Letter; to print at home, choose A4 or "
                   "Letter, which shrinks the pages onto it.");
            break;
        case impose::PrinterPaper::Uncommon:
            paper += QStringLiteral("<br>") +
                tr("The sheets are no common paper size; to print on A4 or Letter, choose it, "
                   "which fits the pages onto it.");
            break;
        case impose::PrinterPaper::Fits:
        case impose::PrinterPaper::Common:
            break;
        }
    }
    paragraphs << paper;

    switch (settings.duplex) {
    case impose::Duplex::Short:
        paragraphs << tr("Print on both sides, flipping on the short edge, at actual size (no "
                         "fit to page).");
        break;
    case impose::Duplex::Long:
        paragraphs << tr("Print on both sides, flipping on the long edge, at actual size (no "
                         "fit to page).");
        break;
    case impose::Duplex::Manual:
        paragraphs << tr("Print one side at a time, at actual size (no fit to page), a block at "
                         "a time: its fronts, then, with the printed stack put back as the "
                         "test sheet showed, its backs.") +
                QLatin1Char(' ') +
                (settings.reverseBacks
                     ? tr("The backs come outermost first, for a stack put back turned over.")
                     : tr("The backs come innermost first, for a stack put back as it lay, not "
                          "turned over."));
        break;
    }

    switch (settings.fold) {
    case plan::Fold::Folio:
        paragraphs << tr("Fold each sheet in the middle, its front outside, and nest a block's "
                         "sheets, the first outside.");
        break;
    case plan::Fold::Quarto:
        paragraphs << tr("Fold each block as one stack, fronts up, its first sheet on top: the "
                         "top half back behind the bottom half (the head fold), then the right "
                         "half back behind the left (the spine). Turn it over, page 1 on top, "
                         "and cut the head fold open.");
        break;
    case plan::Fold::Octavo:
        paragraphs << tr("Fold each block as one stack, fronts up, its first sheet on top: the "
                         "right half back behind the left (the fore-edge fold), the top half "
                         "back behind the bottom (the head fold), then the right half back "
                         "behind the left (the spine). Turn it over, page 1 on top, and cut the "
                         "head and fore-edge folds open.");
        break;
    }
    const bool longGrain = result.paperHeight >= result.paperWidth;
    paragraphs << (longGrain ? tr("Use long-grain paper: the grain runs along the sheet's long "
                                  "edge, parallel to the spine.")
                             : tr("Use short-grain paper: the grain runs along the sheet's "
                                  "short edge, parallel to the spine."));
    if (result.shrunkForCreep)
        paragraphs << tr("At their own size, some pages have no room to move by the creep; "
                         "they were made smaller instead, so their size changes from sheet to "
                         "sheet.");
    if (result.smallestScale < 0.499)
        paragraphs << tr("Some pages print at %1% of their size; larger paper or a smaller "
                         "gutter leaves them more room.")
                          .arg(std::max(1.0, std::round(100 * result.smallestScale)));
    if (result.collationRestartsEvery > 0)
        paragraphs << tr("The collation marks of %1 blocks do not fit down the spine, so their "
                         "staircase starts again at the head after every %2 blocks.")
                          .arg(blocks.size())
                          .arg(result.collationRestartsEvery);
    return paragraphs;
}

QStringList Wording::sideLabels(const impose::Settings &settings, const impose::Result &result)
{
    QStringList labels;
    const QList<impose::Side> sides =
        impose::sidesInOrder(result.plan.blocks, settings.duplex, settings.reverseBacks);
    for (const impose::Side &side : sides) {
        labels << tr("Block %1 · sheet %2 · %3")
                      .arg(side.block + 1)
                      .arg(side.sheet + 1)
                      .arg(side.back ? tr("back") : tr("front"));
    }
    return labels;
}

QString Wording::printFailure(const print::PrintFailure &failure)
{
    using Fault = print::PrintFailure::Kind;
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
    const QString paper = impose::describePaper(width, height);
    switch (settings.duplex) {
    case impose::Duplex::Short:
        return tr("Both sides, flipped on the short edge, on %1, at actual size.").arg(paper);
    case impose::Duplex::Long:
        return tr("Both sides, flipped on the long edge, on %1, at actual size.").arg(paper);
    case impose::Duplex::Manual:
        break;
    }
    return tr("By hand, on %1, at actual size: each block's fronts, then, once you have put the "
              "printed stack back, its backs. Lagomat Sheets asks before each run.")
        .arg(paper);
}

impose::TestSheetText Wording::testSheet()
{
    impose::TestSheetText text;
    text.front = tr("FRONT");
    text.back = tr("BACK");
    text.steps = {
        tr("Duplex test sheet of Lagomat Sheets. Print it as the sheets will be printed, at "
           "actual size: File, Print Test Sheet sends it set right."),
        tr("On a printer that prints both sides: print both pages on both sides, then turn the "
           "sheet over like the page of a book, about its left or right edge, and read the "
           "back: the words that stand upright say what to choose."),
        tr("By hand: print page 1 only. If this side lay face up in the output tray, the printer "
           "delivers face up, else face down. Put the sheet back into the paper tray as it lay, "
           "not turned over, the same edge first, and print page 2. If page 2 came out on this "
           "side too, read its upright words here."),
    };
    text.upright = {
        tr("Printed on both sides: the printer flips on the short edge. Choose Duplex: Both "
           "sides, flip on the short edge."),
        tr("By hand, on the other side: put printed stacks back as they lay, not turned over. "
           "Choose Duplex: By hand, without Backs outermost first."),
        tr("By hand, on the side of FRONT: put printed stacks back turned over and choose "
           "Backs outermost first; print this sheet that way once more to see the back stand "
           "upright."),
    };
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

QString Wording::feedBack(const impose::Settings &settings, int block, int sheets)
{
    const QString how =
        settings.reverseBacks ? tr("turned over") : tr("as it lay, without turning it over");
    return tr("Put the %n printed sheet(s) of block %1 back into the printer %2, then print its "
              "backs.",
              nullptr, sheets)
        .arg(block + 1)
        .arg(how);
}

} // namespace sheets

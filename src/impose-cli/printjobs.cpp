// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printjobs.h"

#include "messages.h"
#include "runs.h"
#include "summary.h"
#include "terminal.h"
#include "words.h"

#include <QFileInfo>

namespace {

using terminal::complain;

// Sends the runs, asking after each that pauses; the jobs sent, all of them or nothing
// after saying why not.
std::optional<QList<int>> send(const print::Job &sheets, const QList<print::Run> &runs)
{
    // The caller's job stays as it was: this copy takes a new title and new page ranges on every
    // turn, while printer, paper, sides and copies carry over from run to run.
    print::Job job = sheets;
    const QString title = job.title;
    // Declared outside the try so that the handler can still name the jobs that went before the
    // failure.
    QList<int> ids;
    try {
        for (const print::Run &run : runs) {
            const QString name = runName(run);
            job.title = name.isEmpty() ? title : QStringLiteral("%1, %2").arg(title, name);
            job.pageRanges = run.pages;
            ids.append(print::submit(job));
            if (!run.pauses)
                continue;
            // Ctrl+C at a question: what was sent stays queued, nothing more goes.
            const terminal::StopOnInterrupt stop(stoppedPrinting());
            // The question follows the submit because it quotes the job's number. A refusal ends
            // the whole call: later runs are not sent, and printSheets() then leaves out the cover
            // and the case too.
            if (!terminal::ask(askAfter(run, ids.constLast()))) {
                complain(stoppedPrinting());
                return std::nullopt;
            }
        }
    } catch (const print::PrintFailure &failure) {
        // constFirst() and constLast() need a job in the list, so a failure on the very first run
        // is told without a range.
        complain(describe(failure) +
                 (ids.isEmpty() ? QString()
                                : Words::tr("; the jobs before it (%1 to %2) were sent")
                                      .arg(ids.constFirst())
                                      .arg(ids.constLast())));
        return std::nullopt;
    }
    // Callers take the first id without a check, so `runs` must hold at least one run.
    return ids;
}

bool byHand(const Options &options) { return options.settings.duplex == impose::Duplex::Manual; }

} // namespace

namespace {

// The cover and the case after the sheets, each its own job on its own paper.
std::optional<QStringList> printCoverAndCase(const Options &options, const impose::Result &result,
                                             const QList<QByteArray> &documents,
                                             const QString &title)
{
    QStringList lines;
    // `documents` holds the sheets at 0, then the cover if one was made, then the case. The case
    // is therefore at 2 after a cover and at 1 without one; the increment in the cover's branch
    // keeps the two in step.
    qsizetype next = 1;
    const impose::Duplex duplex = options.settings.duplex;
    if (result.cover) {
        const impose::CoverSheet &sheet = *result.cover;
        const bool inside = !sheet.layout.inside.isEmpty();
        const print::Job job = print::jobFor(
            options.printer, Words::tr("%1, cover").arg(title), documents.at(next++),
            sheet.paperWidth, sheet.paperHeight, print::coverSides(duplex, inside), options.copies);
        const std::optional<QList<int>> ids = send(job, print::coverRuns(duplex, inside));
        if (!ids)
            return std::nullopt;
        lines << coverSent(paperText(sheet.paperWidth, sheet.paperHeight), *ids);
    }
    if (result.caseTemplate) {
        const impose::CaseTemplate &layout = *result.caseTemplate;
        // The case goes out once and on one side, whatever copies and duplex were asked for the
        // sheets.
        const print::Job job =
            print::jobFor(options.printer, Words::tr("%1, case").arg(title), documents.at(next),
                          layout.paperWidth, layout.paperHeight, print::Sides::OneSided, 1);
        // One run makes one job, so the first id is the whole answer.
        const std::optional<QList<int>> ids = send(job, { print::Run {} });
        if (!ids)
            return std::nullopt;
        lines << caseSent(paperText(layout.paperWidth, layout.paperHeight), ids->constFirst());
    }
    return lines;
}

} // namespace

std::optional<QStringList> printSheets(const Options &options, const impose::Result &result,
                                       const QList<QByteArray> &documents)
{
    const QByteArray &document = documents.constFirst();
    // Tested before anything is sent: printing by hand needs an answer between fronts and backs,
    // and without a terminal nobody could give it once the fronts were out.
    if (byHand(options) && !terminal::canAsk()) {
        complain(noTerminalToAsk(false));
        return std::nullopt;
    }
    // Standard input has no file name to show as a title, so the program's own name stands in.
    const QString title = options.input == QLatin1String("-") ? QStringLiteral("lagomat-impose")
                                                              : QFileInfo(options.input).fileName();
    const print::Job job = print::jobFor(
        options.printer, title, document, result.paperWidth, result.paperHeight,
        print::sidesFor(options.settings.duplex, options.settings.binding.fold), options.copies);
    // The paper to load is said before the first question, beside the questions.
    if (byHand(options)) {
        for (const QString &line : handFedPlan(options, result, job.copies))
            terminal::say(stderr, line);
    }
    const std::optional<QList<int>> ids =
        send(job, print::runsOf(result.plan.blocks, options.settings.duplex, options.settings.up));
    if (!ids)
        return std::nullopt;
    // Reached once every run of the sheets was sent. A failure here returns nothing to report,
    // though the sheets are already with the printer.
    const std::optional<QStringList> extras = printCoverAndCase(options, result, documents, title);
    if (!extras)
        return std::nullopt;
    // By hand the sheets span several jobs, so the first and the last number are handed on. The
    // cover and the case have their own numbers in `extras`.
    if (byHand(options))
        return handFedSummary(options, result, job, ids->constFirst(), ids->constLast()) + *extras;
    return printedSummary(options, result, job, ids->constFirst()) + *extras;
}

std::optional<QString> printTestSheet(const Options &options, const QByteArray &document,
                                      double width, double height)
{
    if (byHand(options) && !terminal::canAsk()) {
        complain(noTerminalToAsk(true));
        return std::nullopt;
    }
    // No fold is passed to sidesFor(), since the test sheet belongs to no binding.
    const print::Job job =
        print::jobFor(options.printer, Words::tr("duplex test sheet"), document, width, height,
                      print::sidesFor(options.settings.duplex), options.copies);
    const std::optional<QList<int>> ids = send(job, print::testSheetRuns(options.settings.duplex));
    if (!ids)
        return std::nullopt;
    return testSheetSent(paperText(width, height), options.printer, *ids, byHand(options));
}

int listPrinters()
{
    try {
        for (const QString &line : printerLines(print::destinations()))
            terminal::say(stdout, line);
        // Status 0 needs the lines to have been delivered to standard output, not just listed.
        return terminal::delivered(stdout) ? 0 : 1;
    } catch (const print::PrintFailure &failure) {
        complain(describe(failure));
    }
    return 1;
}

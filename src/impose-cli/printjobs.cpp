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
    print::Job job = sheets;
    const QString title = job.title;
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
            if (!terminal::ask(askAfter(run, ids.constLast()))) {
                complain(stoppedPrinting());
                return std::nullopt;
            }
        }
    } catch (const print::PrintFailure &failure) {
        complain(describe(failure) +
                 (ids.isEmpty() ? QString()
                                : Words::tr("; the jobs before it (%1 to %2) were sent")
                                      .arg(ids.constFirst())
                                      .arg(ids.constLast())));
        return std::nullopt;
    }
    return ids;
}

bool byHand(const Options &options) { return options.settings.duplex == impose::Duplex::Manual; }

} // namespace

std::optional<QStringList> printSheets(const Options &options, const impose::Result &result,
                                       const QByteArray &document)
{
    if (byHand(options) && !terminal::canAsk()) {
        complain(noTerminalToAsk(false));
        return std::nullopt;
    }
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
    if (byHand(options))
        return handFedSummary(options, result, job, ids->constFirst(), ids->constLast());
    return printedSummary(options, result, job, ids->constFirst());
}

std::optional<QString> printTestSheet(const Options &options, const QByteArray &document,
                                      double width, double height)
{
    if (byHand(options) && !terminal::canAsk()) {
        complain(noTerminalToAsk(true));
        return std::nullopt;
    }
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
        return terminal::delivered(stdout) ? 0 : 1;
    } catch (const print::PrintFailure &failure) {
        complain(describe(failure));
    }
    return 1;
}

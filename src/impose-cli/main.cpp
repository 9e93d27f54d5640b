// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lagomat-impose: a PDF imposed as folded blocks, ready to print.

#include "blockplan.h"
#include "filename.h"
#include "imposer.h"
#include "messages.h"
#include "options.h"
#include "output.h"
#include "printjobs.h"
#include "reading.h"
#include "summary.h"
#include "terminal.h"
#include "testsheet.h"
#include "words.h"

#include <QCoreApplication>

#include <cerrno>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

using terminal::complain;
using terminal::say;

// On standard output, unless the document itself goes there.
FILE *summaryStream(const Options &options)
{
    return options.output == QLatin1String("-") ? stderr : stdout;
}

void sayAll(FILE *stream, const QStringList &lines)
{
    for (const QString &line : lines)
        say(stream, line);
}

// Whether what standard output was given reached it; said where not.
int delivered()
{
    if (terminal::delivered(stdout))
        return 0;
    complain(cannotWriteOutput(terminal::lostWrite()));
    return exitFailure;
}

// Keeps the document, once imposed, until the process ends: freeing its objects one by one
// costs more than the system's taking back the memory at once. Still held, so that a leak
// checker sees it in use.
void keepUntilExit(std::unique_ptr<impose::Source> source)
{
    static const impose::Source *kept = nullptr;
    kept = source.release();
    (void)kept;
}

int report(const Options &options, const impose::Source &source)
{
    const plan::DocumentPlan documentPlan = impose::planOf(source, options.settings);
    terminal::StandardOutput sink;
    plan::writeReport(documentPlan, sink);
    if (terminal::delivered(stdout))
        return 0;
    complain(cannotWriteReport(terminal::lostWrite()));
    return exitFailure;
}

int run(const Options &options)
{
    std::optional<QByteArray> password;
    try {
        if (!options.passwordFile.isEmpty())
            password = readPassword(options.passwordFile);
    } catch (const impose::Failure &failure) {
        if (failure.kind != impose::Failure::Kind::Unreadable)
            throw;
        complain(cannotReadPasswordFile(options.passwordFile, failure.error));
        return exitFailure;
    }
    std::unique_ptr<impose::Source> source = openSource(options.input, password);
    if (options.action == Options::Action::Report) {
        for (const QString &line :
             findingsWarnings(source->findings(), options.input, options.verbose))
            complain(line);
        return report(options, *source);
    }
    // Printed, the sheets are made in memory, and written to -o's file as well where it is
    // given: the job is what was imposed, whatever that file is.
    std::unique_ptr<impose::FileOutput> files;
    impose::MemoryOutput memory;
    if (options.writeFile)
        files = std::make_unique<impose::FileOutput>(options.output, options.input);
    std::unique_ptr<impose::TeeOutput> both;
    impose::Output *output = &memory;
    if (files && options.print)
        output = (both = std::make_unique<impose::TeeOutput>(*files, memory)).get();
    else if (files)
        output = files.get();
    impose::Control control;
    control.caseWords = caseWords();
    const impose::Result result = impose::impose(*source, options.settings, *output, control);
    // The sheets are written; the parsed document is not needed again.
    keepUntilExit(std::move(source));
    for (const QString &line : findingsWarnings(result.findings, options.input, options.verbose) +
             resultWarnings(result, files ? files->strayParts() : QStringList()))
        complain(line);
    if (options.verbose) {
        for (const QString &line : pageBoxNote(options.settings.finishing.pageBox, result))
            complain(line);
        complain(writtenNote(result.written, options.input));
    }
    QStringList lines;
    if (options.print) {
        const std::optional<QStringList> printed = printSheets(options, result, memory.documents());
        if (!printed)
            return exitFailure;
        lines = *printed;
    } else {
        lines = summary(options, result);
    }
    if (options.quiet)
        return 0;
    FILE *stream = summaryStream(options);
    sayAll(stream, lines);
    if (terminal::delivered(stream))
        return 0;
    complain(cannotWriteSummary(stream == stdout, terminal::lostWrite()));
    return exitFailure;
}

// The test sheet to its file, or to the printer.
int testSheet(const Options &options)
{
    // Turned as the book's sheets are: its scales read the shift for them.
    const impose::PrintedSheet sheet =
        impose::turnedPaper(options.settings.paper, options.settings.binding, options.settings.up);
    const double width = sheet.width;
    const double height = sheet.height;
    const QString paperName = paperText(width, height);
    std::unique_ptr<impose::FileOutput> file;
    impose::MemoryOutput memory;
    if (!options.output.isEmpty())
        file = std::make_unique<impose::FileOutput>(options.output, QString());
    std::unique_ptr<impose::TeeOutput> both;
    impose::Output *output = &memory;
    if (file)
        output = (both = std::make_unique<impose::TeeOutput>(*file, memory)).get();
    impose::writeTestSheet(width, height, testSheetText(), *output);
    QStringList lines;
    if (file)
        lines << testSheetWritten(options.output, paperName);
    if (options.print) {
        const std::optional<QString> sent =
            printTestSheet(options, memory.documents().constFirst(), width, height);
        if (!sent)
            return exitFailure;
        lines << *sent;
    } else {
        lines << testSheetToPrint();
    }
    if (options.quiet)
        return 0;
    FILE *stream = summaryStream(options);
    sayAll(stream, lines);
    return terminal::delivered(stream) ? 0 : exitFailure;
}

} // namespace

int main(int argc, char *argv[])
{
    terminal::reserveStandardDescriptors();
    // Stopped half way, the run leaves no hidden file behind.
    impose::removeTemporariesWhenStopped();
    std::optional<terminal::QuietLocaleSwitch> quietLocale(std::in_place);
    QCoreApplication app(argc, argv);
    quietLocale.reset();
    Words::installTranslation(app);
    QCoreApplication::setApplicationName(QStringLiteral("lagomat-impose"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LAGOMAT_VERSION));

    // The arguments as given, file names that are not UTF-8 too.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): main's C interface.
        arguments.append(impose::fileNameFromLocal(argv[i]));
    const ParsedArguments parsed = parseArguments(arguments);
    if (!parsed.error.isEmpty()) {
        complain(parsed.error);
        if (parsed.unreadable)
            sayAll(stderr, usageLines());
        return exitUsage;
    }
    const Options &options = parsed.options;
    try {
        switch (options.action) {
        case Options::Action::ListPrinters:
            return listPrinters();
        case Options::Action::Help:
            terminal::put(stdout, parsed.help.toLocal8Bit());
            return delivered();
        case Options::Action::Version:
            say(stdout, QStringLiteral("lagomat-impose ") + QCoreApplication::applicationVersion());
            return delivered();
        case Options::Action::TestSheet:
            return testSheet(options);
        case Options::Action::Impose:
        case Options::Action::Report:
            break;
        }
        return run(options);
    } catch (const impose::Failure &failure) {
        complain(describe(failure));
        // A value the document refuses, such as a page it does not have, is a usage error.
        if (failure.kind == impose::Failure::Kind::BadValue)
            return exitUsage;
    } catch (const std::bad_alloc &) {
        complain(describe({ impose::Failure::Kind::TooLarge, options.input }));
    } catch (...) {
        complain(describe({ impose::Failure::Kind::Internal, options.input }));
    }
    return exitFailure;
}

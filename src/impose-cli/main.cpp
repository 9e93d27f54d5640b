// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lagomat-impose: a PDF imposed as folded blocks, ready to print.

#include "blockplan.h"
#include "filename.h"
#include "imposer.h"
#include "messages.h"
#include "options.h"
#include "printjobs.h"
#include "reading.h"
#include "summary.h"
#include "terminal.h"
#include "testsheet.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <memory>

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

// The document written to a file, read back to be printed.
QByteArray readWritten(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw impose::Failure(impose::Failure::Kind::Unreadable, path, errno);
    return file.readAll();
}

int report(const Options &options, const impose::Source &source)
{
    const plan::DocumentPlan documentPlan =
        plan::planDocument(source.pageCount(), options.settings.finishing.flyleaves,
                           options.settings.limits, options.settings.fold);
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
    if (!options.passwordFile.isEmpty()) {
        password = readPassword(options.passwordFile);
        if (!password)
            return exitFailure;
    }
    const std::unique_ptr<impose::Source> source = openSource(options.input, password);
    if (options.action == Options::Action::Report) {
        for (const QString &line :
             findingsWarnings(source->findings(), options.input, options.verbose))
            complain(line);
        return report(options, *source);
    }
    // Printed without -o, the sheets are made in memory and written nowhere.
    std::unique_ptr<impose::FileOutput> files;
    impose::MemoryOutput memory;
    if (options.writeFile)
        files = std::make_unique<impose::FileOutput>(options.output, options.input);
    impose::Output *output = &memory;
    if (files)
        output = files.get();
    const impose::Result result = impose::impose(*source, options.settings, *output);
    for (const QString &line : findingsWarnings(result.findings, options.input, options.verbose) +
             resultWarnings(result, files ? files->strayParts() : QStringList()))
        complain(line);
    QStringList lines;
    if (options.print) {
        const QByteArray document =
            files ? readWritten(result.files.constFirst().path) : memory.documents().constFirst();
        const std::optional<QStringList> printed = printSheets(options, result, document);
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
    const impose::Paper &paper = options.settings.paper;
    const QString paperName = paperText(paper.width, paper.height);
    std::unique_ptr<impose::FileOutput> file;
    impose::MemoryOutput memory;
    if (!options.output.isEmpty())
        file = std::make_unique<impose::FileOutput>(options.output, QString());
    impose::Output *output = &memory;
    if (file)
        output = file.get();
    impose::writeTestSheet(paper.width, paper.height, testSheetText(), *output);
    QStringList lines;
    if (file)
        lines << testSheetWritten(options.output, paperName);
    if (options.print) {
        const QByteArray document =
            file ? readWritten(options.output) : memory.documents().constFirst();
        const std::optional<QString> sent =
            printTestSheet(options, document, paper.width, paper.height);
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
    const QCoreApplication app(argc, argv);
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
            return 0;
        case Options::Action::Version:
            say(stdout, QStringLiteral("lagomat-impose ") + QCoreApplication::applicationVersion());
            return 0;
        case Options::Action::TestSheet:
            return testSheet(options);
        case Options::Action::Impose:
        case Options::Action::Report:
            break;
        }
        return run(options);
    } catch (const impose::Failure &failure) {
        complain(describe(failure));
    } catch (const std::bad_alloc &) {
        complain(describe({ impose::Failure::Kind::TooLarge, options.input }));
    } catch (...) {
        complain(describe({ impose::Failure::Kind::Internal, options.input }));
    }
    return exitFailure;
}

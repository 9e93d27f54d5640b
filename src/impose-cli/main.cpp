// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lagomat-impose: a PDF imposed as folded blocks, ready to print.

#include "blockplan.h"
#include "filename.h"
#include "imposer.h"
#include "messages.h"
#include "options.h"
#include "paper.h"
#include "printing.h"
#include "summary.h"
#include "testsheet.h"
#include "textsink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <string_view>
#include <unistd.h>

namespace {

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

// The first error in writing what the user must read: the run then fails.
int &lostWrite()
{
    static int error = 0;
    return error;
}

void put(FILE *stream, const QByteArray &bytes)
{
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) != size_t(bytes.size()) &&
        lostWrite() == 0)
        lostWrite() = errno != 0 ? errno : EIO;
}

// File names in a line come out as the bytes they were given as.
void say(FILE *stream, const QString &line) { put(stream, impose::localFileName(line) + '\n'); }

// Whether everything written to `stream` reached it.
bool delivered(FILE *stream)
{
    if (std::fflush(stream) != 0 && lostWrite() == 0)
        lostWrite() = errno != 0 ? errno : EIO;
    return lostWrite() == 0;
}

// Descriptors 0 to 2 that the caller left closed are taken by /dev/null the wrong way
// round, before anything else is opened: no file of the program's lands on them, and a
// summary written there fails instead of going into that file.
void reserveStandardDescriptors()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): fcntl(2) is variadic in C.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened =
            impose::openFile(QStringLiteral("/dev/null"), fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

void complain(const QString &message) { say(stderr, QStringLiteral("lagomat-impose: ") + message); }

class StdoutSink : public plan::TextSink
{
public:
    StdoutSink() = default;
    void write(const QString &piece) override { put(stdout, piece.toUtf8()); }
};

// The first line of the file, without its line end; nothing is ever printed of it.
std::optional<QByteArray> readPassword(const QString &path)
{
    const int fd = impose::openFile(path, O_RDONLY);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        complain(QStringLiteral("cannot read the password file %1: %2")
                     .arg(shownName(path), QString::fromLocal8Bit(std::strerror(errno))));
        return std::nullopt;
    }
    QByteArray line = file.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // Editors on some systems begin a UTF-8 file with a byte-order mark.
    if (line.startsWith("\xEF\xBB\xBF"))
        line.remove(0, 3);
    return line;
}

// "page 3" or "pages 3, 7 and 9", the first few of many.
QString pagesNamed(const QList<int> &pages)
{
    constexpr qsizetype shown = 8;
    QStringList numbers;
    for (qsizetype i = 0; i < std::min(shown, pages.size()); ++i)
        numbers.append(QString::number(pages.at(i)));
    if (pages.size() > shown)
        numbers.append(QStringLiteral("%1 more").arg(pages.size() - shown));
    if (numbers.size() == 1)
        return QStringLiteral("page ") + numbers.first();
    const QString last = numbers.takeLast();
    return QStringLiteral("pages ") + numbers.join(QLatin1String(", ")) + QLatin1String(" and ") +
        last;
}

// Only what can change the print is worth a warning; every message on request.
void warnFindings(const Options &options, const impose::Findings &findings)
{
    const QString &input = options.input;
    if (options.verbose) {
        for (const QString &message : findings.messages)
            complain(QStringLiteral("qpdf: ") + message);
    }
    const int repairs = findings.repairs;
    if (repairs > 0) {
        // A damaged document is to be checked sheet by sheet anyway: one line says so.
        complain(QStringLiteral("warning: %1 is damaged; it was repaired (%2 %3), so check the "
                                "result before printing")
                     .arg(shownName(input))
                     .arg(repairs)
                     .arg(repairs == 1 ? QStringLiteral("problem") : QStringLiteral("problems")));
        return;
    }
    const auto itThey = [](const QList<int> &pages, const char *one, const char *many) {
        return QLatin1String(pages.size() == 1 ? one : many);
    };
    if (!findings.sizelessPages.isEmpty()) {
        const QList<int> &pages = findings.sizelessPages;
        complain(QStringLiteral("warning: %1 of %2 %3 no size of %4 own; %5 at Letter size, as "
                                "viewers show %6")
                     .arg(pagesNamed(pages), shownName(input), itThey(pages, "has", "have"),
                          itThey(pages, "its", "their"), itThey(pages, "it prints", "they print"),
                          itThey(pages, "it", "them")));
    }
    if (!findings.oddlyTurnedPages.isEmpty()) {
        const QList<int> &pages = findings.oddlyTurnedPages;
        complain(QStringLiteral("warning: %1 of %2 %3 turned by other than quarter turns "
                                "(/Rotate); %4 at the nearest quarter turn, as viewers show %5")
                     .arg(pagesNamed(pages), shownName(input), itThey(pages, "is", "are"),
                          itThey(pages, "it is placed", "they are placed"),
                          itThey(pages, "it", "them")));
    }
}

std::unique_ptr<impose::Source> openSource(const QString &input,
                                           const std::optional<QByteArray> &password)
{
    if (input != QLatin1String("-"))
        return impose::Source::open(input, password);
    QFile in;
    if (!in.open(STDIN_FILENO, QIODevice::ReadOnly))
        throw impose::Failure(impose::Failure::Kind::Unreadable, input, EBADF);
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        throw impose::Failure(impose::Failure::Kind::Unreadable, input, EIO);
    return impose::Source::fromBytes(bytes, input, password);
}

// What the sheets came to that a binder should know before printing them.
void warnResult(const impose::Result &result, const QStringList &stray)
{
    if (!stray.isEmpty()) {
        QStringList shown;
        for (const QString &name : stray)
            shown.append(shownName(name));
        complain(QStringLiteral("warning: %1 %2 not of this run, but numbered like its files; "
                                "remove %3 before printing them all")
                     .arg(shown.join(QLatin1String(", ")),
                          stray.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"),
                          stray.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")));
    }
    if (result.shrunkForCreep) {
        complain(QStringLiteral("warning: at their own size (--scale none) some pages have no "
                                "room to move by the creep;\nthey were made smaller instead, so "
                                "their size changes from sheet to sheet"));
    }
    // Just below a half, as A4 pages on an A5 sheet are, is what was asked for.
    if (result.smallestScale < 0.499) {
        complain(QStringLiteral("warning: some pages print at %1% of their size; a larger "
                                "--paper or a smaller --gutter leaves them more room")
                     .arg(std::max(1.0, std::round(100 * result.smallestScale))));
    }
    if (result.collationRestartsEvery > 0) {
        complain(QStringLiteral("note: %1 collation bars do not fit down the spine, so their "
                                "staircase starts again at the head after every %2 blocks")
                     .arg(result.plan.blocks.size())
                     .arg(result.collationRestartsEvery));
    }
}

// The document just written, read back to be printed.
QByteArray readWritten(const impose::Result &result)
{
    QFile file(result.files.constFirst().path);
    if (!file.open(QIODevice::ReadOnly))
        throw impose::Failure(impose::Failure::Kind::Unreadable, result.files.constFirst().path,
                              errno);
    return file.readAll();
}

// Both sides, flipped as the duplex mode says.
print::Sides bothSides(impose::Duplex duplex)
{
    return duplex == impose::Duplex::Long ? print::Sides::LongEdge : print::Sides::ShortEdge;
}

// The job for these sheets, as the options set it.
print::Job jobFor(const Options &options, const impose::Result &result, const QByteArray &document)
{
    print::Job job;
    job.printer = options.printer;
    job.title = options.input == QLatin1String("-") ? QStringLiteral("lagomat-impose")
                                                    : QFileInfo(options.input).fileName();
    job.document = document;
    job.sides = bothSides(options.settings.duplex);
    job.media = impose::mediaName(result.paperWidth, result.paperHeight);
    job.copies = options.copies;
    return job;
}

// Ctrl+C at a prompt of a hand-fed run: what was sent stays queued, nothing more goes.
extern "C" void stoppedAtPrompt(int /*signal*/)
{
    static constexpr std::string_view said =
        "\nlagomat-impose: stopped; nothing more was sent to the printer\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, said.data(), said.size());
    ::_exit(130);
}

// Asks on the terminal and waits for Enter; false where input ends instead.
bool askAndWait(const QString &question)
{
    say(stderr, question);
    std::fflush(stderr);
    std::array<char, 256> line {};
    return std::fgets(line.data(), int(line.size()), stdin) != nullptr;
}

// Printing by hand, a block at a time: its fronts, then, once the person has put the printed
// stack back, its backs. What to say at the end, or nothing after saying why not.
std::optional<QStringList> printByHand(const Options &options, const impose::Result &result,
                                       print::Job job)
{
    if (::isatty(STDIN_FILENO) == 0) {
        complain(QStringLiteral("printing by hand asks at a terminal when the printed stack is "
                                "back in the printer, and standard input is none; run it in a "
                                "terminal, or give --duplex short or --duplex long for a "
                                "printer that prints both sides"));
        return std::nullopt;
    }
    job.sides = print::Sides::OneSided;
    const QString title = job.title;
    const QList<plan::Block> &blocks = result.plan.blocks;
    QList<int> ids;
    const auto send = [&](const QString &what, int first, int last) {
        job.title = QStringLiteral("%1, %2").arg(title, what);
        job.pageRanges = impose::sideRange(first, last);
        ids.append(print::submit(job));
    };
    std::signal(SIGINT, stoppedAtPrompt);
    try {
        for (const impose::HandFedBlock &run :
             impose::handFedBlocks(blocks, 0, int(blocks.size()))) {
            const QString block =
                QStringLiteral("block %1 of %2").arg(run.block + 1).arg(blocks.size());
            send(block + QStringLiteral(" fronts"), run.firstFront, run.lastFront);
            if (!askAndWait(QStringLiteral("%1: its fronts are printing (job %2). Once they are "
                                           "out, put the stack back in the printer as the test "
                                           "sheet showed, then press Enter for its backs "
                                           "(Ctrl+C stops here).")
                                .arg(block)
                                .arg(ids.constLast())))
                throw impose::Failure(impose::Failure::Kind::Cancelled, options.input);
            send(block + QStringLiteral(" backs"), run.firstBack, run.lastBack);
            if (run.block + 1 < blocks.size() &&
                !askAndWait(QStringLiteral("%1: its backs are printing (job %2). Once the block "
                                           "is out, take it away, then press Enter for the "
                                           "fronts of block %3 (Ctrl+C stops here).")
                                .arg(block)
                                .arg(ids.constLast())
                                .arg(run.block + 2)))
                throw impose::Failure(impose::Failure::Kind::Cancelled, options.input);
        }
    } catch (const print::PrintFailure &failure) {
        std::signal(SIGINT, SIG_DFL);
        complain(describe(failure) +
                 (ids.isEmpty() ? QString()
                                : QStringLiteral("; the jobs before it (%1 to %2) were sent")
                                      .arg(ids.constFirst())
                                      .arg(ids.constLast())));
        return std::nullopt;
    } catch (const impose::Failure &) {
        std::signal(SIGINT, SIG_DFL);
        complain(QStringLiteral("stopped; nothing more was sent to the printer"));
        return std::nullopt;
    }
    std::signal(SIGINT, SIG_DFL);
    job.title = title;
    return handFedSummary(options, result, job, ids.constFirst(), ids.constLast());
}

// Sends the sheets to the printer; what to say of it, or nothing after saying why not.
std::optional<QStringList> sendToPrinter(const Options &options, const impose::Result &result,
                                         const QByteArray &document)
{
    const print::Job job = jobFor(options, result, document);
    if (options.settings.duplex == impose::Duplex::Manual)
        return printByHand(options, result, job);
    try {
        const int id = print::submit(job);
        return printedSummary(options, result, job, id);
    } catch (const print::PrintFailure &failure) {
        complain(describe(failure));
    }
    return std::nullopt;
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
        warnFindings(options, source->findings());
        const plan::DocumentPlan documentPlan =
            plan::planDocument(source->pageCount(), options.settings.finishing.flyleaves,
                               options.settings.limits, options.settings.fold);
        StdoutSink sink;
        plan::writeReport(documentPlan, sink);
        if (delivered(stdout))
            return 0;
        complain(QStringLiteral("cannot write the report to standard output: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(lostWrite()))));
        return exitFailure;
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
    warnFindings(options, result.findings);
    warnResult(result, files ? files->strayParts() : QStringList());
    QStringList lines;
    if (options.print) {
        const QByteArray document = files ? readWritten(result) : memory.documents().constFirst();
        const std::optional<QStringList> printed = sendToPrinter(options, result, document);
        if (!printed)
            return exitFailure;
        lines = *printed;
    } else {
        lines = summary(options, result);
    }
    if (options.quiet)
        return 0;
    // On standard output, unless the document itself goes there.
    FILE *summaryStream = options.output == QLatin1String("-") ? stderr : stdout;
    for (const QString &line : lines)
        say(summaryStream, line);
    if (delivered(summaryStream))
        return 0;
    complain(QStringLiteral("cannot write the summary to %1: %2; the sheets were written, so run "
                            "again where the summary can be read")
                 .arg(summaryStream == stdout ? QStringLiteral("standard output")
                                              : QStringLiteral("standard error"),
                      QString::fromLocal8Bit(std::strerror(lostWrite()))));
    return exitFailure;
}

// What the duplex test sheet says, for a person at a terminal.
impose::TestSheetText testSheetText()
{
    impose::TestSheetText text;
    text.front = QStringLiteral("FRONT");
    text.back = QStringLiteral("BACK");
    text.steps = {
        QStringLiteral("Duplex test sheet of lagomat-impose. Print it as the sheets will be "
                       "printed, at actual size; lagomat-impose --test-sheet --print sends it "
                       "set right."),
        QStringLiteral("On a printer that prints both sides: print both pages on both sides, "
                       "then turn the sheet over like the page of a book, about its left or right "
                       "edge, and read the back: the words that stand upright say what to give."),
        QStringLiteral("By hand: print page 1 only. If this side lay face up in the output tray, "
                       "the printer delivers face up, else face down. Put the sheet back into "
                       "the paper tray as it lay, not turned over, the same edge first, and print "
                       "page 2. If page 2 came out on this side too, read its upright words here."),
    };
    text.upright = {
        QStringLiteral("Printed on both sides: the printer flips on the short edge. Give "
                       "--duplex short (the default)."),
        QStringLiteral("By hand, on the other side: put printed stacks back as they lay, not "
                       "turned over. Give --duplex manual without --reverse-backs."),
        QStringLiteral("By hand, on the side of FRONT: put printed stacks back turned over and "
                       "give --duplex manual --reverse-backs; print this sheet that way once more "
                       "to see the back stand upright."),
    };
    text.turned = {
        QStringLiteral("Printed on both sides: the printer flips on the long edge. Give "
                       "--duplex long."),
        QStringLiteral("By hand, on the other side: put printed stacks back as they lay, not "
                       "turned over, but end for end, the other edge first. Give --duplex manual "
                       "without --reverse-backs."),
        QStringLiteral("By hand, on the side of FRONT: put printed stacks back turned over and "
                       "give --duplex manual --reverse-backs; print this sheet that way once more "
                       "to see the back stand upright."),
    };
    return text;
}

// Sends the test sheet as `duplex` says: by hand page 1, a question, page 2. What to say of
// it, or nothing after saying why not.
std::optional<QString> sendTestSheet(const Options &options, print::Job job,
                                     const QString &paperName)
{
    const QString printer =
        job.printer.isEmpty() ? QStringLiteral("the default printer") : job.printer;
    try {
        if (options.settings.duplex != impose::Duplex::Manual) {
            job.sides = bothSides(options.settings.duplex);
            const int id = print::submit(job);
            return QStringLiteral("sent the duplex test sheet on %1 to %2 as job %3, both sides; "
                                  "turn it over like a book page and read its back")
                .arg(paperName, printer)
                .arg(id);
        }
        if (::isatty(STDIN_FILENO) == 0) {
            complain(QStringLiteral("printing by hand asks at a terminal when the sheet is back "
                                    "in the printer, and standard input is none; run it in a "
                                    "terminal, or write the sheet with -o FILE and print its "
                                    "pages one at a time"));
            return std::nullopt;
        }
        job.sides = print::Sides::OneSided;
        job.pageRanges = QStringLiteral("1");
        std::signal(SIGINT, stoppedAtPrompt);
        const int front = print::submit(job);
        const bool goOn = askAndWait(
            QStringLiteral("page 1 is printing (job %1). Once it is out, put the sheet back into "
                           "the paper tray as it lay, not turned over, the same edge first, then "
                           "press Enter for page 2 (Ctrl+C stops here).")
                .arg(front));
        std::signal(SIGINT, SIG_DFL);
        if (!goOn) {
            complain(QStringLiteral("stopped; nothing more was sent to the printer"));
            return std::nullopt;
        }
        job.pageRanges = QStringLiteral("2");
        const int back = print::submit(job);
        return QStringLiteral("sent the duplex test sheet on %1 to %2 by hand, as jobs %3 and "
                              "%4; read its upright words")
            .arg(paperName, printer)
            .arg(front)
            .arg(back);
    } catch (const print::PrintFailure &failure) {
        complain(describe(failure));
    }
    return std::nullopt;
}

// The test sheet to its file, or to the printer.
int testSheet(const Options &options)
{
    const impose::Paper &paper = options.settings.paper;
    const QString paperName = impose::describePaper(paper.width, paper.height);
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
        lines << QStringLiteral("wrote %1: the duplex test sheet, 2 sides on %2")
                     .arg(shownName(options.output, true), paperName);
    if (options.print) {
        print::Job job;
        job.printer = options.printer;
        job.title = QStringLiteral("duplex test sheet");
        job.media = impose::mediaName(paper.width, paper.height);
        job.copies = options.copies;
        if (file) {
            QFile written(options.output);
            if (!written.open(QIODevice::ReadOnly))
                throw impose::Failure(impose::Failure::Kind::Unreadable, options.output, errno);
            job.document = written.readAll();
        } else {
            job.document = memory.documents().constFirst();
        }
        const std::optional<QString> sent = sendTestSheet(options, job, paperName);
        if (!sent)
            return exitFailure;
        lines << *sent;
    } else {
        lines << QStringLiteral("print both pages as the sheets will be printed, at actual "
                                "size, and read the sheet");
    }
    if (options.quiet)
        return 0;
    FILE *stream = options.output == QLatin1String("-") ? stderr : stdout;
    for (const QString &line : lines)
        say(stream, line);
    return delivered(stream) ? 0 : exitFailure;
}

// The printers, a line each, the default one marked.
int listPrinters()
{
    try {
        const QList<print::Destination> printers = print::destinations();
        if (printers.isEmpty())
            say(stdout, QStringLiteral("no printer is set up"));
        for (const print::Destination &printer : printers) {
            QString line = printer.name;
            if (printer.isDefault)
                line += QStringLiteral(" (default)");
            if (!printer.description.isEmpty() && printer.description != printer.name)
                line += QStringLiteral(": ") + printer.description;
            say(stdout, line);
        }
        return delivered(stdout) ? 0 : exitFailure;
    } catch (const print::PrintFailure &failure) {
        complain(describe(failure));
    }
    return exitFailure;
}

} // namespace

int main(int argc, char *argv[])
{
    reserveStandardDescriptors();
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
        say(stderr, QStringLiteral("Usage: lagomat-impose [OPTIONS] INPUT.pdf"));
        say(stderr, QStringLiteral("Try 'lagomat-impose --help' for all options."));
        return exitUsage;
    }
    switch (parsed.options.action) {
    case Options::Action::ListPrinters:
        return listPrinters();
    case Options::Action::TestSheet:
        break;
    case Options::Action::Help:
        std::fputs(parsed.help.toLocal8Bit().constData(), stdout);
        return 0;
    case Options::Action::Version:
        say(stdout, QStringLiteral("lagomat-impose ") + QCoreApplication::applicationVersion());
        return 0;
    default:
        break;
    }
    try {
        if (parsed.options.action == Options::Action::TestSheet)
            return testSheet(parsed.options);
        return run(parsed.options);
    } catch (const impose::Failure &failure) {
        complain(describe(failure));
    } catch (const std::bad_alloc &) {
        complain(describe({ impose::Failure::Kind::TooLarge, parsed.options.input }));
    } catch (...) {
        complain(describe({ impose::Failure::Kind::Internal, parsed.options.input }));
    }
    return exitFailure;
}

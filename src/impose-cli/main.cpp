// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lagomat-impose: a PDF imposed as folded blocks, ready to print.

#include "blockplan.h"
#include "filename.h"
#include "imposer.h"
#include "messages.h"
#include "options.h"
#include "textsink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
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

QString sheetsWord(int count)
{
    return QString::number(count) +
        (count == 1 ? QLatin1String(" sheet") : QLatin1String(" sheets"));
}

QString range(int first, int last)
{
    return first == last ? QString::number(first)
                         : QString::number(first) + QLatin1Char('-') + QString::number(last);
}

QString pagesWord(int count)
{
    return QString::number(count) + (count == 1 ? QLatin1String(" page") : QLatin1String(" pages"));
}

// "book.pdf: 30 pages, 2 blocks of 3 sheets and a last one of 2, 8 sheets in all"
QString blocksLine(const Options &options, const impose::Result &result)
{
    const QList<plan::Block> &blocks = result.plan.blocks;
    const int size = int(blocks.constFirst().sheets.size());
    // A last block as large as the others is counted with them, its blank pages said.
    const bool smallerLast = blocks.constLast().last && blocks.size() > 1 &&
        int(blocks.constLast().sheets.size()) < size;
    const int alike = int(blocks.size()) - (smallerLast ? 1 : 0);
    QString shape =
        QStringLiteral("%1 %2 of %3")
            .arg(alike)
            .arg(alike == 1 ? QStringLiteral("block") : QStringLiteral("blocks"), sheetsWord(size));
    if (smallerLast)
        shape += QStringLiteral(" and a last one of %1").arg(blocks.constLast().sheets.size());
    const int blank = 4 * result.plan.sheetCount() - result.plan.plannedPages;
    if (!smallerLast && blocks.size() > 1 && blank > 0)
        shape += QStringLiteral(", the last with %1 blank").arg(pagesWord(blank));
    const int flyleaves = result.plan.flyleaves;
    const QString pages = flyleaves == 0
        ? pagesWord(result.plan.pages)
        : QStringLiteral("%1 and %2 at each end, %3 planned")
              .arg(pagesWord(result.plan.pages),
                   flyleaves == 1 ? QStringLiteral("a flyleaf")
                                  : QStringLiteral("%1 flyleaves").arg(flyleaves),
                   QString::number(result.plan.plannedPages));
    return QStringLiteral("%1: %2, %3, %4 in all")
        .arg(shownName(options.input), pages, shape, sheetsWord(result.plan.sheetCount()));
}

// On standard output, unless the document itself goes there.
void printSummary(const Options &options, const impose::Result &result)
{
    FILE *out = options.output == QLatin1String("-") ? stderr : stdout;
    const QList<plan::Block> &blocks = result.plan.blocks;
    const int sheets = result.plan.sheetCount();
    say(out, blocksLine(options, result));
    const QString paper = impose::describePaper(result.paperWidth, result.paperHeight);
    const QString sides = QStringLiteral("%1 sides").arg(2 * sheets);
    if (result.files.size() == 1) {
        say(out,
            QStringLiteral("wrote %1: %2 on %3, landscape")
                .arg(shownName(result.files.first().path, true), sides, paper));
    } else {
        say(out,
            QStringLiteral("wrote %1 files, one a block, %2 to %3: %4 on %5, landscape")
                .arg(result.files.size())
                .arg(QDir::toNativeSeparators(result.files.first().path),
                     QDir::toNativeSeparators(result.files.last().path), sides, paper));
    }

    // Automatic paper is whatever two pages make; a home printer takes A4 or Letter.
    if (options.settings.paper.automatic) {
        switch (impose::comparedWithPrinterPaper(result.paperWidth, result.paperHeight)) {
        case impose::PrinterPaper::Larger:
            say(out,
                QStringLiteral("the sheets are larger than A4 and Letter; to print on "
                               "either, give --paper a4 or --paper letter,\nwhich shrinks "
                               "the pages onto it"));
            break;
        case impose::PrinterPaper::Uncommon:
            say(out,
                QStringLiteral("the sheets are no common paper size; to print on A4 or "
                               "Letter, give --paper a4 or\n--paper letter, which fits the "
                               "pages onto it"));
            break;
        case impose::PrinterPaper::Fits:
        case impose::PrinterPaper::Common:
            break;
        }
    }
    // Scaled to fit, the pages would leave the places that creep and marks were made for.
    switch (options.settings.duplex) {
    case impose::Duplex::Short:
        say(out,
            QStringLiteral("print both sides, flip on the short edge, at actual size (no "
                           "fit to page)"));
        return;
    case impose::Duplex::Long:
        say(out,
            QStringLiteral("print both sides, flip on the long edge, at actual size (no "
                           "fit to page)"));
        return;
    case impose::Duplex::Manual:
        break;
    }
    say(out,
        QStringLiteral("print one side at a time, at actual size (no fit to page): per block its "
                       "fronts,\nthen, with the printed stack turned over as the marked test "
                       "sheet showed, its\nbacks (pages of the file):"));
    for (const impose::WrittenFile &file : result.files) {
        int side = 1;
        for (int b = file.firstBlock; b < file.firstBlock + file.blockCount; ++b) {
            const int count = int(blocks.at(b).sheets.size());
            const QString where = result.files.size() == 1 ? QStringLiteral("block %1").arg(b + 1)
                                                           : QDir::toNativeSeparators(file.path);
            say(out,
                QStringLiteral("  %1: %2 %3, then %4 %5")
                    .arg(where, count == 1 ? QStringLiteral("front") : QStringLiteral("fronts"),
                         range(side, side + count - 1),
                         count == 1 ? QStringLiteral("back") : QStringLiteral("backs"),
                         range(side + count, side + 2 * count - 1)));
            side += 2 * count;
        }
    }
}

// The document from its file, or all of standard input.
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
        const plan::DocumentPlan documentPlan = plan::planDocument(
            source->pageCount(), options.settings.finishing.flyleaves, options.settings.limits);
        StdoutSink sink;
        plan::writeReport(documentPlan.blockPlan, sink);
        if (delivered(stdout))
            return 0;
        complain(QStringLiteral("cannot write the report to standard output: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(lostWrite()))));
        return exitFailure;
    }
    impose::FileOutput output(options.output, options.input);
    const impose::Result result = impose::impose(*source, options.settings, output);
    warnFindings(options, result.findings);
    const QStringList stray = output.strayParts();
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
        complain(QStringLiteral("warning: the creep would push pages over the fold; they were "
                                "made smaller instead"));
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
    if (options.quiet)
        return 0;
    printSummary(options, result);
    FILE *summary = options.output == QLatin1String("-") ? stderr : stdout;
    if (delivered(summary))
        return 0;
    complain(QStringLiteral("cannot write the summary to %1: %2; the sheets were written, so run "
                            "again where the summary can be read")
                 .arg(summary == stdout ? QStringLiteral("standard output")
                                        : QStringLiteral("standard error"),
                      QString::fromLocal8Bit(std::strerror(lostWrite()))));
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

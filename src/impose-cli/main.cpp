// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lagomat-impose: a PDF imposed as folded blocks, ready to print.

#include "blockplan.h"
#include "imposer.h"
#include "messages.h"
#include "options.h"
#include "textsink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <new>
#include <unistd.h>

namespace {

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

void say(FILE *stream, const QString &line)
{
    std::fputs(line.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
}

void complain(const QString &message) { say(stderr, QStringLiteral("lagomat-impose: ") + message); }

class StdoutSink : public plan::TextSink
{
public:
    StdoutSink() = default;
    void write(const QString &piece) override
    {
        const QByteArray bytes = piece.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    }
};

// The first line of the file, without its line end; nothing is ever printed of it.
std::optional<QByteArray> readPassword(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("cannot read the password file %1: %2")
                     .arg(QDir::toNativeSeparators(path), file.errorString()));
        return std::nullopt;
    }
    QByteArray line = file.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

void warnRepaired(const QString &input, int repairs)
{
    if (repairs > 0) {
        complain(QStringLiteral("warning: %1 is damaged; it was repaired (%2 %3), so check the "
                                "result before printing")
                     .arg(shownName(input))
                     .arg(repairs)
                     .arg(repairs == 1 ? QStringLiteral("problem") : QStringLiteral("problems")));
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

// "book.pdf: 30 pages, 2 blocks of 3 sheets and a last one of 2, 8 sheets in all"
QString blocksLine(const Options &options, const impose::Result &result)
{
    const QList<plan::Block> &blocks = result.plan.blocks;
    const bool partial = blocks.constLast().last;
    const int full = int(blocks.size()) - (partial ? 1 : 0);
    QString shape;
    if (full > 0) {
        shape = QStringLiteral("%1 %2 of %3")
                    .arg(full)
                    .arg(full == 1 ? QStringLiteral("block") : QStringLiteral("blocks"),
                         sheetsWord(int(blocks.first().sheets.size())));
    }
    if (partial) {
        const int last = int(blocks.constLast().sheets.size());
        shape += full > 0 ? QStringLiteral(" and a last one of %1").arg(last)
                          : QStringLiteral("1 block of ") + sheetsWord(last);
    }
    const int flyleaves = result.plan.flyleaves;
    const QString pages = flyleaves == 0
        ? QStringLiteral("%1 pages").arg(result.plan.pages)
        : QStringLiteral("%1 pages and %2 at each end, %3 planned")
              .arg(result.plan.pages)
              .arg(flyleaves == 1 ? QStringLiteral("a flyleaf")
                                  : QStringLiteral("%1 flyleaves").arg(flyleaves))
              .arg(result.plan.plannedPages);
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

    switch (options.settings.duplex) {
    case impose::Duplex::Short:
        say(out, QStringLiteral("print both sides, flip on the short edge"));
        return;
    case impose::Duplex::Long:
        say(out, QStringLiteral("print both sides, flip on the long edge"));
        return;
    case impose::Duplex::Manual:
        break;
    }
    say(out,
        QStringLiteral("print one side at a time: per block its fronts, then, with the printed "
                       "stack\nturned over as the marked test sheet showed, its backs (pages of "
                       "the file):"));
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
    QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        throw impose::Failure(impose::Failure::Kind::Unreadable, input, EIO);
    return impose::Source::fromBytes(std::move(bytes), input, password);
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
        warnRepaired(options.input, source->repairs());
        const plan::DocumentPlan documentPlan = plan::planDocument(
            source->pageCount(), options.settings.finishing.flyleaves, options.settings.limits);
        StdoutSink sink;
        plan::writeReport(documentPlan.blockPlan, sink);
        return std::fflush(stdout) == 0 ? 0 : exitFailure;
    }
    impose::FileOutput output(options.output, options.input);
    const impose::Result result = impose::impose(*source, options.settings, output);
    warnRepaired(options.input, result.repairs);
    if (result.shrunkForCreep) {
        complain(QStringLiteral("warning: the creep would push pages over the fold; they were "
                                "made smaller instead"));
    }
    if (!options.quiet)
        printSummary(options, result);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lagomat-impose"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LAGOMAT_VERSION));

    const ParsedArguments parsed = parseArguments(QCoreApplication::arguments());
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

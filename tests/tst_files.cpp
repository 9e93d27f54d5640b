// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lagomat-impose and the files around it, run as a user runs it: bad input answered with
// one line and nothing changed, outputs written whole or not at all, special files,
// standard input and output, modes and owners, names as the system keeps them.

#include "filename.h"
#include "fixtureset.h"
#include "imposerun.h"
#include "output.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace imposerun;
using fixtureset::Fixtures;
using fixtureset::fixtureSet;

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestFiles : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void badInputFailsCleanly_data();
    void badInputFailsCleanly();
    void failedWriteKeepsTheOldOutput();
    void damagedCopiesNeverCrash();
    void specialFilesWrittenThrough_data();
    void specialFilesWrittenThrough();
    void standardInputAndOutput_data();
    void standardInputAndOutput();
    void replacedFileKeepsModeAndOwner();
    void splitAtScaleOverOldFiles();
    void namesAsGiven();
    void languageFollowsTheLocale_data();
    void languageFollowsTheLocale();
};

void TestFiles::badInputFailsCleanly_data()
{
    QTest::addColumn<QString>("setup"); // what the folder holds before the run
    QTest::addColumn<QStringList>("arguments"); // IN is the input, OUT the output
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message"); // a part of the one line on standard error

    QTest::newRow("not a PDF") << "text" << words("IN -o OUT") << 1 << "is not a PDF file";
    QTest::newRow("damaged beyond repair")
        << "truncated" << words("IN -o OUT") << 1 << "damaged beyond repair";
    QTest::newRow("no pages") << "empty" << words("IN -o OUT") << 1 << "has no pages";
    QTest::newRow("protected, no password")
        << "protected" << words("IN -o OUT") << 1
        << "protected by a password; give it with --password-file";
    QTest::newRow("protected, wrong password")
        << "protected" << words("IN -o OUT --password-file WRONG") << 1 << "does not open";
    QTest::newRow("no such input") << "none" << words("IN -o OUT") << 1 << "cannot read";
    QTest::newRow("a folder as the input")
        << "pdf" << words("FOLDER -o OUT") << 1 << "it is a folder; give the PDF file itself";
    QTest::newRow("standard input without -o")
        << "pdf" << words("-") << 2 << "name the output with -o FILE";
    QTest::newRow("one file a block to standard output")
        << "pdf" << words("IN --split -o -") << 2 << "--split writes a file a block";
    QTest::newRow("output is the input")
        << "pdf" << words("IN -o IN") << 1 << "is the input itself";
    QTest::newRow("output is a link to the input")
        << "symlink" << words("IN -o LINK") << 1 << "is the input itself";
    QTest::newRow("output is a hard link of the input")
        << "hardlink" << words("IN -o LINK") << 1 << "is the input itself";
    QTest::newRow("output folder missing")
        << "pdf" << words("IN -o MISSING/out.pdf") << 1 << "does not exist";
    QTest::newRow("output folder not writable") << "pdf" << words("IN -o /proc/lagomat-out.pdf")
                                                << 1 << "cannot write /proc/lagomat-out.pdf";
    QTest::newRow("unknown option") << "pdf" << words("IN --bogus") << 2 << "bogus";
    QTest::newRow("--min above --max")
        << "pdf" << words("IN --min 5 --max 3") << 2 << "--min 5 is above --max 3";
    QTest::newRow("too many sheets") << "pdf" << words("IN --sheets 65") << 2 << "from 1 to 64";
    QTest::newRow("no sheets") << "pdf" << words("IN --max 0") << 2 << "from 1 to 64";
    QTest::newRow("--sheets with --min")
        << "pdf" << words("IN --sheets 3 --min 2") << 2 << "without --min";
    QTest::newRow("unknown paper") << "pdf" << words("IN --paper b7") << 2 << "unknown paper 'b7'";
    QTest::newRow("paper without unit")
        << "pdf" << words("IN --paper 297x210") << 2 << "unknown paper";
    QTest::newRow("unknown duplex")
        << "pdf" << words("IN --duplex both") << 2 << "unknown duplex mode";
    QTest::newRow("reverse backs in duplex")
        << "pdf" << words("IN --reverse-backs") << 2 << "--duplex manual";
    QTest::newRow("no input") << "pdf" << words("-o OUT") << 2 << "no input PDF";
    QTest::newRow("sewing margins taller than the sheet")
        << "pdf" << words("IN -o OUT --sewing 2 --sewing-margin 120") << 1 << "leave no room";
    // Bound at the head the spine runs across the sheet, as long as a page is wide.
    QTest::newRow("sewing margins longer than a spine at the head")
        << "pdf" << words("IN -o OUT --spine top --sewing 2 --sewing-margin 100") << 1
        << "leave no room along a spine 148 mm long";
    QTest::newRow("a cover without the block's thickness")
        << "pdf" << words("IN --cover 1") << 2 << "--cover needs the block's thickness";
    QTest::newRow("a cover that takes every page")
        << "pdf" << words("IN --pages 1-3 --cover 2 --paper-thickness 0.1") << 1
        << "the cover takes all 3 pages of the book";
    QTest::newRow("a case to standard output")
        << "pdf" << words("IN -o - --case --paper-thickness 0.1") << 2
        << "--case writes a file of its own beside the sheets";
    QTest::newRow("a cover beside a device")
        << "pdf" << words("IN -o /dev/null --cover 1 --paper-thickness 0.1") << 2
        << "cannot go to standard output or beside a device";
    QTest::newRow("a spine page past the end")
        << "pdf" << words("IN --cover 1 --cover-spine 99 --paper-thickness 0.1") << 2
        << "--cover-spine names page 99, past the end";
    QTest::newRow("too many sewing stations")
        << "pdf" << words("IN --sewing 13") << 2 << "--sewing takes a whole number from 2 to 12";
    QTest::newRow("tapes without sewing")
        << "pdf" << words("IN --tapes 10") << 2 << "go with --sewing";
    QTest::newRow("tapes with only the kettle stations")
        << "pdf" << words("IN --sewing 2 --tapes 10") << 2 << "--tapes needs --sewing 3 or more";
    QTest::newRow("tapes through stab holes")
        << "pdf" << words("IN --fold stab --sewing 3 --tapes 10") << 2
        << "the stab holes of --fold stab and single leaves take none";
    QTest::newRow("a duplex mode for a zine") << "pdf" << words("IN --fold zine --duplex long") << 2
                                              << "--duplex is for sheets printed on both sides";
    QTest::newRow("a printer margin past its limit")
        << "pdf" << words("IN --printer-margin 21") << 2
        << "--printer-margin takes millimetres from 0 to 20";
    QTest::newRow("printer margins that leave the marks no room")
        << "pdf" << words("IN -o OUT --paper 30x30mm --marks --printer-margin 16") << 1
        << "a printer margin of 16 mm leaves no room for the marks on a sheet 30 x 30 mm";
    QTest::newRow("negative gutter")
        << "pdf" << words("IN --gutter -3") << 2 << "--gutter takes millimetres";
    QTest::newRow("unknown alignment")
        << "pdf" << words("IN --align left") << 2 << "unknown --align";
    QTest::newRow("a gutter that leaves no room")
        << "pdf" << words("IN -o OUT --paper 26x26mm --gutter 100") << 1
        << "a gutter of 100 mm leaves no room for the pages on a sheet 26 x 26 mm";
    QTest::newRow("gutter and creep leave no room")
        << "pdf" << words("IN -o OUT --paper 26x26mm --gutter 5 --creep 50 --sheets 2") << 1
        << "a gutter of 5 mm and a creep of 50 mm leave no room";
    QTest::newRow("two limits given that cross")
        << "pdf" << words("IN --max 3 --min 5") << 2 << "--min 5 is above --max 3";
    QTest::newRow("a page list past the end")
        << "pdf" << words("IN -o OUT --pages 1,3-400") << 2 << "--pages names 3-400, past the end";
    QTest::newRow("a page list with a word it cannot read")
        << "pdf" << words("IN -o OUT --pages 1,blanc") << 2 << "--pages cannot read 'blanc'";
    QTest::newRow("a page list of nothing")
        << "pdf" << words("IN -o OUT --pages ,") << 2 << "--pages lists no page";
    QTest::newRow("a long option with one dash")
        << "pdf" << words("-sheets 2 IN") << 2
        << "unknown option '-sheets'; did you mean --sheets?";
    QTest::newRow("--help-all, which only Qt's own programs answer")
        << "pdf" << words("IN --help-all") << 2 << "Unknown option 'help-all'";
    QTest::newRow("a paper too small")
        << "pdf" << words("IN --paper 25x25mm") << 2 << "each side must be from 25.4 to 5080 mm";
    QTest::newRow("a paper too large") << "pdf" << words("IN --paper 100000x50000mm") << 2
                                       << "paper 100000x50000mm is too small or too large";
    QTest::newRow("--report with an output")
        << "pdf" << words("IN --report -o OUT") << 2 << "so -o means nothing with it";
    QTest::newRow("--report with a paper")
        << "pdf" << words("IN --report --paper a4") << 2 << "so --paper means nothing with it";
    QTest::newRow("--report with hand-fed printing")
        << "pdf" << words("IN --report --duplex manual") << 2 << "so --duplex means nothing";
    QTest::newRow("--report with creep")
        << "pdf" << words("IN --report --creep 1") << 2 << "so --creep means nothing with it";
    QTest::newRow("an input name too long for the system")
        << "pdf" << words("LONG -o OUT") << 1 << "File name too long";
    QTest::newRow("an output name too long for the system")
        << "pdf" << words("IN -o LONG") << 1 << "File name too long; choose a shorter name";
}

// One line on standard error (and the usage lines for a usage error), the input as it
// was, and nothing new in the folder.
void TestFiles::badInputFailsCleanly()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, message);

    Fixtures &set = fixtureSet();
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("in.pdf"));
    if (setup == QLatin1String("text")) {
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Dear printer, these are not pages.\n");
    } else if (setup == QLatin1String("truncated")) {
        QFile source(set.path(QStringLiteral("30")));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(source.read(400)); // the header and the start of the first object
    } else if (setup == QLatin1String("empty") || setup == QLatin1String("protected")) {
        QVERIFY(QFile::copy(set.path(setup), input));
    } else if (setup != QLatin1String("none")) {
        QVERIFY(QFile::copy(set.path(QStringLiteral("30")), input));
    }
    const QString link = dir.filePath(QStringLiteral("link.pdf"));
    if (setup == QLatin1String("symlink"))
        QVERIFY(QFile::link(input, link));
    if (setup == QLatin1String("hardlink"))
        QVERIFY(::link(QFile::encodeName(input).constData(), QFile::encodeName(link).constData()) ==
                0);
    const QString wrong = set.passwordFile("not-" + set.password());
    arguments.replaceInStrings(QStringLiteral("MISSING"), dir.filePath(QStringLiteral("missing")));
    for (QString &argument : arguments) {
        if (argument == QLatin1String("IN"))
            argument = input;
        else if (argument == QLatin1String("OUT"))
            argument = dir.filePath(QStringLiteral("out.pdf"));
        else if (argument == QLatin1String("LINK"))
            argument = link;
        else if (argument == QLatin1String("WRONG"))
            argument = wrong;
        else if (argument == QLatin1String("FOLDER"))
            argument = dir.path();
        else if (argument == QLatin1String("LONG"))
            argument = dir.filePath(QString(300, QLatin1Char('x')) + QLatin1String(".pdf"));
    }
    const QByteArray before = hashOf(input);
    const QStringList filesBefore =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const Run result = runImpose(arguments);

    QVERIFY(!result.crashed);
    QCOMPARE(result.code, code);
    const QStringList lines = linesOf(result.err);
    // A line that cannot be read at all is followed by the usage; a refused value or
    // pairing says what to do in its one line.
    const QStringList unreadable { QStringLiteral("unknown option"), QStringLiteral("no input"),
                                   QStringLiteral("a long option with one dash"),
                                   QStringLiteral("--help-all, which only Qt's own programs "
                                                  "answer") };
    const bool usage = unreadable.contains(QLatin1String(QTest::currentDataTag()));
    QCOMPARE(lines.size(), usage ? 3 : 1);
    QVERIFY2(lines.first().startsWith(QLatin1String("lagomat-impose: ")) &&
                 lines.first().contains(message),
             qPrintable(lines.first()));
    if (usage)
        QCOMPARE(lines.at(1), QStringLiteral("Usage: lagomat-impose [OPTIONS] INPUT.pdf"));
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(hashOf(input), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             filesBefore);
    QVERIFY(!QFile::exists(QStringLiteral("/proc/lagomat-out.pdf")));
}

// A write that fails half way (here a file size limit stands in for a full disk) leaves
// the earlier output whole and no temporary file behind.
void TestFiles::failedWriteKeepsTheOldOutput()
{
    const QString input = fixtureSet().path(QStringLiteral("150"));
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out.pdf"));
    {
        QFile old(output);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the earlier booklet\n");
    }
    const QByteArray before = hashOf(output);

    const Run result = runImpose({ input, QStringLiteral("-o"), output }, [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit { 4096, 4096 };
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });

    QVERIFY(!result.crashed);
    QCOMPARE(result.code, 1);
    const QStringList lines = linesOf(result.err);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QLatin1String("cannot write ") + output),
             qPrintable(lines.first()));
    QCOMPARE(hashOf(output), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList { QStringLiteral("out.pdf") });
}

// Bytes overwritten at random places: each run either writes a PDF that qpdf accepts,
// perhaps with a warning line, or fails with one line; never a crash.
void TestFiles::damagedCopiesNeverCrash()
{
    QFile source(fixtureSet().path(QStringLiteral("30")));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray original = source.readAll();
    QTemporaryDir dir;
    QRandomGenerator random(20261216); // the same copies every run
    int written = 0;
    for (int copy = 0; copy < 40; ++copy) {
        QByteArray damaged = original;
        const int stretches = 1 + int(random.bounded(8));
        for (int s = 0; s < stretches; ++s) {
            const auto at = qsizetype(random.bounded(int(damaged.size())));
            const auto length = std::min<qsizetype>(1 + random.bounded(64), damaged.size() - at);
            for (qsizetype i = at; i < at + length; ++i)
                damaged[i] = char(random.bounded(256));
        }
        const QString input = dir.filePath(QStringLiteral("damaged.pdf"));
        const QString output = dir.filePath(QStringLiteral("out.pdf"));
        QFile::remove(output);
        {
            QFile file(input);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        const Run result = runImpose({ input, QStringLiteral("-o"), output, QStringLiteral("-q") });
        const QString where = QStringLiteral("copy %1: ").arg(copy);
        QVERIFY2(!result.crashed, qPrintable(where + QString::fromUtf8(result.err)));
        QVERIFY2(result.code == 0 || result.code == 1,
                 qPrintable(where + QString::number(result.code)));
        QVERIFY2(linesOf(result.err).size() <= 1,
                 qPrintable(where + QString::fromUtf8(result.err)));
        if (result.code == 0) {
            ++written;
            const Run check = run(QStringLiteral("qpdf"), { QStringLiteral("--check"), output });
            // qpdf's exit 3 is a warning, such as damaged page content carried over as it
            // was; 2 is an error in the file's structure.
            QVERIFY2(check.code == 0 || check.code == 3,
                     qPrintable(where + QString::fromUtf8(check.out + check.err)));
        } else {
            QVERIFY(!QFile::exists(output));
        }
    }
    // Most small damage is repaired; a run of only failures would prove little.
    QVERIFY(written > 10);
}

namespace {

// The bytes the program writes into a new regular file, for comparing with the others.
QByteArray referenceBytes(const QString &input)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("reference.pdf"));
    if (runImpose({ input, QStringLiteral("-o"), output, QStringLiteral("-q") }).code != 0)
        return {};
    QFile file(output);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t typeOf(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// A pseudo-terminal's two ends; the program gets the terminal end.
struct Terminal
{
    Terminal()
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0)
            name = QFile::decodeName(::ptsname(master));
    }
    ~Terminal()
    {
        if (master >= 0)
            ::close(master);
    }
    Q_DISABLE_COPY_MOVE(Terminal)
    int master = -1;
    QString name;
};

} // namespace

void TestFiles::specialFilesWrittenThrough_data()
{
    QTest::addColumn<QString>("node"); // what stands at the output's place
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message"); // part of the one line on standard error
    QTest::newRow("a null device") << "null" << 0 << "";
    QTest::newRow("a fifo with a reader") << "fifo" << 0 << "";
    QTest::newRow("a full device") << "full" << 1 << "No space left on device";
    QTest::newRow("a terminal") << "terminal" << 1 << "is a terminal";
}

// A device, a fifo or a terminal at the output's place is never replaced by a file: the
// document goes into it, and what it refuses is a failure.
void TestFiles::specialFilesWrittenThrough()
{
    QFETCH(QString, node);
    QFETCH(int, code);
    QFETCH(QString, message);

    const QString input = fixtureSet().path(QStringLiteral("30"));
    QTemporaryDir dir;
    QString output = dir.filePath(node);
    Terminal terminal;
    QByteArray read;
    std::thread reader;
    int held = -1;
    if (node == QLatin1String("null") || node == QLatin1String("full")) {
        // Nodes of the test's own, never the system's /dev.
        if (::geteuid() != 0) {
            QTest::qSkip("making a device node needs root", __FILE__, __LINE__);
            return;
        }
        const dev_t device = node == QLatin1String("null") ? makedev(1, 3) : makedev(1, 7);
        QCOMPARE(::mknod(QFile::encodeName(output).constData(), S_IFCHR | 0666, device), 0);
    } else if (node == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(output).constData(), 0600), 0);
        // Held open, so that the reader can be let go of even if nothing ever writes.
        held = impose::openFile(output, O_RDONLY | O_NONBLOCK);
        QVERIFY(held >= 0);
        reader = std::thread([&read, output] {
            QFile fifo(output);
            if (fifo.open(QIODevice::ReadOnly))
                read = fifo.readAll();
        });
    } else {
        QVERIFY(!terminal.name.isEmpty());
        output = terminal.name;
    }
    const mode_t before = typeOf(output);

    const Run result = runImpose({ input, QStringLiteral("-o"), output });
    if (reader.joinable()) {
        // A writer that comes and goes ends the reader's wait, through the fifo itself
        // even where a file was put in its place.
        const QByteArray fifo = "/proc/self/fd/" + QByteArray::number(held);
        const int writer = impose::openFile(QString::fromLatin1(fifo), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        reader.join();
        ::close(held);
    }

    QVERIFY(!result.crashed);
    QCOMPARE(result.code, code);
    QCOMPARE(typeOf(output), before);
    if (code == 0) {
        QCOMPARE(result.err, QByteArray());
        QVERIFY(result.out.contains(QByteArray("wrote " + output.toUtf8() + ": 16 sides")));
        if (node == QLatin1String("fifo"))
            QCOMPARE(read, referenceBytes(input));
    } else {
        const QStringList lines = linesOf(result.err);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(message), qPrintable(lines.first()));
        QCOMPARE(result.out, QByteArray());
    }
    // Nothing beside the node: no temporary, no file in its place.
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             node == QLatin1String("terminal") ? QStringList() : QStringList { node });
}

void TestFiles::standardInputAndOutput_data()
{
    QTest::addColumn<QStringList>("arguments"); // IN is the input file, OUT a new file
    QTest::addColumn<bool>("feed"); // the input on standard input
    QTest::addColumn<bool>("terminal"); // standard output a terminal
    QTest::addColumn<int>("code");
    QTest::newRow("-o - into a pipe") << words("IN -o -") << false << false << 0;
    QTest::newRow("- from a pipe") << words("- -o OUT") << true << false << 0;
    QTest::newRow("a filter, pipe to pipe") << words("- -o -") << true << false << 0;
    QTest::newRow("-o - on a terminal") << words("IN -o -") << false << true << 1;
}

// A filter: "-" reads the document from standard input and writes it to standard output,
// the same bytes as a file gets, with the summary on standard error.
void TestFiles::standardInputAndOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, feed);
    QFETCH(bool, terminal);
    QFETCH(int, code);

    const QString input = fixtureSet().path(QStringLiteral("30"));
    QFile in(input);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray document = in.readAll();
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out.pdf"));
    arguments.replaceInStrings(QStringLiteral("IN"), input);
    arguments.replaceInStrings(QStringLiteral("OUT"), output);
    Terminal tty;
    int slave = -1;
    if (terminal) {
        slave = impose::openFile(tty.name, O_RDWR | O_NOCTTY);
        QVERIFY(slave >= 0);
    }

    const Run result = runImpose(
        arguments,
        [slave] {
            if (slave >= 0)
                ::dup2(slave, STDOUT_FILENO);
        },
        feed ? document : QByteArray());
    if (slave >= 0)
        ::close(slave);

    QVERIFY(!result.crashed);
    QCOMPARE(result.code, code);
    const QStringList lines = linesOf(result.err);
    if (code != 0) {
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QLatin1String("standard output is a terminal")),
                 qPrintable(lines.first()));
        return;
    }
    const bool toStandardOutput = arguments.constLast() == QLatin1String("-");
    QFile written(output);
    const QByteArray bytes = toStandardOutput
        ? result.out
        : (written.open(QIODevice::ReadOnly) ? written.readAll() : "");
    QCOMPARE(bytes, referenceBytes(input));
    // The summary goes where the document does not, and names the standard streams.
    const QStringList summary = toStandardOutput ? lines : linesOf(result.out);
    QCOMPARE(summary.size(), 5); // what, where, how to fold, the grain, how to print
    QCOMPARE(summary.at(0).section(QLatin1Char(':'), 0, 0),
             feed ? QStringLiteral("standard input") : input);
    const QString wrote = toStandardOutput ? QStringLiteral("wrote standard output:")
                                           : QStringLiteral("wrote ") + output;
    QVERIFY(summary.at(1).startsWith(wrote));
}

// A file written over keeps its mode, and its owner where the program may give it; a new
// file has the mode new files get.
void TestFiles::replacedFileKeepsModeAndOwner()
{
    const QString input = fixtureSet().path(QStringLiteral("30"));
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("private.pdf"));
    const QString fresh = dir.filePath(QStringLiteral("new.pdf"));
    {
        QFile old(kept);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the earlier booklet\n");
    }
    const QByteArray name = QFile::encodeName(kept);
    QCOMPARE(::chmod(name.constData(), 0600), 0);
    const bool root = ::geteuid() == 0;
    // As root, the old file belongs to somebody else, who keeps it.
    const uid_t owner = root ? 65534 : ::geteuid();
    const gid_t group = root ? 65534 : ::getegid();
    if (root)
        QCOMPARE(::chown(name.constData(), owner, group), 0);

    QCOMPARE(runImpose({ input, QStringLiteral("-o"), kept, QStringLiteral("-q") }).code, 0);
    QCOMPARE(runImpose({ input, QStringLiteral("-o"), fresh, QStringLiteral("-q") }).code, 0);

    struct stat status = {};
    QCOMPARE(::stat(name.constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0600));
    QCOMPARE(status.st_uid, owner);
    QCOMPARE(status.st_gid, group);
    QVERIFY(status.st_size > 1000);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, 0666 & ~mask);
}

// A split into more blocks than a process may hold files open, and then a shorter one
// into the same name, which leaves the earlier run's later files: each is named.
void TestFiles::splitAtScaleOverOldFiles()
{
    const QString input = fixtureSet().path(QStringLiteral("150"));
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("book.pdf"));
    const Run many =
        runImpose({ input, QStringLiteral("-o"), base, QStringLiteral("--sheets"),
                    QStringLiteral("1"), QStringLiteral("--split"), QStringLiteral("-q") },
                  [] {
                      const rlimit few { 24, 24 };
                      ::setrlimit(RLIMIT_NOFILE, &few);
                  });
    QCOMPARE(many.err, QByteArray());
    QCOMPARE(many.code, 0);
    // 150 pages on one sheet a block are 38 blocks.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 38);

    const Run fewer =
        runImpose({ input, QStringLiteral("-o"), base, QStringLiteral("--sheets"),
                    QStringLiteral("2"), QStringLiteral("--split"), QStringLiteral("-q") });
    QCOMPARE(fewer.code, 0);
    const QStringList lines = linesOf(fewer.err);
    QCOMPARE(lines.size(), 1);
    QStringList stray;
    for (int b = 20; b <= 38; ++b)
        stray.append(dir.filePath(QStringLiteral("book-%1.pdf").arg(b)));
    QCOMPARE(lines.first(),
             QLatin1String("lagomat-impose: warning: ") + stray.join(QLatin1String(", ")) +
                 QLatin1String(" are not of this run, but numbered like its files; remove them "
                               "before printing them all"));
}

// A name whose bytes are not UTF-8 is opened and written beside as given, and a pipe
// named as the input is read.
void TestFiles::namesAsGiven()
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray latin1 = QByteArray(folder + "/caf\xe9.pdf");
    QVERIFY(
        QFile::copy(fixtureSet().path(QStringLiteral("30")), dir.filePath(QStringLiteral("x"))));
    QCOMPARE(::rename(QFile::encodeName(dir.filePath(QStringLiteral("x"))).constData(),
                      latin1.constData()),
             0);
    // QProcess would pass the name through Qt's codec; the shell gives the bytes as they are.
    const Run named = run(QStringLiteral("/bin/sh"),
                          { QStringLiteral("-c"),
                            QStringLiteral("exec \"$0\" \"$1/caf$(printf "
                                           "'\\351').pdf\""),
                            QStringLiteral(LAGOMAT_IMPOSE), dir.path() });
    QCOMPARE(named.err, QByteArray());
    QCOMPARE(named.code, 0);
    QVERIFY(named.out.startsWith(QByteArray(latin1 + ": 30 pages")));
    QVERIFY(::access(QByteArray(folder + "/caf\xe9-booklet.pdf").constData(), F_OK) == 0);

    QFile source(fixtureSet().path(QStringLiteral("30")));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString output = dir.filePath(QStringLiteral("piped.pdf"));
    const Run piped = runImpose(
        { QStringLiteral("/dev/stdin"), QStringLiteral("-o"), output, QStringLiteral("-q") }, {},
        source.readAll());
    QCOMPARE(piped.err, QByteArray());
    QCOMPARE(piped.code, 0);
    QCOMPARE(readPages(output).size(), 16);
}

void TestFiles::languageFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("language"); // LANGUAGE, or none
    QTest::addColumn<bool>("german");
    QTest::newRow("C") << "C" << QByteArray() << false;
    QTest::newRow("POSIX") << "POSIX" << QByteArray() << false;
    QTest::newRow("C, though LANGUAGE asks for German") << "C.UTF-8" << QByteArray("de") << false;
    QTest::newRow("English") << "en_GB.UTF-8" << QByteArray() << false;
    QTest::newRow("a language without a translation") << "fr_FR.UTF-8" << QByteArray() << false;
    QTest::newRow("German") << "de_DE.UTF-8" << QByteArray() << true;
    QTest::newRow("Austrian German") << "de_AT.UTF-8" << QByteArray() << true;
}

// The summary and a usage error are German where the locale is, and byte for byte the
// English of LANG=C wherever there is no translation.
void TestFiles::languageFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, language);
    QFETCH(bool, german);
    QTemporaryDir dir;
    const QString input = fixtureSet().path(QStringLiteral("30"));
    const QStringList summary { input, QStringLiteral("-o"), dir.filePath(QStringLiteral("o.pdf")),
                                QStringLiteral("--sheets"), QStringLiteral("2") };
    const QStringList refused { input, QStringLiteral("--fold"), QStringLiteral("sixmo") };
    const auto inLanguage = [&language] {
        if (!language.isEmpty())
            ::setenv("LANGUAGE", language.constData(), 1);
    };
    const Run said = runImpose(summary, inLanguage, {}, locale);
    const Run wrong = runImpose(refused, inLanguage, {}, locale);
    QCOMPARE(said.code, 0);
    QCOMPARE(wrong.code, 2);
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("o.pdf"))));
    const Run english = runImpose(summary);
    QCOMPARE(english.code, 0);
    if (!german) {
        QCOMPARE(said.out, english.out);
        QCOMPARE(wrong.err, runImpose(refused).err);
        return;
    }
    const QString out = QString::fromUtf8(said.out);
    QVERIFY2(out.startsWith(input + QStringLiteral(": 30 Seiten, 4 Lagen zu 2 Bogen")),
             qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("beidseitig drucken, an der kurzen Kante wenden")),
             qPrintable(out));
    QCOMPARE(QString::fromUtf8(wrong.err),
             QStringLiteral("lagomat-impose: unbekannter Wert für --fold: 'sixmo'; geben Sie "
                            "folio, quarto, octavo, leaves, stab oder zine an\n"));
}

QTEST_MAIN(TestFiles)
#include "tst_files.moc"

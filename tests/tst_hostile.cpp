// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lagomat-impose against hostile and unlucky input, run as a user runs it, each case a
// file made here: damage that is the document's, never the program's fault; memory and
// time that stay bounded; sizes no sheet can be; outputs that are all or none on a file
// system without hard links; nothing left behind when stopped by a signal; a working
// folder deeper than a path can name.

#include "fixtureset.h"
#include "handwritten.h"
#include "imposerun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace imposerun;
using fixtureset::fixtureSet;

// A one-page document whose page is `page` (its dictionary's entries) drawing `contents`.
QByteArray onePage(const QByteArray &page, const QByteArray &contents = "4 0 R",
                   const QList<QByteArray> &more = {})
{
    handwritten::HandWritten pdf;
    pdf.add("<< /Type /Catalog /Pages 2 0 R >>");
    pdf.add("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    pdf.add("<< /Type /Page /Parent 2 0 R " + page + " /Contents " + contents +
            " /Resources << /Font << /F1 5 0 R >> >> >>");
    pdf.numberedContent(1);
    pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    for (const QByteArray &object : more)
        pdf.add(object);
    return pdf.bytes(1);
}

// One content stream of `decoded` spaces, deflated, drawn `times` times by one page.
QByteArray drawnOften(int decoded, int times)
{
    const QByteArray packed = qCompress(QByteArray(decoded, ' '), 9).mid(4); // zlib, no size
    QByteArray contents = "[";
    for (int i = 0; i < times; ++i)
        contents += " 6 0 R";
    return onePage("/MediaBox [0 0 300 300]", contents + " ]",
                   { "<< /Length " + QByteArray::number(packed.size()) +
                     " /Filter /FlateDecode >>\nstream\n" + packed + "\nendstream" });
}

// A form whose checkbox is on in the state /On, the form asking for its appearances.
QByteArray checkbox()
{
    handwritten::HandWritten pdf;
    pdf.add("<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R] /NeedAppearances true "
            ">> >>");
    pdf.add("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    pdf.add("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Annots [4 0 R] >>");
    pdf.add("<< /Type /Annot /Subtype /Widget /FT /Btn /T (c) /V /On /AS /On /F 4 "
            "/Rect [10 10 30 30] /P 3 0 R /AP << /N << /On 5 0 R /Off 6 0 R >> >> >>");
    pdf.add("<< /Type /XObject /Subtype /Form /BBox [0 0 20 20] /Length 23 >>\nstream\n"
            "0 0 1 rg 0 0 20 20 re f\nendstream");
    pdf.add("<< /Type /XObject /Subtype /Form /BBox [0 0 20 20] /Length 0 >>\nstream\n\n"
            "endstream");
    return pdf.bytes(1);
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList everything(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// open(2) and openat(2) without a mode: C's variadic interface, taken in these two places.
int openPath(const char *path, int flags)
{
    return ::open(path, flags); // NOLINT(cppcoreguidelines-pro-type-vararg)
}

int openAt(int folder, const char *name, int flags)
{
    return ::openat(folder, name, flags); // NOLINT(cppcoreguidelines-pro-type-vararg)
}

// Removes a tree below `fd` whatever its depth, by descriptors alone.
void removeBelow(int fd)
{
    DIR *dir = ::fdopendir(::dup(fd));
    if (dir == nullptr)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(static_cast<const char *>(entry->d_name));
        if (name == "." || name == "..")
            continue;
        const int inner = openAt(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        if (inner >= 0) {
            removeBelow(inner);
            ::close(inner);
            ::unlinkat(fd, name.constData(), AT_REMOVEDIR);
        } else {
            ::unlinkat(fd, name.constData(), 0);
        }
    }
    ::closedir(dir);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestHostile : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void answeredInOneLine_data();
    void answeredInOneLine();
    void decodedContentBounded();
    void allOrNoneWithoutHardLinks_data();
    void allOrNoneWithoutHardLinks();
    void nothingLeftWhenStopped_data();
    void nothingLeftWhenStopped();
    void deeperThanAPathCanName();
    void standardStreamsAsTheyAre_data();
    void standardStreamsAsTheyAre();
    void dashedNameGoesAsAPath();
};

void TestHostile::answeredInOneLine_data()
{
    QTest::addColumn<QByteArray>("bytes"); // the input; empty: named in arguments
    QTest::addColumn<QStringList>("arguments"); // IN the input, OUT the output
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said"); // a part of the one line
    const QByteArray good = onePage("/MediaBox [0 0 300 300]");
    const qsizetype table = good.lastIndexOf("startxref");
    QTest::newRow("a startxref past any size")
        << good.left(table) + "startxref\n9999999999999999994360\n%%EOF\n"
        << words("IN -o OUT") << 1 << "damaged beyond repair";
    QByteArray previous = good;
    previous.replace("trailer\n<<", "trailer\n<< /Prev 99999999999999999999");
    QTest::newRow("a /Prev past any size") << previous << words("IN -o OUT") << 1 << "damaged";
    QByteArray generation = good;
    generation.replace("\n3 0 obj", "\n3 4294967296 obj");
    QTest::newRow("an object generation past 32 bits")
        << generation << words("IN -o OUT") << 1 << "damaged";
    QTest::newRow("a media box near 2^63")
        << onePage("/MediaBox [0 0 9223372036854775000 300]") << words("IN -o OUT") << 1
        << "page 1 of IN is larger than 15 m on a side";
    QTest::newRow("a media box a thousand km wide")
        << onePage("/MediaBox [0 0 1000000000 1000000000]") << words("IN -o OUT --paper a4") << 1
        << "larger than 15 m";
    QTest::newRow("a user unit of 10^8") << onePage("/MediaBox [0 0 300 300] /UserUnit 100000000")
                                         << words("IN -o OUT") << 1 << "larger than 15 m";
    QTest::newRow("a page drawing 2.5 GiB") << drawnOften(64 << 20, 40) << words("IN -o OUT") << 1
                                            << "page 1 of IN draws more than 512 MiB";
    QTest::newRow("content that cannot be decoded")
        << onePage("/MediaBox [0 0 300 300]", "[4 0 R 6 0 R]",
                   { "<< /Length 9 /Filter /FlateDecode >>\nstream\nnot zlib!\nendstream" })
        << words("IN -o OUT") << 0 << "page 1 of IN has content that cannot be decoded";
    QTest::newRow("a device read before its header")
        << QByteArray() << words("/dev/zero -o OUT") << 1 << "/dev/zero is not a PDF file";
    QTest::newRow("a password file without end")
        << good << words("IN -o OUT --password-file /dev/zero") << 1
        << "the password file /dev/zero is not a file";
    QTest::newRow("a folder as the password file")
        << good << words("IN -o OUT --password-file FOLDER") << 1 << "is not a file";
    QTest::newRow("a fifo with no writer as the password file")
        << good << words("IN -o OUT --password-file FIFO") << 1 << "is not a file";
    QTest::newRow("a link to nothing as the output")
        << good << words("IN -o DANGLING") << 1 << "it is a link to a file that does not exist";
    QTest::newRow("a folder named by a slash that is not there")
        << good << words("IN -o NEWDIR/") << 1 << "does not exist";
    QTest::newRow("a file named as a folder")
        << good << words("IN -o IN/x.pdf") << 1 << "is a file, not a folder";
    QTest::newRow("a name of 252 bytes of UTF-8, the longest there is")
        << good << words("IN -o LONGEST") << 0 << "wrote";
    QTest::newRow("a paper of the largest side")
        << good << words("IN -o OUT --paper 5080x100mm") << 0 << "5080 x 100 mm";
    QTest::newRow("a checkbox whose on state is not /Yes, appearances to be made")
        << checkbox() << words("IN -o OUT") << 0 << "wrote";
    QTest::newRow("a line end in a name")
        << good << words("IN -o NEWLINE") << 1 << "missing\\nfolder";
}

// Each answered with one clear line, the input unchanged, nothing half-written left.
void TestHostile::answeredInOneLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("IN"));
    if (!bytes.isEmpty())
        QVERIFY(write(input, bytes));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString dangling = dir.filePath(QStringLiteral("dangling.pdf"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere/at/all.pdf")), dangling));
    const QString utf8Longest =
        dir.filePath(QString(124, QChar(0x00e9)) + QStringLiteral(".pdf")); // 252 bytes
    for (QString &argument : arguments) {
        if (argument == QLatin1String("OUT"))
            argument = dir.filePath(QStringLiteral("out.pdf"));
        else if (argument == QLatin1String("FOLDER"))
            argument = dir.filePath(QStringLiteral("folder"));
        else if (argument == QLatin1String("FIFO"))
            argument = fifo;
        else if (argument == QLatin1String("DANGLING"))
            argument = dangling;
        else if (argument == QLatin1String("LONGEST"))
            argument = utf8Longest;
        else if (argument == QLatin1String("NEWLINE"))
            argument = dir.filePath(QStringLiteral("missing\nfolder/out.pdf"));
        else
            argument.replace(QLatin1String("NEWDIR"), dir.filePath(QStringLiteral("newdir")))
                .replace(QLatin1String("IN"), input);
    }
    const QByteArray before = bytes.isEmpty() ? QByteArray() : hashOf(input);
    const QStringList there = everything(dir.path());
    const Run result = runImpose(arguments, [] {
        // Memory stays within bounds: a few hundred MiB, where the page draws 2.5 GiB.
        if (!sanitized) {
            const rlimit most { rlim_t(1536) << 20, rlim_t(1536) << 20 };
            ::setrlimit(RLIMIT_AS, &most);
        }
    });
    QVERIFY(!result.crashed);
    QCOMPARE(result.code, code);
    const QString text = QString::fromUtf8(code == 0 ? result.out + result.err : result.err)
                             .replace(input, QLatin1String("IN"));
    if (code != 0)
        QCOMPARE(linesOf(result.err).size(), 1);
    QVERIFY2(text.contains(said), qPrintable(text));
    QVERIFY(!text.contains(QLatin1String("fault in lagomat-impose")));
    // Only what the row is about is said: no damage where there is none.
    if (code == 0 && !said.contains(QLatin1String("decoded")))
        QVERIFY2(result.err.isEmpty(), result.err.constData());
    if (!bytes.isEmpty())
        QCOMPARE(hashOf(input), before);
    QStringList after = everything(dir.path());
    if (code == 0)
        after.removeAll(
            QFileInfo(arguments.at(arguments.indexOf(QStringLiteral("-o")) + 1)).fileName());
    QCOMPARE(after, there);
}

// A page drawing a stream of 64 MiB forty times is measured as it is decoded, a stream at
// a time, never held: refused while the process may use no more than 512 MiB at all.
void TestHostile::decodedContentBounded()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reserves more address space than the bound");
#endif
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("drawn.pdf"));
    QVERIFY(write(input, drawnOften(64 << 20, 40)));
    QVERIFY(QFileInfo(input).size() < 100000);
    const Run result =
        runImpose({ input, QStringLiteral("-o"), dir.filePath(QStringLiteral("o.pdf")) }, [] {
            const rlimit most { rlim_t(512) << 20, rlim_t(512) << 20 };
            ::setrlimit(RLIMIT_AS, &most);
        });
    QCOMPARE(result.code, 1);
    QVERIFY2(result.err.contains("draws more than 512 MiB"), result.err.constData());
    // Within the limit, the same page is imposed.
    QVERIFY(write(input, drawnOften(4 << 20, 40)));
    QCOMPARE(runImpose({ input, QStringLiteral("-q"), QStringLiteral("-o"),
                         dir.filePath(QStringLiteral("o.pdf")) })
                 .code,
             0);
}

void TestHostile::allOrNoneWithoutHardLinks_data()
{
    QTest::addColumn<QString>("failing"); // the name whose rename fails; empty: none
    QTest::newRow("the last part cannot take its place") << "book-03.pdf";
    QTest::newRow("the first part cannot take its place") << "book-01.pdf";
    QTest::newRow("every part takes its place") << "";
}

// On a file system without hard links or unnamed files, a split over an earlier one puts
// every old part back when one new part cannot take its place, and leaves nothing hidden.
void TestHostile::allOrNoneWithoutHardLinks()
{
    QFETCH(QString, failing);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer's runtime must be the first library, before any preloaded");
#endif
    const QString input = fixtureSet().path(QStringLiteral("30"));
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("book.pdf"));
    QStringList names;
    for (int i = 1; i <= 3; ++i) {
        names << dir.filePath(QStringLiteral("book-0%1.pdf").arg(i));
        QVERIFY(write(names.last(), "old part " + QByteArray::number(i)));
    }
    qputenv("LD_PRELOAD", LAGOMAT_NOLINKS);
    qputenv("LAGOMAT_FAIL_RENAME_TO", failing.toUtf8());
    const Run result =
        runImpose({ input, QStringLiteral("-o"), base, QStringLiteral("--min"), QStringLiteral("2"),
                    QStringLiteral("--max"), QStringLiteral("3"), QStringLiteral("--split"),
                    QStringLiteral("-q") });
    qunsetenv("LD_PRELOAD");
    qunsetenv("LAGOMAT_FAIL_RENAME_TO");
    QCOMPARE(everything(dir.path()),
             (QStringList { QStringLiteral("book-01.pdf"), QStringLiteral("book-02.pdf"),
                            QStringLiteral("book-03.pdf") }));
    if (failing.isEmpty()) {
        QCOMPARE(result.code, 0);
        for (const QString &name : names)
            QVERIFY(hashOf(name) != QCryptographicHash::hash("old", QCryptographicHash::Sha256));
        for (const QString &name : names) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll().startsWith("%PDF-"));
        }
        return;
    }
    QCOMPARE(result.code, 1);
    QVERIFY2(result.err.contains(failing.toUtf8()), result.err.constData());
    for (int i = 0; i < 3; ++i) {
        QFile file(names.at(i));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), "old part " + QByteArray::number(i + 1));
    }
}

void TestHostile::nothingLeftWhenStopped_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("unnamedFiles"); // the file system makes unnamed files
    QTest::newRow("Ctrl+C") << int(SIGINT) << true;
    QTest::newRow("killed politely") << int(SIGTERM) << true;
    QTest::newRow("the terminal gone") << int(SIGHUP) << true;
    QTest::newRow("Ctrl+C where every file has a name") << int(SIGINT) << false;
}

// Stopped in the middle of a split into hundreds of parts, the run leaves nothing in the
// folder: no part, no hidden file.
void TestHostile::nothingLeftWhenStopped()
{
    QFETCH(int, signal);
    QFETCH(bool, unnamedFiles);
#if defined(__SANITIZE_ADDRESS__)
    if (!unnamedFiles)
        QSKIP("AddressSanitizer's runtime must be the first library, before any preloaded");
#endif
    const QString input = fixtureSet().path(QStringLiteral("2000"));
    QTemporaryDir dir;
    QProcess process;
    if (!unnamedFiles) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(LAGOMAT_NOLINKS));
        process.setProcessEnvironment(environment);
    }
    process.start(QStringLiteral(LAGOMAT_IMPOSE),
                  { input, QStringLiteral("-o"), dir.filePath(QStringLiteral("book.pdf")),
                    QStringLiteral("--sheets"), QStringLiteral("1"), QStringLiteral("--split"),
                    QStringLiteral("-q") });
    QVERIFY(process.waitForStarted());
    // Stopped once parts are being written.
    QVERIFY(QTest::qWaitFor([&] { return everything(dir.path()).size() > 20; }, 60000));
    QVERIFY(everything(dir.path()).constFirst().startsWith(QLatin1Char('.')));
    ::kill(pid_t(process.processId()), signal);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QVERIFY2(everything(dir.path()).isEmpty(),
             qPrintable(everything(dir.path()).join(QLatin1Char(' '))));
}

// A working folder deeper than PATH_MAX: -o NAME lands there, and never at /NAME.
void TestHostile::deeperThanAPathCanName()
{
    QTemporaryDir dir;
    const QString input = fixtureSet().path(QStringLiteral("4"));
    const QByteArray step(200, 'd');
    int fd = openPath(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(fd >= 0);
    const int top = ::dup(fd);
    for (int depth = 0; depth < 25; ++depth) {
        QCOMPARE(::mkdirat(fd, step.constData(), 0700), 0);
        const int inner = openAt(fd, step.constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = inner;
        QVERIFY(fd >= 0);
    }
    const QString name =
        QStringLiteral("lagomat-deep-%1.pdf").arg(QCoreApplication::applicationPid());
    const Run result = runImpose({ input, QStringLiteral("-o"), name, QStringLiteral("-q") }, [fd] {
        if (::fchdir(fd) != 0)
            ::_exit(126);
    });
    struct stat status = {};
    const bool there = ::fstatat(fd, QFile::encodeName(name).constData(), &status, 0) == 0;
    const bool atRoot = QFile::exists(QLatin1Char('/') + name);
    QFile::remove(QLatin1Char('/') + name);
    ::close(fd);
    removeBelow(top);
    ::close(top);
    QVERIFY2(result.code == 0, result.err.constData());
    QVERIFY(there);
    QVERIFY(!atRoot);
}

void TestHostile::standardStreamsAsTheyAre_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("stream"); // what stands in for it: closed, folder, full
    QTest::addColumn<QString>("said");
    QTest::newRow("the help into a full disk") << words("--help") << "full"
                                               << "cannot write to standard output: No space left";
    QTest::newRow("the version into a full disk")
        << words("--version") << "full"
        << "cannot write to standard output: No space left";
    QTest::newRow("standard input closed") << words("- -o OUT") << "closed"
                                           << "standard input is closed";
    QTest::newRow("a folder as standard input") << words("- -o OUT") << "folder"
                                                << "cannot read standard input: it is a folder";
}

// What the standard streams are is said for what it is, in one line, exit status 1.
void TestHostile::standardStreamsAsTheyAre()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, stream);
    QFETCH(QString, said);
    QTemporaryDir dir;
    arguments.replaceInStrings(QStringLiteral("OUT"), dir.filePath(QStringLiteral("out.pdf")));
    const QByteArray folder = QFile::encodeName(dir.path());
    const Run result = runImpose(arguments, [stream, folder] {
        if (stream == QLatin1String("full")) {
            const int full = openPath("/dev/full", O_WRONLY);
            ::dup2(full, STDOUT_FILENO);
        } else if (stream == QLatin1String("closed")) {
            ::close(STDIN_FILENO);
        } else {
            const int at = openPath(folder.constData(), O_RDONLY | O_DIRECTORY);
            ::dup2(at, STDIN_FILENO);
        }
    });
    QCOMPARE(result.code, 1);
    QCOMPARE(linesOf(result.err).size(), 1);
    QVERIFY2(result.err.contains(said.toUtf8()), result.err.constData());
    QCOMPARE(everything(dir.path()), QStringList());
}

// A document whose name starts with a dash: the hand-fed lines print it as a path, which
// lp takes for no option.
void TestHostile::dashedNameGoesAsAPath()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(fixtureSet().path(QStringLiteral("8")),
                        dir.filePath(QStringLiteral("-x.pdf"))));
    const QString folder = dir.path();
    const Run result = runImpose(
        { QStringLiteral("./-x.pdf"), QStringLiteral("--duplex"), QStringLiteral("manual") },
        [folder] {
            if (::chdir(QFile::encodeName(folder).constData()) != 0)
                ::_exit(126);
        });
    QCOMPARE(result.code, 0);
    const QStringList lp = linesOf(result.out).filter(QStringLiteral("lp -o"));
    QCOMPARE(lp.size(), 2);
    for (const QString &line : lp)
        QVERIFY2(line.endsWith(QLatin1String(" ./-x-booklet.pdf")), qPrintable(line));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("-x-booklet.pdf"))));
}

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"

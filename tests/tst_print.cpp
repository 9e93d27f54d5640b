// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lagomat-impose --print against a print server of the test's own: every job checked
// through IPP as the server holds it, its document as the queue's device received it.

#include "imposerun.h"
#include "output.h"
#include "printserver.h"
#include "testfiles.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <cups/cups.h>
#include <memory>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace imposerun;
using namespace ipp;

// lagomat-impose on a terminal of its own, as a person runs it: what it says is read from
// the terminal, and keys are typed at it.
class Terminal
{
public:
    // Builds the argument list, then forks onto a new pseudo-terminal. The list is complete before
    // the fork, so the child has little left to do but set its language and start the program.
    explicit Terminal(const QStringList &arguments)
    {
        // These arrays own the bytes that argv points into, so the list is finished before the
        // first pointer is taken and must not change until execv.
        std::vector<QByteArray> words { QByteArray(LAGOMAT_IMPOSE) };
        words.reserve(size_t(arguments.size()) + 1);
        for (const QString &argument : arguments)
            words.push_back(QFile::encodeName(argument));
        std::vector<char *> argv;
        argv.reserve(words.size() + 1);
        for (QByteArray &word : words)
            argv.push_back(word.data());
        // execv finds the end of the arguments by this null pointer; the extra place reserved
        // above is for it.
        argv.push_back(nullptr);
        // forkpty returns in both processes: 0 in the child, whose input, output and errors are
        // now the new terminal, and the child's process id in the parent, which holds the other
        // end in m_master. A failure gives -1.
        m_pid = forkpty(&m_master, nullptr, nullptr, nullptr);
        if (m_pid == 0) {
            // It speaks English, whatever the tests run in.
            setenv("LC_ALL", "C.UTF-8", 1);
            // LANGUAGE can choose the language of messages besides LC_ALL, so it has to go as
            // well; the tests search for English text.
            unsetenv("LANGUAGE");
            execv(argv.front(), argv.data());
            // Reached just when execv failed. _exit leaves without running the exit handlers and
            // flushing the buffers copied from the test process; 127 is the status a shell gives
            // for a command it cannot find, and end() would return it.
            _exit(127);
        }
    }
    ~Terminal()
    {
        // A check that fails makes the test return while the program may still wait at a question.
        // It is killed then, and waited for so that no zombie stays behind. After end() the
        // process id is no longer ours and must not be signalled.
        if (m_pid > 0 && !m_ended) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_master >= 0)
            close(m_master);
    }
    // A copy would kill the same process and close the same descriptor a second time.
    Q_DISABLE_COPY_MOVE(Terminal)

    // Reads until `text` has appeared since the last call; false after 30 s.
    bool waitFor(const QByteArray &text)
    {
        QElapsedTimer clock;
        clock.start();
        // What is already held is searched before more is read, so text that came in one piece
        // with the last match is found at once. The wait also ends early, with false, when the
        // program's output ends.
        while (!m_unread.contains(text)) {
            if (clock.elapsed() > 30000 || !readSome())
                return false;
        }
        // Drops everything up to and including the match, so that a second wait for "press Enter"
        // is met by a new question and not by the one just answered.
        m_unread.remove(0, m_unread.indexOf(text) + text.size());
        return true;
    }
    void type(const QByteArray &keys) const
    {
        // A failing QCOMPARE marks the test as failed but returns from this function alone; the
        // caller goes on.
        QCOMPARE(write(m_master, keys.constData(), size_t(keys.size())), keys.size());
    }
    // The exit status, or 128 + the signal that ended it.
    int end()
    {
        // The output is read to its end before the wait. A program that fills the terminal's
        // buffer blocks until someone reads it, and waitpid would then not return.
        while (readSome()) { }
        int status = 0;
        waitpid(m_pid, &status, 0);
        // Tells the destructor that the process has been waited for.
        m_ended = true;
        // The shell's way of counting: a program ended by SIGINT, signal 2, gives 130.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Everything read so far, including what waitFor has already passed over, so tests can compare
    // positions in it and show it when they fail.
    QByteArray said() const { return m_all; }

private:
    // Takes in one piece of output. True means that calling again makes sense, even if nothing
    // came this time; false means that the output has ended.
    bool readSome()
    {
        pollfd fd { m_master, POLLIN, 0 };
        // Waits at most a second, so that waitFor can look at its clock between calls. On a
        // timeout revents is 0, and reading goes on as long as the process exists.
        if (poll(&fd, 1, 1000) <= 0)
            return fd.revents == 0 && !exited();
        std::array<char, 4096> buffer {};
        const ssize_t got = read(m_master, buffer.data(), buffer.size());
        // On Linux, reading the master end fails with EIO once the program's side is closed, so an
        // error here is the usual end of the output, just like 0 bytes.
        if (got <= 0)
            return false;
        m_unread.append(buffer.data(), got);
        m_all.append(buffer.data(), got);
        return true;
    }
    // Signal 0 delivers nothing and just asks whether the process exists. A child that has ended
    // but was not waited for still exists in this sense, so the end is usually noticed by the read
    // in readSome instead.
    bool exited() const { return kill(m_pid, 0) != 0; }

    int m_master = -1;
    pid_t m_pid = -1;
    bool m_ended = false;
    // The output that waitFor has not yet passed over; it shrinks with each match, while m_all
    // below just grows.
    QByteArray m_unread;
    QByteArray m_all;
};

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestPrint : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    // QTest runs the slot of this name once before the others, and skips them if it fails.
    void initTestCase();
    void listsThePrinters();
    void printedAsImposed_data();
    void printedAsImposed();
    void faultsQueueNothing_data();
    void faultsQueueNothing();
    void coverAndCaseJobsOfTheirOwn_data();
    void coverAndCaseJobsOfTheirOwn();
    void handFedBlockByBlock_data();
    void handFedBlockByBlock();
    void testSheetReadsAsItSays_data();
    void testSheetReadsAsItSays();
    void testSheetPrinted_data();
    void testSheetPrinted();

private:
    // One server for the whole run. Its jobs and captured documents outlast a single row, which is
    // why the tests note the last job or the job count first, or delete the old capture.
    std::unique_ptr<PrintServer> m_server;
};

void TestPrint::initTestCase()
{
    m_server = std::make_unique<PrintServer>();
    QVERIFY2(m_server->running(), "the test's own print server did not start");
    // This queue, added with true, is the one listsThePrinters expects to be marked as the default
    // and the one a bare --print goes to.
    QVERIFY(m_server->addQueue(QStringLiteral("sheets"), true));
    QVERIFY(m_server->addQueue(QStringLiteral("other"), false));
}

void TestPrint::listsThePrinters()
{
    const Run result = runImpose({ QStringLiteral("--list-printers") });
    QCOMPARE(result.code, 0);
    const QStringList lines = linesOf(result.out);
    QVERIFY2(lines.contains(QStringLiteral("sheets (default)")), result.out.constData());
    // Just the start is compared, which leaves open what the program says after the name of a
    // printer that is not the default.
    QVERIFY(std::any_of(lines.cbegin(), lines.cend(), [](const QString &line) {
        return line.startsWith(QLatin1String("other"));
    }));
}

void TestPrint::printedAsImposed_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("sides");
    QTest::addColumn<QString>("copies");
    // The same paper can come back under its short name or under the standard one with its size,
    // such as A4 or iso_a4_210x297mm. Either is accepted.
    QTest::addColumn<QStringList>("media"); // as the server may write it
    QTest::addColumn<bool>("advised"); // the sheets larger than home printers take, said
    QTest::newRow("the default printer, both sides flipped on the short edge")
        << words("--print --min 2 --max 3") << "sheets"
        << "two-sided-short-edge"
        << "1" << QStringList { QStringLiteral("A4"), QStringLiteral("iso_a4_210x297mm") } << false;
    QTest::newRow("a printer named, the long edge, 3 copies, Letter")
        << words("--print=other --duplex long --copies 3 --paper letter") << "other"
        << "two-sided-long-edge"
        << "3" << QStringList { QStringLiteral("Letter"), QStringLiteral("na_letter_8.5x11in") }
        << false;
    // What -o names is no place to read the sheets back from.
    QTest::newRow("-o a device that keeps nothing")
        << words("--print -o /dev/null") << "sheets"
        << "two-sided-short-edge"
        << "1" << QStringList { QStringLiteral("A4"), QStringLiteral("iso_a4_210x297mm") } << false;
    // The test replaces OUT by a path in its temporary folder, which does not exist yet when the
    // rows are made.
    QTest::newRow("quarto on A4, a file written as well")
        << words("--print --fold quarto --paper a4 -o OUT") << "sheets"
        << "two-sided-short-edge"
        << "1" << QStringList { QStringLiteral("A4"), QStringLiteral("iso_a4_210x297mm") } << false;
    // Without --paper the quarto sheet comes out as A3, and the program has to say that it is
    // larger than A4 and Letter. The row before asks for A4 and gets no such advice.
    QTest::newRow("quarto on automatic paper, larger than A4")
        << words("--print --fold quarto") << "sheets"
        << "two-sided-short-edge"
        << "1" << QStringList { QStringLiteral("A3"), QStringLiteral("iso_a3_297x420mm") } << true;
}

// The job is set as the sheets need it, and the document the queue prints is, byte for
// byte, what lagomat-impose writes to a file with the same options.
void TestPrint::printedAsImposed()
{
    QFETCH(QStringList, options);
    QFETCH(QString, queue);
    QFETCH(QString, sides);
    QFETCH(QString, copies);
    QFETCH(QStringList, media);
    QFETCH(bool, advised);
    QTemporaryDir dir;
    const QString input = testfiles::numbered(30);
    const QString written = dir.filePath(QStringLiteral("written.pdf"));
    // Has to be asked before the next line replaces the word OUT.
    const bool writesFile = options.contains(QStringLiteral("OUT"));
    options.replaceInStrings(QStringLiteral("OUT"), written);
    // Removes what an earlier row left, so that the comparison at the end cannot succeed with an
    // old document.
    QFile::remove(m_server->captured(queue));

    const Run result = runImpose(QStringList { input } + options);
    QCOMPARE(result.code, 0);
    QCOMPARE(result.err, QByteArray());
    // The job's number is taken from what the program says, so the message is checked together
    // with the job it names.
    static const QRegularExpression sent(QStringLiteral("as job (\\d+),"));
    const QRegularExpressionMatch match = sent.match(QString::fromUtf8(result.out));
    QVERIFY2(match.hasMatch(), result.out.constData());
    const int id = match.captured(1).toInt();
    // Compared as a bool, so the advice must be missing from the other rows as surely as it must
    // be present in the advised one.
    QCOMPARE(result.out.contains("the sheets are larger than A4 and Letter"), advised);

    QHash<QString, QString> job;
    // The program returns once the job is handed over, while the server may still be printing.
    // This asks up to 200 times at 50 ms, about 10 seconds; the check after the loop then reports
    // the state last seen.
    for (int i = 0; i < 200; ++i) {
        job = jobAttributes(m_server->socket(), id);
        if (job.value(QStringLiteral("job-state")) == QLatin1String("completed"))
            break;
        QThread::msleep(50);
    }
    QCOMPARE(job.value(QStringLiteral("job-state")), QStringLiteral("completed"));
    QVERIFY(job.value(QStringLiteral("job-printer-uri")).endsWith(QLatin1Char('/') + queue));
    QCOMPARE(job.value(QStringLiteral("sides")), sides);
    // Scaling, or several pages to a side, would undo the imposed sizes and folds, so the job has
    // to rule out both.
    QCOMPARE(job.value(QStringLiteral("print-scaling")), QStringLiteral("none"));
    QCOMPARE(job.value(QStringLiteral("number-up")), QStringLiteral("1"));
    QCOMPARE(job.value(QStringLiteral("copies")), copies);
    QVERIFY2(media.contains(job.value(QStringLiteral("media"))),
             qPrintable(job.value(QStringLiteral("media"))));
    QCOMPARE(job.value(QStringLiteral("document-format-supplied")),
             QStringLiteral("application/pdf"));
    QCOMPARE(job.value(QStringLiteral("job-name")), QFileInfo(input).fileName());

    // What the queue received, against the same options written to a file.
    QStringList toFile =
        options.filter(QRegularExpression(QStringLiteral("^(?!--print|--copies)")));
    // The filter drops the words that start with --print or --copies but leaves the number after
    // --copies. From "--print=other --duplex long --copies 3 --paper letter" it keeps "--duplex
    // long 3 --paper letter", and the lone 3 is taken out here.
    const qsizetype copiesAt = toFile.indexOf(copies);
    if (copies != QLatin1String("1") && copiesAt >= 0)
        toFile.removeAt(copiesAt);
    const qsizetype outAt = toFile.indexOf(QStringLiteral("-o"));
    // Takes out -o together with the path after it, because the reference run gives an output of
    // its own.
    if (outAt >= 0)
        toFile.remove(outAt, 2);
    const QString reference = dir.filePath(QStringLiteral("reference.pdf"));
    QCOMPARE(
        runImpose(QStringList { input, QStringLiteral("-o"), reference, QStringLiteral("-q") } +
                  toFile)
            .code,
        0);
    // Compares documents from separate runs, so the program has to write the same bytes each time
    // it gets the same input and options.
    QCOMPARE(hashOf(m_server->captured(queue)), hashOf(reference));
    if (writesFile)
        QCOMPARE(hashOf(written), hashOf(reference));
}

void TestPrint::faultsQueueNothing_data()
{
    QTest::addColumn<QStringList>("options");
    // What to do to the server before the run: nothing, "reject", "disable" or "no server".
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    QTest::newRow("a printer that does not exist") << words("--print=nosuch") << ""
                                                   << "there is no printer 'nosuch'";
    QTest::newRow("a queue that accepts no jobs") << words("--print=other") << "reject"
                                                  << "printer other accepts no jobs now";
    QTest::newRow("a stopped queue") << words("--print=other") << "disable"
                                     << "printer other is stopped";
    QTest::newRow("no print server") << words("--print") << "no server"
                                     << "no print server answers";
    // Runs through runImpose and not through Terminal, so the program has no terminal to put its
    // question on and has to refuse before it sends the first fronts.
    QTest::newRow("by hand without a terminal to ask at") << words("--print --duplex manual") << ""
                                                          << "printing by hand asks at a terminal";
}

// One line, exit 1, and no job more on the server.
void TestPrint::faultsQueueNothing()
{
    QFETCH(QStringList, options);
    QFETCH(QString, setup);
    QFETCH(QString, message);
    const int before = jobCount(m_server->socket());
    // If the server could not be asked, two equal negative counts would pass the comparison at the
    // end.
    QVERIFY(before >= 0);
    // In CUPS these are two states: a rejecting queue refuses new jobs, a disabled one still
    // accepts them but prints nothing. The program has to report both and send nothing.
    if (setup == QLatin1String("reject"))
        QCOMPARE(PrintServer::client(QStringLiteral("cupsreject"), { QStringLiteral("other") }), 0);
    if (setup == QLatin1String("disable"))
        QCOMPARE(PrintServer::client(QStringLiteral("cupsdisable"), { QStringLiteral("other") }),
                 0);
    // Points the program at a socket path beside the real one, where no server listens. The
    // program inherits the test's environment.
    if (setup == QLatin1String("no server"))
        qputenv("CUPS_SERVER", QFile::encodeName(m_server->socket() + QStringLiteral(".gone")));

    const Run result = runImpose(QStringList { testfiles::numbered(30) } + options);

    // The server's address and the queue are put back before the result is checked, because a
    // failing check returns at once and would leave them changed for the next row. Accepting and
    // enabling a queue that already does both changes nothing, so the same steps serve all rows.
    qputenv("CUPS_SERVER", QFile::encodeName(m_server->socket()));
    PrintServer::client(QStringLiteral("cupsaccept"), { QStringLiteral("other") });
    PrintServer::client(QStringLiteral("cupsenable"), { QStringLiteral("other") });
    QCOMPARE(result.code, 1);
    const QStringList lines = linesOf(result.err);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QLatin1String("lagomat-impose: ") + message),
             qPrintable(lines.first()));
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(jobCount(m_server->socket()), before);
}

void TestPrint::coverAndCaseJobsOfTheirOwn_data()
{
    QTest::addColumn<QStringList>("options");
    // The sheets' own job carries the plain file name, so its name ends in .pdf; the cover and the
    // case add a word of their own.
    QTest::addColumn<QStringList>("names"); // each job's name ends so, in order
    QTest::addColumn<QStringList>("sides");
    QTest::addColumn<QStringList>("media");
    // --cover 2 prints the inside of the cover too and so goes two-sided, whereas --cover 1 in the
    // next row is one-sided. The case is one-sided. The cover needs paper larger than the sheets:
    // A3 beside A4, Tabloid beside Letter.
    QTest::newRow("a cover with its insides, and a case")
        << words("--paper-thickness 0.1 --cover 2 --case")
        << QStringList { QStringLiteral(".pdf"), QStringLiteral(", cover"),
                         QStringLiteral(", case") }
        << QStringList { QStringLiteral("two-sided-short-edge"),
                         QStringLiteral("two-sided-short-edge"), QStringLiteral("one-sided") }
        << QStringList { QStringLiteral("A4"), QStringLiteral("A3"), QStringLiteral("A4") };
    QTest::newRow("the outside alone, on Letter, the long edge")
        << words("--paper letter --duplex long --paper-thickness 0.1 --cover 1")
        << QStringList { QStringLiteral(".pdf"), QStringLiteral(", cover") }
        << QStringList { QStringLiteral("two-sided-long-edge"), QStringLiteral("one-sided") }
        << QStringList { QStringLiteral("Letter"), QStringLiteral("Tabloid") };
}

// After the sheets, the cover and the case each go as a job of their own, on their own
// paper, and the last is, byte for byte, the file the same options write.
void TestPrint::coverAndCaseJobsOfTheirOwn()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, names);
    QFETCH(QStringList, sides);
    QFETCH(QStringList, media);
    const QString input = testfiles::numbered(30);
    // Jobs of earlier tests are still on the server; those after this number belong to this run.
    const int before = lastJobId(m_server->socket());
    const Run result = runImpose(QStringList { input, QStringLiteral("--print") } + options);
    QCOMPARE(result.code, 0);
    QList<QHash<QString, QString>> jobs;
    for (int i = 0; i < 200; ++i) {
        jobs = jobsAfter(m_server->socket(), before);
        // The number of jobs is checked as well, because all_of is true for an empty list and a
        // partial list may already be completed while the next job is still missing.
        const bool done =
            jobs.size() == names.size() &&
            std::all_of(jobs.cbegin(), jobs.cend(), [](const QHash<QString, QString> &job) {
                return job.value(QStringLiteral("job-state")) == QLatin1String("completed");
            });
        if (done)
            break;
        QThread::msleep(50);
    }
    // Has to hold before the loop, which uses the index of a job to look into the lists of
    // expected values.
    QCOMPARE(jobs.size(), names.size());
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        const QHash<QString, QString> &job = jobs.at(i);
        QVERIFY2(job.value(QStringLiteral("job-name")).endsWith(names.at(i)),
                 qPrintable(job.value(QStringLiteral("job-name"))));
        QCOMPARE(job.value(QStringLiteral("sides")), sides.at(i));
        const QString got = job.value(QStringLiteral("media"));
        // The server may give the short name or the standard one, which holds the short name in
        // lower case: "A4" is found in iso_a4_210x297mm.
        QVERIFY2(got == media.at(i) || got.contains(media.at(i).toLower()),
                 qPrintable(got + QStringLiteral(" for ") + media.at(i)));
    }
    const QTemporaryDir dir;
    const QString reference = dir.filePath(QStringLiteral("reference.pdf"));
    QCOMPARE(
        runImpose(QStringList { input, QStringLiteral("-o"), reference, QStringLiteral("-q") } +
                  options)
            .code,
        0);
    // The options are the same but without --print, so the cover and the case are written as files
    // whose names extraOutput derives from the reference. The case is sent last if there is one,
    // otherwise the cover, and the capture is compared with that file.
    const QString last = names.constLast() == QLatin1String(", case")
        ? impose::extraOutput(reference, QStringLiteral("case"))
        : impose::extraOutput(reference, QStringLiteral("cover"));
    QCOMPARE(hashOf(m_server->captured(QStringLiteral("sheets"))), hashOf(last));
}

void TestPrint::handFedBlockByBlock_data()
{
    // There are four jobs and a question between each two, so three Enters see the whole run
    // through. Ctrl+C at the first question leaves just the first fronts sent; after one Enter,
    // the first block's backs are sent too.
    QTest::addColumn<int>("enters"); // then Ctrl+C, unless all were given
    QTest::addColumn<QStringList>("ranges"); // of the jobs sent
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("more");
    QTest::addColumn<QString>("firstJob"); // the first job's name ends so
    QTest::addColumn<QString>("load"); // what the paper tray takes
    // Pages of the imposed PDF, one for each side: the block of 2 sheets has its fronts on 1-2 and
    // its backs on 3-4, the block of 1 sheet has 5 and 6. The row with two blocks a sheet expects
    // the same ranges, as its groups also take 2 sheets and 1.
    const QStringList all { QStringLiteral("1-2"), QStringLiteral("3-4"), QStringLiteral("5"),
                            QStringLiteral("6") };
    // 12 pages, at most 2 sheets a block: a block of 2 sheets and one of 1.
    const QString alone = QStringLiteral("block 1 of 2 fronts");
    // The 2 sheets of the first block and the 1 of the second, said together for the whole run.
    const QString a4 = QStringLiteral("load 3 sheets (296 x 210 mm, about A4)");
    QTest::newRow("every block, fronts then backs")
        << 3 << all << 12 << QStringList() << alone << a4;
    QTest::newRow("Ctrl+C before the first backs")
        << 0 << QStringList { QStringLiteral("1-2") } << 12 << QStringList() << alone << a4;
    QTest::newRow("Ctrl+C before the second block")
        << 1 << QStringList { QStringLiteral("1-2"), QStringLiteral("3-4") } << 12 << QStringList()
        << alone << a4;
    // 20 pages, two blocks a sheet: blocks of 2, 2 and 1 sheets printed as two groups.
    QTest::newRow("two blocks a sheet, group by group")
        << 3 << all << 20 << QStringList { QStringLiteral("--up"), QStringLiteral("2") }
        << QStringLiteral("blocks 1–2 of 3 fronts")
        << QStringLiteral("load 3 sheets (296 x 420 mm, about A3)");
}

// By hand, each block's fronts, a question, its backs; Ctrl+C at a question sends no more.
void TestPrint::handFedBlockByBlock()
{
    QFETCH(int, enters);
    QFETCH(QStringList, ranges);
    QFETCH(int, pages);
    QFETCH(QStringList, more);
    QFETCH(QString, firstJob);
    QFETCH(QString, load);
    const int before = lastJobId(m_server->socket());
    Terminal terminal(QStringList { testfiles::numbered(pages), QStringLiteral("--print"),
                                    QStringLiteral("--duplex"), QStringLiteral("manual"),
                                    QStringLiteral("--sheets"), QStringLiteral("2") } +
                      more);
    // Answers at most three questions. When the count reaches the row's number, Ctrl+C is typed in
    // place of Enter; with 3 that does not happen.
    for (int prompt = 0; prompt < 3; ++prompt) {
        QVERIFY2(terminal.waitFor("press Enter"), terminal.said().constData());
        if (prompt == enters) {
            // Byte 3 is what Ctrl+C sends. The terminal turns it into SIGINT for the program in
            // the foreground, which is why this test needs a real terminal and not a pipe.
            terminal.type("\x03");
            break;
        }
        terminal.type("\n");
    }
    // Waits for the program to finish, so the list of jobs read next is complete.
    const int status = terminal.end();
    const QList<QHash<QString, QString>> jobs = jobsAfter(m_server->socket(), before);
    QStringList sent;
    for (const QHash<QString, QString> &job : jobs) {
        QString range = job.value(QStringLiteral("page-ranges"));
        // IPP writes one side as a range of one.
        const QStringList ends = range.split(QLatin1Char('-'));
        // Turns "5-5" into "5" and leaves "1-2" as it is, so the ranges can be compared with the
        // table as written there.
        if (ends.size() == 2 && ends.first() == ends.last())
            range = ends.first();
        sent << range;
        QCOMPARE(job.value(QStringLiteral("sides")), QStringLiteral("one-sided"));
        QCOMPARE(job.value(QStringLiteral("print-scaling")), QStringLiteral("none"));
        QCOMPARE(job.value(QStringLiteral("document-format-supplied")),
                 QStringLiteral("application/pdf"));
    }
    QCOMPARE(sent, ranges);
    if (enters == 3) {
        QCOMPARE(status, 0);
        QVERIFY2(terminal.said().contains("by hand, as jobs"), terminal.said().constData());
        // How much paper to load is said before the first question.
        const qsizetype loaded =
            terminal.said().indexOf((load + QStringLiteral(" into the paper tray")).toUtf8());
        // Both positions are searched from the start of everything said, so the second one is the
        // first question.
        QVERIFY2(loaded >= 0 && loaded < terminal.said().indexOf("press Enter"),
                 terminal.said().constData());
        QVERIFY2(jobs.first().value(QStringLiteral("job-name")).endsWith(firstJob),
                 qPrintable(jobs.first().value(QStringLiteral("job-name"))));
    } else {
        // 128 + 2 for SIGINT. end() gives the same number whether the program exits with 130
        // itself or is ended by the signal.
        QCOMPARE(status, 130);
        QVERIFY(terminal.said().contains("stopped; nothing more was sent to the printer"));
    }
}

void TestPrint::testSheetReadsAsItSays_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("width"); // the sheet's, points
    QTest::addColumn<QString>("upright"); // the edge the back's upright words name
    QTest::addColumn<QString>("turned");
    // On a sheet lying on its side the left and right edges are the short ones, so a flip on the
    // short edge turns it like a page and leaves the back upright. A flip on the long edge shows
    // the back upside down.
    QTest::newRow("landscape") << QStringList() << 842.0 << "short"
                               << "long";
    // Printed upright, the sheet flips about its vertical middle on the long edge.
    QTest::newRow("upright, as quarto sheets are")
        << QStringList { QStringLiteral("--fold"), QStringLiteral("quarto") } << 595.0 << "long"
        << "short";
}

// The front's words in the sheet's middle band; the back's upright in its upper band, and
// turned 180 degrees in its lower one, read right to left by an engine that reads them as
// printed.
void TestPrint::testSheetReadsAsItSays()
{
    QFETCH(QStringList, options);
    QFETCH(double, width);
    QFETCH(QString, upright);
    QFETCH(QString, turned);
    const QTemporaryDir dir;
    const QString sheet = dir.filePath(QStringLiteral("test.pdf"));
    const Run result =
        runImpose(QStringList { QStringLiteral("--test-sheet"), QStringLiteral("--paper"),
                                QStringLiteral("a4"), QStringLiteral("-o"), sheet } +
                  options);
    QCOMPARE(result.code, 0);
    QVERIFY(result.out.contains("the duplex test sheet, 2 sides on A4"));
    const QList<Page> pages = readPages(sheet);
    QCOMPARE(pages.size(), 2);
    const double height = pages.first().size.height();
    // A tolerance of one point, because 297 mm are 841.89 points and not 842.
    QVERIFY(qAbs(pages.first().size.width() - width) < 1);
    // The word in the upper band, or with `lower` in the lower one.
    const auto find = [height](const Page &page, const QString &text, bool lower = false) {
        // y grows downwards here, so a centre beyond half the height lies in the lower band. The
        // band has to be given because the back says "flips" in both.
        for (const Word &word : page.words) {
            if (word.text == text && (word.box.center().y() > height / 2) == lower)
                return word.box;
        }
        // An empty rectangle stands for a word that was not found, which the isValid checks below
        // turn into a failure.
        return QRectF();
    };
    const QRectF front = find(pages.at(0), QStringLiteral("FRONT"));
    // The middle third of the sheet. As find looks in the upper half unless told otherwise, the
    // word's centre may not lie below the middle.
    QVERIFY(front.center().y() > height / 3 && front.center().y() < 2 * height / 3);
    // "Printed on both sides: the printer flips on the ... edge": upright, upper band.
    const QRectF above = find(pages.at(1), upright);
    QVERIFY(above.isValid() && above.center().y() < height / 3);
    // The other edge turned: in the lower band, "flips" to the right of the edge's name.
    const QRectF below = find(pages.at(1), turned, true);
    QVERIFY(below.isValid() && below.center().y() > 2 * height / 3);
    // In the sentence "flips" comes before the edge's name. Turned by 180 degrees the line runs
    // from right to left, so the earlier word stands further right; the next check expects the
    // opposite order for the upright line.
    QVERIFY(find(pages.at(1), QStringLiteral("flips"), true).x() > below.x());
    QVERIFY(find(pages.at(1), QStringLiteral("flips")).x() < above.x());
}

void TestPrint::testSheetPrinted_data()
{
    QTest::addColumn<QString>("duplex");
    QTest::addColumn<QStringList>("sides"); // of each job
    // An empty range means that the job sets none: one job prints both sides. By hand, two jobs
    // print one page each.
    QTest::addColumn<QStringList>("ranges");
    QTest::newRow("both sides, short edge")
        << "short" << QStringList { QStringLiteral("two-sided-short-edge") }
        << QStringList { QString() };
    QTest::newRow("both sides, long edge")
        << "long" << QStringList { QStringLiteral("two-sided-long-edge") }
        << QStringList { QString() };
    QTest::newRow("by hand, page 1, then page 2")
        << "manual" << QStringList { QStringLiteral("one-sided"), QStringLiteral("one-sided") }
        << QStringList { QStringLiteral("1"), QStringLiteral("2") };
}

// Sent set as the sheets will be: the same bytes as the file, the sides of the run.
void TestPrint::testSheetPrinted()
{
    QFETCH(QString, duplex);
    QFETCH(QStringList, sides);
    QFETCH(QStringList, ranges);
    const QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("test.pdf"));
    const int before = lastJobId(m_server->socket());
    QFile::remove(m_server->captured(QStringLiteral("sheets")));
    // Every row runs on a terminal, though just the run by hand asks something.
    Terminal terminal({ QStringLiteral("--test-sheet"), QStringLiteral("--paper"),
                        QStringLiteral("letter"), QStringLiteral("--duplex"), duplex,
                        QStringLiteral("--print"), QStringLiteral("-o"), written });
    // There is a single question, between the front and the back.
    if (duplex == QLatin1String("manual")) {
        QVERIFY2(terminal.waitFor("press Enter"), terminal.said().constData());
        terminal.type("\n");
    }
    QCOMPARE(terminal.end(), 0);
    const QList<QHash<QString, QString>> jobs = jobsAfter(m_server->socket(), before);
    QCOMPARE(jobs.size(), sides.size());
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        QCOMPARE(jobs.at(i).value(QStringLiteral("sides")), sides.at(i));
        QVERIFY2(jobs.at(i)
                     .value(QStringLiteral("media"))
                     .contains(QLatin1String("letter"), Qt::CaseInsensitive),
                 qPrintable(jobs.at(i).value(QStringLiteral("media"))));
        // There is no input file to name the job after, so the sheet has a fixed name.
        QCOMPARE(jobs.at(i).value(QStringLiteral("job-name")), QStringLiteral("duplex test sheet"));
        QString range = jobs.at(i).value(QStringLiteral("page-ranges"));
        // A single page may come back as "1-1", which is shortened to "1" as the table has it.
        if (range.contains(QLatin1Char('-')) &&
            range.section(QLatin1Char('-'), 0, 0) == range.section(QLatin1Char('-'), 1, 1))
            range = range.section(QLatin1Char('-'), 0, 0);
        QCOMPARE(range, ranges.at(i));
    }
    // The program may end before the server has passed the document on, so the check is repeated
    // for some seconds until the file is there.
    QTRY_VERIFY(QFile::exists(m_server->captured(QStringLiteral("sheets"))));
    // Repeated as well, since the file can exist before it is fully written. By hand too the whole
    // document is expected: a job picks its page by page-ranges, not by sending a shorter PDF.
    QTRY_COMPARE(hashOf(m_server->captured(QStringLiteral("sheets"))), hashOf(written));
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"

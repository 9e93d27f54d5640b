// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lagomat-impose --print against a print server of the test's own: every job checked
// through IPP as the server holds it, its document as the queue's device received it.

#include "imposerun.h"
#include "printserver.h"
#include "testfiles.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <cups/cups.h>
#include <memory>

namespace {

using namespace imposerun;

struct HttpClose
{
    void operator()(http_t *http) const { httpClose(http); }
};

// A job's attributes as the server reports them, each as text.
QHash<QString, QString> jobAttributes(const QString &socket, int id)
{
    const std::unique_ptr<http_t, HttpClose> http(
        httpConnect2(QFile::encodeName(socket).constData(), 0, nullptr, AF_LOCAL,
                     HTTP_ENCRYPTION_NEVER, 1, 30000, nullptr));
    QHash<QString, QString> found;
    if (!http)
        return found;
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "all");
    // As the job's owner, who sees its name.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ipp_t *response = cupsDoRequest(http.get(), request, "/");
    for (ipp_attribute_t *attribute = ippFirstAttribute(response); attribute != nullptr;
         attribute = ippNextAttribute(response)) {
        if (ippGetName(attribute) == nullptr)
            continue;
        std::array<char, 1024> text {};
        ippAttributeString(attribute, text.data(), text.size());
        found.insert(QString::fromUtf8(ippGetName(attribute)), QString::fromUtf8(text.data()));
    }
    ippDelete(response);
    return found;
}

// The jobs the server holds, done or not.
int jobCount(const QString &socket)
{
    const std::unique_ptr<http_t, HttpClose> http(
        httpConnect2(QFile::encodeName(socket).constData(), 0, nullptr, AF_LOCAL,
                     HTTP_ENCRYPTION_NEVER, 1, 30000, nullptr));
    if (!http)
        return -1;
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(http.get(), &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return count;
}

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestPrint : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsThePrinters();
    void printedAsImposed_data();
    void printedAsImposed();
    void faultsQueueNothing_data();
    void faultsQueueNothing();

private:
    std::unique_ptr<PrintServer> m_server;
};

void TestPrint::initTestCase()
{
    m_server = std::make_unique<PrintServer>();
    QVERIFY2(m_server->running(), "the test's own print server did not start");
    QVERIFY(m_server->addQueue(QStringLiteral("sheets"), true));
    QVERIFY(m_server->addQueue(QStringLiteral("other"), false));
}

void TestPrint::listsThePrinters()
{
    const Run result = runImpose({ QStringLiteral("--list-printers") });
    QCOMPARE(result.code, 0);
    const QStringList lines = linesOf(result.out);
    QVERIFY2(lines.contains(QStringLiteral("sheets (default)")), result.out.constData());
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
    QTest::addColumn<QStringList>("media"); // as the server may write it
    QTest::newRow("the default printer, both sides flipped on the short edge")
        << words("--print --min 2 --max 3") << "sheets"
        << "two-sided-short-edge"
        << "1" << QStringList { QStringLiteral("A4"), QStringLiteral("iso_a4_210x297mm") };
    QTest::newRow("a printer named, the long edge, 3 copies, Letter")
        << words("--print=other --duplex long --copies 3 --paper letter") << "other"
        << "two-sided-long-edge"
        << "3" << QStringList { QStringLiteral("Letter"), QStringLiteral("na_letter_8.5x11in") };
    QTest::newRow("quarto on A4, a file written as well")
        << words("--print --fold quarto --paper a4 -o OUT") << "sheets"
        << "two-sided-short-edge"
        << "1" << QStringList { QStringLiteral("A4"), QStringLiteral("iso_a4_210x297mm") };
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
    QTemporaryDir dir;
    const QString input = testfiles::numbered(30);
    const QString written = dir.filePath(QStringLiteral("written.pdf"));
    options.replaceInStrings(QStringLiteral("OUT"), written);
    QFile::remove(m_server->captured(queue));

    const Run result = runImpose(QStringList { input } + options);
    QCOMPARE(result.code, 0);
    QCOMPARE(result.err, QByteArray());
    static const QRegularExpression sent(QStringLiteral("as job (\\d+),"));
    const QRegularExpressionMatch match = sent.match(QString::fromUtf8(result.out));
    QVERIFY2(match.hasMatch(), result.out.constData());
    const int id = match.captured(1).toInt();

    QHash<QString, QString> job;
    for (int i = 0; i < 200; ++i) {
        job = jobAttributes(m_server->socket(), id);
        if (job.value(QStringLiteral("job-state")) == QLatin1String("completed"))
            break;
        QThread::msleep(50);
    }
    QCOMPARE(job.value(QStringLiteral("job-state")), QStringLiteral("completed"));
    QVERIFY(job.value(QStringLiteral("job-printer-uri")).endsWith(QLatin1Char('/') + queue));
    QCOMPARE(job.value(QStringLiteral("sides")), sides);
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
    const qsizetype copiesAt = toFile.indexOf(copies);
    if (copies != QLatin1String("1") && copiesAt >= 0)
        toFile.removeAt(copiesAt);
    const qsizetype outAt = toFile.indexOf(QStringLiteral("-o"));
    if (outAt >= 0)
        toFile.remove(outAt, 2);
    const QString reference = dir.filePath(QStringLiteral("reference.pdf"));
    QCOMPARE(
        runImpose(QStringList { input, QStringLiteral("-o"), reference, QStringLiteral("-q") } +
                  toFile)
            .code,
        0);
    QCOMPARE(hashOf(m_server->captured(queue)), hashOf(reference));
    if (options.contains(QLatin1String("-o")))
        QCOMPARE(hashOf(written), hashOf(reference));
}

void TestPrint::faultsQueueNothing_data()
{
    QTest::addColumn<QStringList>("options");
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
    QTest::newRow("by hand, which the command line does not print yet")
        << words("--print --duplex manual") << ""
        << "printing by hand";
}

// One line, exit 1, and no job more on the server.
void TestPrint::faultsQueueNothing()
{
    QFETCH(QStringList, options);
    QFETCH(QString, setup);
    QFETCH(QString, message);
    const int before = jobCount(m_server->socket());
    QVERIFY(before >= 0);
    if (setup == QLatin1String("reject"))
        QCOMPARE(PrintServer::client(QStringLiteral("cupsreject"), { QStringLiteral("other") }), 0);
    if (setup == QLatin1String("disable"))
        QCOMPARE(PrintServer::client(QStringLiteral("cupsdisable"), { QStringLiteral("other") }),
                 0);
    if (setup == QLatin1String("no server"))
        qputenv("CUPS_SERVER", QFile::encodeName(m_server->socket() + QStringLiteral(".gone")));

    const Run result = runImpose(QStringList { testfiles::numbered(30) } + options);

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

QTEST_MAIN(TestPrint)
#include "tst_print.moc"

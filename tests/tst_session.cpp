// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lagomat Sheets' session without a window: a document opened once and laid out again for
// each change, the password asked again, bad input and refused settings answered, saving;
// each judged by its signals and against what lagomat-impose writes.

#include "fixtures.h"
#include "imposerun.h"
#include "session.h"
#include "settings.h"
#include "testfiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using sheets::Session;
using Kind = impose::Failure::Kind;

namespace {

// Milliseconds, the longest any one wait may last. A session that never comes to rest makes the
// wait return false and the test fail, instead of hanging the run.
constexpr int patience = 60000;

// Gives an empty array where the file cannot be opened.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What lagomat-impose writes for `input` with `options`.
QByteArray imposed(const QString &input, const QStringList &options)
{
    // The folder goes, with the file in it, when the function returns, so the bytes are read out
    // before that.
    const QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("cli.pdf"));
    const imposerun::Run run =
        imposerun::runImpose(QStringList { input, QStringLiteral("-o"), path } + options);
    return run.code == 0 ? contents(path) : QByteArray();
}

// Reads words of the form name=value: "sewing=3 sewing-margin=400" gives two values, an empty line
// none, which leaves the defaults. Each call starts from an empty list, so nothing carries over
// from an earlier one. Every name must be one that rowNamed finds, as its row is used at once.
impose::Settings settingsOf(const char *line)
{
    impose::settings::Values values;
    for (const QString &word :
         QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Split at the first equals sign only: section 0 to 0 is the name, section 1 onwards the
        // whole value, even if it holds another sign.
        const auto *row = impose::settings::rowNamed(word.section(QLatin1Char('='), 0, 0));
        values.append({ row->id, word.section(QLatin1Char('='), 1) });
    }
    return impose::settings::read(values);
}

// Waits until the session has nothing more to do.
bool settled(const Session &session)
{
    // qWaitFor runs the event loop while it waits, so queued signals arrive meanwhile. It returns
    // at once when the session is idle, so the tests count on isBusy() being true as soon as a
    // call that starts work returns.
    return QTest::qWaitFor([&session] { return !session.isBusy(); }, patience);
}

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestSession : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void shownAsTheCommandLineWrites_data();
    void shownAsTheCommandLineWrites();
    void quickChangesEndWithTheLast();
    void passwordAskedAgain();
    void badInputKeepsTheDocument_data();
    void badInputKeepsTheDocument();
    void refusedSettingShowsNothing();
    void savedAsTheCommandLineWrites();
    void memoryFlatOverManyChanges();
};

void TestSession::shownAsTheCommandLineWrites_data()
{
    // Both columns must say the same thing, one for settingsOf and one for the command line, or
    // the comparison means nothing.
    QTest::addColumn<QString>("settings"); // as the saved file writes them
    QTest::addColumn<QStringList>("options");
    QTest::newRow("the defaults") << "" << QStringList();
    QTest::newRow("quarto by hand with marks")
        << "fold=quarto duplex=manual marks=true"
        << imposerun::words("--fold quarto --duplex manual --marks");
}

// Opened, the document is laid out with the settings given before; a change lays the same
// document out again; each layout is what the command line writes.
void TestSession::shownAsTheCommandLineWrites()
{
    QFETCH(QString, settings);
    QFETCH(QStringList, options);
    const QString input = testfiles::numbered(30);
    Session session;
    QSignalSpy opened(&session, &Session::opened);
    QSignalSpy shown(&session, &Session::shown);
    QSignalSpy busy(&session, &Session::busyChanged);
    // Given before there is a document, this must start no work of its own; the counts below would
    // show an extra layout.
    session.setSettings(settingsOf(qPrintable(settings)));
    session.open(input);
    QVERIFY(settled(session));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.constFirst().constFirst().toString(), input);
    QCOMPARE(shown.size(), 1);
    // One change to busy and one back: reading the document and its first layout are a single
    // stretch of work.
    QCOMPARE(busy.size(), 2);
    QVERIFY(busy.at(0).constFirst().toBool());
    QVERIFY(!busy.at(1).constFirst().toBool());
    QCOMPARE(session.document(), input);
    QVERIFY(session.shownSheets().sheets == imposed(input, options));

    // These settings replace the row's, they do not add to them: after the quarto row, the command
    // line to match is given the gutter alone.
    session.setSettings(settingsOf("gutter=7"));
    QVERIFY(settled(session));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(shown.size(), 2);
    QVERIFY(session.shownSheets().sheets ==
            imposed(input, { QStringLiteral("--gutter"), QStringLiteral("7") }));
}

// Each change cancels the one before: only the last is shown once the work ends.
void TestSession::quickChangesEndWithTheLast()
{
    const QString input = testfiles::numbered(120);
    Session session;
    session.open(input);
    QVERIFY(settled(session));
    // Attached after the first layout has ended, so that only the changes are counted.
    QSignalSpy shown(&session, &Session::shown);
    // The loop never waits, so each change comes while the work for the one before may still be
    // under way.
    for (int mm = 1; mm <= 12; ++mm)
        session.setSettings(settingsOf(qPrintable(QStringLiteral("gutter=%1").arg(mm))));
    QVERIFY(settled(session));
    QVERIFY(!shown.isEmpty());
    // How many layouts finish before they are cancelled depends on timing, so any count from 1 to
    // 11 will do; the sheets themselves must be those for 12.
    QVERIFY(shown.size() < 12);
    QVERIFY(session.shownSheets().sheets ==
            imposed(input, { QStringLiteral("--gutter"), QStringLiteral("12") }));
}

// A protected document asks for its password, again where it was wrong; given up, the
// document open before stays open.
void TestSession::passwordAskedAgain()
{
    const QTemporaryDir folder;
    const QString locked = folder.filePath(QStringLiteral("locked.pdf"));
    QVERIFY(fixtures::encrypt(testfiles::numbered(8), locked, "secret"));
    const QString before = testfiles::numbered(4);
    Session session;
    session.open(before);
    QVERIFY(settled(session));
    QSignalSpy asked(&session, &Session::needsPassword);
    QSignalSpy opened(&session, &Session::opened);

    session.open(locked);
    // A session waiting for a password is not busy, so this wait ends with the question asked.
    QVERIFY(settled(session));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).at(0).toString(), locked);
    // The second argument tells whether a password has just been refused: false on the first
    // question, true after "guess".
    QVERIFY(!asked.at(0).at(1).toBool());
    session.openWithPassword(locked, "guess");
    QVERIFY(settled(session));
    QCOMPARE(asked.size(), 2);
    QVERIFY(asked.at(1).at(1).toBool());
    session.cancelOpening();
    QCOMPARE(session.document(), before);
    QVERIFY(opened.isEmpty());

    session.open(locked);
    QVERIFY(settled(session));
    session.openWithPassword(locked, "secret");
    QVERIFY(settled(session));
    // The spy has watched since before the first attempt, so the one signal belongs to the right
    // password.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(session.document(), locked);
    QCOMPARE(session.shownSheets().result.plan.pages, 8);
}

void TestSession::badInputKeepsTheDocument_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::newRow("not a PDF") << QByteArray("Dear printer,\n") << int(Kind::NotPdf);
    // The first 400 bytes keep the header that marks a PDF but lose the end, where the way to its
    // objects is written; hence damaged and not "not a PDF".
    QTest::newRow("cut short") << contents(testfiles::numbered(4)).left(400) << int(Kind::Damaged);
}

void TestSession::badInputKeepsTheDocument()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    const QTemporaryDir folder;
    const QString bad = folder.filePath(QStringLiteral("bad.pdf"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out what is still buffered, so the session finds the bytes on disk.
    file.close();
    const QString input = testfiles::numbered(30);
    Session session;
    session.open(input);
    QVERIFY(settled(session));
    // A copy of its own, to compare with after the failed opening.
    const QByteArray shownBefore = session.shownSheets().sheets;
    QSignalSpy failed(&session, &Session::failed);
    session.open(bad);
    QVERIFY(settled(session));
    QCOMPARE(failed.size(), 1);
    const auto failure = failed.constFirst().constFirst().value<impose::Failure>();
    QCOMPARE(int(failure.kind), kind);
    QCOMPARE(failure.file, bad);
    QCOMPARE(session.document(), input);
    QVERIFY(session.shownSheets().sheets == shownBefore);
}

// A setting the document cannot hold is refused with its facts, and no sheets are shown
// until it is mended.
void TestSession::refusedSettingShowsNothing()
{
    Session session;
    session.open(testfiles::numbered(30));
    QVERIFY(settled(session));
    QSignalSpy refused(&session, &Session::refused);
    session.setSettings(settingsOf("sewing=3 sewing-margin=400"));
    QVERIFY(settled(session));
    QCOMPARE(refused.size(), 1);
    const auto failure = refused.constFirst().constFirst().value<impose::Failure>();
    QCOMPARE(failure.kind, Kind::BadSetting);
    // Null if the failure carries some other detail; the check below leaves the test before the
    // pointer is used.
    const auto *margin = failure.as<impose::detail::SewingMargin>();
    QVERIFY(margin != nullptr);
    QCOMPARE(margin->margin, 400.0);
    // Unlike a file that fails to open, a refused setting takes away the sheets shown before.
    QVERIFY(session.shownSheets().sheets.isEmpty());
    session.setSettings(settingsOf("sewing=3"));
    QVERIFY(settled(session));
    QVERIFY(!session.shownSheets().sheets.isEmpty());
}

void TestSession::savedAsTheCommandLineWrites()
{
    const QString input = testfiles::numbered(30);
    Session session;
    session.setSettings(settingsOf("split=true sheets=3"));
    session.open(input);
    QVERIFY(settled(session));
    const QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("book.pdf"));
    QSignalSpy saved(&session, &Session::saved);
    session.save(path);
    QVERIFY(settled(session));
    QCOMPARE(saved.size(), 1);
    const QStringList files = saved.constFirst().constFirst().toStringList();
    // The signal must list every part, in order, under the names the command line would use for
    // the same path; the loop below relies on that order to pair the files.
    QCOMPARE(files, impose::partNames(path, 3, true));
    const QString cli = out.filePath(QStringLiteral("cli.pdf"));
    QCOMPARE(imposerun::runImpose({ input, QStringLiteral("-o"), cli, QStringLiteral("--split"),
                                    QStringLiteral("--sheets"), QStringLiteral("3"),
                                    QStringLiteral("-q") })
                 .code,
             0);
    const QStringList written = impose::partNames(cli, 3, true);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(contents(files.at(i)) == contents(written.at(i)), qPrintable(files.at(i)));
}

// What each layout adds to the parsed document goes again: after a hundred changes the
// session holds about what it held after the first.
void TestSession::memoryFlatOverManyChanges()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer keeps freed memory aside");
#endif
    Session session;
    session.open(testfiles::numbered(1000));
    QVERIFY(settled(session));
    QCOMPARE(session.shownSheets().result.plan.pages, 1000);
    // Resident memory in kB, as Linux reports it; 0 where it cannot be read.
    const auto resident = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return qint64(0);
        for (const QByteArray &line : status.readAll().split('\n')) {
            // The name with its colon is six characters: "VmRSS:  51200 kB" becomes "51200 kB",
            // then 51200.
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').constFirst().toLongLong();
        }
        return qint64(0);
    };
    // The first reading comes after one change, so memory taken once for a first new layout is not
    // counted as growth.
    session.setSettings(settingsOf("marks=true"));
    QVERIFY(settled(session));
    const qint64 first = resident();
    for (int change = 0; change < 100; ++change) {
        // Even turns set the gutter, odd ones the marks and collation, so no two settings in a row
        // are alike. Waiting each time lets every layout run to its end instead of being cancelled
        // by the next.
        session.setSettings(settingsOf(change % 2 == 0 ? "gutter=3" : "marks=true collation=true"));
        QVERIFY(settled(session));
    }
    const qint64 last = resident();
    // The limit is 8192 kB over a hundred changes, so even about 82 kB kept by each would fail.
    QVERIFY2(last - first < qint64(8) * 1024,
             qPrintable(QStringLiteral("%1 kB after the first change, %2 kB after a hundred")
                            .arg(first)
                            .arg(last)));
}

// Supplies main() with the application object the event loop needs. The moc output is included
// below because the class is declared in this source file and not in a header.
QTEST_MAIN(TestSession)
#include "tst_session.moc"

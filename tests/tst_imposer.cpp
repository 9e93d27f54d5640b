// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The imposing library as a window uses it: a source parsed once and laid out again, the
// sheets in memory, progress, cancelling from another thread, the password as bytes, and
// every failure as a kind with its file.

#include "fixtures.h"
#include "handwritten.h"
#include "imposer.h"
#include "pdfnumber.h"
#include "testfiles.h"
#include "units.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <qpdf/QPDFMatrix.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <future>
#include <thread>
#include <tuple>

using Kind = impose::Failure::Kind;

// The paper test stores lists of this struct in its data table, and Qt Test keeps such cells by
// meta-type. The macro has to stand at global scope, ahead of the first use of the type as a
// column.
Q_DECLARE_METATYPE(fixtures::PageSpec)

namespace {

using testfiles::folder;
using testfiles::numbered;

// A path that can't be opened gives an empty array, the same as an empty file. Tests that compare
// two reads therefore also look for the "%PDF-" header where content is expected.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Turns a row's words into settings by substring search, so words combine freely: "limits a4
// binder" sets the limits, the paper and the finishing. A row with none of the words, such as
// "defaults", leaves the settings as constructed.
impose::Settings settingsFor(const QString &row)
{
    impose::Settings settings;
    // With 2 to 3 sheets a block, 30 pages need 8 sheets and fall into blocks of 3, 3 and 2. The
    // split tests count on those three blocks.
    if (row.contains(QLatin1String("limits")))
        settings.limits = { 2, 3 };
    if (row.contains(QLatin1String("a4")))
        settings.paper = *impose::parsePaper(QStringLiteral("a4"));
    if (row.contains(QLatin1String("long")))
        settings.duplex = impose::Duplex::Long;
    // Checked after "long", so a row holding both words ends up manual.
    if (row.contains(QLatin1String("manual"))) {
        settings.duplex = impose::Duplex::Manual;
        settings.reverseBacks = true;
    }
    if (row.contains(QLatin1String("split")))
        settings.split = true;
    // Switches several finishing options at once away from what the other rows use, so one row
    // covers their combination.
    if (row.contains(QLatin1String("binder"))) {
        settings.finishing.creep = 1;
        settings.finishing.sewingStations = 3;
        settings.finishing.collation = true;
        settings.finishing.marks = true;
        settings.finishing.flyleaves = 1;
        settings.finishing.scaleToFit = false;
    }
    return settings;
}

// The kind of the failure that `work` throws, or nothing.
template<typename Work>
std::optional<impose::Failure> failureOf(Work work)
{
    // Only impose::Failure is turned into a value. Another exception type passes through, and on a
    // worker thread that would end the whole program.
    try {
        work();
    } catch (const impose::Failure &failure) {
        return failure;
    }
    // Empty means that the work ran to its end, so callers verify the result before they read its
    // kind.
    return std::nullopt;
}

// Files on the disk, whose commit meets a folder where the last part goes, as if someone
// made one there while the parts were written.
class FolderInTheWay : public impose::Output
{
public:
    // Keeps a reference, not a copy: the FileOutput has to outlive this wrapper.
    explicit FolderInTheWay(impose::FileOutput &files) : m_files(files) { }

    // Counts the extras along with the parts, because the last file to be put in place may be one
    // of either. For three parts and no extras m_parts is 3, and commit() blocks index 2.
    void prepare(int parts, bool split, const QStringList &extras) override
    {
        m_parts = parts + int(extras.size());
        m_files.prepare(parts, split, extras);
    }
    impose::ByteSink &begin(int part) override { return m_files.begin(part); }
    // The obstacle is made here and not in prepare(), so that the parts are already written and
    // the real commit is the step that meets it. Its failure passes through to the caller
    // unchanged.
    void commit() override
    {
        const QString last = m_files.name(m_parts - 1);
        QDir().mkpath(last);
        // A file inside means the folder can't be removed as an empty one to make room.
        QFile inside(last + QStringLiteral("/kept.txt"));
        if (inside.open(QIODevice::WriteOnly))
            inside.write("in the way");
        inside.close();
        m_files.commit();
    }
    QString name(int part) const override { return m_files.name(part); }

private:
    impose::FileOutput &m_files;
    int m_parts = 0;
};

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestImposer : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the one named like it plus _data, and runs it once for every
    // row added there. The _data slots aren't run as tests of their own.
    void memoryHoldsTheFilesBytes_data();
    void memoryHoldsTheFilesBytes();
    void aSourceIsLaidOutAgain();
    void progressRunsToTheEnd();
    void cancelledFromAnotherThread();
    void annotationsDrawnCancellably();
    void passwordAsBytes();
    void failedSplitKeepsEveryOldFile();
    void failuresAreKinds_data();
    void failuresAreKinds();
    void automaticPaperFitsTheCommonPage_data();
    void automaticPaperFitsTheCommonPage();
    void numbersAsQpdfWritesThem_data();
    void numbersAsQpdfWritesThem();
};

void TestImposer::memoryHoldsTheFilesBytes_data()
{
    QTest::addColumn<QString>("settings");
    // Matches none of the words settingsFor() looks for, so this row runs with untouched settings.
    QTest::newRow("the defaults") << "defaults";
    QTest::newRow("limits 2..3, a4, long edge") << "limits a4 long";
    QTest::newRow("by hand, backs reversed, the binder's options") << "limits manual binder a4";
    // The one row with several documents: 30 pages give three, which the test compares by index.
    QTest::newRow("a file a block") << "limits split";
}

// What a preview shows is what the command line saves: the same bytes, part by part.
void TestImposer::memoryHoldsTheFilesBytes()
{
    QFETCH(QString, settings);
    const impose::Settings chosen = settingsFor(settings);
    const QString input = numbered(30);
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("book.pdf"));

    // The two runs share the input file and the settings but not the parsed source, so equal bytes
    // can't come from state that one run left for the other.
    const auto source = impose::Source::open(input, std::nullopt);
    impose::MemoryOutput memory;
    const impose::Result inMemory = impose::impose(*source, chosen, memory);
    impose::FileOutput files(path, input);
    // The temporary source lives until the end of this full expression, which covers the whole
    // impose() call.
    const impose::Result onDisk =
        impose::impose(*impose::Source::open(input, std::nullopt), chosen, files);

    // The counts are compared first, since the loop below uses one index for all three lists.
    QCOMPARE(memory.documents().size(), onDisk.files.size());
    QCOMPARE(inMemory.files.size(), onDisk.files.size());
    for (qsizetype i = 0; i < onDisk.files.size(); ++i) {
        // Sheets kept in memory have no place on the disk, so their result carries an empty path.
        QVERIFY(inMemory.files.at(i).path.isEmpty());
        const QByteArray written = readAll(onDisk.files.at(i).path);
        // Without this check, a file that couldn't be read would count as equal to an empty
        // document.
        QVERIFY(written.startsWith("%PDF-"));
        QVERIFY2(memory.documents().at(i) == written, qPrintable(onDisk.files.at(i).path));
    }
}

// A change of settings lays the same parsed source out again: each layout is the one a
// fresh reading of the file gives.
void TestImposer::aSourceIsLaidOutAgain()
{
    const QString input = numbered(30);
    // Opens the file anew on every call, which makes its result independent of any layout done
    // before. None of the rows below splits, so the first document is the whole output.
    const auto fresh = [&input](const impose::Settings &settings) {
        impose::MemoryOutput memory;
        impose::impose(*impose::Source::open(input, std::nullopt), settings, memory);
        return memory.documents().constFirst();
    };
    const auto source = impose::Source::open(input, std::nullopt);
    // Neighbouring rows differ on purpose: "defaults" follows a row with limits, paper and
    // finishing, so anything the source kept from the earlier layout would show up in the bytes.
    for (const char *row : { "limits a4 binder", "defaults", "limits manual", "long binder" }) {
        const impose::Settings settings = settingsFor(QLatin1String(row));
        impose::MemoryOutput memory;
        const impose::Result result = impose::impose(*source, settings, memory);
        QCOMPARE(result.plan.pages, 30);
        QVERIFY2(memory.documents().constFirst() == fresh(settings), row);
    }
    // Another page box, its bleed, and back: each form draws what this layout asks.
    QTemporaryDir dir;
    const QString bleeding = dir.filePath(QStringLiteral("bleeding.pdf"));
    QVERIFY(fixtures::writeBleeding(bleeding, 8, { 148, 210 }, 3, 4));
    const auto freshOf = [&bleeding](const impose::Settings &settings) {
        impose::MemoryOutput memory;
        impose::impose(*impose::Source::open(bleeding, std::nullopt), settings, memory);
        return memory.documents().constFirst();
    };
    // One source serves all five layouts below, while freshOf() parses the file again for each
    // comparison.
    const auto printed = impose::Source::open(bleeding, std::nullopt);
    using impose::PageBox;
    // The trim box comes back twice after other boxes, each time with another bleed and trim. A
    // drawing kept from an earlier turn and chosen by its box alone would give the wrong bytes.
    for (const auto &[box, bleed, trim] :
         { std::tuple { PageBox::Trim, 3.0, 0.0 }, std::tuple { PageBox::Crop, 3.0, 0.0 },
           std::tuple { PageBox::Trim, 0.0, 4.0 }, std::tuple { PageBox::Media, 3.0, 2.0 },
           std::tuple { PageBox::Trim, 2.0, 5.0 } }) {
        impose::Settings settings;
        settings.finishing.pageBox = box;
        settings.finishing.bleed = bleed;
        settings.finishing.trim = trim;
        impose::MemoryOutput memory;
        impose::impose(*printed, settings, memory);
        QVERIFY2(
            memory.documents().constFirst() == freshOf(settings),
            qPrintable(
                QStringLiteral("box %1, bleed %2, trim %3").arg(int(box)).arg(bleed).arg(trim)));
    }
}

// Splitting adds a second way to go wrong, a percentage that starts over with each file. The
// sorted check rules that out, though it allows the same value twice in a row.
void TestImposer::progressRunsToTheEnd()
{
    const auto source = impose::Source::open(numbered(150), std::nullopt);
    QList<int> seen;
    impose::Control control;
    control.progress = [&seen](int percent) { seen.append(percent); };
    impose::MemoryOutput memory;
    impose::Settings settings;
    // By the default limits of 4 to 10 sheets, the 38 sheets that 150 pages need can't fit in one
    // block, so several files are certain.
    settings.split = true;
    const impose::Result result = impose::impose(*source, settings, memory, control);
    QVERIFY(result.files.size() > 1);
    QVERIFY(seen.size() > 2);
    QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
    QVERIFY(seen.first() >= 0);
    QCOMPARE(seen.last(), 100);
}

// Another thread asks the work to stop: it ends with Cancelled, and no file appears.
void TestImposer::cancelledFromAnotherThread()
{
    // A large document keeps the worker busy: 4095 pages make 1024 sheets, so there is still work
    // left when the flag is set after the first progress report.
    const QString input = numbered(4095);
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("book.pdf"));
    // Set by the test's thread while the worker reads it through the pointer in Control, hence
    // atomic.
    std::atomic_bool cancelled { false };
    std::promise<void> started;
    std::future<void> running = started.get_future();
    // A promise can be fulfilled once, and a second set_value() would throw. The exchange lets the
    // first progress report through and turns later ones into no-ops.
    bool once = true;
    impose::Control control;
    control.cancelled = &cancelled;
    control.progress = [&](int) {
        if (std::exchange(once, false))
            started.set_value();
    };

    // Written by the worker and read here after join(), which orders the two accesses without a
    // lock.
    std::optional<impose::Failure> failure;
    std::thread worker([&] {
        failure = failureOf([&] {
            const auto source = impose::Source::open(input, std::nullopt);
            impose::FileOutput output(path, input);
            impose::impose(*source, {}, output, control);
        });
    });
    // Waits until the work has really begun, so the cancel meets a running job and not one that
    // hasn't started. The two minutes bound the wait if no progress is ever reported.
    QVERIFY(running.wait_for(std::chrono::minutes(2)) == std::future_status::ready);
    cancelled = true;
    worker.join();

    QVERIFY(failure);
    QCOMPARE(failure->kind, Kind::Cancelled);
    // Hidden entries are listed too, so a temporary file left beside the output would fail the
    // test as surely as a finished one.
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// Thousands of annotations that print are drawn into their pages with progress as they
// go, and a cancel stops it; drawn again afterwards, the sheets are those of a source that
// was never stopped.
void TestImposer::annotationsDrawnCancellably()
{
    handwritten::HandWritten pdf;
    pdf.add("<< /Type /Catalog /Pages 2 0 R >>");
    // Each page names its parent before the list of pages is complete, so the number is taken now
    // and the object filled in after the loop. It has to be the second object, because the catalog
    // already points to 2 0 R.
    const int pagesNode = pdf.reserve();
    // One appearance stream serves every annotation. Its /Length of 23 counts the drawing
    // operators without the line break before endstream, so it must change along with them.
    const int square = pdf.add("<< /Type /XObject /Subtype /Form /BBox [0 0 20 20] /Length 23 "
                               ">>\nstream\n0 0 1 rg 0 0 20 20 re f\nendstream");
    QByteArray kids;
    // 40 pages of 200 annotations each make 8000, enough for the drawing to report progress in
    // steps.
    for (int page = 0; page < 40; ++page) {
        QByteArray annotations;
        // The squares fill a grid of 14 columns, 20 units apart. The last one, i = 199, lies in
        // column 3 of row 14, at 60 to 80 across and 280 to 300 up, just within the 300-unit page.
        for (int i = 0; i < 200; ++i) {
            // /F 4 is the Print flag, which makes the annotation part of the printed page. Each
            // /Rect is as large as the form's /BBox, so the appearance is drawn unscaled.
            annotations += ' ' +
                handwritten::reference(pdf.add(
                    "<< /Type /Annot /Subtype /Square /F 4 /Rect [" +
                    QByteArray::number(i % 14 * 20) + ' ' + QByteArray::number(i / 14 * 20) + ' ' +
                    QByteArray::number(i % 14 * 20 + 20) + ' ' +
                    QByteArray::number(i / 14 * 20 + 20) + "] /AP << /N " +
                    handwritten::reference(square) + " >> >>"));
        }
        kids += ' ' +
            handwritten::reference(
                    pdf.add("<< /Type /Page /Parent " + handwritten::reference(pagesNode) +
                            " /MediaBox [0 0 300 300] /Annots [" + annotations + "] >>"));
    }
    pdf.set(pagesNode, "<< /Type /Pages /Kids [" + kids + "] /Count 40 >>");
    const QByteArray bytes = pdf.bytes(1);

    const auto source = impose::Source::fromBytes(bytes, QStringLiteral("annotated.pdf"), {});
    std::atomic_bool cancelled { false };
    QList<int> seen;
    impose::Control control;
    control.cancelled = &cancelled;
    // Cancels from inside the callback at the first report above 5 percent, which ties the stop to
    // a stage of the work and needs neither a second thread nor a wait.
    control.progress = [&](int percent) {
        seen.append(percent);
        if (percent > 5)
            cancelled = true;
    };
    impose::MemoryOutput memory;
    const auto stopped = failureOf([&] { impose::impose(*source, {}, memory, control); });
    QVERIFY(stopped);
    QCOMPARE(stopped->kind, Kind::Cancelled);
    // Stopped while drawing: the drawing has its share of the progress.
    QVERIFY(!seen.isEmpty() && seen.constLast() < 20);
    QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));

    // The same source again, now with whatever the stopped run had already drawn. Annotations
    // drawn twice or left out would make its bytes differ from those of the fresh source below.
    impose::MemoryOutput again;
    impose::impose(*source, {}, again);
    impose::MemoryOutput fresh;
    impose::impose(*impose::Source::fromBytes(bytes, QStringLiteral("annotated.pdf"), {}), {},
                   fresh);
    QVERIFY(again.documents().constFirst() == fresh.documents().constFirst());
}

// The password is bytes, given as they are: here UTF-8 beyond ASCII, for AES-256.
void TestImposer::passwordAsBytes()
{
    const QString locked = folder() + QStringLiteral("/locked.pdf");
    // The two escaped bytes are one accented letter in UTF-8. The hyphen after them ends the hex
    // escape, where a hex digit would have been read as part of it. The random tail gives each run
    // its own password.
    const QByteArray password =
        "Falzbein-\xc3\xa9-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
    QVERIFY(fixtures::encrypt(numbered(8), locked, password));

    // No password at all has to be told apart from a wrong one: a caller asks for the first and
    // reports the second.
    const auto none = failureOf([&] { impose::Source::open(locked, std::nullopt); });
    QVERIFY(none);
    QCOMPARE(none->kind, Kind::NeedsPassword);
    // A near miss: only the last character, an ASCII digit or letter, is cut, so the bytes remain
    // valid UTF-8.
    const auto wrong = failureOf([&] { impose::Source::open(locked, password.chopped(1)); });
    QVERIFY(wrong);
    QCOMPARE(wrong->kind, Kind::WrongPassword);
    QCOMPARE(wrong->file, locked);
    QCOMPARE(impose::Source::open(locked, password)->pageCount(), 8);
}

// A split replaces its files all or none: where the last rename fails, the files already
// renamed are put back, the old ones as they were and a new one gone, and nothing hidden
// stays behind. Once it can, it writes them all.
void TestImposer::failedSplitKeepsEveryOldFile()
{
    const QString input = numbered(30);
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("book.pdf"));
    // The three names that 30 pages give with 2 to 3 sheets a block. The first two exist
    // beforehand and the third doesn't, so the failure has both kinds to put right.
    const QStringList names { out.filePath(QStringLiteral("book-01.pdf")),
                              out.filePath(QStringLiteral("book-02.pdf")),
                              out.filePath(QStringLiteral("book-03.pdf")) };
    // An earlier, shorter split left two files.
    for (int i = 0; i < 2; ++i) {
        QFile old(names.at(i));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old block " + QByteArray::number(i + 1));
    }
    impose::Settings settings = settingsFor(QStringLiteral("limits split"));
    const auto source = impose::Source::open(input, std::nullopt);
    impose::FileOutput files(path, input);
    // Passes everything on to `files` and steps in at the commit, when the parts are ready to take
    // their names.
    FolderInTheWay blocked(files);
    const std::optional<impose::Failure> failure =
        failureOf([&] { impose::impose(*source, settings, blocked); });
    QVERIFY(failure);
    QCOMPARE(failure->kind, Kind::CannotWrite);
    // The failure names the file that couldn't be put in place, not the first one of the set.
    QCOMPARE(failure->file, names.at(2));
    QCOMPARE(readAll(names.at(0)), QByteArray("old block 1"));
    QCOMPARE(readAll(names.at(1)), QByteArray("old block 2"));
    QVERIFY(QFileInfo(names.at(2)).isDir());
    // Hidden files are included to catch leftover temporary files or backups. entryList() sorts by
    // name, so the lists can be compared in a fixed order.
    const QDir::Filters everything = QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot;
    QCOMPARE(QDir(out.path()).entryList(everything),
             (QStringList { QStringLiteral("book-01.pdf"), QStringLiteral("book-02.pdf"),
                            QStringLiteral("book-03.pdf") }));

    // Removed with its content, because the wrapper put a file inside and a plain rmdir would
    // refuse.
    QVERIFY(QDir(names.at(2)).removeRecursively());
    // A new FileOutput, but the same source: a failed commit must not spoil the source for the
    // next try.
    impose::FileOutput again(path, input);
    const impose::Result written = impose::impose(*source, settings, again);
    QCOMPARE(written.files.size(), 3);
    QCOMPARE(QDir(out.path()).entryList(everything),
             (QStringList { QStringLiteral("book-01.pdf"), QStringLiteral("book-02.pdf"),
                            QStringLiteral("book-03.pdf") }));
    for (const QString &name : names)
        QVERIFY(readAll(name).startsWith("%PDF-"));
}

// The inputs are names that the test turns into files. "missing" has no branch there, so nothing
// is made for it and the system reports ENOENT. Kinds travel as int, which spares the enum a
// meta-type.
void TestImposer::failuresAreKinds_data()
{
    QTest::addColumn<QString>("input"); // a fixture's name
    QTest::addColumn<QString>("output"); // where the sheets go; IN is the input
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("error"); // errno, where the system refused

    QTest::newRow("not a PDF") << "text"
                               << "out.pdf" << int(Kind::NotPdf) << 0;
    QTest::newRow("cut short") << "truncated"
                               << "out.pdf" << int(Kind::Damaged) << 0;
    QTest::newRow("no pages") << "empty"
                              << "out.pdf" << int(Kind::Empty) << 0;
    QTest::newRow("no such file") << "missing"
                                  << "out.pdf" << int(Kind::Unreadable) << ENOENT;
    QTest::newRow("a folder as the input") << "folder"
                                           << "out.pdf" << int(Kind::IsFolder) << 0;
    QTest::newRow("the output is the input") << "30"
                                             << "IN" << int(Kind::OutputIsInput) << 0;
    QTest::newRow("the output is a folder") << "30"
                                            << "folder" << int(Kind::OutputIsFolder) << 0;
    QTest::newRow("the output's folder is missing")
        << "30"
        << "missing/out.pdf" << int(Kind::FolderMissing) << 0;
}

void TestImposer::failuresAreKinds()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(int, kind);
    QFETCH(int, error);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // The folder made above keeps its bare name; every other input gets the .pdf suffix.
    QString in =
        dir.filePath(input == QLatin1String("folder") ? input : input + QLatin1String(".pdf"));
    if (input == QLatin1String("text")) {
        QFile file(in);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Dear printer, these are not pages.\n");
    } else if (input == QLatin1String("truncated")) {
        QFile file(in);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first 400 bytes keep the "%PDF-" header but lose the end of the file, so the
        // expected kind is Damaged and not NotPdf.
        file.write(readAll(numbered(30)).left(400));
    } else if (input == QLatin1String("empty")) {
        QVERIFY(fixtures::writeWithoutPages(in));
    } else if (input == QLatin1String("30")) {
        // Copied because the row whose output is its own input would otherwise aim at the fixture
        // that other tests share.
        QVERIFY(QFile::copy(numbered(30), in));
    }
    const QString out = output == QLatin1String("IN") ? in : dir.filePath(output);
    // For a missing file or a folder this is empty, and it must be so again afterwards. For the
    // others it proves that the input kept its bytes.
    const QByteArray before = readAll(in);

    // Opening, naming the output and imposing stand in one closure, so a row passes whichever of
    // the steps finds the fault.
    const auto failure = failureOf([&] {
        const auto source = impose::Source::open(in, std::nullopt);
        impose::FileOutput files(out, in);
        impose::impose(*source, {}, files);
    });

    QVERIFY(failure);
    QCOMPARE(int(failure->kind), kind);
    QCOMPARE(failure->error, error);
    // Depending on the row, the failure is about the input or the output. The last alternative
    // accepts a path that is spelled differently but ends in the same name.
    QVERIFY(failure->file == in || failure->file == out || failure->file.endsWith(output));
    QCOMPARE(readAll(in), before);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.pdf"))));
}

void TestImposer::automaticPaperFitsTheCommonPage_data()
{
    QTest::addColumn<QList<fixtures::PageSpec>>("pages");
    QTest::addColumn<int>("fold");
    QTest::addColumn<int>("spine");
    QTest::addColumn<QSizeF>("sheetMm"); // as printed
    const fixtures::PageSpec letter { { 215.9, 279.4 }, false };
    const fixtures::PageSpec oblong { { 297, 210 }, false };
    // Three of the four pages are upright Letter, so the sheet is 2 x 215.9 = 431.8 mm wide and
    // 279.4 mm high, although the first page is stored on its side.
    QTest::newRow("a cover turned on its side among Letter pages")
        << QList<fixtures::PageSpec> { { { 279.4, 215.9 }, true }, letter, letter, letter }
        << int(plan::Fold::Folio) << int(plan::Spine::Left) << QSizeF(431.8, 279.4);
    // One page of each size is a tie, and the first page decides: 2 x 148 = 296 by 210 mm. The
    // smaller page would have given 210 by 148.
    QTest::newRow("as many of each: the first page's")
        << QList<fixtures::PageSpec> { { { 148, 210 }, false }, { { 105, 148 }, false } }
        << int(plan::Fold::Folio) << int(plan::Spine::Left) << QSizeF(296, 210);
    // A spine at the head stacks the two pages, so the height doubles and the width stays: 297 by
    // 2 x 210 = 420 mm.
    QTest::newRow("oblong pages bound at the head, one above the other")
        << QList<fixtures::PageSpec> { oblong, oblong, oblong } << int(plan::Fold::Folio)
        << int(plan::Spine::Top) << QSizeF(297, 420);
    // Quarto doubles both directions: 2 x 297 = 594 by 2 x 210 = 420 mm.
    QTest::newRow("oblong pages in quarto at the head")
        << QList<fixtures::PageSpec> { oblong, oblong } << int(plan::Fold::Quarto)
        << int(plan::Spine::Top) << QSizeF(594, 420);
    // Letter leads by two pages to one, and the spine on the right gives the same sheet as one on
    // the left.
    QTest::newRow("bound on the right as on the left")
        << QList<fixtures::PageSpec> { letter, oblong, letter } << int(plan::Fold::Folio)
        << int(plan::Spine::Right) << QSizeF(431.8, 279.4);
}

// Automatic paper is made of the page size most of the book's pages have, laid as the
// spine lays them.
void TestImposer::automaticPaperFitsTheCommonPage()
{
    QFETCH(QList<fixtures::PageSpec>, pages);
    QFETCH(int, fold);
    QFETCH(int, spine);
    QFETCH(QSizeF, sheetMm);
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("mixed.pdf"));
    QVERIFY(fixtures::writeNumbered(input, pages));
    // The paper is left at its default, which is the automatic choice under test; only the fold
    // and the spine vary.
    impose::Settings settings;
    settings.binding.fold = plan::Fold(fold);
    settings.binding.spine = plan::Spine(spine);
    const auto source = impose::Source::open(input, std::nullopt);
    // The plan carries the fold and the spine to sheetSize(). The result is in points, so it is
    // divided by pointsPerMm before it is held against the millimetres, with half a millimetre
    // allowed.
    const auto [width, height, cutting] =
        impose::sheetSize(*source, impose::planOf(*source, settings), settings.paper);
    QVERIFY2(std::abs(width / impose::pointsPerMm - sheetMm.width()) < 0.5,
             qPrintable(QString::number(width / impose::pointsPerMm)));
    QVERIFY2(std::abs(height / impose::pointsPerMm - sheetMm.height()) < 0.5,
             qPrintable(QString::number(height / impose::pointsPerMm)));
}

void TestImposer::numbersAsQpdfWritesThem_data()
{
    QTest::addColumn<QList<double>>("values");
    // These sit where rounding changes the text. 0.0000049 becomes 0 at five places and 0.000005
    // at six, while 0.000005 lies half way at five. The negative twins show what happens to the
    // sign when a value rounds to zero.
    QTest::newRow("zeroes, ties and tiny values")
        << QList<double> { 0.0,        -0.0,     0.5,  -0.5,  0.125,      0.0000049,
                           -0.0000049, 0.000005, 1e-9, -1e-9, 0.1234565,  2.5e-6,
                           -2.5e-6,    99999.99, 1e-5, -1e-5, 0.00001001, 595.2756 };
    QTest::newRow("sheet sizes and offsets")
        << QList<double> { 841.8898, 595.2756, 14400, 1e15, -1e15, 210.0 / 25.4 * 72, 1.0 / 3 };
    // Each magnitude a sheet's numbers have, at random, from a fixed seed.
    QList<double> random;
    // The fixed seed makes every run test the same 20000 values, so a failing index can be found
    // again.
    QRandomGenerator generator(20261217);
    for (int i = 0; i < 20000; ++i) {
        // bounded() leaves out its upper end, so the exponents run from -7 to 5. The next line
        // spreads the value over both signs: exponent 2 and a draw of 0.75 give (0.75 - 0.5) x 2 x
        // 100 = 50.
        const double magnitude = std::pow(10.0, generator.bounded(-7, 6));
        random << (generator.generateDouble() - 0.5) * 2 * magnitude;
    }
    QTest::newRow("20000 at random") << random;
}

// The sheets' numbers, written without qpdf's streams, are qpdf's own text for them: a real
// of every number of places the sheets use, and a matrix.
void TestImposer::numbersAsQpdfWritesThem()
{
    QFETCH(QList<double>, values);
    for (qsizetype i = 0; i < values.size(); ++i) {
        const double value = values.at(i);
        for (const int places : { 0, 4, 5, 6 }) {
            // appendNumber() adds to the string it is given, so each number of places starts with
            // an empty one.
            std::string ours;
            impose::appendNumber(ours, value, places);
            // Compared as QString so that a mismatch prints both texts.
            QCOMPARE(QString::fromStdString(ours),
                     QString::fromStdString(QPDFObjectHandle::newReal(value, places).unparse()));
        }
        // Pairs each value with the one after it, and the last with the first, so the index stays
        // within the list.
        const double next = values.at((i + 1) % values.size());
        // Both signs of each value appear in one matrix, and the last two entries, the offsets,
        // are scaled by 1000 to reach larger numbers than the first four.
        const impose::Matrix m { value, next, -value, -next, value * 1000, -next * 1000 };
        QCOMPARE(QString::fromStdString(impose::matrixText(m)),
                 QString::fromStdString(QPDFMatrix(m.a, m.b, m.c, m.d, m.e, m.f).unparse()));
    }
    // Covers a whole negative number and one far below six places in the same array.
    QPDFObjectHandle rectangle = impose::rectangleArray(0.1, -2, 841.88976, 1e-7);
    QCOMPARE(QString::fromStdString(rectangle.unparse()),
             QString::fromStdString(
                 QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(0.1, -2, 841.88976, 1e-7))
                     .unparse()));
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it.
// Without that include the meta-object, and with it the list of test slots, would be missing at
// link time.
QTEST_MAIN(TestImposer)
#include "tst_imposer.moc"

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sheets appended to the document's own bytes: readers see what a whole new file
// shows them, and a document that holds more than the sheets use is written anew, so
// that nothing the sheets leave out can be read from them.

#include "handwritten.h"
#include "imposer.h"
#include "imposerun.h"
#include "output.h"
#include "settings.h"
#include "testfiles.h"

#include <QDir>
#include <QImage>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using handwritten::HandWritten;
using handwritten::reference;
using imposerun::run;
using imposerun::runImpose;
using imposerun::words;

namespace {

// What a photograph book's page holds beside its picture, for the rows that need it.
struct Extras
{
    QByteArray catalog; // more of the catalog; "@" in it refers to `object`
    QByteArray object; // an object of its own, where it is not empty
    QByteArray firstText = "1"; // what page 1 shows
    QByteArray firstPage; // more of the first page's dictionary
    bool orphan = false; // an object nothing refers to
    bool arrayAndShared = false; // page 2 drawn by two streams, 3 and 4 by one
    bool wrongParent = false; // page 5 names another parent than its node
    handwritten::Damage damage;
};

// Pages of 300 x 300 points, each a picture of noise that compresses to nothing and its
// number over it: the pictures are most of the file, as in a book of photographs. Page 6
// has a font of its own, named "SecretPage". Marked text ("SECRET-…") is never compressed.
QByteArray photographs(const Extras &extras = {})
{
    HandWritten pdf;
    const int catalog = pdf.reserve();
    const int tree = pdf.reserve();
    const int font = pdf.add(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const int ownFont = pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /SecretPage >>");
    QList<int> pages;
    quint32 noise = 12345;
    int shared = 0;
    for (int number = 1; number <= 6; ++number) {
        constexpr qsizetype side = 64;
        QByteArray pixels(side * side * 3, Qt::Uninitialized);
        for (char &pixel : pixels) {
            noise = noise * 1664525U + 1013904223U;
            pixel = char(noise >> 24);
        }
        const QByteArray packed = qCompress(pixels).mid(4); // zlib, without Qt's length
        const int image =
            pdf.add("<< /Type /XObject /Subtype /Image /Width 64 /Height 64 /ColorSpace "
                    "/DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode /Length " +
                    QByteArray::number(packed.size()) + " >>\nstream\n" + packed + "\nendstream");
        const QByteArray picture = "q 200 0 0 200 50 50 cm /Im Do Q ";
        const QByteArray text = "BT /F1 48 Tf 20 250 Td (" +
            (number == 1 ? extras.firstText : QByteArray::number(number)) + ") Tj ET";
        QByteArray contents;
        if (extras.arrayAndShared && number == 2) {
            contents =
                "[" + reference(pdf.stream(picture)) + " " + reference(pdf.stream(text)) + "]";
        } else if (extras.arrayAndShared && number >= 3 && number <= 4) {
            if (shared == 0)
                shared = pdf.stream(picture + text);
            contents = reference(shared);
        } else {
            contents = reference(pdf.stream(picture + text));
        }
        const int resources = pdf.add("<< /Font << /F1 " + reference(number == 6 ? ownFont : font) +
                                      " >> /XObject << /Im " + reference(image) + " >> >>");
        const int parent = extras.wrongParent && number == 5 ? catalog : tree;
        pages.append(pdf.add("<< /Type /Page /Parent " + reference(parent) +
                             " /MediaBox [0 0 300 300] /Resources " + reference(resources) +
                             " /Contents " + contents + " " +
                             (number == 1 ? extras.firstPage : QByteArray()) + " >>"));
    }
    QByteArray kids;
    for (const int page : pages)
        kids += reference(page) + " ";
    pdf.set(tree,
            "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages.size()) +
                " >>");
    if (extras.orphan)
        pdf.add("<< /Note (SECRET-ORPHAN) >>");
    const int information = pdf.add("<< /Title (Photographs) >>");
    QByteArray more = extras.catalog;
    if (!extras.object.isEmpty())
        more.replace("@", reference(pdf.add(extras.object)));
    pdf.set(catalog, "<< /Type /Catalog /Pages " + reference(tree) + " " + more + " >>");
    return pdf.bytes(catalog, information, extras.damage);
}

// Six pages of words and nothing else: their drawing is most of the file.
QByteArray drawing()
{
    HandWritten pdf;
    const int catalog = pdf.reserve();
    const int tree = pdf.reserve();
    const int font = pdf.add(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    QByteArray kids;
    for (int number = 1; number <= 6; ++number) {
        QByteArray words;
        for (int line = 0; line < 20; ++line)
            words += "BT /F1 10 Tf 20 " + QByteArray::number(280 - 13 * line) +
                " Td (the words of a page of running text) Tj ET\n";
        kids += reference(pdf.add("<< /Type /Page /Parent " + reference(tree) +
                                  " /MediaBox [0 0 300 300] /Resources << /Font << /F1 " +
                                  reference(font) + " >> >> /Contents " +
                                  reference(pdf.stream(words)) + " >>")) +
            " ";
    }
    pdf.set(tree, "<< /Type /Pages /Kids [" + kids + "] /Count 6 >>");
    pdf.set(catalog, "<< /Type /Catalog /Pages " + reference(tree) + " >>");
    return pdf.bytes(catalog);
}

QString saved(const QString &name, const QByteArray &bytes)
{
    QString path = testfiles::folder() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An update that gives page 1 new content, "1": the first revision stays in the file,
// with what page 1 showed before.
QByteArray revised(const QByteArray &first, const QByteArray &before)
{
    const qsizetype start = first.lastIndexOf("startxref\n") + 10;
    const QByteArray table = first.mid(start, first.indexOf('\n', start) - start);
    const qsizetype shown = first.indexOf(before);
    const qsizetype object = first.lastIndexOf(" 0 obj", shown);
    const qsizetype line = first.lastIndexOf('\n', object) + 1;
    const QByteArray number = first.mid(line, object - line);
    const qsizetype sized = first.lastIndexOf("/Size ") + 6;
    const QByteArray size = first.mid(sized, first.indexOf(' ', sized) - sized);
    const QByteArray content = "BT /F1 48 Tf 20 250 Td (1) Tj ET";
    QByteArray update = first;
    const qsizetype offset = update.size();
    update += number + " 0 obj\n<< /Length " + QByteArray::number(content.size()) +
        " >>\nstream\n" + content + "\nendstream\nendobj\n";
    const qsizetype xref = update.size();
    update += "xref\n" + number + " 1\n" + QByteArray::number(offset).rightJustified(10, '0') +
        " 00000 n \ntrailer\n<< /Size " + size + " /Root 1 0 R /Prev " + table +
        " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return update;
}

// `text` put in before the cross-reference table, whose offset the end then gives anew.
QByteArray beforeTable(const QByteArray &document, const QByteArray &text)
{
    const qsizetype table = document.lastIndexOf("\nxref\n") + 1;
    QByteArray changed = document;
    changed.insert(table, text);
    const qsizetype start = changed.lastIndexOf("startxref\n") + 10;
    changed.replace(start, changed.indexOf('\n', start) - start,
                    QByteArray::number(table + text.size()));
    return changed;
}

// `document` encrypted by qpdf, with an empty password to open it.
QByteArray encrypted(const QByteArray &document)
{
    const QString plain = saved(QStringLiteral("plain.pdf"), document);
    const QString locked = testfiles::folder() + QStringLiteral("/locked.pdf");
    run(QStringLiteral("qpdf"),
        { QStringLiteral("--encrypt"), QString(), QStringLiteral("owner"), QStringLiteral("256"),
          QStringLiteral("--"), plain, locked });
    return readAll(locked);
}

impose::Settings settingsOf(const char *line)
{
    impose::settings::Values values;
    for (const QString &word : words(line)) {
        const auto *row = impose::settings::rowNamed(word.section(QLatin1Char('='), 0, 0));
        values.append({ row->id, word.section(QLatin1Char('='), 1) });
    }
    return impose::settings::read(values);
}

// Each page of `pdf` as a reader draws it: poppler's, MuPDF's, or Qt's.
QList<QImage> drawn(const QString &pdf, const QString &reader)
{
    QList<QImage> images;
    const QString base = pdf + QLatin1Char('-') + reader;
    if (reader == QLatin1String("Qt")) {
        QPdfDocument document;
        if (document.load(pdf) != QPdfDocument::Error::None)
            return images;
        for (int i = 0; i < document.pageCount(); ++i) {
            const QSize size = document.pagePointSize(i).toSize();
            images.append(document.render(i, size).convertToFormat(QImage::Format_RGB32));
        }
        return images;
    }
    if (reader == QLatin1String("poppler")) {
        run(QStringLiteral("pdftoppm"),
            { QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-png"), pdf, base });
    } else {
        run(QStringLiteral("mutool"),
            { QStringLiteral("draw"), QStringLiteral("-q"), QStringLiteral("-r"),
              QStringLiteral("36"), QStringLiteral("-o"), base + QStringLiteral("-%d.png"), pdf });
    }
    const QFileInfo info(base);
    QStringList files = info.dir().entryList({ info.fileName() + QStringLiteral("-*.png") },
                                             QDir::Files, QDir::Name);
    // pdftoppm pads the number; mutool does not: by number, not by name.
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        return a.section(QLatin1Char('-'), -1).section(QLatin1Char('.'), 0, 0).toInt() <
            b.section(QLatin1Char('-'), -1).section(QLatin1Char('.'), 0, 0).toInt();
    });
    for (const QString &file : files)
        images.append(QImage(info.dir().filePath(file)).convertToFormat(QImage::Format_RGB32));
    return images;
}

struct Imposed
{
    QByteArray bytes;
    impose::WayWritten written;
};

Imposed imposedFrom(const QString &input, const impose::Settings &settings, bool rewrite)
{
    const std::unique_ptr<impose::Source> source = impose::Source::open(input, std::nullopt);
    impose::MemoryOutput output;
    impose::Control control;
    control.rewrite = rewrite;
    const impose::Result result = impose::impose(*source, settings, output, control);
    return { output.documents().value(0), result.written };
}

} // namespace

class TestUpdate : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void readersSeeWhatANewFileShows_data();
    void readersSeeWhatANewFileShows();
    void whatTheSheetsLeaveOutStaysOut_data();
    void whatTheSheetsLeaveOutStaysOut();
    void aFileChangedSinceReadIsNotCopied();
};

void TestUpdate::readersSeeWhatANewFileShows_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("xrefStream"); // rewritten by qpdf with object streams first
    QTest::addColumn<QString>("settings");
    QTest::newRow("a table") << photographs() << false << QString();
    QTest::newRow("a cross-reference stream") << photographs() << true << "sheets=1";
    Extras drawnTwice;
    drawnTwice.arrayAndShared = true;
    QTest::newRow("two streams a page, one stream two pages")
        << photographs(drawnTwice) << false << QString();
    QTest::newRow("marks, two blocks a sheet")
        << photographs() << false << "sheets=1 up=2 marks=true";
    Extras emptyNames;
    emptyNames.catalog = "/Names << >>";
    QTest::newRow("an empty name dictionary, as Qt 6.8 writes")
        << photographs(emptyNames) << false << QString();
    QByteArray unended = photographs();
    unended.chop(1);
    QTest::newRow("no line end after its end") << unended << false << QString();
}

// The same sheets as a whole new file gives, to poppler, MuPDF and Qt alike, page by
// page and pixel by pixel; qpdf finds nothing wrong. The document's bytes come first as
// they are, and what follows is a small share of them: the pictures are not copied.
void TestUpdate::readersSeeWhatANewFileShows()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, xrefStream);
    QFETCH(QString, settings);
    const QString tag =
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    QString input = saved(tag + QStringLiteral(".pdf"), document);
    if (xrefStream) {
        const QString streamed =
            testfiles::folder() + QLatin1Char('/') + tag + QStringLiteral("-streams.pdf");
        QCOMPARE(run(QStringLiteral("qpdf"),
                     { QStringLiteral("--object-streams=generate"), input, streamed })
                     .code,
                 0);
        input = streamed;
        document = readAll(input);
        QVERIFY(document.contains("/Type /XRef"));
    }
    const impose::Settings chosen = settingsOf(settings.toLatin1().constData());

    const Imposed appended = imposedFrom(input, chosen, false);
    QCOMPARE(appended.written.rewritten, impose::Rewritten::No);
    QVERIFY(appended.written.objects > 0);
    QVERIFY(appended.bytes.startsWith(document));
    QVERIFY2(appended.bytes.size() < document.size() * 105 / 100,
             qPrintable(QString::number(appended.bytes.size())));
    // One section more, after the document's, of the same kind.
    const QByteArray added = appended.bytes.mid(document.size());
    QCOMPARE(added.count("startxref"), 1);
    QCOMPARE(added.contains("/Type/XRef"), xrefStream);
    const qsizetype start = document.lastIndexOf("startxref") + 10;
    const QByteArray previous =
        document.mid(start, document.indexOf('\n', start) - start).trimmed();
    QVERIFY(added.contains(QByteArray("/Prev " + previous)));

    const Imposed anew = imposedFrom(input, chosen, true);
    QCOMPARE(anew.written.rewritten, impose::Rewritten::Asked);
    const QString update = saved(tag + QStringLiteral("-update.pdf"), appended.bytes);
    const QString whole = saved(tag + QStringLiteral("-anew.pdf"), anew.bytes);
    const imposerun::Run check = run(QStringLiteral("qpdf"), { QStringLiteral("--check"), update });
    QVERIFY2(check.code == 0 && check.err.isEmpty(), check.out.constData());
    for (const QString &reader :
         { QStringLiteral("poppler"), QStringLiteral("MuPDF"), QStringLiteral("Qt") }) {
        const QList<QImage> seen = drawn(update, reader);
        const QList<QImage> expected = drawn(whole, reader);
        QVERIFY2(!expected.isEmpty(), qPrintable(reader));
        QCOMPARE(seen.size(), expected.size());
        for (qsizetype i = 0; i < seen.size(); ++i)
            QVERIFY2(seen.value(i) == expected.value(i),
                     qPrintable(reader + QStringLiteral(", side ") + QString::number(i + 1)));
    }
}

void TestUpdate::whatTheSheetsLeaveOutStaysOut_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("secret"); // in the document, never in the sheets
    QTest::addColumn<QString>("said"); // with --verbose
    const auto with = [](auto change) {
        Extras extras;
        change(extras);
        return photographs(extras);
    };
    QTest::newRow("an earlier revision")
        << revised(with([](Extras &e) { e.firstText = "SECRET-OLD"; }), "SECRET-OLD")
        << QStringList() << QByteArray("SECRET-OLD") << "keeps earlier revisions of itself";
    QTest::newRow("an outline") << with([](Extras &e) {
        e.catalog = "/Outlines << /Count 1 /First << /Title (SECRET-OUTLINE) >> >>";
    }) << QStringList() << QByteArray("SECRET-OUTLINE")
                                << "holds an outline (/Outlines)";
    QTest::newRow("a file embedded") << with([](Extras &e) {
        e.object = "<< /Length 11 >>\nstream\nSECRET-FILE\nendstream";
        e.catalog = "/Names << /EmbeddedFiles << /Names [(a.txt) << /Type /Filespec /F "
                    "(a.txt) /Desc (SECRET-DESCRIBED) /EF << /F @ >> >>] >> >>";
    }) << QStringList() << QByteArray("SECRET-DESCRIBED")
                                     << "holds named destinations, files or scripts (/Names)";
    QTest::newRow("a script") << with([](Extras &e) {
        e.catalog = "/OpenAction << /S /JavaScript /JS (SECRET-JS) >>";
    }) << QStringList() << QByteArray("SECRET-JS")
                              << "holds an action on opening (/OpenAction)";
    QTest::newRow("a note on a page") << with([](Extras &e) {
        e.firstPage = "/Annots [<< /Type /Annot /Subtype /Text /Rect [0 0 20 20] "
                      "/Contents (SECRET-NOTE) >>]";
    }) << QStringList() << QByteArray("SECRET-NOTE")
                                      << "page 1 of";
    QTest::newRow("an object nothing refers to")
        << with([](Extras &e) { e.orphan = true; }) << QStringList() << QByteArray("SECRET-ORPHAN")
        << "holds an object that nothing refers to";
    QTest::newRow("a comment between objects")
        << beforeTable(photographs(), "% SECRET-COMMENT\n") << QStringList()
        << QByteArray("SECRET-COMMENT") << "holds bytes beyond its objects";
    QTest::newRow("an object the table leaves out")
        << beforeTable(photographs(), "90 0 obj\n(SECRET-UNLISTED)\nendobj\n") << QStringList()
        << QByteArray("SECRET-UNLISTED") << "holds bytes beyond its objects";
    QTest::newRow("bytes after the end")
        << photographs() + "SECRET-TAIL\n"
        << QStringList() << QByteArray("SECRET-TAIL") << "holds bytes beyond its objects";
    QTest::newRow("pages left out") << photographs() << words("--pages 1-4")
                                    << QByteArray("SecretPage") << "they leave pages of";
    QTest::newRow("a cover") << photographs() << words("--cover 1 --paper-thickness 0.1")
                             << QByteArray("SecretPage") << "they leave pages of";
    QTest::newRow("a file a block") << photographs() << words("--sheets 1 --split")
                                    << QByteArray("SecretPage") << "they leave pages of";
    QTest::newRow("a page tree rebuilt") << with([](Extras &e) { e.wrongParent = true; })
                                         << QStringList() << QByteArray() << "had to be rebuilt";
    QTest::newRow("encrypted") << encrypted(photographs()) << QStringList() << QByteArray()
                               << "is encrypted, the sheets are not";
    QTest::newRow("damaged") << with([](Extras &e) { e.damage.zeroOffset = 3; }) << QStringList()
                             << QByteArray() << "had to be repaired to be read";
    QTest::newRow("mostly drawing")
        << drawing() << QStringList() << QByteArray() << "would hold its pages' drawing twice";
}

// Each is written anew, --verbose says why, and what the sheets leave out of the
// document is nowhere in their bytes.
void TestUpdate::whatTheSheetsLeaveOutStaysOut()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, secret);
    QFETCH(QString, said);
    const QString tag =
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString input = saved(tag + QStringLiteral(".pdf"), document);
    QVERIFY(secret.isEmpty() || document.contains(secret));
    QTemporaryDir out;
    const QString output = out.filePath(QStringLiteral("sheets.pdf"));
    const imposerun::Run result =
        runImpose(QStringList { input, QStringLiteral("-o"), output, QStringLiteral("-q"),
                                QStringLiteral("--verbose") } +
                  options);
    QCOMPARE(result.code, 0);
    const QString told = QString::fromUtf8(result.err);
    QVERIFY2(told.contains(QStringLiteral("the sheets are written anew: ")) && told.contains(said),
             qPrintable(told));
    const QStringList written =
        QDir(out.path()).entryList({ QStringLiteral("sheets*.pdf") }, QDir::Files);
    QVERIFY(!written.isEmpty());
    for (const QString &name : written)
        QVERIFY(!readAll(out.filePath(name)).startsWith(document.left(document.indexOf("xref"))));
    // The sheets of the first block, or all of them: what they leave out is not in them,
    // though the cover or the next block's file may print it.
    const QString first = written.contains(QStringLiteral("sheets-01.pdf"))
        ? QStringLiteral("sheets-01.pdf")
        : QStringLiteral("sheets.pdf");
    QVERIFY(secret.isEmpty() || !readAll(out.filePath(first)).contains(secret));
}

// A window keeps the document it read; where its file changes meanwhile, its bytes are
// no longer what was read, and the sheets are written anew.
void TestUpdate::aFileChangedSinceReadIsNotCopied()
{
    const QString input = saved(QStringLiteral("changing.pdf"), photographs());
    const std::unique_ptr<impose::Source> source = impose::Source::open(input, std::nullopt);
    impose::MemoryOutput first;
    QCOMPARE(impose::impose(*source, {}, first).written.rewritten, impose::Rewritten::No);
    QFile file(input);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(60),
                             QFileDevice::FileModificationTime));
    file.close();
    impose::MemoryOutput second;
    QCOMPARE(impose::impose(*source, {}, second).written.rewritten, impose::Rewritten::Changed);
    const QString sheets =
        saved(QStringLiteral("changing-sheets.pdf"), second.documents().value(0));
    QCOMPARE(run(QStringLiteral("qpdf"), { QStringLiteral("--check"), sheets }).code, 0);
}

QTEST_MAIN(TestUpdate)
#include "tst_update.moc"

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Documents made to probe the PDF structure, imposed as a user would and read back by
// poppler: a page tree tens of thousands of nodes deep, pages without a size, a page
// hanging outside its tree, turns that are not quarter turns, a document that forbids
// printing, passwords beyond ASCII and a sheet larger than a PDF page may be.

#include "fixtures.h"
#include "handwritten.h"
#include "imposerun.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace imposerun;
using handwritten::HandWritten;
using handwritten::reference;

using testfiles::folder;
using testfiles::numbered;

QString copyOf(const QString &path, const QString &name)
{
    const QString copy = folder() + QLatin1Char('/') + name;
    QFile::remove(copy);
    return QFile::copy(path, copy) ? copy : QString();
}

QString imposed(const QStringList &arguments, Run *result)
{
    QString output = folder() + QStringLiteral("/out.pdf");
    QFile::remove(output);
    *result = runImpose(arguments + QStringList { QStringLiteral("-o"), output });
    return output;
}

// The numbers of the pages on a side, left half first; 0 for an empty half.
QList<int> numbersOn(const Page &side)
{
    QList<int> found { 0, 0 };
    for (const Word &word : side.words) {
        bool isNumber = false;
        const int number = word.text.toInt(&isNumber);
        if (isNumber)
            found[word.box.center().x() < side.size.width() / 2 ? 0 : 1] = number;
    }
    return found;
}

// Which way the head of page `number` points on a side, as a viewer shows it.
QString headOf(const Page &side, int number)
{
    const Word *page = nullptr;
    const Word *head = nullptr;
    for (const Word &word : side.words) {
        if (word.text == QString::number(number))
            page = &word;
    }
    if (page == nullptr)
        return QStringLiteral("missing");
    const bool left = page->box.center().x() < side.size.width() / 2;
    for (const Word &word : side.words) {
        if (word.text == QLatin1String("head") &&
            (word.box.center().x() < side.size.width() / 2) == left)
            head = &word;
    }
    if (head == nullptr)
        return QStringLiteral("headless");
    const QPointF towards = head->box.center() - page->box.center();
    if (std::abs(towards.y()) > std::abs(towards.x()))
        return towards.y() < 0 ? QStringLiteral("up") : QStringLiteral("down");
    return towards.x() > 0 ? QStringLiteral("right") : QStringLiteral("left");
}

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestHardPdf : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void deepPageTree();
    void pagesWithoutASize_data();
    void pagesWithoutASize();
    void pageHangingOutsideItsTree();
    void turnsThatAreNotQuarterTurns();
    void printingForbidden_data();
    void printingForbidden();
    void passwordsBeyondAscii_data();
    void passwordsBeyondAscii();
    void sheetLargerThanAPdfPage();
};

// 8 pages under a chain of 50,000 single-kid nodes, which overflows a recursive walk.
void TestHardPdf::deepPageTree()
{
    HandWritten pdf;
    const int catalog = pdf.reserve();
    const int font = pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    QList<int> chain;
    for (int level = 0; level < 50000; ++level)
        chain.append(pdf.reserve());
    QList<int> pages;
    for (int page = 1; page <= 8; ++page)
        pages.append(pdf.reserve());
    pdf.set(catalog, "<< /Type /Catalog /Pages " + reference(chain.first()) + " >>");
    for (qsizetype level = 0; level < chain.size(); ++level) {
        QByteArray kids;
        if (level + 1 < chain.size()) {
            kids = reference(chain.at(level + 1));
        } else {
            for (const int page : pages)
                kids += reference(page) + ' ';
        }
        QByteArray node = "<< /Type /Pages /Count 8 /Kids [" + kids + "]";
        if (level == 0)
            node +=
                " /MediaBox [0 0 300 300] /Resources << /Font << /F1 " + reference(font) + " >> >>";
        else
            node += " /Parent " + reference(chain.at(level - 1));
        pdf.set(chain.at(level), node + " >>");
    }
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const int content = pdf.numberedContent(int(i) + 1);
        pdf.set(pages.at(i),
                "<< /Type /Page /Parent " + reference(chain.last()) + " /Contents " +
                    reference(content) + " >>");
    }
    const QString input = folder() + QStringLiteral("/deep.pdf");
    QVERIFY(pdf.write(input, catalog));

    Run result;
    const QString output =
        imposed({ input, QStringLiteral("--sheets"), QStringLiteral("2") }, &result);
    QVERIFY(!result.crashed);
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.code, 0);
    // Two sheets: 8 and 1, 2 and 7 behind them, then 6 and 3, 4 and 5.
    const QList<QList<int>> expected { { 8, 1 }, { 2, 7 }, { 6, 3 }, { 4, 5 } };
    const QList<Page> sides = readPages(output);
    QCOMPARE(sides.size(), expected.size());
    for (qsizetype s = 0; s < sides.size(); ++s)
        QCOMPARE(numbersOn(sides.at(s)), expected.at(s));
    QCOMPARE(runImpose({ input, QStringLiteral("--report") }).code, 0);
}

void TestHardPdf::pagesWithoutASize_data()
{
    QTest::addColumn<QList<int>>("pages"); // from 1, each without a size
    QTest::addColumn<QList<QByteArray>>("boxes"); // their /MediaBox, null for none
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no media box anywhere")
        << QList<int> { 2 } << QList<QByteArray> { "null" } << QStringList()
        << "page 2 of IN has no size of its own; it prints at Letter size";
    QTest::newRow("degenerate boxes")
        << QList<int> { 3, 4 } << QList<QByteArray> { "[0 0 0 0]", "[0 0 612 0]" } << QStringList()
        << "pages 3 and 4 of IN have no size of their own; they print at Letter size";
    QTest::newRow("the first page sizeless, on Letter")
        << QList<int> { 1, 3 } << QList<QByteArray> { "null", "[0 0 0 0]" }
        << words("--paper letter")
        << "pages 1 and 3 of IN have no size of their own; they print at Letter size";
}

// Viewers draw a page without a size at Letter size; so do the sheets, and say so once.
void TestHardPdf::pagesWithoutASize()
{
    QFETCH(QList<int>, pages);
    QFETCH(QList<QByteArray>, boxes);
    QFETCH(QStringList, options);
    QFETCH(QString, warning);

    const QString input = copyOf(numbered(4), QStringLiteral("sizeless.pdf"));
    QMap<int, QByteArray> entries;
    for (qsizetype i = 0; i < pages.size(); ++i)
        entries.insert(pages.at(i) - 1, boxes.at(i));
    QVERIFY(fixtures::setPageEntries(input, "/MediaBox", entries));
    Run result;
    const QString output = imposed(
        QStringList { input, QStringLiteral("--sheets"), QStringLiteral("1") } + options, &result);
    QCOMPARE(result.code, 0);
    QCOMPARE(linesOf(result.err),
             QStringList { QStringLiteral("lagomat-impose: warning: ") +
                           QString(warning).replace(QStringLiteral("IN"), input) +
                           QStringLiteral(", as viewers show ") +
                           (pages.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")) });
    // One sheet: 4 and 1 on its front, 2 and 3 behind them; every page shows.
    const QList<Page> sides = readPages(output);
    QCOMPARE(sides.size(), 2);
    QCOMPARE(numbersOn(sides.at(0)), (QList<int> { 4, 1 }));
    QCOMPARE(numbersOn(sides.at(1)), (QList<int> { 2, 3 }));
}

// A page whose /Parent points at a node outside the tree takes its size from the tree
// that holds it, as poppler and Ghostscript draw it.
void TestHardPdf::pageHangingOutsideItsTree()
{
    HandWritten pdf;
    const int catalog = pdf.reserve();
    const int root = pdf.reserve();
    const int stray = pdf.reserve();
    const int page = pdf.reserve();
    const int font = pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    const int content = pdf.numberedContent(1);
    pdf.set(catalog, "<< /Type /Catalog /Pages " + reference(root) + " >>");
    pdf.set(root,
            "<< /Type /Pages /Count 1 /Kids [" + reference(page) +
                "] /MediaBox [0 0 300 300] /Resources << /Font << /F1 " + reference(font) +
                " >> >> >>");
    pdf.set(stray, "<< /Type /Pages /Count 0 /Kids [] /MediaBox [0 0 50 50] >>");
    pdf.set(page,
            "<< /Type /Page /Parent " + reference(stray) + " /Contents " + reference(content) +
                " >>");
    const QString input = folder() + QStringLiteral("/outside.pdf");
    QVERIFY(pdf.write(input, catalog));

    Run result;
    const QString output =
        imposed({ input, QStringLiteral("--sheets"), QStringLiteral("1") }, &result);
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.code, 0);
    const QList<Page> sides = readPages(output);
    QCOMPARE(sides.size(), 2);
    QCOMPARE(sides.first().size, QSizeF(600, 300));
    QCOMPARE(numbersOn(sides.first()), (QList<int> { 0, 1 }));
    QCOMPARE(headOf(sides.first(), 1), QStringLiteral("up"));
}

// A /Rotate of -1, 45, 91 or 179 is taken to the nearest quarter turn, and a real 90.0 as
// 90; the pages that were not quarter turns are named once.
void TestHardPdf::turnsThatAreNotQuarterTurns()
{
    const QString input = copyOf(numbered(5), QStringLiteral("turned.pdf"));
    const QList<QByteArray> turns { "-1", "45", "91", "179", "90.0" };
    for (qsizetype i = 0; i < turns.size(); ++i)
        QVERIFY(fixtures::setPageEntry(input, int(i), "/Rotate", turns.at(i).constData()));

    Run result;
    const QString output = imposed({ input, QStringLiteral("--sheets"), QStringLiteral("2"),
                                     QStringLiteral("--paper"), QStringLiteral("a3") },
                                   &result);
    QCOMPARE(result.code, 0);
    QCOMPARE(linesOf(result.err),
             QStringList { QStringLiteral("lagomat-impose: warning: pages 1, 2, 3 and 4 of ") +
                           input +
                           QStringLiteral(" are turned by other than quarter turns (/Rotate); "
                                          "they are placed at the nearest quarter turn, as "
                                          "viewers show them") });
    // A turn clockwise takes the head to the right.
    const QMap<int, QString> heads { { 1, QStringLiteral("up") },
                                     { 2, QStringLiteral("right") },
                                     { 3, QStringLiteral("right") },
                                     { 4, QStringLiteral("down") },
                                     { 5, QStringLiteral("right") } };
    const QList<Page> sides = readPages(output);
    QCOMPARE(sides.size(), 4);
    for (const Page &side : sides) {
        for (const int page : numbersOn(side)) {
            if (page != 0)
                QCOMPARE(headOf(side, page), heads.value(page));
        }
    }
}

void TestHardPdf::printingForbidden_data()
{
    QTest::addColumn<bool>("userPassword"); // one needed to open it at all
    QTest::addColumn<QString>("given"); // none, user or owner
    QTest::addColumn<int>("code");
    QTest::newRow("opens freely, no password given") << false << "none" << 1;
    QTest::newRow("opens freely, the owner's password given") << false << "owner" << 0;
    QTest::newRow("opens with a password, the user's given") << true << "user" << 1;
    QTest::newRow("opens with a password, the owner's given") << true << "owner" << 0;
}

// The sheets are written without encryption, so a document that forbids printing is
// imposed only with its owner's password.
void TestHardPdf::printingForbidden()
{
    QFETCH(bool, userPassword);
    QFETCH(QString, given);
    QFETCH(int, code);

    // Made up for this run: no password is written into the project.
    const QByteArray owner = "owner-" + QByteArray::number(QRandomGenerator::global()->generate());
    const QByteArray user = userPassword ? "user-" + owner : QByteArray();
    const QString input = folder() + QStringLiteral("/forbidden.pdf");
    QVERIFY(fixtures::encrypt(numbered(4), input, user, owner, 6, false));
    QStringList arguments { input, QStringLiteral("--sheets"), QStringLiteral("1") };
    if (given != QLatin1String("none")) {
        const QString secret = folder() + QStringLiteral("/secret");
        QFile file(secret);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((given == QLatin1String("owner") ? owner : user) + '\n');
        file.close();
        arguments << QStringLiteral("--password-file") << secret;
    }

    Run result;
    const QString output = imposed(arguments, &result);
    QCOMPARE(result.code, code);
    if (code == 0) {
        QCOMPARE(readPages(output).size(), 2);
        return;
    }
    QCOMPARE(linesOf(result.err),
             QStringList { QStringLiteral("lagomat-impose: ") + input +
                           QStringLiteral(" forbids printing, which only its owner's password "
                                          "lifts; give that with --password-file FILE") });
    QVERIFY(!QFile::exists(output));
}

void TestHardPdf::passwordsBeyondAscii_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QByteArray>("written"); // the password file's bytes
    const QByteArray cafe = "caf\xc3\xa9"; // UTF-8
    QTest::newRow("RC4-40") << 2 << cafe + '\n';
    QTest::newRow("RC4-128") << 3 << cafe + '\n';
    QTest::newRow("RC4-128, after a byte-order mark") << 3 << "\xef\xbb\xbf" + cafe + '\n';
    QTest::newRow("AES-128") << 4 << cafe + "\r\n";
}

// These encryptions take the password as PDFDocEncoding; the file has it in UTF-8.
void TestHardPdf::passwordsBeyondAscii()
{
    QFETCH(int, revision);
    QFETCH(QByteArray, written);

    const QString input = folder() + QStringLiteral("/cafe.pdf");
    QVERIFY(fixtures::encrypt(numbered(4), input, "caf\xe9", "owner-caf\xe9", revision, true));
    const QString secret = folder() + QStringLiteral("/cafe-password");
    QFile file(secret);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(written);
    file.close();

    Run result;
    const QString output = imposed({ input, QStringLiteral("--sheets"), QStringLiteral("1"),
                                     QStringLiteral("--password-file"), secret },
                                   &result);
    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.code, 0);
    QCOMPARE(numbersOn(readPages(output).constFirst()), (QList<int> { 4, 1 }));
}

// Two pages of 14,400 points make a sheet wider than a PDF page may be in its own units:
// it counts in units of 2 points, and shows the same.
void TestHardPdf::sheetLargerThanAPdfPage()
{
    const QString input = copyOf(numbered(1), QStringLiteral("huge.pdf"));
    QVERIFY(fixtures::setPageEntry(input, 0, "/MediaBox", "[0 0 14400 14400]"));
    Run result;
    const QString output =
        imposed({ input, QStringLiteral("--sheets"), QStringLiteral("1") }, &result);
    QCOMPARE(result.code, 0);
    QVERIFY2(result.out.contains("16 sides") || result.out.contains("2 sides on 10160 x 5080 mm"),
             result.out.constData());
    QCOMPARE(run(QStringLiteral("qpdf"), { QStringLiteral("--check"), output }).code, 0);
    // Every side within the format's 14,400 units, in units of 2 points; poppler reads
    // the page there.
    const Run expanded =
        run(QStringLiteral("qpdf"), { QStringLiteral("--qdf"), output, QStringLiteral("-") });
    QCOMPARE(expanded.out.count("/UserUnit 2"), 2);
    QCOMPARE(expanded.out.count("/MediaBox [\n    0\n    0\n    14400\n    7200\n  ]"), 2);
    const QList<Page> sides = readPages(output);
    QCOMPARE(sides.size(), 2);
    QCOMPARE(numbersOn(sides.first()), (QList<int> { 0, 1 }));
}

QTEST_MAIN(TestHardPdf)
#include "tst_hardpdf.moc"

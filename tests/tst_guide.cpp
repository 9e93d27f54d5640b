// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The printing guide's pictures and quotes against the report they come from.

#include "blockplan.h"
#include "collectingsink.h"
#include "sheets.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

QString read(const QString &relativePath)
{
    QFile file(QStringLiteral(LAGOMAT_SOURCE_DIR "/") + relativePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The pieces the plan wrote after `caption` up to the next line: one pair each.
QList<QStringList> pairPieces(const QStringList &pieces, const QString &caption)
{
    QList<QStringList> blocks;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (pieces.at(i) != caption)
            continue;
        QStringList pairs;
        while (i + 1 < pieces.size() && !pieces.at(i + 1).startsWith(QLatin1Char('\n')))
            pairs.append(pieces.at(++i));
        blocks.append(pairs);
    }
    return blocks;
}

QString piece(plan::Face face) { return QStringLiteral(" %1,%2 ,").arg(face.left).arg(face.right); }

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestGuide : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void exampleSheets();
    void facesAreTheReportsPairs_data();
    void facesAreTheReportsPairs();
    void quotesAreTheReport_data();
    void quotesAreTheReport();
};

// The guide's example as a bookbinder checks it on paper: each sheet's front and the back
// behind it, outermost first.
void TestGuide::exampleSheets()
{
    const QList<plan::Block> blocks =
        plan::blocksOf(plan::makePlan(30, plan::chooseBlockSize(30, 2, 3)));
    QCOMPARE(blocks.size(), 3);

    const plan::Block &first = blocks.at(0);
    QCOMPARE(first.sheets.size(), 3);
    QCOMPARE(first.sheets.at(0).front, (plan::Face { 12, 1 }));
    QCOMPARE(first.sheets.at(0).back, (plan::Face { 2, 11 }));
    QCOMPARE(first.sheets.at(1).front, (plan::Face { 10, 3 }));
    QCOMPARE(first.sheets.at(1).back, (plan::Face { 4, 9 }));
    QCOMPARE(first.sheets.at(2).front, (plan::Face { 8, 5 }));
    QCOMPARE(first.sheets.at(2).back, (plan::Face { 6, 7 }));
    QCOMPARE(plan::readingOrder(first), (QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }));

    const plan::Block &last = blocks.at(2);
    QVERIFY(last.last);
    QVERIFY(!first.last && !blocks.at(1).last);
    QCOMPARE(last.sheets.size(), 2);
    QCOMPARE(last.sheets.at(0).front, (plan::Face { 0, 25 }));
    QCOMPARE(last.sheets.at(0).back, (plan::Face { 26, 0 }));
    QCOMPARE(last.sheets.at(1).front, (plan::Face { 30, 27 }));
    QCOMPARE(last.sheets.at(1).back, (plan::Face { 28, 29 }));
    QCOMPARE(plan::readingOrder(last), (QList<int> { 25, 26, 27, 28, 29, 30, 0, 0 }));
}

void TestGuide::facesAreTheReportsPairs_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::newRow("30 pages, limits 2..3, the guide's example") << 30 << 2 << 3;
    QTest::newRow("150 pages, limits 4..10, two blanks") << 150 << 4 << 10;
    QTest::newRow("10 pages, limits 2..2, a single sheet with two blanks") << 10 << 2 << 2;
    QTest::newRow("4 pages, limits 4..10, a single sheet") << 4 << 4 << 10;
    QTest::newRow("4095 pages, limits 2..26") << 4095 << 2 << 26;
}

// What the pictures draw is what the plan wrote, pair for pair, and folds into the pages
// of its block in order, blank only past the end of the document.
void TestGuide::facesAreTheReportsPairs()
{
    QFETCH(int, pages);
    QFETCH(int, lower);
    QFETCH(int, upper);

    const plan::BlockPlan blockPlan =
        plan::makePlan(pages, plan::chooseBlockSize(pages, lower, upper));
    CollectingSink sink;
    plan::writeReport(blockPlan, sink);
    const QList<QStringList> fronts = pairPieces(sink.pieces, QStringLiteral("\nVorderseite:"));
    const QList<QStringList> backs = pairPieces(sink.pieces, QStringLiteral("\nRueckseite :"));

    const QList<plan::Block> blocks = plan::blocksOf(blockPlan);
    QCOMPARE(blocks.size(), fronts.size());
    int nextPage = 1;
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        const plan::Block &block = blocks.at(b);
        QCOMPARE(block.number, int(b) + 1);
        QCOMPARE(block.last, b >= blockPlan.fullBlocks);
        const qsizetype count = block.sheets.size();
        QCOMPARE(count, fronts.at(b).size());
        QCOMPARE(count, backs.at(b).size());
        for (qsizetype k = 0; k < count; ++k) {
            QCOMPARE(piece(block.sheets.at(k).front), fronts.at(b).at(k));
            QCOMPARE(piece(block.sheets.at(k).back), backs.at(b).at(count - 1 - k));
        }

        QList<int> expected;
        for (int i = 0; i < 4 * count; ++i, ++nextPage)
            expected.append(nextPage <= pages ? nextPage : 0);
        QCOMPARE(plan::readingOrder(block), expected);
    }
    // Every page of the document is on a sheet.
    QCOMPARE(blocks.size(), blockPlan.fullBlocks + (blockPlan.rest > 0 ? 1 : 0));
    QVERIFY(nextPage > pages);
}

void TestGuide::quotesAreTheReport_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("quote");

    // The first code block of each guide.
    static const QRegularExpression fenced(QStringLiteral("```text\\n(.*?)```"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (const char *guide : { "docs/printing-guide.md", "docs/druckanleitung.md" }) {
        const QString path = QLatin1String(guide);
        QTest::newRow(guide) << path << fenced.match(read(path)).captured(1);
    }
    // The manual pages' example, in roff.
    static const QRegularExpression example(QStringLiteral("\\n\\.EX\\n(.*?)\\.EE\\n"),
                                            QRegularExpression::DotMatchesEverythingOption);
    for (const char *page : { "man/lagomat.1.in", "man/lagomat.de.1.in" }) {
        const QString path = QLatin1String(page);
        QString quote = example.match(read(path)).captured(1);
        QTest::newRow(page) << path << quote.replace(QLatin1String("\\-"), QLatin1String("-"));
    }
}

// Each guide and manual page quotes the example's whole report exactly as the window shows
// it: every line, "Rueckseite" spelled as the program spells it.
void TestGuide::quotesAreTheReport()
{
    QFETCH(QString, path);
    QFETCH(QString, quote);
    QVERIFY2(!quote.isEmpty(), qPrintable(path + QLatin1String(" quotes no report")));
    CollectingSink sink;
    plan::writeReport(plan::makePlan(30, plan::chooseBlockSize(30, 2, 3)), sink);
    QCOMPARE(quote, sink.text());
}

QTEST_GUILESS_MAIN(TestGuide)
#include "tst_guide.moc"

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lagomat-impose's command line read as the program reads it, without running it: the
// limits and their defaults, standard input and output, the report's own options.

#include "options.h"

#include <QTest>

// QTEST_GUILESS_MAIN makes the test object; it never has a parent.
class TestOptions : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void readAsGiven_data();
    void readAsGiven();
    void helpNamesTheProgram();
};

void TestOptions::readAsGiven_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error"); // the start of the usage error, or empty
    QTest::newRow("the defaults, and the output beside the input")
        << "book.pdf" << 4 << 10 << "book-booklet.pdf"
        << "";
    QTest::newRow("a fixed size") << "book.pdf --sheets 3" << 3 << 3 << "book-booklet.pdf"
                                  << "";
    QTest::newRow("--max alone below the default fewest")
        << "book.pdf --max 3" << 3 << 3 << "book-booklet.pdf"
        << "";
    QTest::newRow("--min alone above the default most")
        << "book.pdf --min 12" << 12 << 12 << "book-booklet.pdf"
        << "";
    QTest::newRow("two limits given that cross") << "book.pdf --min 5 --max 3" << 4 << 10 << ""
                                                 << "--min 5 is above --max 3";
    QTest::newRow("a filter, standard input to standard output") << "- -o -" << 4 << 10 << "-"
                                                                 << "";
    QTest::newRow("standard input needs an output") << "-" << 4 << 10 << ""
                                                    << "the PDF comes from standard input";
    QTest::newRow("a report with the limits and flyleaves")
        << "book.pdf --report --sheets 2 --flyleaves 1" << 2 << 2 << "book-booklet.pdf"
        << "";
    QTest::newRow("a report with a paper") << "book.pdf --report --paper a4" << 4 << 10 << ""
                                           << "--report prints the plan";
    QTest::newRow("the test sheet to a file")
        << "--test-sheet -o sheet.pdf" << 4 << 10 << "sheet.pdf"
        << "";
    QTest::newRow("the test sheet nowhere") << "--test-sheet" << 4 << 10 << ""
                                            << "--test-sheet goes to -o FILE or to --print";
    QTest::newRow("the test sheet of a document")
        << "--test-sheet book.pdf -o sheet.pdf" << 4 << 10 << ""
        << "--test-sheet writes a sheet of its own and takes no PDF";
    QTest::newRow("the test sheet with marks")
        << "--test-sheet --marks -o sheet.pdf" << 4 << 10 << ""
        << "--test-sheet takes --paper";
    QTest::newRow("copies by hand")
        << "book.pdf --print --duplex manual --copies 2" << 4 << 10 << ""
        << "by hand, the stack of one copy";
}

void TestOptions::readAsGiven()
{
    QFETCH(QString, line);
    QFETCH(int, fewest);
    QFETCH(int, most);
    QFETCH(QString, output);
    QFETCH(QString, error);

    const ParsedArguments parsed = parseArguments(QStringList { QStringLiteral("lagomat-impose") } +
                                                  line.split(QLatin1Char(' ')));

    if (!error.isEmpty()) {
        QVERIFY2(parsed.error.startsWith(error), qPrintable(parsed.error));
        return;
    }
    QCOMPARE(parsed.error, QString());
    QCOMPARE(parsed.options.settings.limits.fewest, fewest);
    QCOMPARE(parsed.options.settings.limits.most, most);
    QCOMPARE(parsed.options.output, output);
    // The test sheet on automatic paper is on A4.
    if (parsed.options.action == Options::Action::TestSheet)
        QCOMPARE(qRound(parsed.options.settings.paper.width), 842);
}

// However the program was started (here: as this test, by its path), its usage line
// names it as a person types it.
void TestOptions::helpNamesTheProgram()
{
    const ParsedArguments parsed =
        parseArguments({ QStringLiteral("/usr/bin/lagomat-impose"), QStringLiteral("--help") });
    QCOMPARE(parsed.options.action, Options::Action::Help);
    QVERIFY2(parsed.help.startsWith(QLatin1String("Usage: lagomat-impose [options] INPUT.pdf\n")),
             qPrintable(parsed.help.section(QLatin1Char('\n'), 0, 0)));
}

QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"

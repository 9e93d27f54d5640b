// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lagomat-impose's command line read as the program reads it, without running it: the
// limits and their defaults, standard input and output, the report's own options; and
// its words, called directly: each failure in one line, the summary's paragraphs.

#include "messages.h"
#include "options.h"
#include "summary.h"
#include "units.h"

#include <QTest>

#include <cerrno>

using Kind = impose::Failure::Kind;
using impose::SettingId;

namespace {

// A result of `pages` pages on a sheet `widthMm` by `heightMm`, as imposing would give it.
impose::Result resultOf(int pages, plan::Limits limits, plan::Fold fold, double widthMm,
                        double heightMm)
{
    // The fields not filled here keep the values of a default-made Result, so a paragraph that
    // starts to read another field needs it set here as well.
    impose::Result result;
    result.plan = plan::planDocument(pages, 0, limits, { fold });
    // The table rows give millimetres, the Result holds points: 297 mm become 297 x 72 / 25.4,
    // about 842 points.
    result.paperWidth = widthMm * impose::pointsPerMm;
    result.paperHeight = heightMm * impose::pointsPerMm;
    // The plan has to be made first, because both the sides and the files are taken from it. The
    // sides are in the order for the short edge whatever --duplex a row gives; the printing
    // paragraph reads that choice from the options instead.
    result.sides = impose::sidesInOrder(result.plan.blocks, impose::Duplex::Short, false);
    result.files = impose::partsOf(result.plan, false);
    // The list must not be empty here, since first() on an empty list is an error. The name set is
    // the one that the rows for the written line and the lp commands expect.
    result.files.first().path = QStringLiteral("book-booklet.pdf");
    return result;
}

// Reads a row's options as if they followed the program's name and book.pdf. Just the options come
// back, not the parse error, so the words passed in have to be ones that parse.
Options optionsOf(const QString &line)
{
    // Splitting an empty string gives one empty word; skipping empty parts turns it into none, so
    // a row without options reads as book.pdf alone and not as book.pdf followed by an empty
    // argument.
    return parseArguments(
               QStringList { QStringLiteral("lagomat-impose"), QStringLiteral("book.pdf") } +
               line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        .options;
}

} // namespace

// Lets addColumn and QFETCH carry a Failure in the test table. The macro belongs outside any
// namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(impose::Failure)

// QTEST_GUILESS_MAIN makes the test object; it never has a parent.
class TestOptions : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    // QTest calls a slot whose name ends in _data to fill the table, then runs the slot of the
    // same name once for each row. A slot without such a partner runs once.
    void readAsGiven_data();
    void readAsGiven();
    void helpNamesTheProgram();
    void failuresInOneLine_data();
    void failuresInOneLine();
    void summaryParagraphs_data();
    void summaryParagraphs();
};

void TestOptions::readAsGiven_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error"); // the start of the usage error, or empty
    // With no limits given, a block has 4 to 10 sheets, and the output takes the input's name with
    // -booklet before the ending.
    QTest::newRow("the defaults, and the output beside the input")
        << "book.pdf" << 4 << 10 << "book-booklet.pdf"
        << "";
    QTest::newRow("a fixed size") << "book.pdf --sheets 3" << 3 << 3 << "book-booklet.pdf"
                                  << "";
    // One limit given alone moves the other default along with it: 3 is below the default fewest
    // of 4, so both become 3. In the same way --min 12 in the next row lifts the most from 10 to
    // 12.
    QTest::newRow("--max alone below the default fewest")
        << "book.pdf --max 3" << 3 << 3 << "book-booklet.pdf"
        << "";
    QTest::newRow("--min alone above the default most")
        << "book.pdf --min 12" << 12 << 12 << "book-booklet.pdf"
        << "";
    // Limits that cross are an error when both were given, since neither is a default that could
    // move. In this and the other rows with an error, the numbers and the output are not compared,
    // because the test returns once the message has matched.
    QTest::newRow("two limits given that cross") << "book.pdf --min 5 --max 3" << 4 << 10 << ""
                                                 << "--min 5 is above --max 3";
    QTest::newRow("a filter, standard input to standard output") << "- -o -" << 4 << 10 << "-"
                                                                 << "";
    QTest::newRow("standard input needs an output") << "-" << 4 << 10 << ""
                                                    << "the PDF comes from standard input";
    // A report accepts the options that shape the plan, such as the limits and flyleaves; the next
    // row shows that a paper is refused.
    QTest::newRow("a report with the limits and flyleaves")
        << "book.pdf --report --sheets 2 --flyleaves 1" << 2 << 2 << "book-booklet.pdf"
        << "";
    QTest::newRow("a report with a paper") << "book.pdf --report --paper a4" << 4 << 10 << ""
                                           << "--report prints the plan";
    // For a parsed action of TestSheet the test also checks the paper's width: A4 on its side is
    // 297 mm wide, 841.9 points, which rounds to 842.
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

    // Empty parts are kept here, so a doubled space in a row would reach the parser as an empty
    // argument.
    const ParsedArguments parsed = parseArguments(QStringList { QStringLiteral("lagomat-impose") } +
                                                  line.split(QLatin1Char(' ')));

    // Just the start of the error is compared, so a row can leave out the rest of the sentence; a
    // mismatch prints the message in full.
    if (!error.isEmpty()) {
        QVERIFY2(parsed.error.startsWith(error), qPrintable(parsed.error));
        return;
    }
    // Comparing with an empty string, instead of asking whether the error is empty, makes a
    // failure print the unexpected message.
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
    // The newline at the end of the expected text pins the whole first line. On a failure that
    // line alone is shown, not the entire help.
    QVERIFY2(parsed.help.startsWith(QLatin1String("Usage: lagomat-impose [options] INPUT.pdf\n")),
             qPrintable(parsed.help.section(QLatin1Char('\n'), 0, 0)));
}

void TestOptions::failuresInOneLine_data()
{
    QTest::addColumn<impose::Failure>("failure");
    QTest::addColumn<QString>("said");
    const QString in = QStringLiteral("book.pdf");
    // A Failure is made from its kind, the file, a system error number and a detail. Rows that
    // carry a detail but no system error pass 0 to reach the last argument.
    QTest::newRow("not a PDF") << impose::Failure(Kind::NotPdf, in)
                               << "book.pdf is not a PDF file; give the document as a PDF";
    // The file name "-" is put into words as standard input.
    QTest::newRow("standard input, damaged")
        << impose::Failure(Kind::Damaged, QStringLiteral("-"))
        << "standard input is damaged beyond repair; export or download the PDF again";
    // The reason after the colon comes from the system error number, here ENOENT.
    QTest::newRow("no such file") << impose::Failure(Kind::Unreadable, in, ENOENT)
                                  << "cannot read book.pdf: no such file";
    // The folder travels as a detail of its own, so the sentence can name it apart from the file
    // that was to be written.
    QTest::newRow("the output's folder")
        << impose::Failure(Kind::FolderMissing, QStringLiteral("out/book.pdf"), 0,
                           impose::detail::Folder { QStringLiteral("out") })
        << "cannot write out/book.pdf: the folder out does not exist; create it or choose "
           "another with -o";
    // A name that looks like a placeholder is shown as it is, nothing put into it.
    QTest::newRow("a page past the end of a file named with %1")
        << impose::Failure(Kind::BadValue, QStringLiteral("n%1%2.pdf"), 0,
                           impose::detail::Outside { QStringLiteral("40"), 30 })
        << "--pages names 40, past the end of n%1%2.pdf, which has 30 pages";
    // If the values were put into the sentence one after another, a later one could land in the %1
    // that the file name brought along.
    QTest::newRow("too much content in a file named with %1")
        << impose::Failure(Kind::ContentTooLarge, QStringLiteral("n%1.pdf"), 0,
                           impose::detail::Page { 3 })
        << "page 3 of n%1.pdf draws more than 512 MiB of content, more than lagomat-impose "
           "imposes; check that page in the program that made the PDF";
    // Lengths are rounded for the reader: the creep of 50.04 mm is said as 50 mm.
    QTest::newRow("a gutter and creep with no room")
        << impose::Failure(Kind::BadSetting, in, 0, impose::detail::NoRoom { 5, 50.04, 26, 26 })
        << "a gutter of 5 mm and a creep of 50 mm leave no room for the pages on a sheet 26 x "
           "26 mm; give a smaller --gutter or --creep or a larger --paper";
    QTest::newRow("sewing margins")
        << impose::Failure(Kind::BadSetting, in, 0, impose::detail::SewingMargin { 120, 210 })
        << "sewing margins of 120 mm leave no room along a spine 210 mm long; give a smaller "
           "--sewing-margin";
    // No file is involved, so the name is empty and the sentence starts with the option. The
    // setting's identifier supplies both that name and its range.
    QTest::newRow("a length past its range")
        << impose::Failure(Kind::BadValue, {}, 0,
                           impose::detail::Refused { SettingId::Gutter, QStringLiteral("101") })
        << "--gutter takes millimetres from 0 to 100";
    // The same detail as in the row before gives another sentence for a setting that takes words:
    // it quotes the refused word and lists the accepted ones.
    QTest::newRow("one of several words")
        << impose::Failure(Kind::BadValue, {}, 0,
                           impose::detail::Refused { SettingId::Fold, QStringLiteral("sexto") })
        << "unknown --fold 'sexto'; give folio, quarto, octavo, leaves, stab or zine";
    // The detail names the setting given and the one it depends on. The sentence differs with the
    // pair, as this row and the next two show.
    QTest::newRow("a cover without the block's thickness")
        << impose::Failure(
               Kind::BadValue, {}, 0,
               impose::detail::Needs { SettingId::Cover, SettingId::PaperThickness, true })
        << "--cover needs the block's thickness for the spine: give --paper-thickness MM, or "
           "--block-thickness MM as measured";
    QTest::newRow("tapes without enough stations")
        << impose::Failure(Kind::BadValue, {}, 0,
                           impose::detail::Needs { SettingId::Tapes, SettingId::Sewing, false })
        << "--tapes needs --sewing 3 or more: the stations at head and tail are single kettle "
           "stitches, the tapes lie between them";
    QTest::newRow("a bleed without the trim box")
        << impose::Failure(Kind::BadValue, {}, 0,
                           impose::detail::Needs { SettingId::Bleed, SettingId::PageBox, true })
        << "--bleed is for --page-box trim: the bleed is what a page draws beyond its trim box";
    QTest::newRow("our own fault") << impose::Failure(Kind::Internal, in)
                                   << "book.pdf could not be imposed because of a fault in "
                                      "lagomat-impose; please report it";
}

// What, which file, what to do: one line, the facts from the failure's named details.
void TestOptions::failuresInOneLine()
{
    QFETCH(impose::Failure, failure);
    QFETCH(QString, said);
    // The whole sentence is compared, not just its start, so any rewording has to be repeated in
    // the table.
    QCOMPARE(describe(failure), said);
}

void TestOptions::summaryParagraphs_data()
{
    QTest::addColumn<QString>("options");
    // The fold travels as an int and is cast back in the test. The result is made from this
    // column, not from the options, so a row with --fold has to name the same fold here.
    QTest::addColumn<int>("fold");
    QTest::addColumn<QSizeF>("sheetMm");
    QTest::addColumn<QStringList>("lines"); // the paragraph's lines, each a start
    QTest::addColumn<QString>("paragraph"); // which of them
    // A folio sheet holds 4 pages, so 30 pages need 8 sheets; with 2 to 3 sheets to a block that
    // makes 3 + 3 + 2.
    QTest::newRow("the blocks, a smaller last one")
        << "--min 2 --max 3" << int(plan::Fold::Folio) << QSizeF(297, 210)
        << QStringList { QStringLiteral("book.pdf: 30 pages, 2 blocks of 3 sheets and a last one "
                                        "of 2, 8 sheets in all") }
        << "blocks";
    // The same 30 pages on 8 sheets make 16 sides to print.
    QTest::newRow("written, landscape A4")
        << "" << int(plan::Fold::Folio) << QSizeF(297, 210)
        << QStringList { QStringLiteral("wrote book-booklet.pdf: 16 sides on A4, 297 x 210 mm, "
                                        "landscape") }
        << "written";
    QTest::newRow("automatic paper larger than A4 and Letter")
        << "" << int(plan::Fold::Folio) << QSizeF(420, 297)
        << QStringList { QStringLiteral("the sheets are larger than A4 and Letter;"),
                         QStringLiteral("which shrinks") }
        << "advice";
    // The sheet is as large as in the row before, but here the paper was asked for by name. The
    // empty list demands that no line is said.
    QTest::newRow("named paper needs no advice")
        << "--paper a3" << int(plan::Fold::Folio) << QSizeF(420, 297) << QStringList() << "advice";
    QTest::newRow("quarto: the folds, then the grain")
        << "--fold quarto" << int(plan::Fold::Quarto) << QSizeF(210, 297)
        << QStringList { QStringLiteral("lay each block face down"),
                         QStringLiteral("bottom, page 1 underneath"),
                         QStringLiteral("bring the top edge down onto the bottom edge"),
                         QStringLiteral("the right edge (the spine), creasing each fold"),
                         QStringLiteral("the left; cut the head fold open"),
                         QStringLiteral("fold with the grain: long-grain paper") }
        << "folding";
    QTest::newRow("both sides, the long edge")
        << "--duplex long" << int(plan::Fold::Folio) << QSizeF(297, 210)
        << QStringList { QStringLiteral("print both sides, flip on the long edge") } << "printing";
    // These are the starts of wrapped lines, not of sentences, so a change in wording that moves a
    // line break has to be followed here.
    QTest::newRow("by hand, the backs innermost first")
        << "--duplex manual" << int(plan::Fold::Folio) << QSizeF(297, 210)
        << QStringList { QStringLiteral("print one side at a time"), QStringLiteral("then, with"),
                         QStringLiteral("The backs come innermost first"),
                         QStringLiteral("that the sheet printed last"),
                         QStringLiteral("--reverse-backs.") }
        << "printing";
    // One block of 8 sheets has its fronts on pages 1 to 8 of the PDF and its backs on 9 to 16.
    // The first line is compared up to the file name, the second just as far as its page range.
    QTest::newRow("by hand: an lp line for each run")
        << "--duplex manual --sheets 8" << int(plan::Fold::Folio) << QSizeF(297, 210)
        << QStringList { QStringLiteral("  block 1 fronts: lp -o page-ranges=1-8 -o "
                                        "sides=one-sided -o print-scaling=none -o media=A4 "
                                        "book-booklet.pdf"),
                         QStringLiteral("  block 1 backs:  lp -o page-ranges=9-16") }
        << "handfed";
}

// Each paragraph of the summary, from a result made here, not by imposing.
void TestOptions::summaryParagraphs()
{
    QFETCH(QString, options);
    QFETCH(int, fold);
    QFETCH(QSizeF, sheetMm);
    QFETCH(QStringList, lines);
    QFETCH(QString, paragraph);
    const Options given = optionsOf(options);
    // The limits come from the parsed options; the page count is fixed at 30, which the expected
    // numbers of sheets and sides rest on.
    const impose::Result result =
        resultOf(30, given.settings.limits, plan::Fold(fold), sheetMm.width(), sheetMm.height());
    // The paragraph's name picks the function to call. The last branch takes every name not listed
    // before it, "handfed" among them.
    QStringList said;
    if (paragraph == QLatin1String("blocks"))
        said << blocksLine(given, result);
    else if (paragraph == QLatin1String("written"))
        said << writtenLine(result);
    else if (paragraph == QLatin1String("advice"))
        said = printerPaperAdvice(given, result);
    else if (paragraph == QLatin1String("folding"))
        said = folding({ plan::Fold(fold) }, result, given.settings.finishing);
    else if (paragraph == QLatin1String("printing"))
        said = printingHow(given);
    else
        said = handFedLines(given, result);
    // The sizes are compared first because a failure returns from the test; otherwise at(i) below
    // could reach past the end of a shorter paragraph.
    QCOMPARE(said.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2(said.at(i).startsWith(lines.at(i)), qPrintable(said.at(i)));
    // The summary is these paragraphs, in this order.
    const QStringList whole = summary(given, result);
    // Looks for the line as an entire entry of the summary, wherever it stands there. A paragraph
    // without lines has nothing to look up.
    for (const QString &line : said)
        QVERIFY(whole.contains(line));
}

// The guiless main makes a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"

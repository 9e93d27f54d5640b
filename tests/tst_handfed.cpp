// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How to print, as a person follows it. Printing by hand: every lp line that
// lagomat-impose prints is read by a shell, and the pages it names are read back by
// poppler; fed again as the program says, each back must land on the sheet it belongs
// to. And the manual pages and guides quote what the program prints, word for word.

#include "blockplan.h"
#include "imposerun.h"
#include "output.h"
#include "sheets.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <unistd.h>

namespace {

using namespace imposerun;

// The words `line` is made of, as a shell splits and unquotes them, "lp" left out.
QStringList shellWords(const QString &line)
{
    const Run split =
        run(QStringLiteral("sh"),
            { QStringLiteral("-c"), QStringLiteral("lp() { printf '%s\\n' \"$@\"; }; ") + line });
    return split.code == 0
        ? QString::fromUtf8(split.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
        : QStringList();
}

// The page numbers a side shows, smallest first.
QList<int> numbersOn(const Page &side)
{
    QList<int> numbers;
    for (const Word &word : side.words) {
        bool ok = false;
        const int number = word.text.toInt(&ok);
        if (ok)
            numbers.append(number);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QList<int> numbersOf(const QList<plan::Cell> &cells)
{
    QList<int> numbers;
    for (const plan::Cell cell : cells) {
        if (cell.page != 0)
            numbers.append(cell.page);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

struct Printed
{
    QString file;
    int first = 0; // pages of the file, from 1
    int last = 0;
    QHash<QString, QString> options; // -o name=value
};

std::optional<Printed> parsed(const QStringList &words)
{
    Printed printed;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words.at(i) == QLatin1String("-o") && i + 1 < words.size()) {
            const QString &option = words.at(++i);
            printed.options.insert(option.section(QLatin1Char('='), 0, 0),
                                   option.section(QLatin1Char('='), 1));
        } else if (i == words.size() - 1) {
            printed.file = words.at(i);
        } else {
            return std::nullopt;
        }
    }
    const QString ranges = printed.options.value(QStringLiteral("page-ranges"));
    static const QRegularExpression range(QStringLiteral("^(\\d+)(?:-(\\d+))?$"));
    const QRegularExpressionMatch match = range.match(ranges);
    if (!match.hasMatch() || printed.file.isEmpty())
        return std::nullopt;
    printed.first = match.captured(1).toInt();
    printed.last = match.hasCaptured(2) ? match.captured(2).toInt() : printed.first;
    return printed;
}

QString read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The examples of a guide (its console blocks) or a manual page (its .EX blocks, roff
// escapes undone), each a list of lines.
QList<QStringList> examplesIn(const QString &path)
{
    const bool roff = path.endsWith(QLatin1String(".in"));
    static const QRegularExpression markdown(QStringLiteral("```console\n(.*?)```"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression manual(QStringLiteral("\n\\.EX\n(.*?)\\.EE\n"),
                                           QRegularExpression::DotMatchesEverythingOption);
    QList<QStringList> examples;
    for (const QRegularExpressionMatch &match :
         (roff ? manual : markdown).globalMatch(read(path))) {
        QString text = match.captured(1);
        if (roff)
            text.replace(QLatin1String("\\-"), QLatin1String("-"))
                .replace(QLatin1String("\\e"), QLatin1String("\\"));
        examples.append(text.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    }
    return examples;
}

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestHandFed : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void everyBackLandsOnItsSheet_data();
    void everyBackLandsOnItsSheet();
    void coverByHand();
    void examplesShowWhatItPrints_data();
    void examplesShowWhatItPrints();
};

void TestHandFed::everyBackLandsOnItsSheet_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("sheetsPerBlock");
    QTest::addColumn<QString>("media");
    QTest::newRow("blocks of 3, 3 and 2 on A4, backs innermost first")
        << words("--min 2 --max 3 --paper a4") << 3 << "A4";
    QTest::newRow("the same with the backs outermost first")
        << words("--min 2 --max 3 --paper a4 --reverse-backs") << 3 << "A4";
    QTest::newRow("a file a block on automatic paper, about A4")
        << words("--min 2 --max 3 --split") << 3 << "A4";
    QTest::newRow("a sheet a block on Letter, backs outermost first")
        << words("--sheets 1 --paper letter --reverse-backs") << 1 << "Letter";
    QTest::newRow("quarto, blocks of 2 on A4")
        << words("--fold quarto --sheets 2 --paper a4") << 2 << "A4";
    QTest::newRow("blocks of 8 on paper of no name")
        << words("--sheets 8 --paper 300x200mm") << 8 << "Custom.200x300mm";
}

// Each block's fronts print outermost first. Put back as it lay, the stack feeds the sheet
// printed last first, so the backs must come innermost first; turned over, the sheet
// printed first comes first, and --reverse-backs must print them outermost first. Every
// side of every file is printed once, on one side of the paper, at its size.
void TestHandFed::everyBackLandsOnItsSheet()
{
    QFETCH(QStringList, options);
    QFETCH(int, sheetsPerBlock);
    QFETCH(QString, media);
    const bool turnedOver = options.contains(QLatin1String("--reverse-backs"));

    QTemporaryDir dir;
    // A name the shell must be told about.
    const QString output = dir.filePath(QStringLiteral("Tom's book.pdf"));
    const Run result =
        runImpose(QStringList { testfiles::numbered(30, { 148, 210 }), QStringLiteral("-o"), output,
                                QStringLiteral("--duplex"), QStringLiteral("manual") } +
                  options);
    QCOMPARE(result.code, 0);
    const QStringList lines = linesOf(result.out);
    QVERIFY(lines.contains(turnedOver
                               ? QStringLiteral("The backs come outermost first, for a stack put "
                                                "back turned over, so that the sheet")
                               : QStringLiteral("The backs come innermost first, for a stack put "
                                                "back as it lay, not turned over, so")));

    const int perSheet = options.contains(QLatin1String("quarto")) ? 8 : 4;
    const QList<plan::Block> blocks = plan::blocksOf(plan::makePlan(30, sheetsPerBlock, perSheet));
    static const QRegularExpression lpLine(
        QStringLiteral("^  block (\\d+) (fronts|backs): +(lp .*)$"));
    QHash<QString, QList<Page>> files;
    QHash<QString, QList<int>> printedSides; // how often each side of each file
    QList<QList<int>> fronts(blocks.size()); // sheets, in the order printed
    QList<QList<int>> backs(blocks.size());
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = lpLine.match(line);
        if (!match.hasMatch())
            continue;
        const int block = match.captured(1).toInt() - 1;
        const bool front = match.captured(2) == QLatin1String("fronts");
        QVERIFY(block >= 0 && block < blocks.size());
        const std::optional<Printed> printed = parsed(shellWords(match.captured(3)));
        QVERIFY2(printed, qPrintable(line));
        QCOMPARE(printed->options.value(QStringLiteral("sides")), QStringLiteral("one-sided"));
        QCOMPARE(printed->options.value(QStringLiteral("print-scaling")), QStringLiteral("none"));
        QCOMPARE(printed->options.value(QStringLiteral("media")), media);
        if (!files.contains(printed->file)) {
            files.insert(printed->file, readPages(printed->file));
            printedSides.insert(printed->file, QList<int>(files.value(printed->file).size()));
        }
        const QList<Page> &sides = files[printed->file];
        QVERIFY2(!sides.isEmpty(), qPrintable(printed->file));
        QVERIFY(printed->first <= printed->last && printed->last <= sides.size());
        const QList<plan::GridSheet> &sheets = blocks.at(block).grids;
        for (int page = printed->first; page <= printed->last; ++page) {
            ++printedSides[printed->file][page - 1];
            const QList<int> shown = numbersOn(sides.at(page - 1));
            const auto sheet =
                std::find_if(sheets.cbegin(), sheets.cend(), [&](const plan::GridSheet &s) {
                    return numbersOf(front ? s.front : s.back) == shown;
                });
            QVERIFY2(sheet != sheets.cend(),
                     qPrintable(QStringLiteral("%1: page %2 is no %3 of block %4")
                                    .arg(line)
                                    .arg(page)
                                    .arg(front ? QStringLiteral("front") : QStringLiteral("back"))
                                    .arg(block + 1)));
            (front ? fronts : backs)[block].append(int(sheet - sheets.cbegin()));
        }
    }
    QCOMPARE(files.size(), options.contains(QLatin1String("--split")) ? blocks.size() : 1);
    for (auto sides = printedSides.cbegin(); sides != printedSides.cend(); ++sides)
        QCOMPARE(sides.value(), QList<int>(sides.value().size(), 1));
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        const int count = blocks.at(b).sheetCount();
        QList<int> outermostFirst(count);
        std::iota(outermostFirst.begin(), outermostFirst.end(), 0);
        QCOMPARE(fronts.at(b), outermostFirst);
        // The sheet each back is printed on, as the stack is fed again.
        QList<int> fed = fronts.at(b);
        if (!turnedOver)
            std::reverse(fed.begin(), fed.end());
        QCOMPARE(backs.at(b), fed);
    }
}

// By hand, the cover's lp lines print its outside, then its inside, from its own file on
// its own paper, after the blocks'.
void TestHandFed::coverByHand()
{
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("Tom's book.pdf"));
    const Run result = runImpose({ testfiles::numbered(30, { 148, 210 }), QStringLiteral("-o"),
                                   output, QStringLiteral("--duplex"), QStringLiteral("manual"),
                                   QStringLiteral("--paper-thickness"), QStringLiteral("0.1"),
                                   QStringLiteral("--cover"), QStringLiteral("2") });
    QCOMPARE(result.code, 0);
    static const QRegularExpression coverLine(
        QStringLiteral("^  cover (outside|inside): +(lp .*)$"));
    QList<QList<int>> printed;
    for (const QString &line : linesOf(result.out)) {
        const QRegularExpressionMatch match = coverLine.match(line);
        if (!match.hasMatch())
            continue;
        const std::optional<Printed> run = parsed(shellWords(match.captured(2)));
        QVERIFY2(run, qPrintable(line));
        QCOMPARE(run->file, impose::extraOutput(output, QStringLiteral("cover")));
        QCOMPARE(run->options.value(QStringLiteral("sides")), QStringLiteral("one-sided"));
        QCOMPARE(run->options.value(QStringLiteral("media")), QStringLiteral("A3"));
        QCOMPARE(run->first, run->last);
        const QList<Page> sides = readPages(run->file);
        QVERIFY(run->first >= 1 && run->first <= sides.size());
        QList<int> shown = numbersOn(sides.at(run->first - 1));
        std::sort(shown.begin(), shown.end());
        printed.append(shown);
    }
    // The outside's front and back, then the insides behind them.
    QCOMPARE(printed, (QList<QList<int>> { { 1, 30 }, { 2, 29 } }));
}

void TestHandFed::examplesShowWhatItPrints_data()
{
    QTest::addColumn<QString>("command"); // the arguments after the program's name
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<QString>("locale"); // the German pages show the German words
    for (const char *name : { "man/lagomat-impose.1.in", "man/lagomat-impose.de.1.in",
                              "docs/printing-guide.md", "docs/druckanleitung.md" }) {
        const QString path = QStringLiteral(LAGOMAT_SOURCE_DIR "/") + QLatin1String(name);
        const bool german = QLatin1String(name).contains(QLatin1String(".de.")) ||
            QLatin1String(name).contains(QLatin1String("druckanleitung"));
        int shown = 0;
        for (const QStringList &example : examplesIn(path)) {
            // A command followed by what it printed, up to the next command.
            for (qsizetype i = 0; i < example.size(); ++i) {
                static const QString prompt = QStringLiteral("$ lagomat-impose ");
                if (!example.at(i).startsWith(prompt))
                    continue;
                QStringList output;
                for (qsizetype j = i + 1;
                     j < example.size() && !example.at(j).startsWith(QLatin1String("$ ")); ++j)
                    output.append(example.at(j));
                if (output.isEmpty() || example.at(i).endsWith(QLatin1Char('\\')))
                    continue;
                ++shown;
                QTest::newRow(qPrintable(
                    QStringLiteral("%1, example %2").arg(QLatin1String(name)).arg(shown)))
                    << example.at(i).mid(prompt.size()) << output
                    << (german ? QStringLiteral("de_DE.UTF-8") : QStringLiteral("C.UTF-8"));
            }
        }
        QVERIFY2(shown > 0, name);
    }
}

// Every example whose output a manual page or a guide shows prints exactly that, for the
// guides' document of 30 A5 pages.
void TestHandFed::examplesShowWhatItPrints()
{
    QFETCH(QString, command);
    QFETCH(QStringList, output);
    QFETCH(QString, locale);
    const QStringList arguments = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QTemporaryDir dir;
    for (const QString &argument : arguments) {
        if (argument.endsWith(QLatin1String(".pdf")) &&
            !argument.contains(QLatin1String("booklet")))
            QVERIFY(QFile::copy(testfiles::numbered(30, { 148, 210 }), dir.filePath(argument)));
    }
    const QByteArray where = QFile::encodeName(dir.path());
    const Run result = runImpose(
        arguments,
        [&where] {
            if (::chdir(where.constData()) != 0)
                ::_exit(125);
        },
        {}, locale);
    QCOMPARE(result.code, 0);
    QCOMPARE(linesOf(result.out), output);
}

QTEST_MAIN(TestHandFed)
#include "tst_handfed.moc"

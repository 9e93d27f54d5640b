// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every input a user can reach: all page counts against all limit pairs and block sizes.

#include "blockplan.h"
#include "rules.h"
#include "sheets.h"
#include "textsink.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Sweeps the page counts from 4 to 4095 and compares the planner's results with independent
// expectations. One check compares the chosen block size with the rule's answer; the other two
// write a plan as a text report, read the numbers back out of its lines and compare them with
// folding arithmetic or with the plan's own sheets. The page counts are shared out among threads,
// so a check must keep its working data local. A check answers with an empty string for success or
// a sentence naming the failing input, and the test slots assert on the collected sentences after
// the threads have ended.
constexpr int minPages = 4;
constexpr int maxPages = 4095;
constexpr int minSheets = 2;
constexpr int maxSheets = 26;

// Gathers the report in memory. The pieces are joined first and split into lines afterwards, so
// the checks do not depend on how the writer cuts its text into pieces.
class StringSink : public plan::TextSink
{
public:
    void write(const QString &piece) override { text += piece; }
    QString text;
};

// Runs `check` for every page count, spread over the cores; returns the first failures.
template<typename Check>
QStringList forEveryPageCount(Check check)
{
    QStringList failures;
    std::mutex mutex;
    // hardware_concurrency() may return 0 when the number of cores is unknown; the floor of 2
    // keeps the stride below from becoming zero, which would leave the loops without progress.
    const int workers = int(std::max(2U, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    threads.reserve(workers);
    for (int w = 0; w < workers; ++w) {
        // The worker number is captured by value because the loop goes on changing w while the
        // threads run; the rest is shared by reference.
        threads.emplace_back([&, w] {
            // Each worker strides over its own page counts, so none is checked twice or left out:
            // with 2 workers, one takes 4, 6, 8 and the other 5, 7, 9.
            for (int pages = minPages + w; pages <= maxPages; pages += workers) {
                const QString failure = check(pages);
                if (!failure.isEmpty()) {
                    const std::lock_guard<std::mutex> lock(mutex);
                    // The cap keeps the message readable. Which ten failures are kept, and in what
                    // order, depends on how the threads run.
                    if (failures.size() < 10)
                        failures.append(failure);
                }
            }
        });
    }
    // The threads hold references to check, failures and the mutex, so they must end before this
    // function returns; after the joins the list can be read without the lock.
    for (auto &thread : threads)
        thread.join();
    return failures;
}

// Reads the numbers of a line such as "Vorderseite: 12,1 , 10,3 ," or "Block: 2 ( ... 24)".
std::vector<int> numbersIn(QStringView line)
{
    std::vector<int> numbers;
    // -1 means that no number is being read. It has to differ from 0, because a listed 0 is a
    // blank page and must be kept.
    int value = -1;
    for (const QChar ch : line) {
        if (ch.isDigit()) {
            value = (value < 0 ? 0 : value * 10) + ch.digitValue();
        } else if (value >= 0) {
            numbers.push_back(value);
            value = -1;
        }
    }
    // A number that ends the line has no following character to close it, so it is added here.
    if (value >= 0)
        numbers.push_back(value);
    return numbers;
}

// One block as read from the report text, before anything about it has been checked.
struct ListedBlock
{
    std::vector<int> header; // number, first page, last page shown
    std::vector<int> front; // pairs, flattened
    std::vector<int> back;
    bool last = false;
};

// Checks one report against what a folded block must be; returns what is wrong, if anything.
QString checkListing(int pages, int sheets)
{
    StringSink sink;
    plan::writeReport(plan::makePlan(pages, sheets), sink);
    const QString where = QStringLiteral("%1 pages on %2 sheets: ").arg(pages).arg(sheets);

    const QList<QStringView> lines = QStringView(sink.text).split(QLatin1Char('\n'));
    std::vector<int> summary = numbersIn(lines.value(0));
    std::vector<int> lastLine;
    // The line about a shorter last block is optional, so the position moves past it only when it
    // is there; the separator is then expected at whichever line comes next.
    int at = 1;
    if (lines.value(at).startsWith(QLatin1String("1 Block a ")))
        lastLine = numbersIn(lines.value(at++));
    if (lines.value(at++) != QLatin1String("-------------"))
        return where + QStringLiteral("no separator after the summary");

    std::vector<ListedBlock> blocks;
    // Stays true once set, so a further block after the last one is marked as last too, and the
    // test of the marks below rejects the listing.
    bool nextIsLast = false;
    for (; at < lines.size(); ++at) {
        const QStringView line = lines.at(at);
        if (line.startsWith(QLatin1String("letzter Block ("))) {
            nextIsLast = true;
        } else if (line.startsWith(QLatin1String("Block: "))) {
            blocks.push_back({ numbersIn(line), {}, {}, nextIsLast });
        } else if (line.startsWith(QLatin1String("Vorderseite:")) && !blocks.empty()) {
            blocks.back().front = numbersIn(line);
        } else if (line.startsWith(QLatin1String("Rueckseite :")) && !blocks.empty()) {
            blocks.back().back = numbersIn(line);
        } else if (!line.isEmpty() && line != QLatin1String("---------------")) {
            // Pair lines that come before any block header also end up here, since the branches
            // above need a block to fill.
            return where + QStringLiteral("unexpected line: ") + line.toString();
        }
    }
    if (!sink.text.endsWith(QLatin1String("\n\n---------------\n")))
        return where + QStringLiteral("no closing separator");

    // One counter a page, indexed by the page number itself; slot 0 is unused.
    std::vector<int> seen(pages + 1, 0);
    int zeros = 0;
    int firstPage = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const ListedBlock &block = blocks[i];
        const bool last = i + 1 == blocks.size() && block.last;
        if (block.last != last)
            return where + QStringLiteral("a full block listed as the last one");
        // Two sheets holding pages 1 to 8 list the fronts 8,1 and 6,3 and the backs 4,5 and 2,7:
        // four numbers a side, so 4 / 2 = 2 sheets.
        const int blockSheets = int(block.front.size()) / 2; // one pair a sheet and side
        if (block.front.size() != block.back.size() || block.front.size() % 2 != 0 ||
            blockSheets < 1 || blockSheets > sheets || (!last && blockSheets != sheets))
            return where + QStringLiteral("block %1 has a wrong number of pairs").arg(i + 1);
        // firstPage counts the pages before this block, hence the + 1 in the header. With 10 pages
        // on 2 sheets, a second block of one sheet starts from 8 and ends at 12, but its header
        // must show 9 to 10.
        const int endPage = firstPage + 4 * blockSheets;
        const int shownLast = std::min(endPage, pages);
        if (block.header != std::vector<int> { int(i) + 1, firstPage + 1, shownLast })
            return where + QStringLiteral("block %1 has a wrong header").arg(i + 1);

        // A page past the end is blank (0); others keep their number.
        const auto matches = [&](int listed, int page) {
            return page > pages ? listed == 0 : listed == page;
        };
        // Sheet k, outermost first on the front list and innermost first on the back list:
        // its front shows the block's k-th page from each end, its back the pages behind.
        for (int k = 0; k < blockSheets; ++k) {
            const int frontLeft = endPage - 2 * k; // counted from the end
            const int frontRight = firstPage + 1 + 2 * k; // counted from the start
            const auto front = 2 * std::size_t(k);
            // The back list runs the other way: in a block of 2 sheets, the outermost sheet (k =
            // 0) has its back at index 2 and the inner one at index 0.
            const auto back = 2 * std::size_t(blockSheets - 1 - k);
            if (!matches(block.front[front], frontLeft) ||
                !matches(block.front[front + 1], frontRight) ||
                !matches(block.back[back], frontRight + 1) ||
                !matches(block.back[back + 1], frontLeft - 1))
                return where +
                    QStringLiteral("sheet %1 of block %2 is not folded right")
                        .arg(k + 1)
                        .arg(i + 1);
        }
        for (const auto *side : { &block.front, &block.back }) {
            for (const int page : *side) {
                // Zeros are counted for the total at the end and are allowed in the last block
                // alone. For other numbers the range is tested before the counter is touched, so a
                // page past the end never indexes outside the vector.
                if (page == 0) {
                    ++zeros;
                    if (!last)
                        return where + QStringLiteral("a blank page in a full block");
                } else if (page > pages || seen[page]++ != 0) {
                    return where + QStringLiteral("page %1 is listed wrongly").arg(page);
                }
            }
        }
        firstPage = endPage;
    }
    // A page left out still has the count 0, so fewer than pages entries equal 1.
    if (std::count(seen.begin() + 1, seen.end(), 1) != pages)
        return where + QStringLiteral("not every page is listed");

    // The summary agrees with the listing.
    const int fullBlocks = int(blocks.size()) - (blocks.empty() || !blocks.back().last ? 0 : 1);
    const int fullPages = fullBlocks * 4 * sheets;
    // For 10 pages on 2 sheets with one block marked last, the summary must read 1, 2, 8, 8: one
    // full block, 2 sheets and 8 pages a block, 8 pages in full blocks.
    if (summary != std::vector<int> { fullBlocks, sheets, 4 * sheets, fullPages })
        return where + QStringLiteral("the summary does not match the full blocks");
    const int rest = pages - fullPages;
    const int lastSheets =
        blocks.empty() || !blocks.back().last ? 0 : int(blocks.back().front.size()) / 2;
    // With pages left over, here 10 - 8 = 2 on one sheet, the line must read 1, 1, 2; with none
    // left over it must be absent.
    if (rest > 0 ? lastLine != std::vector<int> { 1, lastSheets, rest } : !lastLine.empty())
        return where + QStringLiteral("the last block's summary does not match its listing");
    // One last sheet has 4 places, so 2 remaining pages leave 4 - 2 = 2 blanks.
    if (zeros != 4 * lastSheets - rest)
        return where + QStringLiteral("%1 blank pages").arg(zeros);
    return {};
}

// The plan's sheets against the report's text: block headers, sheet k's front the k-th
// front pair and its back the k-th back pair from the end.
QString checkSheets(int pages, int sheets)
{
    const plan::BlockPlan blockPlan = plan::makePlan(pages, sheets);
    StringSink sink;
    plan::writeReport(blockPlan, sink);
    const QString where = QStringLiteral("%1 pages on %2 sheets: ").arg(pages).arg(sheets);
    const QList<plan::Block> blocks = plan::blocksOf(blockPlan);

    // Index of the block being read; -1 until the first header, which keeps the pair lines from
    // looking up a block too early.
    qsizetype b = -1;
    bool nextIsLast = false;
    for (const QStringView line : QStringView(sink.text).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("letzter Block ("))) {
            nextIsLast = true;
        } else if (line.startsWith(QLatin1String("Block: "))) {
            // Moves to the next block and checks the bound before the lookup below. A report with
            // too few blocks is caught after the loop instead.
            if (++b >= blocks.size())
                return where + QStringLiteral("the report lists more blocks");
            const plan::Block &block = blocks.at(b);
            if (numbersIn(line) !=
                    std::vector<int> { block.number, block.firstPage, block.lastPage } ||
                block.last != nextIsLast)
                return where + QStringLiteral("block %1 has another header").arg(b + 1);
        } else if (b >= 0 &&
                   (line.startsWith(QLatin1String("Vorderseite:")) ||
                    line.startsWith(QLatin1String("Rueckseite :")))) {
            const bool front = line.startsWith(QLatin1Char('V'));
            const QList<plan::Sheet> &sheetsOfBlock = blocks.at(b).sheets;
            std::vector<int> expected;
            for (qsizetype k = 0; k < sheetsOfBlock.size(); ++k) {
                // Fronts are taken in sheet order and backs from the last sheet to the first, the
                // order in which the report lists them.
                const plan::Face face = front ? sheetsOfBlock.at(k).front
                                              : sheetsOfBlock.at(sheetsOfBlock.size() - 1 - k).back;
                expected.insert(expected.end(), { face.left, face.right });
            }
            if (numbersIn(line) != expected)
                return where +
                    QStringLiteral("block %1's %2 differ")
                        .arg(b + 1)
                        .arg(front ? QStringLiteral("fronts") : QStringLiteral("backs"));
        }
    }
    if (b + 1 != blocks.size())
        return where +
            QStringLiteral("the plan has %1 blocks, the report %2").arg(blocks.size()).arg(b + 1);
    return {};
}

// Runs `check` for every page count and every block size the window can choose.
QStringList forEveryPlan(QString (*check)(int pages, int sheets))
{
    // Stops at the first failing block size, so a page count adds at most one failure. A full
    // sweep makes 4092 page counts times 25 block sizes, or 102,300 plans.
    return forEveryPageCount([check](int pages) {
        for (int sheets = minSheets; sheets <= maxSheets; ++sheets) {
            QString failure = check(pages, sheets);
            if (!failure.isEmpty())
                return failure;
        }
        // Spelled out as QString() because the lambda's return type is deduced, and its return
        // statements must agree on it.
        return QString();
    });
}

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestDomain : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as test functions, in the order they are declared.
    void blockSizeFollowsTheRule();
    void everyListingFoldsEveryPage();
    void sheetsAreTheReportsPairs();
};

void TestDomain::blockSizeFollowsTheRule()
{
    const QStringList failures = forEveryPageCount([](int pages) {
        for (int lower = minSheets; lower <= maxSheets; ++lower) {
            // Starting at lower leaves out crossed limits but keeps equal ones, which makes 325
            // pairs for each page count.
            for (int upper = lower; upper <= maxSheets; ++upper) {
                const int chosen = plan::chooseBlockSize(pages, lower, upper);
                const int expected = rules::expectedBlockSize(pages, lower, upper);
                if (chosen != expected)
                    return QStringLiteral("%1 pages, limits %2..%3: chose %4, expected %5")
                        .arg(pages)
                        .arg(lower)
                        .arg(upper)
                        .arg(chosen)
                        .arg(expected);
            }
        }
        return QString();
    });
    // The assertion stands here and not in the lambda because QVERIFY2 leaves the function it is
    // written in, and the lambda runs on worker threads and has to return a string.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void TestDomain::everyListingFoldsEveryPage()
{
    const QStringList failures = forEveryPlan(checkListing);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void TestDomain::sheetsAreTheReportsPairs()
{
    const QStringList failures = forEveryPlan(checkSheets);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

// Starts a QCoreApplication rather than a GUI one, so the test runs without a display.
QTEST_GUILESS_MAIN(TestDomain)
#include "tst_domain.moc"

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lagomat Sheets' Print… and Print Test Sheet… against a CUPS scheduler of the test's own,
// every job checked through IPP.

#include "printserver.h"
#include "sheetswindow.h"
#include "testfiles.h"
#include "translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using sheets::SheetsWindow;

namespace {

// In milliseconds, the unit of qWaitFor(), QSignalSpy::wait() and the QTRY macros. It is an upper
// bound: a wait ends as soon as its condition holds.
constexpr int patience = 60000;

// Answers each modal dialog as it comes up, in turn, until the answers run out.
class Answers : public QObject
{
    Q_OBJECT

public:
    explicit Answers(QList<std::function<void(QWidget *)>> answers, QObject *parent = nullptr)
        : QObject(parent), m_answers(std::move(answers))
    {
        // A modal dialog runs an event loop of its own, and this timer keeps firing inside it.
        // That is how a dialog gets its answer while the test function itself is blocked.
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *dialog = QApplication::activeModalWidget();
            // A dialog stays the active one for a moment after its answer, because the answers
            // below close it through a queued call. Without the comparison with m_last the next
            // tick would spend the following answer on the same dialog.
            if (dialog == nullptr || dialog == m_last || m_answers.isEmpty())
                return;
            m_last = dialog;
            m_answers.takeFirst()(dialog);
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
    // A QPointer turns null when its dialog is destroyed, so a later dialog that happens to get
    // the same address still counts as new.
    QPointer<QWidget> m_last;
    QList<std::function<void(QWidget *)>> m_answers;
};

// The print dialog: the printer named chosen, `copies`, then Print.
std::function<void(QWidget *)> printOn(const QString &printer, int copies = 1)
{
    // Captured by value, since the lambda runs from the timer of Answers after printOn() has
    // returned. It returns nothing because a failing QVERIFY or QCOMPARE is a plain return, which
    // leaves the lambda and not the test function.
    return [printer, copies](QWidget *dialog) {
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printer"));
        QVERIFY(printers != nullptr);
        const int index = printers->findData(printer);
        QVERIFY(index >= 0);
        printers->setCurrentIndex(index);
        auto *count = dialog->findChild<QSpinBox *>(QStringLiteral("copies"));
        // Copies that are off say why beside them.
        auto *why = dialog->findChild<QLabel *>(QStringLiteral("copiesNote"));
        QVERIFY(why != nullptr);
        // One of the two must hold and not both: the box can be used, or the note is visible.
        // isVisibleTo() asks about the note within the dialog, whether or not the dialog itself is
        // on screen yet.
        QCOMPARE(why->isVisibleTo(dialog), !count->isEnabled());
        QVERIFY(why->text().contains(QLatin1String("one copy a run")));
        if (count->isEnabled())
            count->setValue(copies);
        // Queued, so the dialog closes from the event loop once this answer has returned, not in
        // the middle of it. Calling the slot by name spares a cast to QDialog.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    };
}

// A question of a hand-fed run, answered by the button named.
std::function<void(QWidget *)> press(const char *button, QStringList *asked = nullptr)
{
    // The caller's list is written through a bare pointer when the question comes up, so it must
    // outlive the Answers object. The tests declare it first, which means it is destroyed after
    // that object.
    return [button, asked](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box != nullptr);
        if (asked != nullptr)
            *asked << box->text();
        auto *chosen = box->findChild<QAbstractButton *>(QLatin1String(button));
        QVERIFY(chosen != nullptr);
        QMetaObject::invokeMethod(chosen, "click", Qt::QueuedConnection);
    };
}

// Gives a range of one page its short form: 3-3 becomes 3, while 1-2, a plain 5 and the empty
// string of a job without the attribute come back unchanged. The tables write their expected
// ranges in this form.
QString single(const QString &range)
{
    const QStringList ends = range.split(QLatin1Char('-'));
    return ends.size() == 2 && ends.first() == ends.last() ? ends.first() : range;
}

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestSheetsPrint : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void printedAsShown_data();
    void printedAsShown();
    void coverAndCaseAfterTheSheets_data();
    void coverAndCaseAfterTheSheets();
    void handFedAsked_data();
    void handFedAsked();
    void reprintOfOneSheet_data();
    void reprintOfOneSheet();
    void testSheetPrinted();
    void backShiftKeptPerPrinter();
    void stoppedQueueSaid();

private:
    QAction *action(SheetsWindow &window, const QString &text) const;
    std::unique_ptr<SheetsWindow> opened(const QString &duplex,
                                         const QString &fold = QStringLiteral("folio"));

    // Started once and shared by the tests, so its queues, jobs and captured files outlast a
    // single test. A test that needs a fresh capture or a job count has to see to that itself.
    std::unique_ptr<PrintServer> m_server;
};

void TestSheetsPrint::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // These two names decide which settings a plain QSettings() opens. init() empties those before
    // each row, so the names have to be the test's own.
    QCoreApplication::setOrganizationName(QStringLiteral("Lagomat"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_sheetsprint"));
    // Menu texts and messages are compared literally below, so the language is fixed whatever the
    // system's locale.
    sheets::installTranslations(*qApp, QLocale(QLocale::English));
    m_server = std::make_unique<PrintServer>();
    QVERIFY2(m_server->running(), "the test's own print server did not start");
    QVERIFY(m_server->addQueue(QStringLiteral("sheets"), true));
    QVERIFY(m_server->addQueue(QStringLiteral("other"), false));
}

void TestSheetsPrint::init() { QSettings().clear(); }

QAction *TestSheetsPrint::action(SheetsWindow &window, const QString &text) const
{
    for (QAction *found : window.findChildren<QAction *>()) {
        if (found->text() == text)
            return found;
    }
    return nullptr;
}

// Gives a window with 12 numbered pages laid out and ready to print, or null when that is not done
// in time. QVERIFY needs a void function and cannot be used here, so the callers check the result.
std::unique_ptr<SheetsWindow> TestSheetsPrint::opened(const QString &duplex, const QString &fold)
{
    auto window = std::make_unique<SheetsWindow>();
    window->show();
    auto *folds = window->findChild<QComboBox *>(QStringLiteral("fold"));
    folds->setCurrentIndex(folds->findData(fold));
    auto *mode = window->findChild<QComboBox *>(QStringLiteral("duplex"));
    // The box is set by position: 0 for the short edge, 1 for the long edge, 2 by hand. A name
    // other than long and manual falls to 0.
    mode->setCurrentIndex(duplex == QLatin1String("long")         ? 1
                              : duplex == QLatin1String("manual") ? 2
                                                                  : 0);
    // This limit splits the document in two: 12 pages at 4 to a folio sheet are 3 sheets, one
    // block of 2 and one of 1. The ranges expected in handFedAsked() rest on it.
    window->findChild<QSpinBox *>(QStringLiteral("most"))->setValue(2);
    window->findChild<QComboBox *>(QStringLiteral("paper"))->setCurrentIndex(2); // A4
    window->openFile(testfiles::numbered(12));
    if (!QTest::qWaitFor([&window] { return !window->isBusy(); }, patience))
        return {};
    return window;
}

void TestSheetsPrint::printedAsShown_data()
{
    QTest::addColumn<QString>("duplex");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QString>("sides");
    QTest::addColumn<QString>("fold");
    QTest::newRow("the default printer, the short edge") << "short"
                                                         << "sheets" << 1 << "two-sided-short-edge"
                                                         << "folio";
    QTest::newRow("another printer, the long edge, 2 copies")
        << "long"
        << "other" << 2 << "two-sided-long-edge"
        << "folio";
    // Sheets with no backs go on one side, whatever the duplex box last held.
    QTest::newRow("a zine, one side only") << "long"
                                           << "sheets" << 1 << "one-sided"
                                           << "zine";
}

// The job is set as the sheets need, and the queue receives the very sheets shown.
void TestSheetsPrint::printedAsShown()
{
    QFETCH(QString, duplex);
    QFETCH(QString, printer);
    QFETCH(int, copies);
    QFETCH(QString, sides);
    QFETCH(QString, fold);
    const std::unique_ptr<SheetsWindow> window = opened(duplex, fold);
    QVERIFY(window);
    // Printed on one side, there is no duplex to choose.
    QCOMPARE(window->findChild<QComboBox *>(QStringLiteral("duplex"))->isEnabled(),
             sides != QLatin1String("one-sided"));
    QAction *print = action(*window, QStringLiteral("&Print…"));
    QVERIFY(print != nullptr && print->isEnabled());
    QCOMPARE(print->shortcut(), QKeySequence(QKeySequence::Print));
    // Two of the rows print to the same queue. With the old capture gone, the file read at the end
    // must come from this row's job.
    QFile::remove(m_server->captured(printer));
    QSignalSpy printed(window.get(), &SheetsWindow::printed);
    const Answers answers({ printOn(printer, copies) });
    print->trigger();
    // wait() waits for a further signal and ignores those already received. The count is checked
    // first, or a job sent before trigger() returned would end in a full timeout. For the same
    // reason the spy is made before the action is triggered.
    QVERIFY(printed.count() > 0 || printed.wait(patience));
    QVERIFY(printed.constFirst().at(1).toBool());
    const auto ids = printed.constFirst().constFirst().value<QList<int>>();
    QCOMPARE(ids.size(), 1);
    QHash<QString, QString> job;
    // The macro evaluates its expression again at each try, so the assignment inside it leaves in
    // job the attributes as they stood once the job was completed. The checks below read that last
    // answer.
    QTRY_COMPARE_WITH_TIMEOUT((job = ipp::jobAttributes(m_server->socket(), ids.constFirst()))
                                  .value(QStringLiteral("job-state")),
                              QStringLiteral("completed"), patience);
    QVERIFY(job.value(QStringLiteral("job-printer-uri")).endsWith(QLatin1Char('/') + printer));
    QCOMPARE(job.value(QStringLiteral("sides")), sides);
    QCOMPARE(job.value(QStringLiteral("print-scaling")), QStringLiteral("none"));
    QCOMPARE(job.value(QStringLiteral("copies")), QString::number(copies));
    QCOMPARE(job.value(QStringLiteral("media")), QStringLiteral("A4"));
    QCOMPARE(job.value(QStringLiteral("job-name")), QStringLiteral("numbered-12-148x210.pdf"));
    QFile spooled(m_server->captured(printer));
    QVERIFY(spooled.open(QIODevice::ReadOnly));
    QVERIFY(spooled.readAll() == window->shownSheets());
}

void TestSheetsPrint::coverAndCaseAfterTheSheets_data()
{
    QTest::addColumn<QString>("duplex");
    // The four lists run in parallel: entry i of each describes the job sent in place i. The test
    // compares just the number of names with the number of jobs, so the other lists must be as
    // long as this one.
    QTest::addColumn<QStringList>("names"); // after the document's name
    QTest::addColumn<QStringList>("sides");
    QTest::addColumn<QStringList>("media");
    QTest::addColumn<QStringList>("ranges");
    QTest::newRow("both sides")
        << "short" << QStringList { QString(), QStringLiteral(", cover"), QStringLiteral(", case") }
        << QStringList { QStringLiteral("two-sided-short-edge"),
                         QStringLiteral("two-sided-short-edge"), QStringLiteral("one-sided") }
        << QStringList { QStringLiteral("A4"), QStringLiteral("A3"), QStringLiteral("A4") }
        << QStringList { QString(), QString(), QString() };
    // The 8 pages inside the cover are one block: its fronts, its backs, then the cover's
    // outside, a question, its inside.
    const QString one = QStringLiteral("one-sided");
    // The ranges count sides within one document. Two sheets have four sides, sent as fronts 1-2
    // and backs 3-4. The cover is a document of its own, so its count starts again at 1, and the
    // case goes whole, without a range.
    QTest::newRow("by hand") << "manual"
                             << QStringList { QStringLiteral(", block 1 of 1 fronts"),
                                              QStringLiteral(", block 1 of 1 backs"),
                                              QStringLiteral(", cover, cover outside"),
                                              QStringLiteral(", cover, cover inside"),
                                              QStringLiteral(", case") }
                             << QStringList { one, one, one, one, one }
                             << QStringList { QStringLiteral("A4"), QStringLiteral("A4"),
                                              QStringLiteral("A3"), QStringLiteral("A3"),
                                              QStringLiteral("A4") }
                             << QStringList { QStringLiteral("1-2"), QStringLiteral("3-4"),
                                              QStringLiteral("1"), QStringLiteral("2"), QString() };
}

// The whole book takes its cover and its case along, each a job of its own on its own paper.
void TestSheetsPrint::coverAndCaseAfterTheSheets()
{
    QFETCH(QString, duplex);
    QFETCH(QStringList, names);
    QFETCH(QStringList, sides);
    QFETCH(QStringList, media);
    QFETCH(QStringList, ranges);
    const std::unique_ptr<SheetsWindow> window = opened(duplex);
    QVERIFY(window);
    window->findChild<QDoubleSpinBox *>(QStringLiteral("paperThickness"))->setValue(0.1);
    window->findChild<QSpinBox *>(QStringLiteral("cover"))->setValue(2);
    window->findChild<QCheckBox *>(QStringLiteral("case"))->setChecked(true);
    QVERIFY(QTest::qWaitFor([&window] { return !window->isBusy(); }, patience));
    QStringList asked;
    QList<std::function<void(QWidget *)>> answers { printOn(QStringLiteral("sheets")) };
    // By hand, a question after every run that waits for the paper.
    if (duplex == QLatin1String("manual")) {
        // Five jobs but two questions: one between the block's fronts and backs, one between the
        // cover's outside and inside. Going on from the backs to the cover, or from the cover to
        // the case, is expected to ask nothing.
        for (int i = 0; i < 2; ++i)
            answers << press("continue", &asked);
    }
    const Answers answering(answers);
    QSignalSpy printed(window.get(), &SheetsWindow::printed);
    action(*window, QStringLiteral("&Print…"))->trigger();
    QVERIFY(printed.count() > 0 || printed.wait(patience));
    QVERIFY(printed.constFirst().at(1).toBool());
    const auto ids = printed.constFirst().constFirst().value<QList<int>>();
    QCOMPARE(ids.size(), names.size());
    for (qsizetype i = 0; i < ids.size(); ++i) {
        QHash<QString, QString> job;
        QTRY_COMPARE_WITH_TIMEOUT((job = ipp::jobAttributes(m_server->socket(), ids.at(i)))
                                      .value(QStringLiteral("job-state")),
                                  QStringLiteral("completed"), patience);
        QCOMPARE(job.value(QStringLiteral("job-name")),
                 QStringLiteral("numbered-12-148x210.pdf") + names.at(i));
        QCOMPARE(job.value(QStringLiteral("sides")), sides.at(i));
        QCOMPARE(job.value(QStringLiteral("media")), media.at(i));
        QCOMPARE(single(job.value(QStringLiteral("page-ranges"))), ranges.at(i));
    }
    if (duplex == QLatin1String("manual"))
        QVERIFY2(asked.constLast().contains(QLatin1String("The cover's outside is printing")),
                 qPrintable(asked.constLast()));
}

void TestSheetsPrint::handFedAsked_data()
{
    QTest::addColumn<int>("continues"); // then Stop, unless all were answered
    // One range for each job expected. In the first row block 1 has sides 1 to 4, fronts 1-2 and
    // backs 3-4, and the single sheet of block 2 has front 5 and back 6. Four jobs have three gaps
    // between them, hence three continues.
    QTest::addColumn<QStringList>("ranges");
    // 12 pages, at most 2 sheets a block: a block of 2 sheets and one of 1.
    QTest::newRow("to the end") << 3
                                << QStringList { QStringLiteral("1-2"), QStringLiteral("3-4"),
                                                 QStringLiteral("5"), QStringLiteral("6") };
    // The first fronts go out before a question is asked, so even an immediate Stop leaves one
    // job.
    QTest::newRow("stopped before the first backs") << 0 << QStringList { QStringLiteral("1-2") };
    QTest::newRow("stopped before the second block")
        << 1 << QStringList { QStringLiteral("1-2"), QStringLiteral("3-4") };
}

// By hand, each run is a job of one side a sheet, asked for in turn; Stop sends no more.
void TestSheetsPrint::handFedAsked()
{
    QFETCH(int, continues);
    QFETCH(QStringList, ranges);
    const std::unique_ptr<SheetsWindow> window = opened(QStringLiteral("manual"));
    QVERIFY(window);
    QStringList asked;
    QList<std::function<void(QWidget *)>> answers { printOn(QStringLiteral("sheets")) };
    for (int i = 0; i < continues; ++i)
        answers << press("continue", &asked);
    if (continues < 3)
        answers << press("stop", &asked);
    const Answers answering(answers);
    QSignalSpy printed(window.get(), &SheetsWindow::printed);
    action(*window, QStringLiteral("&Print…"))->trigger();
    QVERIFY(printed.count() > 0 || printed.wait(patience));
    // The signal comes after a Stop too, with the ids of the jobs already sent, but then its
    // second argument is false.
    QCOMPARE(printed.constFirst().at(1).toBool(), continues == 3);
    const auto ids = printed.constFirst().constFirst().value<QList<int>>();
    QStringList sent;
    for (const int id : ids) {
        const QHash<QString, QString> job = ipp::jobAttributes(m_server->socket(), id);
        sent << single(job.value(QStringLiteral("page-ranges")));
        QCOMPARE(job.value(QStringLiteral("sides")), QStringLiteral("one-sided"));
    }
    QCOMPARE(sent, ranges);
    QVERIFY2(asked.value(0).contains(QLatin1String("as the stack lay, without turning it over")),
             qPrintable(asked.value(0)));
}

void TestSheetsPrint::reprintOfOneSheet_data()
{
    QTest::addColumn<int>("duplex"); // as the box offers it: short, long, by hand
    QTest::addColumn<int>("up");
    // Sheet n printed on both sides holds sides 2n-1 and 2n. With 3 sheets a block, the third
    // sheet of block 2 is the sixth, sides 11-12; with two blocks to a sheet it is the third,
    // sides 5-6.
    QTest::addColumn<QStringList>("ranges");
    // 24 pages, 3 sheets a block: sides 7 to 12 are block 2's, by hand its fronts first.
    QTest::newRow("both sides") << 0 << 1 << QStringList { QStringLiteral("11-12") };
    // By hand the fronts of block 2 are sides 7 to 9 and its backs 10 to 12. The backs run through
    // the stack in the opposite order, so the last front, 9, belongs with the first back, 10.
    QTest::newRow("by hand, its front then its back")
        << 2 << 1 << QStringList { QStringLiteral("9"), QStringLiteral("10") };
    // Two blocks a sheet: block 2's third sheet is the one it shares with block 1.
    QTest::newRow("two blocks a sheet, the shared sheet")
        << 0 << 2 << QStringList { QStringLiteral("5-6") };
}

// A jammed sheet is printed again alone: block 2, sheet 3 sends only its two sides.
void TestSheetsPrint::reprintOfOneSheet()
{
    QFETCH(int, duplex);
    QFETCH(int, up);
    QFETCH(QStringList, ranges);
    auto window = std::make_unique<SheetsWindow>();
    window->show();
    window->findChild<QComboBox *>(QStringLiteral("duplex"))->setCurrentIndex(duplex);
    window->findChild<QSpinBox *>(QStringLiteral("up"))->setValue(up);
    // Both limits at 3 leave no choice of block size: 24 pages are 6 sheets, two blocks of 3.
    window->findChild<QSpinBox *>(QStringLiteral("fewest"))->setValue(3);
    window->findChild<QSpinBox *>(QStringLiteral("most"))->setValue(3);
    window->findChild<QComboBox *>(QStringLiteral("paper"))->setCurrentIndex(2); // A4
    window->openFile(testfiles::numbered(24));
    QVERIFY(QTest::qWaitFor([&window] { return !window->isBusy(); }, patience));
    const auto chooseSheet = [](QWidget *dialog) {
        auto *sheets = dialog->findChild<QRadioButton *>(QStringLiteral("sheets"));
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("sheetList"));
        QVERIFY(sheets != nullptr && list != nullptr);
        // Two blocks of 3 sheets make 6 entries. The list counts by block, so there are 6 as well
        // when two blocks share a sheet.
        QCOMPARE(list->count(), 6);
        sheets->setChecked(true);
        const QList<QListWidgetItem *> found =
            list->findItems(QStringLiteral("Block 2 · sheet 3"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        found.constFirst()->setCheckState(Qt::Checked);
        printOn(QStringLiteral("sheets"))(dialog);
    };
    QList<std::function<void(QWidget *)>> answers { chooseSheet };
    if (ranges.size() > 1)
        answers << press("continue");
    const Answers answering(answers);
    QSignalSpy printed(window.get(), &SheetsWindow::printed);
    action(*window, QStringLiteral("&Print…"))->trigger();
    QVERIFY(printed.count() > 0 || printed.wait(patience));
    QVERIFY(printed.constFirst().at(1).toBool());
    const auto ids = printed.constFirst().constFirst().value<QList<int>>();
    QStringList sent;
    for (const int id : ids) {
        QHash<QString, QString> job;
        QTRY_COMPARE_WITH_TIMEOUT(
            (job = ipp::jobAttributes(m_server->socket(), id)).value(QStringLiteral("job-state")),
            QStringLiteral("completed"), patience);
        sent << single(job.value(QStringLiteral("page-ranges")));
    }
    QCOMPARE(sent, ranges);
}

void TestSheetsPrint::testSheetPrinted()
{
    // The long edge, not the box's first entry, so that the sides checked below show the test
    // sheet following the duplex box.
    const std::unique_ptr<SheetsWindow> window = opened(QStringLiteral("long"));
    QVERIFY(window);
    QSignalSpy printed(window.get(), &SheetsWindow::printed);
    const Answers answers({ printOn(QStringLiteral("sheets")) });
    action(*window, QStringLiteral("Print &Test Sheet…"))->trigger();
    QVERIFY(printed.count() > 0 || printed.wait(patience));
    const auto ids = printed.constFirst().constFirst().value<QList<int>>();
    QCOMPARE(ids.size(), 1);
    const QHash<QString, QString> job = ipp::jobAttributes(m_server->socket(), ids.constFirst());
    QCOMPARE(job.value(QStringLiteral("sides")), QStringLiteral("two-sided-long-edge"));
    QCOMPARE(job.value(QStringLiteral("job-name")), QStringLiteral("duplex test sheet"));
}

// Each printer gets the sheets with the back shift they last went to it with: set once,
// another printer's shift in between, the first one's comes back by itself.
void TestSheetsPrint::backShiftKeptPerPrinter()
{
    const std::unique_ptr<SheetsWindow> window = opened(QStringLiteral("short"));
    QVERIFY(window);
    // What the queue received, once the job is done.
    const auto printedOn = [&](const QString &printer) {
        // This lambda is called twice for each queue. A capture left by the first call would
        // satisfy the comparison of the second even if nothing new had arrived.
        QFile::remove(m_server->captured(printer));
        QSignalSpy printed(window.get(), &SheetsWindow::printed);
        const Answers answers({ printOn(printer) });
        action(*window, QStringLiteral("&Print…"))->trigger();
        // A lambda that returns a value cannot use QVERIFY, so each failure ends in an empty
        // array. The callers reject that, by isEmpty() or by comparing with bytes already known
        // not to be empty.
        if (!(printed.count() > 0 || printed.wait(patience)))
            return QByteArray();
        const int id = printed.constFirst().constFirst().value<QList<int>>().constFirst();
        if (!QTest::qWaitFor(
                [&] {
                    return ipp::jobAttributes(m_server->socket(), id)
                               .value(QStringLiteral("job-state")) == QLatin1String("completed");
                },
                patience))
            return QByteArray();
        QFile spooled(m_server->captured(printer));
        return spooled.open(QIODevice::ReadOnly) ? spooled.readAll() : QByteArray();
    };
    const auto settle = [&window] {
        return QTest::qWaitFor([&window] { return !window->isBusy(); }, patience);
    };
    // The panel's two boxes of the back shift: set, and as they stand.
    const auto boxes = [&window] {
        return std::make_pair(
            window->findChild<QDoubleSpinBox *>(QStringLiteral("backShiftAcross")),
            window->findChild<QDoubleSpinBox *>(QStringLiteral("backShiftDown")));
    };
    const auto setShift = [&boxes](double across, double down) {
        const auto [acrossBox, downBox] = boxes();
        if (acrossBox == nullptr || downBox == nullptr)
            return false;
        acrossBox->setValue(across);
        downBox->setValue(down);
        return true;
    };
    const auto shiftShown = [&boxes] {
        const auto [acrossBox, downBox] = boxes();
        // A point that no expected shift equals, so a missing box fails the comparison instead of
        // passing for a shift of 0.
        return acrossBox == nullptr || downBox == nullptr
            ? QPointF(-100, -100)
            : QPointF(acrossBox->value(), downBox->value());
    };
    // The first round ties 1.5 and -0.5 to one printer, the second ties 0 and 0 to the other.
    // After that setShift() is not called again, so what the boxes show then comes from the window
    // itself.
    QVERIFY(setShift(1.5, -0.5));
    QVERIFY(settle());
    const QByteArray shifted = printedOn(QStringLiteral("other"));
    QVERIFY(!shifted.isEmpty());
    QVERIFY(setShift(0, 0));
    QVERIFY(settle());
    const QByteArray inRegister = printedOn(QStringLiteral("sheets"));
    // The two captures must differ, or the comparisons below would hold without a shift being
    // restored. Those comparisons also rest on equal settings giving the same bytes each time the
    // sheets are made.
    QVERIFY(!inRegister.isEmpty() && inRegister != shifted);
    // Back to the other printer: its shift is set again, the sheets made with it, sent.
    QCOMPARE(printedOn(QStringLiteral("other")), shifted);
    QCOMPARE(shiftShown(), QPointF(1.5, -0.5));
    QCOMPARE(printedOn(QStringLiteral("sheets")), inRegister);
    QCOMPARE(shiftShown(), QPointF(0, 0));
}

// A stopped queue: said in the window, and nothing queued.
void TestSheetsPrint::stoppedQueueSaid()
{
    const std::unique_ptr<SheetsWindow> window = opened(QStringLiteral("short"));
    QVERIFY(window);
    QCOMPARE(PrintServer::client(QStringLiteral("cupsdisable"), { QStringLiteral("other") }), 0);
    // Counted after the queue is stopped and before Print is triggered. The same count at the end
    // shows that no job was left waiting in the stopped queue.
    const int before = ipp::jobCount(m_server->socket());
    QSignalSpy printed(window.get(), &SheetsWindow::printed);
    const Answers answers({ printOn(QStringLiteral("other")) });
    action(*window, QStringLiteral("&Print…"))->trigger();
    QVERIFY(printed.count() > 0 || printed.wait(patience));
    // Started again before the checks that follow, since a failing check returns and would leave
    // the shared server with a stopped queue.
    PrintServer::client(QStringLiteral("cupsenable"), { QStringLiteral("other") });
    QVERIFY(!printed.constFirst().at(1).toBool());
    QVERIFY2(window->message().contains(QLatin1String("is stopped")),
             qPrintable(window->message()));
    QCOMPARE(ipp::jobCount(m_server->socket()), before);
}

QTEST_MAIN(TestSheetsPrint)
#include "tst_sheetsprint.moc"

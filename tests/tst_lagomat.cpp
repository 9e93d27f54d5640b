// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "examples.h"
#include "inspector.h"
#include "window.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTextDocument>

#include <fstream>
#include <memory>
#include <string>

// QTEST_MAIN makes the test object; it never has a parent.
class TestLagomat : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and before each data row of one, so a row
    // never inherits limits, captions or a report from the row before.
    void init() { w = std::make_unique<Window>(); }
    void cleanup() { w.reset(); }

    void startState();
    void sliderCaptions_data();
    void sliderCaptions();
    void mnemonicsSwitchLimits();
    void inputChangesClearView_data();
    void inputChangesClearView();
    // The columns must exist before a row can fill them. They have to supply the four values that
    // examples() fetches: pages, lower, upper and report.
    void examples_data() { examples::addColumns(), examples::addRows(); }
    void examples();
    void chosenSizePersists();
    void badPageCounts_data();
    void badPageCounts();
    void sliderPastItsEnds();
    void repeatedLargestReportDoesNotGrow();
    void accessibleNames();
    void tabOrderFollowsTheForm();

private:
    // Owned here and replaced for each row, so widget pointers taken from it must not outlive the
    // test that took them.
    std::unique_ptr<Window> w;
};

void TestLagomat::startState()
{
    // QVERIFY leaves the test on failure, so the lines below never dereference a null widget.
    QVERIFY(w->pages && w->slider && w->view && w->rdbMin && w->rdbMax && w->calc && w->quit);
    QCOMPARE(w->pages->value(), 150);
    QCOMPARE(w->pages->minimum(), 4);
    QCOMPARE(w->pages->maximum(), 4095);
    QCOMPARE(w->slider->value(), 4);
    QCOMPARE(w->slider->minimum(), 2);
    QCOMPARE(w->slider->maximum(), 26);
    QVERIFY(w->rdbMin->isChecked());
    QVERIFY(!w->rdbMax->isChecked());
    // The starting captions have two spaces before the number, while a rewritten one has a single
    // space. The other tests use this to tell whether a caption has been touched.
    QCOMPARE(w->rdbMin->text(), QStringLiteral("mi&n.  4 Blatt / Block"));
    QCOMPARE(w->rdbMax->text(), QStringLiteral("ma&x.  10 Blatt / Block"));
    QVERIFY(w->view->toPlainText().isEmpty());
    QCOMPARE(w->widget.size(), QSize(450, 200));
}

void TestLagomat::sliderCaptions_data()
{
    QTest::addColumn<QString>("select"); // the limit chosen before the move, if any
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("minCaption");
    QTest::addColumn<QString>("maxCaption");
    QTest::addColumn<int>("otherLimit"); // where the slider goes on switching limits

    QTest::newRow("untouched, lower to 5: no mnemonic yet")
        << QString() << 5 << QStringLiteral("min. 5 Blatt / Block")
        << QStringLiteral("ma&x.  10 Blatt / Block") << 10;
    // Going to the upper limit and back moves the slider 4, 10, 4. That rewrites the upper caption
    // with a single space, although its number stays 10.
    QTest::newRow("lower selected again, to 5")
        << QStringLiteral("min") << 5 << QStringLiteral("mi&n. 5 Blatt / Block")
        << QStringLiteral("ma&x. 10 Blatt / Block") << 10;
    // 12 is above the starting upper limit of 10, so the upper limit rises to 12 and its caption
    // is rewritten as well, keeping its mnemonic.
    QTest::newRow("lower to 12 pushes the upper")
        << QString() << 12 << QStringLiteral("min. 12 Blatt / Block")
        << QStringLiteral("ma&x. 12 Blatt / Block") << 12;
    QTest::newRow("upper to 3 pushes the lower")
        << QStringLiteral("max") << 3 << QStringLiteral("mi&n. 3 Blatt / Block")
        << QStringLiteral("ma&x. 3 Blatt / Block") << 3;
    // 26 does not cross the lower limit, so the lower caption keeps its starting form with two
    // spaces.
    QTest::newRow("upper to its end")
        << QStringLiteral("max") << 26 << QStringLiteral("mi&n.  4 Blatt / Block")
        << QStringLiteral("ma&x. 26 Blatt / Block") << 4;
}

void TestLagomat::sliderCaptions()
{
    QFETCH(QString, select);
    QFETCH(int, value);
    QFETCH(QString, minCaption);
    QFETCH(QString, maxCaption);
    QFETCH(int, otherLimit);

    // GIVEN the limit to edit
    if (!select.isEmpty())
        w->click(w->rdbMax);
    // The lower button starts out checked, so clicking it at once would toggle nothing. The click
    // on the upper button just before makes this one a real switch.
    if (select == QLatin1String("min"))
        w->click(w->rdbMin);

    // WHEN the slider moves
    w->moveSliderTo(value);

    // THEN both captions show the limits, and switching finds the other limit where shown
    QCOMPARE(w->rdbMin->text(), minCaption);
    QCOMPARE(w->rdbMax->text(), maxCaption);
    // This comes after the caption checks because switching moves the slider and rewrites a
    // caption: "ma&x.  10" would turn into "ma&x. 10".
    w->click(select == QLatin1String("max") ? w->rdbMin : w->rdbMax);
    QCOMPARE(w->slider->value(), otherLimit);
}

void TestLagomat::mnemonicsSwitchLimits()
{
    // A mnemonic clicks its button with a short animation, so wait for the click.
    QTest::keyClick(&w->widget, Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY(w->rdbMax->isChecked());
    QCOMPARE(w->slider->value(), 10);
    QCOMPARE(w->rdbMax->text(), QStringLiteral("ma&x. 10 Blatt / Block"));
    // Switching a limit hands the focus to the slider, so the arrow keys can change the new limit
    // at once.
    QVERIFY(w->slider->hasFocus());

    // This works because the lower caption still carries its mnemonic: the slider has not moved
    // while the lower limit was active, so the caption is still the starting one.
    QTest::keyClick(&w->widget, Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(w->rdbMin->isChecked());
    QCOMPARE(w->slider->value(), 4);
    QCOMPARE(w->rdbMin->text(), QStringLiteral("mi&n. 4 Blatt / Block"));

    QTest::keyClick(&w->widget, Qt::Key_S, Qt::AltModifier);
    QVERIFY(w->pages->hasFocus());
    QTest::keyClick(&w->widget, Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(!w->view->toPlainText().isEmpty());
}

void TestLagomat::inputChangesClearView_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("clears");

    QTest::newRow("page count typed") << QStringLiteral("type") << true;
    QTest::newRow("page count stepped") << QStringLiteral("step") << true;
    QTest::newRow("slider moved") << QStringLiteral("slide") << true;
    QTest::newRow("limit switched, slider moves") << QStringLiteral("switch") << true;
    // With both limits at 10 the slider is already where the switch would put it, so nothing
    // changes and the report stays valid.
    QTest::newRow("limit switched at equal limits") << QStringLiteral("switchEqual") << false;
}

void TestLagomat::inputChangesClearView()
{
    QFETCH(QString, action);
    QFETCH(bool, clears);

    // Raises the lower limit from 4 to the upper one's 10. It has to happen before the
    // calculation, because the move itself would clear the report.
    if (action == QLatin1String("switchEqual"))
        w->moveSliderTo(10);
    w->click(w->calc);
    // Without a report to begin with, the rows that expect clearing would pass without testing
    // anything.
    QVERIFY(!w->view->toPlainText().isEmpty());

    if (action == QLatin1String("type"))
        w->typePages(99);
    else if (action == QLatin1String("step"))
        QTest::keyClick(w->pages, Qt::Key_Up);
    else if (action == QLatin1String("slide"))
        QTest::keyClick(w->slider, Qt::Key_Right);
    else
        w->click(w->rdbMax);

    QCOMPARE(w->view->toPlainText().isEmpty(), clears);
}

void TestLagomat::examples()
{
    QFETCH(int, pages);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(QString, report);

    w->typePages(pages);
    w->setLimits(lower, upper);
    // Checks that the box took the typed count, so that a wrong report below cannot be blamed on
    // the input.
    QCOMPARE(w->pages->value(), pages);
    w->click(w->calc);

    QCOMPARE(w->view->toPlainText(), report);
    // The summary stays in sight, even when the listing is longer than the view.
    QCOMPARE(w->view->verticalScrollBar()->value(), 0);

    // Calculating again with the report scrolled away gives the same report, from the top.
    w->view->verticalScrollBar()->setValue(w->view->verticalScrollBar()->maximum());
    // The first calculation stored the size it chose as the upper limit, so this one searches a
    // range that may be narrower and must still arrive at the same size.
    w->click(w->calc);
    QCOMPARE(w->view->toPlainText(), report);
    QCOMPARE(w->view->verticalScrollBar()->value(), 0);
}

// A calculation writes the chosen block size back as the upper limit, so a result depends on the
// calculations before it as well as on the visible input.
void TestLagomat::chosenSizePersists()
{
    // GIVEN 108 pages calculated on 4..10, which chooses 9
    w->typePages(108);
    w->click(w->calc);
    // A sheet holds 4 pages, so a block of 9 sheets holds 36 and three blocks take exactly 108.
    QVERIFY(w->view->toPlainText().startsWith(QLatin1String("3 Block a 9 Blatt,")));

    // WHEN 150 pages are calculated next THEN the search starts at 9, not 10
    w->typePages(150);
    w->click(w->calc);
    QVERIFY(w->view->toPlainText().startsWith(
        QLatin1String("4 Block a 8 Blatt, 32 Seiten/Block => 128\n")));
    // AND the upper limit's caption shows 8 once the upper limit is selected
    w->click(w->rdbMax);
    // The slider still stood at the lower limit, 4, after the calculations. Only the switch brings
    // it to the stored upper limit.
    QCOMPARE(w->slider->value(), 8);
    QCOMPARE(w->rdbMax->text(), QStringLiteral("ma&x. 8 Blatt / Block"));
}

void TestLagomat::badPageCounts_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<int>("pages"); // what the box holds afterwards

    // Keys the box cannot take are dropped; what is left must be a page count in range.
    QTest::newRow("letters") << QStringLiteral("abc") << false << 150;
    // The minus sign is refused and the 5 that follows is accepted on its own.
    QTest::newRow("negative") << QStringLiteral("-5") << false << 5;
    // 0 is below the minimum of 4, so it never becomes the value, and Return brings back the last
    // good count.
    QTest::newRow("zero") << QStringLiteral("0") << false << 150;
    // The box accepts 9, 99 and 999. A fourth 9 would make 9999, above 4095, so that key and the
    // next are dropped.
    QTest::newRow("too large") << QStringLiteral("99999") << false << 999;
    QTest::newRow("exponent") << QStringLiteral("1e3") << false << 13;
    QTest::newRow("blanks") << QStringLiteral("   ") << false << 150;
    // A paste is judged as a whole, so "1e3" is refused outright, whereas typing the same
    // characters leaves 13.
    QTest::newRow("pasted exponent") << QStringLiteral("1e3") << true << 150;
    QTest::newRow("pasted too large") << QStringLiteral("99999") << true << 150;
    QTest::newRow("pasted text") << QStringLiteral("zwanzig Seiten") << true << 150;
    QTest::newRow("pasted count") << QStringLiteral("2000") << true << 2000;
}

void TestLagomat::badPageCounts()
{
    QFETCH(QString, input);
    QFETCH(bool, paste);
    QFETCH(int, pages);

    if (paste) {
        QGuiApplication::clipboard()->setText(input);
        // Selects the old count so that the paste replaces it instead of being inserted into it.
        QTest::keyClick(w->pages, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w->pages, Qt::Key_V, Qt::ControlModifier);
    } else {
        w->typePages(input);
    }
    // Return ends the editing, so an unfinished entry such as "0" is settled before the value is
    // read.
    QTest::keyClick(w->pages, Qt::Key_Return);

    const LagomatInspector state(w->widget);
    QCOMPARE(w->pages->value(), pages);
    // The window keeps its own page count beside the box, and the two must agree after refused
    // input too.
    QCOMPARE(state.docSize(), pages);
    w->click(w->calc);
    QVERIFY(w->view->toPlainText().endsWith(QLatin1String("---------------\n")));
}

void TestLagomat::sliderPastItsEnds()
{
    // Serves both halves of the test, so it has to read the window's current state at each call
    // rather than a copy taken here.
    const LagomatInspector state(w->widget);

    // The lower limit driven past the top pushes the upper one to 26 and no further.
    QTest::keyClick(w->slider, Qt::Key_End);
    // The slider is at 26 already. This key and the wheel try to push it further.
    QTest::keyClick(w->slider, Qt::Key_PageUp);
    w->wheel(5);
    QCOMPARE(w->slider->value(), 26);
    QCOMPARE(state.minBlock(), 26);
    QCOMPARE(state.maxBlock(), 26);

    // The upper limit driven past the bottom pushes the lower one down to 2.
    w->click(w->rdbMax);
    QTest::keyClick(w->slider, Qt::Key_Home);
    QTest::keyClick(w->slider, Qt::Key_PageDown);
    w->wheel(-5);
    QCOMPARE(w->slider->value(), 2);
    QCOMPARE(state.minBlock(), 2);
    QCOMPARE(state.maxBlock(), 2);
    // The first half left this caption without a mnemonic. Being pushed by the upper limit writes
    // it anew, with the mnemonic back.
    QCOMPARE(w->rdbMin->text(), QStringLiteral("mi&n. 2 Blatt / Block"));
    QCOMPARE(w->rdbMax->text(), QStringLiteral("ma&x. 2 Blatt / Block"));
}

// Returns the process's resident memory as the Linux proc file system reports it, or -1 if the
// file or its VmRSS line is not there.
static long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // Searching backwards from position 0 can only match at the start of the line. The number
        // follows the six characters of "VmRSS:", and stol skips the blanks before it and stops at
        // the unit.
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

void TestLagomat::repeatedLargestReportDoesNotGrow()
{
    // The most pages with the smallest blocks give the longest listing: 2 sheets hold 8 pages, so
    // 511 full blocks fit into 4095.
    w->typePages(4095);
    w->setLimits(2, 2);
    w->click(w->calc);
    // Fetched once and read again after the loop, so calculating must refill this document, not
    // replace it.
    const QTextDocument *document = w->view->document();
    const int characters = document->characterCount();
    const int blocks = document->blockCount();
    // Taken after the first report, so that the memory needed to build one is not counted as
    // growth.
    const long before = residentKiB();

    for (int i = 0; i < 200; ++i)
        w->click(w->calc);

    QCOMPARE(document->characterCount(), characters);
    QCOMPARE(document->blockCount(), blocks);
    // An undo history would keep the text of every earlier report alive.
    QCOMPARE(document->availableUndoSteps(), 0);
    QCOMPARE(document->availableRedoSteps(), 0);
    // The memory figures are only logged, since they depend on the allocator and the platform. The
    // document's counts decide the test.
    qInfo("resident memory: %ld KiB after the first report, %ld KiB after 200 more", before,
          residentKiB());
}

void TestLagomat::accessibleNames()
{
    const auto name = [](QWidget *widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    const auto description = [](QWidget *widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    };

    // Named by the buddy label and the captions, without their mnemonic marks.
    QCOMPARE(name(w->pages).trimmed(), QStringLiteral("Seiten ges."));
    QCOMPARE(description(w->pages), QStringLiteral("&Seitenzahl des Dokuments"));
    QCOMPARE(name(w->rdbMin), QStringLiteral("min.  4 Blatt / Block"));
    QCOMPARE(name(w->rdbMax), QStringLiteral("max.  10 Blatt / Block"));
    QCOMPARE(name(w->calc), QStringLiteral("berechnen"));
    QCOMPARE(name(w->quit), QStringLiteral("Quit"));
    // Named by words of their own.
    QCOMPARE(name(w->slider), QStringLiteral("Blatt je Block"));
    QCOMPARE(name(w->view), QStringLiteral("Druckreihenfolge"));
    QCOMPARE(name(&w->widget), QStringLiteral("Lagomat"));
    // The casts give the list a single element type, which the braces need because the widgets
    // have different classes.
    for (QWidget *widget : { static_cast<QWidget *>(w->slider), static_cast<QWidget *>(w->view),
                             static_cast<QWidget *>(&w->widget) })
        QVERIFY(!description(widget).isEmpty());

    // A caption the slider rewrites is what the reader says next.
    QTest::keyClick(w->slider, Qt::Key_Right);
    QCOMPARE(name(w->rdbMin), QStringLiteral("min. 5 Blatt / Block"));
}

void TestLagomat::tabOrderFollowsTheForm()
{
    // The two limit buttons are one stop, on the checked one, as for any exclusive pair.
    for (QRadioButton *limit : { w->rdbMin, w->rdbMax }) {
        w->click(limit);
        // The list starts and ends with the page box, so six presses of Tab also prove that the
        // order wraps round.
        const QList<QWidget *> expected { w->pages, limit,   w->slider, w->calc,
                                          w->quit,  w->view, w->pages };
        // Needed because the click on a limit may have left the focus elsewhere.
        w->pages->setFocus();
        QList<QWidget *> visited { QApplication::focusWidget() };
        for (int i = 1; i < expected.size(); ++i) {
            // Tab goes to whichever widget has the focus at that moment, so a wrong stop shows up
            // in the visited list and is followed from there.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget());
        }
        QCOMPARE(visited, expected);
    }
}

QTEST_MAIN(TestLagomat)
#include "tst_lagomat.moc"

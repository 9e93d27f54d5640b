// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random sequences of what a user does, on the real window, each step held against a small
// model of what the window must then show.

#include "blockplan.h"
#include "collectingsink.h"
#include "inspector.h"
#include "rules.h"
#include "window.h"

#include <QStyleOptionSlider>

#include <array>
#include <random>
#include <utility>

namespace {

// These ranges repeat the window's own limits for the page box and the slider. If the window's
// ranges change, these must follow, or the model will clamp and refuse differently.
constexpr int firstPage = 4;
constexpr int lastPage = 4095;
constexpr int firstSheets = 2;
constexpr int lastSheets = 26;

// The prefix brings its own trailing space, so "min. " and 5 give "min. 5 Blatt / Block".
QString caption(const QString &prefix, int value)
{
    return prefix + QString::number(value) + QStringLiteral(" Blatt / Block");
}

// What the window must hold after each step, following its rules alone.
struct Model
{
    // The defaults describe a newly built window, so a model is only valid beside a window that
    // has not been used yet.
    int pages = 150;
    int minBlock = 4;
    int maxBlock = 10;
    bool upperActive = false;
    // Starts without a mnemonic mark. The first slider move before any switch therefore drops the
    // mark from the lower caption, and select() brings in the marked prefixes.
    QString prefix = QStringLiteral("min. ");
    QString minCaption = QStringLiteral("mi&n.  4 Blatt / Block");
    QString maxCaption = QStringLiteral("ma&x.  10 Blatt / Block");
    // Kept apart from the limits because calculate() can lower maxBlock without moving the slider.
    // If the slider is at 10 on the upper limit and 8 is chosen, one step left still goes to 9 and
    // sets the limit to 9.
    int slider = 4;
    QString view;

    void pageCountChanged(int v)
    {
        pages = v;
        view.clear();
    }
    void sliderMoved(int v)
    {
        // A slider set to the value it already has reports no change, so the captions and the
        // report must stay. This is why a switch between equal limits keeps the view.
        if (v == slider)
            return;
        slider = v;
        (upperActive ? maxBlock : minBlock) = v;
        (upperActive ? maxCaption : minCaption) = caption(prefix, v);
        // Only the active limit was set to v, so at most one of these two pushes applies. With
        // limits 4 and 10, moving the lower to 12 raises the upper to 12. The pushed caption gets
        // its mnemonic whatever the current prefix is.
        if (v < minBlock) {
            minBlock = v;
            minCaption = caption(QStringLiteral("mi&n. "), v);
        }
        if (v > maxBlock) {
            maxBlock = v;
            maxCaption = caption(QStringLiteral("ma&x. "), v);
        }
        view.clear();
    }
    void select(bool upper)
    {
        if (upper == upperActive)
            return; // the checked button stays checked; nothing toggles
        // The active limit and the prefix must be set before sliderMoved(), which uses them to
        // decide which limit and caption to write.
        upperActive = upper;
        prefix = upper ? QStringLiteral("ma&x. ") : QStringLiteral("mi&n. ");
        sliderMoved(upper ? maxBlock : minBlock);
    }
    void calculate()
    {
        // The size chosen becomes the new upper limit, as in the window: 108 pages on 4 to 10
        // leave it at 9. The slider and both captions keep their old values until the next move or
        // switch.
        maxBlock = rules::expectedBlockSize(pages, minBlock, maxBlock);
        CollectingSink sink;
        plan::writeReport(plan::makePlan(pages, maxBlock), sink);
        view = sink.text();
    }

    // The page box takes a key only if what it then holds could still become a count in
    // range; blanks are dropped, a count below the range waits for more digits.
    void typed(const QString &keys)
    {
        // Starts empty because the typed keys replace the old count rather than extend it.
        QString text;
        // Stays at the current count if no key completes one in range, as with "0" or "3".
        int value = pages;
        for (const QChar key : keys) {
            QString candidate = text + key;
            candidate.remove(QLatin1Char(' '));
            if (candidate.startsWith(QLatin1Char('+')))
                candidate.remove(0, 1);
            bool isNumber = false;
            const int number = candidate.toInt(&isNumber);
            // A lone blank or plus sign leaves the candidate empty and is let through as an
            // unfinished entry. In "1e3" the "1e" is no number, so the e is dropped and the 3
            // makes 13.
            if (!candidate.isEmpty() && (!isNumber || candidate.contains(QLatin1Char('-'))))
                continue;
            // "4096" passes through 4, 40 and 409. The 6 would exceed 4095 and is dropped, so 409
            // remains.
            if (isNumber && number > lastPage)
                continue;
            text += key;
            // Each count in range takes effect as soon as it is typed, before Return. A trailing
            // blank as in " 12 " gives the same number again and announces nothing.
            if (isNumber && number >= firstPage && number != value) {
                value = number;
                pageCountChanged(value);
            }
        }
        // Return makes the box announce its value again, changed or not.
        pageCountChanged(value);
    }
};

QString numberOrNonsense(std::mt19937 &random)
{
    // Values just outside the range, signs, blanks and letters, to exercise the key filter that
    // typed() models.
    static const QStringList odd { QStringLiteral("0"),     QStringLiteral("3"),
                                   QStringLiteral("-5"),    QStringLiteral("4096"),
                                   QStringLiteral("99999"), QStringLiteral("1e3"),
                                   QStringLiteral("abc"),   QStringLiteral("  "),
                                   QStringLiteral(" 12 "),  QStringLiteral("+7"),
                                   QStringLiteral("x9y") };
    if (random() % 3 == 0)
        return odd.at(int(random() % odd.size()));
    // The remainder runs from 0 to 4091, so the result covers 4 to 4095 with both ends included.
    return QString::number(firstPage + int(random() % (lastPage - firstPage + 1)));
}

// Drags the slider's handle to the spot that stands for `value`.
void drag(QSlider *slider, int value)
{
    // Filled in by hand because QSlider's own function for this is protected. The style needs the
    // range and position to tell where the handle is now.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.subControls = QStyle::SC_All;
    QStyle *style = slider->style();
    const QRect handle =
        style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    const QRect groove =
        style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    // How far the handle's left edge can travel: the groove less the handle's own width.
    const int span = groove.width() - handle.width();
    const int grab = handle.width() / 2;
    // The pointer holds the handle by its middle, hence the added half width. With a groove of 200
    // and a handle of 20, value 14 in 2 to 26 lies halfway along the 180 of travel, so the target
    // is 10 + 90 from the groove's left edge.
    const QPoint to(
        groove.x() + grab +
            QStyle::sliderPositionFromValue(option.minimum, option.maximum, value, span),
        handle.center().y());

    // Pressing on the handle itself starts a drag. A press on the groove would be treated as a
    // click beside the handle.
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle.center());
    QTest::mouseMove(slider, to);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestModel : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void randomUse_data();
    void randomUse();
};

void TestModel::randomUse_data()
{
    QTest::addColumn<unsigned>("seed");
    // The C++ standard fixes the output of mt19937 for a given seed, so a failing row can be
    // replayed with the same steps.
    for (const unsigned seed : { 1U, 7U, 42U, 2026U, 65537U })
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestModel::randomUse()
{
    QFETCH(unsigned, seed);
    constexpr int steps = 1100;

    Window w;
    const LagomatInspector state(w.widget);
    Model model;
    std::mt19937 random(seed);

    for (int step = 1; step <= steps; ++step) {
        QString action;
        // Out of 100 steps, about 15 type a count, 30 press a slider key, 10 turn the wheel, 10
        // drag, 17 click a limit, 3 use a mnemonic and 15 calculate. Adding or removing a draw
        // changes every later step of each seed.
        const int dice = int(random() % 100);
        if (dice < 15) {
            const QString keys = numberOrNonsense(random);
            action = QStringLiteral("type \"%1\" and Return").arg(keys);
            w.typePages(keys);
            QTest::keyClick(w.pages, Qt::Key_Return);
            model.typed(keys);
        } else if (dice < 45) {
            // Each key with the move it makes.
            static const std::array<std::pair<Qt::Key, int>, 8> keys { {
                { Qt::Key_Left, -1 },
                { Qt::Key_Right, 1 },
                { Qt::Key_Up, 1 },
                { Qt::Key_Down, -1 },
                { Qt::Key_PageUp, 10 },
                { Qt::Key_PageDown, -10 },
                { Qt::Key_Home, -100 },
                { Qt::Key_End, 100 },
            } };
            const int k = int(random() % keys.size());
            const auto [key, move] = keys.at(k);
            action = QStringLiteral("slider key %1").arg(k);
            QTest::keyClick(w.slider, key);
            // The moves of 100 for Home and End exceed the whole range, so clamping turns them
            // into 2 and 26.
            model.sliderMoved(std::clamp(model.slider + move, firstSheets, lastSheets));
        } else if (dice < 55) {
            // Gives -3 to 3. Zero is included and must leave everything as it is.
            const int notches = int(random() % 7) - 3;
            action = QStringLiteral("wheel %1").arg(notches);
            w.wheel(notches);
            // Three steps a notch, as the toolkit scrolls by default.
            model.sliderMoved(std::clamp(model.slider + 3 * notches, firstSheets, lastSheets));
        } else if (dice < 65) {
            const int value = firstSheets + int(random() % (lastSheets - firstSheets + 1));
            action = QStringLiteral("drag to %1").arg(value);
            drag(w.slider, value);
            model.sliderMoved(value);
        } else if (dice < 82) {
            const bool upper = random() % 2 == 1;
            action = upper ? QStringLiteral("click max") : QStringLiteral("click min");
            w.click(upper ? w.rdbMax : w.rdbMin);
            model.select(upper);
        } else if (dice < 85) {
            const bool upper = random() % 2 == 1;
            action = upper ? QStringLiteral("Alt+X") : QStringLiteral("Alt+N");
            // Sent to the window rather than to a button, so that it is the caption's mnemonic
            // that picks the button.
            QTest::keyClick(&w.widget, upper ? Qt::Key_X : Qt::Key_N, Qt::AltModifier);
            // A mnemonic holds its button down for a short animation, then clicks it.
            QTRY_VERIFY(!w.rdbMin->isDown() && !w.rdbMax->isDown());
            // Alt+N only works while the lower limit's caption still has its mnemonic.
            if (upper || model.minCaption.contains(QLatin1Char('&')))
                model.select(upper);
        } else {
            action = QStringLiteral("berechnen");
            w.click(w.calc);
            model.calculate();
        }

        const QString where =
            QStringLiteral("seed %1, step %2 (%3): ").arg(seed).arg(step).arg(action);
        // QFAIL returns only from this lambda, so the remaining checks of the step still run and
        // the loop has to ask for the failure itself.
        const auto check = [&](bool ok, const char *what) {
            if (!ok)
                QFAIL(qPrintable(where + QLatin1String(what)));
        };
        check(w.pages->value() == model.pages && state.docSize() == model.pages, "page count");
        check(state.minBlock() == model.minBlock, "lower limit");
        check(state.maxBlock() == model.maxBlock, "upper limit");
        // Compares the window with itself, so crossed limits are reported under their own name
        // even if the model crossed them too.
        check(state.minBlock() <= state.maxBlock(), "limits crossed");
        check(state.upperActive() == model.upperActive, "active limit");
        check(w.rdbMax->isChecked() == model.upperActive &&
                  w.rdbMin->isChecked() == !model.upperActive,
              "checked button");
        check(state.limitPrefix() == model.prefix, "caption prefix");
        check(w.rdbMin->text() == model.minCaption, "lower caption");
        check(w.rdbMax->text() == model.maxCaption, "upper caption");
        check(w.slider->value() == model.slider, "slider");
        check(w.view->toPlainText() == model.view, "view");
        // Stops at the first step that differs, since window and model would stay apart and later
        // failures would say nothing new.
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_MAIN(TestModel)
#include "tst_model.moc"

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the calculate handler, from the click to the report painted, against the floor:
// one setPlainText of the same text into an identical, fresh view, then painted.

#include "lagomat.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Each input case is timed on two sides. handlerMs clicks the button and hands back the report
// text along with its time, and floorMs then puts that same text into the view of another window,
// so the handler has to run first in every round. Both build their window through freshWindow
// before the timer starts, which leaves construction and setting the inputs out of the figures.
// main prints the ratio of the two medians for each case and keeps the largest for the last line.
struct Case
{
    const char *name;
    int pages;
    int lower;
    int upper;
};

// Odd, so that the median is a true middle value: index 21 / 2 = 10 of the sorted times, with ten
// on either side.
constexpr int repetitions = 21;

// A fresh window, shown and set to the case's inputs through its controls.
std::unique_ptr<Lagomat> freshWindow(const Case &c)
{
    auto window = std::make_unique<Lagomat>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("the window was not exposed");
    auto *slider = window->findChild<QSlider *>(QStringLiteral("sld_BlockSize"));
    QRadioButton *lowerButton = nullptr;
    QRadioButton *upperButton = nullptr;
    for (auto *button : window->findChildren<QRadioButton *>())
        (button->text().startsWith(QLatin1String("mi&n.")) ? lowerButton : upperButton) = button;
    window->findChild<QSpinBox *>(QStringLiteral("spx_docSize"))->setValue(c.pages);
    // One slider serves both limits: the button clicked before setValue decides which of them the
    // value goes to.
    upperButton->click();
    slider->setValue(c.upper);
    lowerButton->click();
    slider->setValue(c.lower);
    // Handles what showing the window and setting the inputs left in the event queue, so that it
    // does not fall into the timed stretch.
    QCoreApplication::processEvents();
    return window;
}

QTextBrowser *viewOf(Lagomat &window)
{
    return window.findChild<QTextBrowser *>(QStringLiteral("txt_ergebnis"));
}

double handlerMs(const Case &c, QString *report)
{
    auto window = freshWindow(c);
    QAbstractButton *calc = nullptr;
    for (auto *button : window->findChildren<QAbstractButton *>())
        if (button->text() == QLatin1String("&berechnen"))
            calc = button;
    QTextBrowser *view = viewOf(*window);

    QElapsedTimer timer;
    timer.start();
    calc->click();
    // repaint() paints before it returns, where update() would only queue the painting and leave
    // it out of the time.
    view->viewport()->repaint();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    *report = view->toPlainText();
    return ms;
}

double floorMs(const Case &c, const QString &report)
{
    auto window = freshWindow(c);
    QTextBrowser *view = viewOf(*window);

    QElapsedTimer timer;
    timer.start();
    view->setPlainText(report);
    view->viewport()->repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Sorts its own copy, so the caller's samples keep their order. The list must hold at least one
// value.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const std::array<Case, 4> cases { {
        { "4095 pages, limits 2..2", 4095, 2, 2 },
        { "4095 pages, limits 26..26", 4095, 26, 26 },
        { "4095 pages, limits 4..10", 4095, 4, 10 },
        { "150 pages, limits 4..10", 150, 4, 10 },
    } };

    std::printf("%-28s %12s %10s %7s\n", "case", "handler ms", "floor ms", "ratio");
    double worst = 0;
    for (const Case &c : cases) {
        QString report;
        handlerMs(c, &report); // warm up caches and fonts
        std::vector<double> handler;
        std::vector<double> floor;
        // Alternate, so drift in the machine's speed hits both sides alike.
        for (int i = 0; i < repetitions; ++i) {
            handler.push_back(handlerMs(c, &report));
            floor.push_back(floorMs(c, report));
        }
        // Medians, so that a single slow round moves neither side: 3 ms against 2 ms gives 1.50.
        const double ratio = median(handler) / median(floor);
        worst = std::max(worst, ratio);
        std::printf("%-28s %12.3f %10.3f %7.2f\n", c.name, median(handler), median(floor), ratio);
    }
    std::printf("worst case: %.2f\u00d7 the floor\n", worst);
    return 0;
}

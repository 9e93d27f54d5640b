// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window as a user meets it: reached through its widgets only.

#include "lagomat.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QWheelEvent>

// Shows a Lagomat window and drives it with simulated key, mouse and wheel input. The constructor
// waits until the window is active and then looks up the child widgets that the methods act on.
// Both limits share one slider, so setLimits clicks the matching radio button before each move.
struct Window
{
    Window()
    {
        widget.show();
        widget.activateWindow();
        // QVERIFY returns from the constructor on failure, so the pointers below then keep their
        // null defaults.
        QVERIFY(QTest::qWaitForWindowActive(&widget));
        pages = widget.findChild<QSpinBox *>(QStringLiteral("spx_docSize"));
        slider = widget.findChild<QSlider *>(QStringLiteral("sld_BlockSize"));
        view = widget.findChild<QTextBrowser *>(QStringLiteral("txt_ergebnis"));
        // Any radio button whose text does not start with "mi&n." is taken as rdbMax.
        for (auto *button : widget.findChildren<QRadioButton *>())
            (button->text().startsWith(QLatin1String("mi&n.")) ? rdbMin : rdbMax) = button;
        for (auto *button : widget.findChildren<QPushButton *>())
            (button->text() == QLatin1String("&berechnen") ? calc : quit) = button;
    }

    void typePages(const QString &text) const
    {
        // Selecting everything first makes the typed text replace the old number instead of
        // joining it.
        QTest::keyClick(pages, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(pages, text);
    }
    void typePages(int count) const { typePages(QString::number(count)); }
    void moveSliderTo(int value) const
    {
        // The target must be a value the slider can reach: at the end of its range a key press
        // changes nothing and the loop would not finish.
        while (slider->value() < value)
            QTest::keyClick(slider, Qt::Key_Right);
        while (slider->value() > value)
            QTest::keyClick(slider, Qt::Key_Left);
    }
    // Turns the mouse wheel over the slider by whole notches, up for positive counts.
    void wheel(int notches) const
    {
        const QPoint at = slider->rect().center();
        // Qt counts 120 to a wheel notch, so -2 notches give a vertical angle of -240.
        QWheelEvent event(at, slider->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(slider, &event);
    }
    void click(QAbstractButton *button) const { QTest::mouseClick(button, Qt::LeftButton); }
    void setLimits(int lower, int upper) const
    {
        click(rdbMax);
        moveSliderTo(upper);
        click(rdbMin);
        moveSliderTo(lower);
    }

    Lagomat widget;
    QSpinBox *pages = nullptr;
    QSlider *slider = nullptr;
    QTextBrowser *view = nullptr;
    QRadioButton *rdbMin = nullptr;
    QRadioButton *rdbMax = nullptr;
    QPushButton *calc = nullptr;
    QPushButton *quit = nullptr;
};

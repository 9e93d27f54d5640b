// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the window after a sample calculation to a PNG, for the README.

#include "lagomat.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>
#include <QTest>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        qWarning("usage: %s OUTPUT.png", qPrintable(args.value(0)));
        return 2;
    }

    Lagomat window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    for (auto *button : window.findChildren<QAbstractButton *>()) {
        if (button->text() == QLatin1String("&berechnen"))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    return window.grab().save(args.at(1)) ? 0 : 1;
}

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lagomat.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Wayland compositors match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lagomat.Lagomat"));
    // Lives as long as the process; closing it or Quit ends the event loop.
    auto *window = new Lagomat;
    window->show();
    return QApplication::exec();
}

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the printing guide's sample document: 30 A5 pages, each with its number and a
// mark at its head, for the picture of a real imposed sheet.

#include "fixtures.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    const QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        qWarning("usage: %s OUTPUT.pdf", qPrintable(args.value(0)));
        return 2;
    }
    return fixtures::writeNumbered(args.at(1), 30) ? 0 : 1;
}

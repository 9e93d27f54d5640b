// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lagomat Sheets: a PDF imposed as folded blocks, in a window.

#include "output.h"
#include "sheetswindow.h"
#include "translation.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Stopped while saving, it leaves no hidden file behind.
    impose::removeTemporariesWhenStopped();
    QCoreApplication::setOrganizationName(QStringLiteral("Lagomat"));
    QCoreApplication::setApplicationName(QStringLiteral("lagomat-sheets"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LAGOMAT_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Lagomat Sheets"));
    // Wayland compositors match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lagomat.Sheets"));
    sheets::installTranslations(app, QLocale());

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Imposes a PDF as folded blocks for hand binding."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file.pdf"),
                                 QCoreApplication::translate("main", "The document to open."));
    parser.process(app);

    // Closing it or Quit ends the event loop; leaving main, it stops its work and threads.
    sheets::SheetsWindow window;
    window.show();
    if (!parser.positionalArguments().isEmpty())
        window.openFile(parser.positionalArguments().constFirst());
    return QApplication::exec();
}

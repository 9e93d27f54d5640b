// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders Lagomat Sheets with the guide's sample document open to a PNG, for the README
// and the software centre.

#include "fixtures.h"
#include "sheetswindow.h"
#include "translation.h"

#include <QApplication>
#include <QCheckBox>
#include <QPixmap>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The user's own remembered settings play no part in the picture.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Lagomat"));
    QCoreApplication::setApplicationName(QStringLiteral("lagomat-sheets-screenshot"));
    QSettings().clear();
    sheets::installTranslations(app, QLocale(QLocale::English));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        qWarning("usage: %s OUTPUT.png", qPrintable(args.value(0)));
        return 2;
    }
    const QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("story.pdf"));
    if (!folder.isValid() || !fixtures::writeNumbered(input, 30))
        return 1;

    sheets::SheetsWindow window;
    window.resize(1200, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QSignalSpy shown(&window, &sheets::SheetsWindow::previewShown);
    window.openFile(input);
    if (!shown.wait(20000)) {
        qWarning("%s", qPrintable(window.message()));
        return 1;
    }
    window.findChild<QCheckBox *>(QStringLiteral("marks"))->setChecked(true);
    if (!shown.wait(20000))
        return 1;
    // The preview renders its pages on a thread of its own.
    QTest::qWait(1500);
    return window.grab().save(args.at(1)) ? 0 : 1;
}

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace sheets {

namespace {

    bool install(QCoreApplication &app, const QLocale &locale, const QString &name,
                 const QString &folder)
    {
        auto *translator = new QTranslator(&app);
        if (translator->load(locale, name, QStringLiteral("_"), folder))
            return QCoreApplication::installTranslator(translator);
        delete translator;
        return false;
    }

} // namespace

void installTranslations(QCoreApplication &app, const QLocale &locale)
{
    // Qt's own, for the file dialogs' and message boxes' buttons.
    install(app, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // English gives the plural forms of the source's "%n page(s)"; another language,
    // installed after it, is asked first.
    const QString own = QStringLiteral("lagomat-sheets");
    const QString folder = QStringLiteral(":/i18n");
    install(app, QLocale(QLocale::English), own, folder);
    if (locale.language() != QLocale::English)
        install(app, locale, own, folder);
}

} // namespace sheets

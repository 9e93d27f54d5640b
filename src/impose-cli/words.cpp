// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words.h"

#include <QLocale>
#include <QTranslator>

void Words::installTranslation(QCoreApplication &app)
{
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C || locale.language() == QLocale::English)
        return;
    // The application owns the translator, which must outlive this call to go on translating.
    auto *translator = new QTranslator(&app);
    // Tries names such as ":/i18n/lagomat-impose_de.qm"; where none loads, the sentences stay as
    // written in the source.
    if (translator->load(locale, QStringLiteral("lagomat-impose"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

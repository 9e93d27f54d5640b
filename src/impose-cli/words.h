// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The context of lagomat-impose's sentences in its translations: Words::tr("...").

#include <QCoreApplication>

class Words
{
    Q_DECLARE_TR_FUNCTIONS(Words)

public:
    // The sentences in the user's language where there is a translation of them; the C
    // locale, as LANG=C gives, keeps them English, whatever LANGUAGE says.
    static void installTranslation(QCoreApplication &app);
};

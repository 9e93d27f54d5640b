// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>

class QCoreApplication;

namespace sheets {

// The window's own words and Qt's in the language of `locale`, where there is a
// translation; English otherwise.
void installTranslations(QCoreApplication &app, const QLocale &locale);

} // namespace sheets

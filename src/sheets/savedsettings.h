// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The settings kept between runs, at the top level of the settings file in the command
// line's own words: fold=quarto, gutter=12, paper=a4. Only what differs from the defaults
// is written, so a person reads and writes the file as they would the command line.

#include "settings.h"

#include <QSettings>
#include <QStringList>

#include <optional>

namespace sheets {

void store(QSettings &file, const impose::Settings &settings);

struct Restored
{
    impose::Settings settings;
    // What the file held that the settings table refuses, as "gutter=abc": back to its
    // default, and rewritten so, so that it is said once.
    QStringList refused;
};

// Reads the settings; the form that earlier versions saved is read once and rewritten in
// this one.
Restored restore(QSettings &file);

// Each printer's shift of its backs, in the group "printers" in the command line's words:
// the shift the sheets last printed on it had. `printer` empty: the default printer.
void storeBackShift(QSettings &file, const QString &printer, impose::BackShift shift);
std::optional<impose::BackShift> backShiftOf(QSettings &file, const QString &printer);

} // namespace sheets

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// lagomat-impose at the printer: the sheets and the test sheet sent in their runs, by hand
// with a question at the terminal between them, and the printers listed.

#include "imposer.h"
#include "options.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Sends the imposed `documents`: the sheets, then the cover and the case each as its own
// job where they were made; what to say of them, or nothing after saying why not.
std::optional<QStringList> printSheets(const Options &options, const impose::Result &result,
                                       const QList<QByteArray> &documents);

// Sends the test sheet, `width` by `height` points; what to say of it, or nothing after
// saying why not.
std::optional<QString> printTestSheet(const Options &options, const QByteArray &document,
                                      double width, double height);

// The printers, a line each: the program's status.
int listPrinters();

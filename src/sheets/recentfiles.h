// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The documents opened lately, newest first, kept between runs, and the folder last opened
// from.

#include <QString>
#include <QStringList>

namespace sheets::recent {

QStringList files();
// `path` first, the oldest dropped beyond the few kept; its folder is the last one.
void add(const QString &path);
// A file that is gone stays in the list no longer.
void remove(const QString &path);
QString lastFolder();

} // namespace sheets::recent

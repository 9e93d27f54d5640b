// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recentfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace sheets::recent {

namespace {

    // Keeps the list of files and the last folder in the application's settings, read anew at each
    // call, so no copy in memory can go stale.
    constexpr int mostRecent = 8;

    QString filesKey() { return QStringLiteral("recentFiles"); }
    QString folderKey() { return QStringLiteral("lastFolder"); }

} // namespace

QStringList files() { return QSettings().value(filesKey()).toStringList(); }

void add(const QString &path)
{
    QSettings settings;
    QStringList recent = settings.value(filesKey()).toStringList();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Taken out before it goes in front, so a file opened again moves up instead of appearing
    // twice.
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > mostRecent)
        recent.removeLast();
    settings.setValue(filesKey(), recent);
    settings.setValue(folderKey(), QFileInfo(absolute).absolutePath());
}

void remove(const QString &path)
{
    QSettings settings;
    QStringList recent = settings.value(filesKey()).toStringList();
    recent.removeAll(path);
    // add() stores absolute paths, so a relative one is also looked for in that form.
    recent.removeAll(QFileInfo(path).absoluteFilePath());
    settings.setValue(filesKey(), recent);
}

// The home folder, until a file has been added.
QString lastFolder() { return QSettings().value(folderKey(), QDir::homePath()).toString(); }

} // namespace sheets::recent

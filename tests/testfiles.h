// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The files a test makes, in one temporary folder for the whole run.

#include "fixtures.h"

#include <QFile>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>

namespace testfiles {

inline QString folder()
{
    static QTemporaryDir dir;
    return dir.path();
}

// A numbered document of `pages` pages of one size, made once per run.
inline QString numbered(int pages, QSizeF sizeMm = { 148, 210 })
{
    QString path = folder() +
        QStringLiteral("/numbered-%1-%2x%3.pdf")
            .arg(pages)
            .arg(sizeMm.width())
            .arg(sizeMm.height());
    if (!QFile::exists(path) && !fixtures::writeNumbered(path, pages, sizeMm))
        return {};
    return path;
}

} // namespace testfiles

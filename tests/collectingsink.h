// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "textsink.h"

#include <QString>
#include <QStringList>

// Keeps every piece, so a test can look at the whole text or at how it was cut.
class CollectingSink : public plan::TextSink
{
public:
    void write(const QString &piece) override { pieces.append(piece); }
    QString text() const { return pieces.join(QString()); }

    QStringList pieces;
};

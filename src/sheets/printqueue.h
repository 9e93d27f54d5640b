// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The print server, called on a thread of its own: a server that is slow to answer, or
// does not answer, never holds the window.

#include "printing.h"

#include <QList>
#include <QMetaType>
#include <QObject>

namespace sheets {

class PrintQueue : public QObject
{
    Q_OBJECT

public:
    explicit PrintQueue(QObject *parent = nullptr);

    // Each answered by a signal, on the thread that asked.
    void submit(const print::Job &job);
    void findPrinters();

signals:
    void submitted(int id);
    void refused(const print::PrintFailure &failure);
    void printersFound(const QList<print::Destination> &printers);
    void printersUnavailable(const print::PrintFailure &failure);
};

} // namespace sheets

Q_DECLARE_METATYPE(print::Job)
Q_DECLARE_METATYPE(print::PrintFailure)
Q_DECLARE_METATYPE(print::Destination)

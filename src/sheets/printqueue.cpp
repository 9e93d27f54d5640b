// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printqueue.h"

namespace sheets {

// Turns each call to the print server into one of two signals, its answer or its failure.
PrintQueue::PrintQueue(QObject *parent) : QObject(parent) { }

void PrintQueue::submit(const print::Job &job)
{
    // Caught here, as an exception must not escape into the event loop that runs this call.
    try {
        emit submitted(print::submit(job));
    } catch (const print::PrintFailure &failure) {
        emit refused(failure);
    }
}

void PrintQueue::findPrinters()
{
    try {
        emit printersFound(print::destinations());
    } catch (const print::PrintFailure &failure) {
        emit printersUnavailable(failure);
    }
}

} // namespace sheets

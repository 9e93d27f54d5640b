// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The print server's destinations, and a PDF sent to one of them as a job set for imposed
// sheets: the flip, the paper, no scaling, one page a side.

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace print {

// Why a job was not queued; each front end words it.
struct PrintFailure
{
    enum class Kind {
        NoPrinter, // none is set up, or none is the default
        NoSuchPrinter,
        NotAccepting, // the queue refuses new jobs
        Stopped, // the queue takes jobs but prints none
        Unreachable, // no print server answers
        Refused, // the server refused the job; `detail` says why
    };
    Kind kind = Kind::Refused;
    QString printer;
    QString detail; // the server's own words, where it gave any
};

struct Destination
{
    QString name;
    QString description; // what it says of itself, may be empty
    bool isDefault = false;
};

// Every destination the print server offers; throws PrintFailure (Unreachable).
QList<Destination> destinations();

enum class Sides { OneSided, ShortEdge, LongEdge };

struct Job
{
    QString printer; // empty: the default destination
    QString title; // shown in the queue
    QByteArray document; // a PDF
    Sides sides = Sides::ShortEdge;
    QString media; // "A4", "Letter" or "Custom.WxHmm"
    int copies = 1;
    QString pageRanges; // "1-3", or empty for all
};

// The most copies a job may ask for.
constexpr int mostCopies = 999;

// The job's options as the print server takes them: the flip, no scaling, one page a
// side, the copies, and the paper and page ranges where the job names them.
QList<std::pair<QByteArray, QByteArray>> optionsOf(const Job &job);

// Queues the job at actual size, one page a side; its id. Throws PrintFailure.
int submit(const Job &job);

} // namespace print

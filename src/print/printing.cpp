// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing.h"

#include <cups/cups.h>
#include <memory>

namespace print {

namespace {

    using Kind = PrintFailure::Kind;

    // Lists the queues of a CUPS server and sends it a PDF as a job. destinations() and submit()
    // each open a connection of their own through connect(), and the deleters here release what
    // CUPS hands out on a throw as on a return. submit() finds the destination, checks its state,
    // creates the job with the settings from optionsOf(), then starts, writes and finishes the one
    // document, in that order. Whatever stops it is thrown as a PrintFailure.
    struct HttpClose
    {
        void operator()(http_t *http) const { httpClose(http); }
    };
    using Connection = std::unique_ptr<http_t, HttpClose>;

    // The server that CUPS_SERVER or the client's configuration names.
    Connection connect(const QString &printer)
    {
        // The 1 asks for a blocking connection, and 10000 is the longest wait in milliseconds
        // before the attempt counts as failed.
        Connection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(),
                                     1, 10000, nullptr));
        if (!http)
            throw PrintFailure { Kind::Unreachable, printer, {} };
        return http;
    }

    // CUPS frees destinations as arrays, so a single one from cupsGetNamedDest goes back as an
    // array of one.
    struct DestinationFree
    {
        void operator()(cups_dest_t *dest) const { cupsFreeDests(1, dest); }
    };

    // CUPS keeps only the latest error, so this must be read before another request replaces it.
    QString lastError() { return QString::fromUtf8(cupsLastErrorString()); }

    const char *sidesName(Sides sides)
    {
        switch (sides) {
        case Sides::OneSided:
            return "one-sided";
        case Sides::LongEdge:
            return "two-sided-long-edge";
        case Sides::ShortEdge:
            break;
        }
        return "two-sided-short-edge";
    }

} // namespace

QList<std::pair<QByteArray, QByteArray>> optionsOf(const Job &job)
{
    // Scaled, the sheets would lose the places that creep and marks were made for.
    QList<std::pair<QByteArray, QByteArray>> options {
        { "sides", sidesName(job.sides) },
        { "print-scaling", "none" },
        { "number-up", "1" },
        { "copies", QByteArray::number(job.copies) },
    };
    if (!job.media.isEmpty())
        options.append({ "media", job.media.toUtf8() });
    if (!job.pageRanges.isEmpty())
        options.append({ "page-ranges", job.pageRanges.toUtf8() });
    return options;
}

QList<Destination> destinations()
{
    const Connection http = connect({});
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests2(http.get(), &dests);
    // A count of 0 may mean no queues or a failed request; only the status tells them apart.
    // Not-found is taken as an empty list.
    if (count == 0 && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE &&
        cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
        throw PrintFailure { Kind::Unreachable, {}, lastError() };
    QList<Destination> found;
    for (int i = 0; i < count; ++i) {
        const cups_dest_t &dest =
            dests[i]; // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic): CUPS' array.
        // An instance is a saved set of options for a queue, which would otherwise be listed
        // twice.
        if (dest.instance != nullptr)
            continue;
        const char *info = cupsGetOption("printer-info", dest.num_options, dest.options);
        found.append({ QString::fromUtf8(dest.name),
                       info != nullptr ? QString::fromUtf8(info) : QString(),
                       dest.is_default != 0 });
    }
    // The strings were copied above, so nothing in `found` points into the array freed here.
    cupsFreeDests(count, dests);
    return found;
}

int submit(const Job &job)
{
    const Connection http = connect(job.printer);
    const QByteArray asked = job.printer.toUtf8();
    // A null name asks CUPS for the default destination.
    const std::unique_ptr<cups_dest_t, DestinationFree> dest(
        cupsGetNamedDest(http.get(), asked.isEmpty() ? nullptr : asked.constData(), nullptr));
    if (!dest) {
        if (cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
            throw PrintFailure { Kind::Unreachable, job.printer, lastError() };
        throw PrintFailure { asked.isEmpty() ? Kind::NoPrinter : Kind::NoSuchPrinter,
                             job.printer,
                             {} };
    }
    // The name CUPS resolved, so a later failure names the real queue even where the job asked for
    // the default.
    const QString name = QString::fromUtf8(dest->name);
    // An attribute the server left out gives a null array, which equals neither value tested
    // below, so the job goes on.
    const auto option = [&dest](const char *key) -> QByteArray {
        return cupsGetOption(key, dest->num_options, dest->options);
    };
    if (option("printer-is-accepting-jobs") == "false")
        throw PrintFailure { Kind::NotAccepting, name, {} };
    if (option("printer-state") == QByteArray::number(IPP_PSTATE_STOPPED))
        throw PrintFailure { Kind::Stopped, name, {} };

    int count = 0;
    cups_option_t *options = nullptr;
    // cupsAddOption may move the array and returns its new length, so both are carried from one
    // round to the next.
    for (const auto &[key, value] : optionsOf(job))
        count = cupsAddOption(key.constData(), value.constData(), count, &options);
    const QByteArray title = job.title.toUtf8();
    const int id = cupsCreateJob(http.get(), dest->name, title.constData(), count, options);
    // Freed before the id is tested, so that a refused job releases the options too.
    cupsFreeOptions(count, options);
    if (id == 0)
        throw PrintFailure { Kind::Refused, name, lastError() };
    // Takes the message first, since cancelling is itself a request that overwrites it. The job
    // already exists by now and would stay in the queue without its document.
    const auto refused = [&]() -> PrintFailure {
        const QString detail = lastError();
        cupsCancelJob2(http.get(), dest->name, id, 0);
        return { Kind::Refused, name, detail };
    };
    if (cupsStartDocument(http.get(), dest->name, id, title.constData(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        throw refused();
    if (cupsWriteRequestData(http.get(), job.document.constData(), size_t(job.document.size())) !=
        HTTP_STATUS_CONTINUE)
        throw refused();
    // Statuses up to this one are successes, some with remarks; those above it are errors.
    if (cupsFinishDocument(http.get(), dest->name) > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw refused();
    return id;
}

} // namespace print

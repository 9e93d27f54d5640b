// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages.h"

#include <QDir>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace {

using Kind = impose::Failure::Kind;

QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString badSetting(const impose::Failure &failure)
{
    const auto &values = failure.values;
    switch (failure.setting) {
    case impose::Failure::Setting::NoRoom: {
        const QString what = values[1] > 0
            ? QStringLiteral("a gutter of %1 mm and a creep of %2 mm leave")
                  .arg(values[0])
                  .arg(std::round(values[1] * 10) / 10)
            : QStringLiteral("a gutter of %1 mm leaves").arg(values[0]);
        return QStringLiteral("%1 no room for the pages on a sheet %2 x %3 mm; give a smaller "
                              "%4 or a larger --paper")
            .arg(what)
            .arg(std::round(values[2]))
            .arg(std::round(values[3]))
            .arg(values[1] > 0 ? QStringLiteral("--gutter or --creep")
                               : QStringLiteral("--gutter"));
    }
    case impose::Failure::Setting::PrinterMargin:
        return QStringLiteral("a printer margin of %1 mm leaves no room for the marks on a sheet "
                              "%2 x %3 mm; give a smaller --printer-margin")
            .arg(values[0])
            .arg(std::round(values[1]))
            .arg(std::round(values[2]));
    case impose::Failure::Setting::SewingMargin:
    case impose::Failure::Setting::None:
        break;
    }
    return QStringLiteral("sewing margins of %1 mm leave no room on a sheet %2 mm high; give a "
                          "smaller --sewing-margin")
        .arg(values[0])
        .arg(std::round(values[1]));
}

} // namespace

QString shownName(const QString &path, bool output)
{
    if (path == QLatin1String("-"))
        return output ? QStringLiteral("standard output") : QStringLiteral("standard input");
    return QDir::toNativeSeparators(path);
}

QString describe(const impose::Failure &failure)
{
    const QString input = shownName(failure.file);
    const QString output = shownName(failure.file, true);
    switch (failure.kind) {
    case Kind::NotPdf:
        return QStringLiteral("%1 is not a PDF file; give the document as a PDF").arg(input);
    case Kind::Damaged:
        return QStringLiteral("%1 is damaged beyond repair; export or download the PDF again")
            .arg(input);
    case Kind::NeedsPassword:
        return QStringLiteral("%1 is protected by a password; give it with --password-file FILE")
            .arg(input);
    case Kind::WrongPassword:
        return QStringLiteral("the password from --password-file does not open %1; check the "
                              "file's first line")
            .arg(input);
    case Kind::PrintingForbidden:
        return QStringLiteral("%1 forbids printing, which only its owner's password lifts; give "
                              "that with --password-file FILE")
            .arg(input);
    case Kind::Unreadable:
        if (failure.error == 0)
            return QStringLiteral("cannot read %1; check that it can be read").arg(input);
        return QStringLiteral("cannot read %1: %2")
            .arg(input,
                 failure.error == ENOENT ? QStringLiteral("no such file")
                                         : systemText(failure.error));
    case Kind::IsFolder:
        return QStringLiteral("cannot read %1: it is a folder; give the PDF file itself")
            .arg(input);
    case Kind::Empty:
        return QStringLiteral("%1 has no pages").arg(input);
    case Kind::NoPageSize:
        return QStringLiteral("the first page of %1 has no size to take the paper from; choose "
                              "one with --paper")
            .arg(input);
    case Kind::FolderMissing:
        return QStringLiteral("cannot write %1: the folder %2 does not exist; create it or "
                              "choose another with -o")
            .arg(output, shownName(failure.folder, true));
    case Kind::CannotCreate:
        return QStringLiteral("cannot write %1: %2; choose %3 with -o")
            .arg(output, systemText(failure.error),
                 failure.error == ENAMETOOLONG ? QStringLiteral("a shorter name")
                                               : QStringLiteral("another folder"));
    case Kind::NoSpace:
        return QStringLiteral("cannot write %1: %2; free some space and run again")
            .arg(output, systemText(failure.error));
    case Kind::CannotWrite:
        return QStringLiteral("cannot write %1: %2; choose %3 with -o")
            .arg(output, systemText(failure.error),
                 failure.error == ENAMETOOLONG ? QStringLiteral("a shorter name")
                                               : QStringLiteral("another place"));
    case Kind::OutputIsFolder:
        return QStringLiteral("cannot write %1: it is a folder; choose a file name with -o")
            .arg(output);
    case Kind::OutputIsInput:
        return QStringLiteral("the output %1 is the input itself; choose another name with -o")
            .arg(output);
    case Kind::OutputIsTerminal:
        return QStringLiteral("%1 is a terminal, and PDF bytes on it help nobody; send them to "
                              "a file or a pipe")
            .arg(output);
    case Kind::TooLarge:
        return QStringLiteral("%1 is too large for the memory available").arg(input);
    case Kind::BadSetting:
        return badSetting(failure);
    case Kind::Cancelled:
        return QStringLiteral("imposing %1 was stopped").arg(input);
    case Kind::Internal:
        break;
    }
    return QStringLiteral("%1 could not be imposed because of a fault in lagomat-impose; "
                          "please report it")
        .arg(input);
}

QString describe(const print::PrintFailure &failure)
{
    using Fault = print::PrintFailure::Kind;
    const QString &printer = failure.printer;
    switch (failure.kind) {
    case Fault::NoPrinter:
        return QStringLiteral("no default printer is set up; name one with --print=PRINTER "
                              "(--list-printers shows them)");
    case Fault::NoSuchPrinter:
        return QStringLiteral("there is no printer '%1'; --list-printers shows the printers there "
                              "are")
            .arg(printer);
    case Fault::NotAccepting:
        return QStringLiteral("printer %1 accepts no jobs now; let it (cupsaccept %1) or choose "
                              "another with --print=PRINTER")
            .arg(printer);
    case Fault::Stopped:
        return QStringLiteral("printer %1 is stopped; start it (cupsenable %1) or choose another "
                              "with --print=PRINTER")
            .arg(printer);
    case Fault::Unreachable:
        return QStringLiteral("no print server answers; start CUPS, or check CUPS_SERVER if it "
                              "is set");
    case Fault::Refused:
        break;
    }
    return QStringLiteral("printer %1 refused the job: %2").arg(printer, failure.detail);
}

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"

#include <utility>

namespace impose {

// Builds the exception that carries a failure as facts, and gives each kind its developer's text.
// The constructor hands kindName's text to std::runtime_error, so what() tells the kind alone; the
// file, the system's error number and the detail are found only in the fields.
Failure::Failure(Kind failureKind, QString concerned, int systemError, Detail facts)
    : std::runtime_error(kindName(failureKind))
    , kind(failureKind)
    , file(std::move(concerned))
    , error(systemError)
    , details(std::move(facts))
{
}

// Returns string literals, so the pointer stays valid and is not to be freed.
const char *kindName(Failure::Kind kind)
{
    using Kind = Failure::Kind;
    // There is no default case, which lets a compiler warn of a kind left out here. Such a kind
    // would come out as an internal fault.
    switch (kind) {
    case Kind::NotPdf:
        return "not a PDF";
    case Kind::Damaged:
        return "damaged beyond repair";
    case Kind::NeedsPassword:
        return "needs a password";
    case Kind::WrongPassword:
        return "wrong password";
    case Kind::PrintingForbidden:
        return "printing forbidden";
    case Kind::Unreadable:
        return "unreadable";
    case Kind::IsFolder:
        return "input is a folder";
    case Kind::Empty:
        return "no pages";
    case Kind::NoPageSize:
        return "no page size";
    case Kind::PageTooLarge:
        return "page too large";
    case Kind::ContentTooLarge:
        return "page content too large";
    case Kind::NotAFile:
        return "not a file";
    case Kind::FolderMissing:
        return "output folder missing";
    case Kind::CannotCreate:
        return "cannot create the output";
    case Kind::NoSpace:
        return "no space";
    case Kind::CannotWrite:
        return "cannot write the output";
    case Kind::OutputIsFolder:
        return "output is a folder";
    case Kind::OutputIsInput:
        return "output is the input";
    case Kind::OutputIsTerminal:
        return "output is a terminal";
    case Kind::OutputIsDanglingLink:
        return "output is a dangling link";
    case Kind::TooLarge:
        return "too large for memory";
    case Kind::BadSetting:
        return "setting refused by the document";
    case Kind::BadValue:
        return "setting refused";
    case Kind::Cancelled:
        return "cancelled";
    // Leaves the switch to share the final return, which also answers for a value that is no
    // enumerator.
    case Kind::Internal:
        break;
    }
    return "internal fault";
}

} // namespace impose

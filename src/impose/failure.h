// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What went wrong, as facts: each front end words them for its own users.

#include <QString>

#include <array>
#include <utility>

namespace impose {

struct Failure
{
    enum class Kind {
        NotPdf,
        Damaged, // beyond repair
        NeedsPassword,
        WrongPassword,
        PrintingForbidden, // without the owner's password
        Unreadable, // `error` says why; 0 when the PDF library could not read it
        IsFolder, // the input names a folder
        Empty, // no pages
        NoPageSize, // automatic paper, and the first page has no size to take it from
        FolderMissing, // the output's folder, in `folder`
        CannotCreate, // no file can be made in the output's folder; `error` says why
        NoSpace, // `error` is ENOSPC or EDQUOT
        CannotWrite, // `error` says why
        OutputIsFolder,
        OutputIsInput,
        OutputIsTerminal,
        TooLarge, // for the memory available
        BadSetting, // `setting`, with the figures in `values`
        Cancelled,
        Internal, // a fault in this program, not in the file
    };

    // The settings a document can refuse.
    enum class Setting {
        None,
        SewingMargin, // values: the margin in mm, the sheet's height in mm
        NoRoom, // the gutter and creep leave no room for a page; values: gutter, creep,
                // the sheet's width and height, all in mm
        PrinterMargin, // the margins leave nothing to print the marks on; values: the
                       // margin, the sheet's width and height, in mm
    };

    Failure(Kind failureKind, QString concerned, int systemError = 0)
        : kind(failureKind), file(std::move(concerned)), error(systemError)
    {
    }

    Kind kind;
    QString file; // the file concerned, as the user named it; "-" for standard input or output
    int error = 0; // errno where the system refused
    QString folder;
    Setting setting = Setting::None;
    std::array<double, 4> values {};
};

} // namespace impose

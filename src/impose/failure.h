// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What went wrong, as facts: each front end words them for its own users. What() is a
// developer's text, for logs and debuggers, never shown to a user.

#include "settingid.h"

#include <QString>

#include <stdexcept>
#include <variant>

namespace impose {

// The details some kinds carry, each named. Lengths in millimetres.
namespace detail {

    // The gutter and the creep leave no room for a page on the sheet.
    struct NoRoom
    {
        double gutter = 0;
        double creep = 0;
        double width = 0;
        double height = 0;
    };

    // The sewing margins at head and tail meet on the sheet.
    struct SewingMargin
    {
        double margin = 0;
        double spine = 0; // its length
    };

    // The printer's margins leave nothing to print the marks on.
    struct PrinterMargin
    {
        double margin = 0;
        double width = 0;
        double height = 0;
    };

    // A setting's text that its row does not take: out of range, or none of its choices.
    struct Refused
    {
        SettingId setting = SettingId::Fold;
        QString text;
    };

    // Two settings that say the same, or contradict each other: give one.
    struct Clash
    {
        SettingId setting = SettingId::Fold;
        SettingId other = SettingId::Fold;
    };

    // A setting given without the one it goes with, or with that one at a value it does
    // not go with.
    struct Needs
    {
        SettingId setting = SettingId::Fold;
        SettingId needed = SettingId::Fold;
        bool missing = false; // the needed one not given at all
    };

    // Both block-size limits given, the fewest above the most.
    struct LimitsCross
    {
        int fewest = 0;
        int most = 0;
    };

    // The folder the output was to go into; `isFile` where a file stands at its place.
    struct Folder
    {
        QString path;
        bool isFile = false;
    };

    // A page list's item, or another setting's page, that names a page the document does
    // not have.
    struct Outside
    {
        QString item;
        int pageCount = 0;
        SettingId setting = SettingId::Pages;
    };

    // The cover takes all the book's `pages` and leaves none for its blocks.
    struct CoverTakesAll
    {
        int pages = 0;
    };

    // A page of the document, from 1, and what makes it one the sheets cannot take.
    struct Page
    {
        int page = 0;
        double width = 0; // mm, as shown
        double height = 0;
    };

} // namespace detail

// Copied on purpose, as exceptions are: into a window's signals and an optional outcome.
class Failure final : public std::runtime_error // clazy:exclude=copyable-polymorphic
{
public:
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
        PageTooLarge, // a detail::Page larger than a sheet can be
        ContentTooLarge, // a detail::Page that draws more content than is imposed
        NotAFile, // the password file is a folder, a device or a pipe
        FolderMissing, // the output's folder, a detail::Folder
        CannotCreate, // no file can be made in the output's folder; `error` says why
        NoSpace, // `error` is ENOSPC or EDQUOT
        CannotWrite, // `error` says why
        OutputIsFolder,
        OutputIsInput,
        OutputIsTerminal,
        OutputIsDanglingLink, // a link to nothing: not written through, as cp does not
        TooLarge, // for the memory available
        BadSetting, // the document refuses a setting: NoRoom, SewingMargin, PrinterMargin,
                    // CoverTakesAll
        BadValue, // the settings themselves: Refused, Clash, Needs, LimitsCross
        Cancelled,
        Internal, // a fault in this program, not in the file
    };

    using Detail =
        std::variant<std::monostate, detail::NoRoom, detail::SewingMargin, detail::PrinterMargin,
                     detail::Refused, detail::Clash, detail::Needs, detail::LimitsCross,
                     detail::Folder, detail::Page, detail::Outside, detail::CoverTakesAll>;

    Failure(Kind failureKind, QString concerned, int systemError = 0, Detail facts = {});
    // A fault of this program's own, until told otherwise: for containers and signals.
    Failure() : Failure(Kind::Internal, QString()) { }

    // The detail of type T, or nothing where the failure carries another.
    template<typename T>
    const T *as() const
    {
        return std::get_if<T>(&details);
    }

    Kind kind;
    QString file; // the file concerned, as the user named it; "-" for standard input or output
    int error = 0; // errno where the system refused
    Detail details;
};

// The kind's name, for what() and the tests' messages.
const char *kindName(Failure::Kind kind);

} // namespace impose

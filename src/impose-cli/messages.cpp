// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages.h"

#include "paper.h"
#include "settings.h"
#include "units.h"
#include "words.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace {

using Kind = impose::Failure::Kind;
using impose::SettingId;
namespace settings = impose::settings;

// The table holds the name without its dashes, so Min's row gives the option as it is typed. It
// goes into sentences as an argument and not as part of the translated text, so no translation can
// alter what the user has to type.
QString option(SettingId id) { return QLatin1String("--") + QLatin1String(settings::row(id).name); }

// "folio, quarto or octavo"
QString choicesOf(const settings::Row &row)
{
    // The row must list at least one choice, since takeLast() may not be called on an empty list,
    // and the sentence reads well only from two up. With folio, quarto and octavo, the last is
    // taken off, the other two are joined as "folio, quarto", and "octavo" follows the "or".
    QStringList words;
    for (const char *word : row.choices)
        words.append(QLatin1String(word));
    const QString last = words.takeLast();
    return Words::tr("%1 or %2").arg(words.join(QLatin1String(", ")), last);
}

// The 'g' format drops trailing zeros and keeps up to ten significant digits, so a limit held as
// 297.0 reads "297" and one of 0.5 reads "0.5". Limits of whole-number settings can thus go
// through the same helper as lengths.
QString number(double value) { return QString::number(value, 'g', 10); }

// A value the settings table refuses, and what it takes.
QString refused(const impose::detail::Refused &refusal)
{
    // The limits and the words quoted below come from this row, so a changed range in the settings
    // table changes the messages with it. The sentences for --paper and --pages spell out the
    // forms they accept, and have to be kept in step by hand.
    const settings::Row &row = settings::row(refusal.setting);
    // Settings that need a sentence of their own are dealt with first. The rest fall through to
    // the second switch, which words the refusal by the row's kind, so a new setting of kind
    // Choice, Count or Length gets a usable message without a case here.
    switch (refusal.setting) {
    case SettingId::Min:
    case SettingId::Max:
    case SettingId::Sheets:
        return Words::tr("sheets per block must be a whole number from %1 to %2")
            .arg(number(row.lowest), number(row.highest));
    case SettingId::Duplex:
        return Words::tr("unknown duplex mode '%1'; give %2").arg(refusal.text, choicesOf(row));
    case SettingId::BackShift:
        return Words::tr("--back-shift takes millimetres across and down, each from %1 to %2, "
                         "such as 1.5,-0.5")
            .arg(number(row.lowest), number(row.highest));
    // A value of nothing but blanks has no text worth quoting: '' in the other sentence would tell
    // the user little. It is therefore asked for a page list instead.
    case SettingId::Pages:
        if (refusal.text.trimmed().isEmpty())
            return Words::tr("--pages lists no page; give pages such as 3-40 or 1,blank,2-");
        return Words::tr("--pages cannot read '%1'; give N, N-M, N-, -M or blank, comma "
                         "separated")
            .arg(refusal.text);
    case SettingId::Paper: {
        // The refusal carries only the text, not why it failed. The paper is parsed a second time
        // for the sake of the flag alone, and the parsed result is dropped: a size that was
        // understood but lies outside the limits gets the limits, and anything else gets the list
        // of names.
        bool outOfRange = false;
        impose::parsePaper(refusal.text, &outOfRange);
        if (outOfRange)
            return Words::tr("paper %1 is too small or too large; each side must be from "
                             "%2 to %3 mm")
                .arg(refusal.text, number(row.lowest), number(row.highest));
        return Words::tr("unknown paper '%1'; give auto, a3, a4, a5, letter, legal, tabloid "
                         "or a size such as 297x210mm")
            .arg(refusal.text);
    }
    default:
        break;
    }
    // The switch has no default, so a compiler that checks enums can point out a kind added later.
    // The kinds that only break end at the sentence about taking no value, which fits a flag; the
    // paper, page list and back shift settings have returned above.
    switch (row.kind) {
    case settings::Kind::Choice:
        return Words::tr("unknown %1 '%2'; give %3")
            .arg(option(row.id), refusal.text, choicesOf(row));
    case settings::Kind::Count:
        return Words::tr("%1 takes a whole number from %2 to %3")
            .arg(option(row.id), number(row.lowest), number(row.highest));
    case settings::Kind::Length:
        return Words::tr("%1 takes millimetres from %2 to %3")
            .arg(option(row.id), number(row.lowest), number(row.highest));
    case settings::Kind::Flag:
    case settings::Kind::Paper:
    case settings::Kind::Pages:
    case settings::Kind::Shift:
        break;
    }
    return Words::tr("%1 takes no value").arg(option(row.id));
}

// The two settings have an order: the sentence about --sheets is chosen only when Sheets is the
// first of them. With Sheets as the other one, the general sentence names both options as they
// come.
QString clash(impose::detail::Clash clash)
{
    if (clash.setting == SettingId::Sheets)
        return Words::tr("--sheets is a fixed size; give it without --min and --max");
    return Words::tr("%1 and %2 are two ways to say the same; give one")
        .arg(option(clash.setting), option(clash.other));
}

// The setting that was given chooses the sentence, and the one it lacks is looked at only for
// --tapes and for what the switch leaves over. Most cases say what the option is for, because
// naming the missing option alone would not tell the user why the two belong together.
QString needs(impose::detail::Needs needs)
{
    switch (needs.setting) {
    case SettingId::ReverseBacks:
        return Words::tr("--reverse-backs is for --duplex manual");
    case SettingId::Bleed:
        return Words::tr("--bleed is for --page-box trim: the bleed is what a page draws beyond "
                         "its trim box");
    case SettingId::Sewing:
        return Words::tr("--sewing marks the spines of folded sections, or the stab holes of "
                         "--fold stab; single leaves (--fold leaves) are glued, and a zine has "
                         "no sewing");
    case SettingId::Collation:
        return Words::tr("--collation marks the spines of folded sections; single leaves, "
                         "stab-bound leaves and zines have none");
    case SettingId::Creep:
        return Words::tr("--creep moves the pages of folded sections; single leaves, stab-bound "
                         "leaves and zines lie flat and do not creep");
    case SettingId::Swell:
        return Words::tr("--swell is the thread in the fold of each sewn section; single "
                         "leaves, stab-bound leaves and zines have none");
    // These settings share one sentence, with the option's name filled in, because they lack the
    // same thing. A setting added to such a group must fit the sentence word for word.
    case SettingId::Cover:
    case SettingId::Case:
        return Words::tr("%1 needs the block's thickness for the spine: give --paper-thickness "
                         "MM, or --block-thickness MM as measured")
            .arg(option(needs.setting));
    case SettingId::CoverSpine:
        return Words::tr("--cover-spine places a page on the spine of the cover; give --cover "
                         "1 or --cover 2 with it");
    case SettingId::Board:
    case SettingId::Square:
    case SettingId::Joint:
    case SettingId::TurnIn:
        return Words::tr("%1 measures the case; give --case with it").arg(option(needs.setting));
    case SettingId::Duplex:
    case SettingId::BackShift:
        return Words::tr("%1 is for sheets printed on both sides; --fold stab and --fold zine "
                         "print on one side only")
            .arg(option(needs.setting));
    case SettingId::Trim:
        return Words::tr("--trim leaves room to cut head, tail and fore-edge once bound; the "
                         "fore-edges of --fold stab and --fold zine are folds and stay uncut");
    case SettingId::StabMargin:
        return Words::tr("--stab-margin places the stab holes of --fold stab");
    // Tapes can fail in three ways. A fold that takes no tapes is told first; then, when nothing
    // is missing, the number of stations is what falls short, and at least 3 are asked for. In
    // what is left the break leads to the sentences after the switch, which name --sewing N when
    // Sewing is needed.
    case SettingId::Tapes:
        if (needs.needed == SettingId::Fold)
            return Words::tr("--tapes is for sections sewn on tapes; the stab holes of --fold "
                             "stab and single leaves take none");
        if (!needs.missing)
            return Words::tr("--tapes needs --sewing 3 or more: the stations at head and "
                             "tail are single kettle stitches, the tapes lie between them");
        break;
    default:
        break;
    }
    // This sentence names --sewing-margin and --tapes outright and not the setting at hand.
    // Another setting that comes to need Sewing must get a case of its own above, or its user
    // reads about two options that were not given.
    if (needs.needed == SettingId::Sewing)
        return Words::tr("--sewing-margin and --tapes go with --sewing N");
    return Words::tr("%1 goes with %2").arg(option(needs.setting), option(needs.needed));
}

// The detail's type decides the sentence. as() gives null for a detail of another type, so the
// types are tried one after another, and a failure that carries none of them ends at the general
// sentence at the bottom.
QString badValue(const impose::Failure &failure)
{
    if (const auto *refusal = failure.as<impose::detail::Refused>())
        return refused(*refusal);
    if (const auto *twice = failure.as<impose::detail::Clash>())
        return clash(*twice);
    if (const auto *missing = failure.as<impose::detail::Needs>())
        return needs(*missing);
    // One detail type serves two options, so it is fetched once and told apart by its setting. The
    // test for CoverSpine has to come first, since the plain null check after it takes every other
    // setting to be --pages.
    const auto *outside = failure.as<impose::detail::Outside>();
    if (outside != nullptr && outside->setting == SettingId::CoverSpine)
        return outside->pageCount == 1
            ? Words::tr("--cover-spine names page %1, past the end of %2, which has 1 page")
                  .arg(outside->item, shownName(failure.file))
            : Words::tr("--cover-spine names page %1, past the end of %2, which has %3 pages")
                  .arg(outside->item, shownName(failure.file), QString::number(outside->pageCount));
    // The item stands alone here, without the word "page" before it as for --cover-spine. Singular
    // and plural are whole sentences, chosen by the page count of the document: 1 gives "has 1
    // page", 12 gives "has 12 pages".
    if (outside != nullptr)
        return outside->pageCount == 1
            ? Words::tr("--pages names %1, past the end of %2, which has 1 page")
                  .arg(outside->item, shownName(failure.file))
            : Words::tr("--pages names %1, past the end of %2, which has %3 pages")
                  .arg(outside->item, shownName(failure.file), QString::number(outside->pageCount));
    // Both limits are passed one arg() at a time, each call filling the lowest marker still left.
    // The order of the calls must therefore follow the numbers in the text: the fewest for %1,
    // then the most for %2.
    if (const auto *crossing = failure.as<impose::detail::LimitsCross>())
        return Words::tr("--min %1 is above --max %2").arg(crossing->fewest).arg(crossing->most);
    return Words::tr("the settings do not go together");
}

// Unlike badValue(), this is about settings that leave no room or no pages once they meet the
// paper or the document. The lengths in these messages are in millimetres, and sheet sides are
// rounded to whole ones, while gutters and margins are shown as they were given.
QString badSetting(const impose::Failure &failure)
{
    if (const auto *room = failure.as<impose::detail::NoRoom>()) {
        // The creep is named only when there is some, because advice to lower --creep would
        // mislead where it takes no room. It is rounded to a tenth of a millimetre: 1.26 becomes
        // 12.6, then 13, then 1.3.
        if (room->creep > 0)
            return Words::tr("a gutter of %1 mm and a creep of %2 mm leave no room for the pages "
                             "on a sheet %3 x %4 mm; give a smaller --gutter or --creep or a "
                             "larger --paper")
                .arg(room->gutter)
                .arg(std::round(room->creep * 10) / 10)
                .arg(std::round(room->width))
                .arg(std::round(room->height));
        return Words::tr("a gutter of %1 mm leaves no room for the pages on a sheet %2 x %3 mm; "
                         "give a smaller --gutter or a larger --paper")
            .arg(room->gutter)
            .arg(std::round(room->width))
            .arg(std::round(room->height));
    }
    if (const auto *margin = failure.as<impose::detail::PrinterMargin>())
        return Words::tr("a printer margin of %1 mm leaves no room for the marks on a sheet "
                         "%2 x %3 mm; give a smaller --printer-margin")
            .arg(margin->margin)
            .arg(std::round(margin->width))
            .arg(std::round(margin->height));
    if (const auto *cover = failure.as<impose::detail::CoverTakesAll>())
        return Words::tr("the cover takes all %1 pages of the book and leaves none for its "
                         "blocks; give --cover 1, or a document with pages between its covers")
            .arg(cover->pages);
    // This is the last detail type, and it is not tested before the return: a failure with some
    // other detail, or with none, gets this sentence too, with zeros in place of a null
    // dereference. A new kind of detail needs its own branch above this line.
    const auto *sewing = failure.as<impose::detail::SewingMargin>();
    return Words::tr("sewing margins of %1 mm leave no room along a spine %2 mm long; give a "
                     "smaller --sewing-margin")
        .arg(sewing != nullptr ? sewing->margin : 0)
        .arg(std::round(sewing != nullptr ? sewing->spine : 0));
}

// "page 3" or "pages 3, 7 and 9", the first few of many.
QString pagesNamed(const QList<int> &pages)
{
    // The type matches that of size(), since std::min() takes two arguments of one type. Of ten
    // pages the first eight are listed and "2 more" follows as a ninth entry, which the sentence
    // below then joins with "and".
    constexpr qsizetype shown = 8;
    QStringList numbers;
    for (qsizetype i = 0; i < std::min(shown, pages.size()); ++i)
        numbers.append(QString::number(pages.at(i)));
    if (pages.size() > shown)
        numbers.append(Words::tr("%1 more").arg(pages.size() - shown));
    // A single entry can only mean a single page, as a shortened list holds nine. The list must
    // not be empty: takeLast() below needs an entry, and the callers test for that before they
    // ask.
    if (numbers.size() == 1)
        return Words::tr("page %1").arg(numbers.first());
    const QString last = numbers.takeLast();
    return Words::tr("pages %1 and %2").arg(numbers.join(QLatin1String(", ")), last);
}

// The prefix goes round a sentence that is already translated and filled in. The text is inserted
// last, so a percent sign in a file name inside it is not taken for a marker.
QString warning(const QString &text) { return Words::tr("warning: %1").arg(text); }

} // namespace

// The text is turned into a QString at once, because strerror() may reuse its buffer on the next
// call. It comes in the encoding and language of the C locale, hence fromLocal8Bit() and no tr().
QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString shownName(const QString &path, bool output)
{
    // A lone "-" means a stream and not a file, and only the caller knows which one, so the flag
    // decides between the two names. A path such as "./-" is not equal to it and is shown as a
    // file name.
    if (path == QLatin1String("-"))
        return output ? Words::tr("standard output") : Words::tr("standard input");
    // A line end or another control character in a name would break the one line a
    // message is: it is shown escaped, as \n or \x1b.
    QString shown;
    // The separators are converted before the loop, so what is escaped is the name as the platform
    // writes it. A backslash already in a name is not doubled: the result is meant for reading and
    // cannot be turned back into the path.
    const QString native = QDir::toNativeSeparators(path);
    for (const QChar c : native) {
        // Printable characters pass unchanged, those beyond ASCII included. What is left are the
        // codes below 0x20 and the delete character, 0x7f.
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f) {
            shown += c;
            continue;
        }
        switch (c.unicode()) {
        case '\n':
            shown += QLatin1String("\\n");
            break;
        case '\t':
            shown += QLatin1String("\\t");
            break;
        case '\r':
            shown += QLatin1String("\\r");
            break;
        default:
            // Two hexadecimal digits, padded with a zero, so that the bell character, 7, shows as
            // \x07 and not as \x7, which could run together with a digit after it.
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        }
    }
    return shown;
}

QString paperText(double width, double height)
{
    // Width and height arrive in the unit that impose::millimetres() converts from, not in
    // millimetres. Only the shown text is rounded; the search for a name below gets the exact
    // sides, so rounding cannot make a near miss look exact.
    QString size = Words::tr("%1 x %2 mm")
                       .arg(std::round(impose::millimetres(width)))
                       .arg(std::round(impose::millimetres(height)));
    const std::optional<impose::NamedPaper> named = impose::namedPaperOf(width, height);
    if (!named)
        return size;
    // An exact match puts the name first, as in "A4, 210 x 297 mm". For one that is only near, the
    // measured size leads and the name follows with "about", so that the reader does not take the
    // name for the true size.
    return named->exact ? named->name + QLatin1String(", ") + size
                        : Words::tr("%1, about %2").arg(size, named->name);
}

QStringList usageLines()
{
    return { Words::tr("Usage: lagomat-impose [OPTIONS] INPUT.pdf"),
             Words::tr("Try 'lagomat-impose --help' for all options.") };
}

QString describe(const impose::Failure &failure)
{
    // The failure has one file field, which is the input for some kinds and the output for others.
    // Both wordings are prepared here, as they differ for "-", and each case must pick the one
    // that fits its kind.
    const QString input = shownName(failure.file);
    const QString output = shownName(failure.file, true);
    switch (failure.kind) {
    case Kind::NotPdf:
        return Words::tr("%1 is not a PDF file; give the document as a PDF").arg(input);
    case Kind::Damaged:
        return Words::tr("%1 is damaged beyond repair; export or download the PDF again")
            .arg(input);
    case Kind::NeedsPassword:
        return Words::tr("%1 is protected by a password; give it with --password-file FILE")
            .arg(input);
    case Kind::WrongPassword:
        return Words::tr("the password from --password-file does not open %1; check the "
                         "file's first line")
            .arg(input);
    case Kind::PrintingForbidden:
        return Words::tr("%1 forbids printing, which only its owner's password lifts; give "
                         "that with --password-file FILE")
            .arg(input);
    // Three steps from the particular to the general. A bad descriptor on "-" means that standard
    // input is closed, an error of 0 means that there is no system text to quote, and only then is
    // the error itself put into words.
    case Kind::Unreadable:
        if (failure.file == QLatin1String("-") && failure.error == EBADF)
            return Words::tr("standard input is closed; give the PDF as a file, or with "
                             "- and < FILE");
        if (failure.error == 0)
            return Words::tr("cannot read %1; check that it can be read").arg(input);
        // A missing file gets wording that can be translated along with the rest of the sentence.
        // Other errors use the system's own text.
        return Words::tr("cannot read %1: %2")
            .arg(input,
                 failure.error == ENOENT ? Words::tr("no such file") : systemText(failure.error));
    case Kind::IsFolder:
        return Words::tr("cannot read %1: it is a folder; give the PDF file itself").arg(input);
    case Kind::Empty:
        return Words::tr("%1 has no pages").arg(input);
    case Kind::NoPageSize:
        return Words::tr("the first page of %1 has no size to take the paper from; choose "
                         "one with --paper")
            .arg(input);
    // The page number is filled in before the file name. With chained calls the later ones scan
    // what earlier ones put in, so a name holding something like %2 must come last. If the detail
    // is missing, the page shows as 0.
    case Kind::PageTooLarge: {
        const auto *page = failure.as<impose::detail::Page>();
        return Words::tr("page %1 of %2 is larger than 15 m on a side, more than a sheet "
                         "can be; check its size in the program that made the PDF")
            .arg(page != nullptr ? page->page : 0)
            .arg(input);
    }
    case Kind::ContentTooLarge: {
        const auto *page = failure.as<impose::detail::Page>();
        // All three values go into one arg() call, which fills the markers in a single pass and
        // leaves percent signs in the file name alone. Shifting right by 20 bits divides bytes by
        // 1048576, so 67108864 would read 64 MiB.
        return Words::tr("page %1 of %2 draws more than %3 MiB of content, more than "
                         "lagomat-impose imposes; check that page in the program that "
                         "made the PDF")
            .arg(QString::number(page != nullptr ? page->page : 0), input,
                 QString::number(impose::mostContent >> 20));
    }
    // Here the file field holds the password file and not the document, although the variable is
    // called input.
    case Kind::NotAFile:
        return Words::tr("the password file %1 is not a file; give a file whose first line "
                         "is the password")
            .arg(input);
    case Kind::FolderMissing: {
        // The folder's path comes from the detail, as the failure's own file is the output that
        // was to be written there. The flag tells a path that exists as a file from one that does
        // not exist, since advice to create the folder would be no help for the first.
        const auto *folder = failure.as<impose::detail::Folder>();
        const QString shown = shownName(folder != nullptr ? folder->path : QString(), true);
        if (folder != nullptr && folder->isFile)
            return Words::tr("cannot write %1: %2 is a file, not a folder; choose another "
                             "place with -o")
                .arg(output, shown);
        return Words::tr("cannot write %1: the folder %2 does not exist; create it or "
                         "choose another with -o")
            .arg(output, shown);
    }
    // A name that is too long would stay too long in another folder, so this error gets other
    // advice. The condition only picks the template; the file and the error text are then filled
    // into whichever was picked.
    case Kind::CannotCreate:
        return (failure.error == ENAMETOOLONG
                    ? Words::tr("cannot write %1: %2; choose a shorter name with -o")
                    : Words::tr("cannot write %1: %2; choose another folder with -o"))
            .arg(output, systemText(failure.error));
    case Kind::NoSpace:
        return Words::tr("cannot write %1: %2; free some space and run again")
            .arg(output, systemText(failure.error));
    case Kind::CannotWrite:
        return (failure.error == ENAMETOOLONG
                    ? Words::tr("cannot write %1: %2; choose a shorter name with -o")
                    : Words::tr("cannot write %1: %2; choose another place with -o"))
            .arg(output, systemText(failure.error));
    case Kind::OutputIsFolder:
        return Words::tr("cannot write %1: it is a folder; choose a file name with -o").arg(output);
    case Kind::OutputIsInput:
        return Words::tr("the output %1 is the input itself; choose another name with -o")
            .arg(output);
    case Kind::OutputIsTerminal:
        return Words::tr("%1 is a terminal, and PDF bytes on it help nobody; send them to "
                         "a file or a pipe")
            .arg(output);
    case Kind::OutputIsDanglingLink:
        return Words::tr("cannot write %1: it is a link to a file that does not exist; "
                         "remove the link or choose another name with -o")
            .arg(output);
    case Kind::TooLarge:
        return Words::tr("%1 is too large for the memory available").arg(input);
    // These two kinds cover many causes, told apart by the failure's detail, and are worded by the
    // helpers above: badSetting() for settings that leave no room or pages, badValue() for values
    // refused or options that clash.
    case Kind::BadSetting:
        return badSetting(failure);
    case Kind::BadValue:
        return badValue(failure);
    case Kind::Cancelled:
        return Words::tr("imposing %1 was stopped").arg(input);
    // An internal fault breaks out to the closing sentence, which also serves as the answer for a
    // kind that no case handles, so the function never returns an empty message.
    case Kind::Internal:
        break;
    }
    return Words::tr("%1 could not be imposed because of a fault in lagomat-impose; "
                     "please report it")
        .arg(input);
}

QString describe(const print::PrintFailure &failure)
{
    using Fault = print::PrintFailure::Kind;
    // For a failure to find a default printer or a print server there may be no name to show, so
    // the sentences for those two kinds leave this out.
    const QString &printer = failure.printer;
    switch (failure.kind) {
    case Fault::NoPrinter:
        return Words::tr("no default printer is set up; name one with --print=PRINTER "
                         "(--list-printers shows them)");
    case Fault::NoSuchPrinter:
        return Words::tr("there is no printer '%1'; --list-printers shows the printers there "
                         "are")
            .arg(printer);
    // The marker %1 stands twice in the text, and one arg() call fills both places: the printer's
    // name in the sentence and the one in the command to type. The sentence for a stopped printer
    // works the same way.
    case Fault::NotAccepting:
        return Words::tr("printer %1 accepts no jobs now; let it (cupsaccept %1) or choose "
                         "another with --print=PRINTER")
            .arg(printer);
    case Fault::Stopped:
        return Words::tr("printer %1 is stopped; start it (cupsenable %1) or choose another "
                         "with --print=PRINTER")
            .arg(printer);
    case Fault::Unreachable:
        return Words::tr("no print server answers; start CUPS, or check CUPS_SERVER if it "
                         "is set");
    // A refused job has no advice of its own; the closing sentence passes on the detail that came
    // with the failure. Name and detail go into one call, so percent signs in either are left as
    // they are.
    case Fault::Refused:
        break;
    }
    return Words::tr("printer %1 refused the job: %2").arg(printer, failure.detail);
}

QStringList findingsWarnings(const impose::Findings &findings, const QString &input, bool verbose)
{
    QStringList lines;
    // The library's own messages come before the early return below, so a verbose run shows them
    // for a repaired document too. They carry the prefix "qpdf: " instead of "warning: " and are
    // neither translated nor escaped.
    if (verbose) {
        for (const QString &message : findings.messages)
            lines << QStringLiteral("qpdf: ") + message;
    }
    const int repairs = findings.repairs;
    if (repairs > 0) {
        // A damaged document is to be checked sheet by sheet anyway: one line says so.
        lines << warning((repairs == 1 ? Words::tr("%1 is damaged; it was repaired (%2 problem), "
                                                   "so check the result before printing")
                                       : Words::tr("%1 is damaged; it was repaired (%2 problems), "
                                                   "so check the result before printing"))
                             .arg(shownName(input), QString::number(repairs)));
        // Leaving here drops the warnings about single pages for a repaired document, whatever the
        // lists below hold.
        return lines;
    }
    // One sentence for one page and one for many, so that each language says it whole.
    const auto said = [&input](const QList<int> &pages, const QString &one, const QString &many) {
        return warning((pages.size() == 1 ? one : many).arg(pagesNamed(pages), shownName(input)));
    };
    // The three lists are looked at independently and in a fixed order, so a page that is in two
    // of them is named in two lines.
    if (!findings.sizelessPages.isEmpty())
        lines << said(findings.sizelessPages,
                      Words::tr("%1 of %2 has no size of its own; it prints at Letter size, as "
                                "viewers show it"),
                      Words::tr("%1 of %2 have no size of their own; they print at Letter size, "
                                "as viewers show them"));
    if (!findings.undecodablePages.isEmpty())
        lines << said(findings.undecodablePages,
                      Words::tr("%1 of %2 has content that cannot be decoded; it prints what "
                                "could be read of it, or nothing"),
                      Words::tr("%1 of %2 have content that cannot be decoded; they print what "
                                "could be read of it, or nothing"));
    if (!findings.oddlyTurnedPages.isEmpty())
        lines << said(findings.oddlyTurnedPages,
                      Words::tr("%1 of %2 is turned by other than quarter turns (/Rotate); it is "
                                "placed at the nearest quarter turn, as viewers show it"),
                      Words::tr("%1 of %2 are turned by other than quarter turns (/Rotate); they "
                                "are placed at the nearest quarter turn, as viewers show them"));
    return lines;
}

QStringList pageBoxNote(impose::PageBox box, const impose::Result &result)
{
    // A count of zero gives an empty list, which a caller can append without a test. One page and
    // several have sentences of their own, as the verb and pronoun change with the number.
    const int without = result.pagesWithoutBox;
    if (without == 0)
        return {};
    // The word for the box is looked up through the settings row of --page-box, not written out a
    // second time here. The cast is there because the table's values are numbers of type double.
    const QString word = settings::textOf(settings::row(SettingId::PageBox), double(box));
    if (without == 1)
        return { Words::tr("1 page has no %1 box of its own; it is placed by its crop box, as "
                           "the PDF rule says")
                     .arg(word) };
    return { Words::tr("%1 pages have no %2 box of their own; they are placed by their crop "
                       "box, as the PDF rule says")
                 .arg(QString::number(without), word) };
}

namespace {

// What a key of the catalog or of a page holds, as a binder would say it.
QString heldBy(const QString &key)
{
    // QT_TRANSLATE_NOOP only marks the words for the translation tools; they stay in English in
    // this static table and are translated on each lookup, so a translator installed after the
    // first call still takes effect. The context must stay "Words", or the lookup finds nothing.
    // The array's size has to match the number of rows: a larger one would leave pairs of null
    // pointers at its end.
    static const std::array<std::pair<const char *, const char *>, 14> words { {
        { "/Outlines", QT_TRANSLATE_NOOP("Words", "an outline") },
        { "/Names", QT_TRANSLATE_NOOP("Words", "named destinations, files or scripts") },
        { "/Dests", QT_TRANSLATE_NOOP("Words", "named destinations") },
        { "/AcroForm", QT_TRANSLATE_NOOP("Words", "form fields") },
        { "/Metadata", QT_TRANSLATE_NOOP("Words", "metadata") },
        { "/StructTreeRoot", QT_TRANSLATE_NOOP("Words", "a structure for screen readers") },
        { "/OpenAction", QT_TRANSLATE_NOOP("Words", "an action on opening") },
        { "/AA", QT_TRANSLATE_NOOP("Words", "actions") },
        { "/PageLabels", QT_TRANSLATE_NOOP("Words", "page labels") },
        { "/OCProperties", QT_TRANSLATE_NOOP("Words", "layers") },
        { "/Annots", QT_TRANSLATE_NOOP("Words", "annotations") },
        { "/Thumb", QT_TRANSLATE_NOOP("Words", "a thumbnail") },
        { "/PieceInfo", QT_TRANSLATE_NOOP("Words", "a program's private data") },
        { "/B", QT_TRANSLATE_NOOP("Words", "article threads") },
    } };
    // Keys are compared whole, with their slash and with case. "/Annots" gives "annotations
    // (/Annots)": the key stays visible for those who want to look it up in the PDF.
    for (const auto &[name, word] : words) {
        if (key == QLatin1String(name))
            return Words::tr("%1 (%2)").arg(Words::tr(word), key);
    }
    // A key that the table does not know is shown as it is, so the sentence around it still names
    // what was found.
    return key;
}

} // namespace

QString writtenNote(const impose::WayWritten &way, const QString &input)
{
    using impose::Rewritten;
    const QString name = shownName(input);
    // The marker is left open here, and each case below fills it with a reason that has already
    // had its own values put in. Since the reason goes in last, markers in a file name inside it
    // are not filled by mistake.
    const QString anew = Words::tr("the sheets are written anew: %1");
    switch (way.rewritten) {
    // Only this case reports an update of the input; every other one speaks of sheets written
    // anew. The number counts the objects added after the input's bytes.
    case Rewritten::No:
        return Words::tr("the sheets are written as an update of %1: its bytes as they are, "
                         "then %2 new objects")
            .arg(name, QString::number(way.objects));
    // The user asked for a new file, so there is no reason to explain: the plain sentence at the
    // end is used.
    case Rewritten::Asked:
        break;
    case Rewritten::Drawing:
        return anew.arg(Words::tr("an update of %1 would hold its pages' drawing twice, a new "
                                  "file is smaller")
                            .arg(name));
    case Rewritten::Stray:
        return anew.arg(
            Words::tr("%1 holds bytes beyond its objects, which they leave out").arg(name));
    case Rewritten::Changed:
        return anew.arg(Words::tr("%1 changed after it was read").arg(name));
    case Rewritten::Encrypted:
        return anew.arg(Words::tr("%1 is encrypted, the sheets are not").arg(name));
    case Rewritten::Repaired:
        return anew.arg(Words::tr("%1 had to be repaired to be read").arg(name));
    case Rewritten::Straightened:
        return anew.arg(Words::tr("the page tree of %1 had to be rebuilt to be read").arg(name));
    case Rewritten::Revisions:
        return anew.arg(
            Words::tr("%1 keeps earlier revisions of itself, which they leave out").arg(name));
    // The key is what the catalog holds, put into words by heldBy(). The case for a page uses the
    // same field together with the page's number, so both fields must be set for that one.
    case Rewritten::Catalog:
        return anew.arg(Words::tr("%1 holds %2, which they leave out").arg(name, heldBy(way.key)));
    case Rewritten::Page:
        return anew.arg(Words::tr("page %1 of %2 holds %3, which they leave out")
                            .arg(QString::number(way.page), name, heldBy(way.key)));
    case Rewritten::PagesLeftOut:
        return anew.arg(
            Words::tr("they leave pages of %1 out, or put them in files of their own").arg(name));
    case Rewritten::Unreferenced:
        if (way.count == 1)
            return anew.arg(Words::tr("%1 holds an object that nothing refers to").arg(name));
        return anew.arg(Words::tr("%1 holds %2 objects that nothing refers to")
                            .arg(name, QString::number(way.count)));
    }
    return Words::tr("the sheets are written anew");
}

QStringList resultWarnings(const impose::Result &result, const QStringList &stray)
{
    // An entry here is one message and not always one line: several hold a line break in the
    // middle of the sentence. Whoever prints or counts them must allow for that.
    QStringList lines;
    if (!stray.isEmpty()) {
        // Each name is escaped on its own before the joining, so a line break within a name cannot
        // be mistaken for the end of the message. Unlike the page lists, this one is not
        // shortened.
        QStringList shown;
        for (const QString &name : stray)
            shown.append(shownName(name));
        lines << warning((stray.size() == 1
                              ? Words::tr("%1 is not of this run, but numbered like its files; "
                                          "remove it before printing them all")
                              : Words::tr("%1 are not of this run, but numbered like its files; "
                                          "remove them before printing them all"))
                             .arg(shown.join(QLatin1String(", "))));
    }
    if (result.shrunkForCreep) {
        lines << warning(Words::tr("at their own size (--scale none) some pages have no "
                                   "room to move by the creep;\nthey were made smaller "
                                   "instead, so their size changes from sheet to sheet"));
    }
    // Just below a half, as A4 pages on an A5 sheet are, is what was asked for.
    if (result.smallestScale < 0.499) {
        // The percentage is rounded to a whole number but not below 1: a scale of 0.42 reads 42%,
        // and 0.003, which would round to 0%, reads 1%. The second percent sign in "%1%" is plain
        // text.
        lines << warning(Words::tr("some pages print at %1% of their size; a larger "
                                   "--paper or a smaller --gutter leaves them more room")
                             .arg(std::max(1.0, std::round(100 * result.smallestScale))));
    }
    // The plan says how many sheets are folded as one, and the limit depends on the fold, as each
    // further fold doubles the layers. Exactly the limit gives no warning; the warning offers it
    // as the value for --max.
    const plan::Fold fold = result.plan.binding.fold;
    const int together = result.plan.sheetsFoldedTogether();
    const int most = plan::mostFoldedTogether(fold);
    if (together > most) {
        // Any fold other than Quarto is described as folded three times. A fold with another
        // number of folds that can exceed its limit would need a sentence of its own.
        lines << warning((fold == plan::Fold::Quarto
                              ? Words::tr("%1 sheets folded twice together do not fold cleanly "
                                          "by hand;\ngive --inset to fold each sheet on its "
                                          "own, or fewer sheets a block (--max %2)")
                              : Words::tr("%1 sheets folded three times together do not fold "
                                          "cleanly by hand;\ngive --inset to fold each sheet on "
                                          "its own, or fewer sheets a block (--max %2)"))
                             .arg(together)
                             .arg(most));
    }
    // The test asks whether a better spine was found at all, not which one; the value is read only
    // inside. The present scale and the better one are given side by side, so 0.62 against 0.88
    // reads 62% and 88%, and the user can judge whether the change is worth it.
    if (result.betterSpine) {
        const bool atHead = *result.betterSpine == plan::Spine::Top;
        lines << warning((atHead ? Words::tr("pages wider than tall print at %1% of their size on "
                                             "this paper;\nbound at the head (--spine top) they "
                                             "print at %2%")
                                 : Words::tr("pages wider than tall print at %1% of their size on "
                                             "this paper;\nbound on the left (--spine left) they "
                                             "print at %2%"))
                             .arg(std::max(1.0, std::round(100 * result.smallestScale)))
                             .arg(std::round(100 * result.betterScale)));
    }
    // Fewer blocks than parts leave a part of every sheet blank.
    const int blocks = int(result.plan.blocks.size());
    // Each block fills one part of the sheet. With 3 blocks on sheets cut into 4 parts, 1 part
    // stays blank on every sheet; with as many blocks as parts or more, nothing is said.
    if (blocks < result.cutting.parts) {
        const int blank = result.cutting.parts - blocks;
        lines << warning(
            (blocks == 1 ? Words::tr("1 block leaves %1 of the %2 parts of every sheet blank;\n"
                                     "fewer sheets a block (--max N) make more blocks")
                               .arg(blank)
                               .arg(result.cutting.parts)
                         : Words::tr("%1 blocks leave %2 of the %3 parts of every sheet blank;\n"
                                     "fewer sheets a block (--max N) make more blocks")
                               .arg(blocks)
                               .arg(blank)
                               .arg(result.cutting.parts)));
    }
    // Zero means that the bars fit down the spine in one run. This line is a note and skips
    // warning(), as nothing needs to be changed. Of 40 blocks with a restart every 15, it would
    // give both numbers.
    if (result.collationRestartsEvery > 0) {
        lines << Words::tr("note: %1 collation bars do not fit down the spine, so their "
                           "staircase starts again at the head after every %2 blocks")
                     .arg(result.plan.blocks.size())
                     .arg(result.collationRestartsEvery);
    }
    return lines;
}

QString cannotReadPasswordFile(const QString &path, int error)
{
    return Words::tr("cannot read the password file %1: %2")
        .arg(shownName(path), systemText(error));
}

QString cannotWriteReport(int error)
{
    return Words::tr("cannot write the report to standard output: %1").arg(systemText(error));
}

QString cannotWriteOutput(int error)
{
    return Words::tr("cannot write to standard output: %1").arg(systemText(error));
}

// By the time the summary fails the sheets exist already, so the message says so. The stream is
// part of each sentence and is not passed in as a word, which lets a language inflect it as it
// needs.
QString cannotWriteSummary(bool toStandardOutput, int error)
{
    return (toStandardOutput
                ? Words::tr("cannot write the summary to standard output: %1; the sheets were "
                            "written, so run again where the summary can be read")
                : Words::tr("cannot write the summary to standard error: %1; the sheets were "
                            "written, so run again where the summary can be read"))
        .arg(systemText(error));
}

QString runName(const print::Run &run)
{
    // Several blocks a sheet: the group printed together.
    const int last = run.block + run.together;
    if (run.together > 1 && run.what == print::Run::What::Fronts)
        return Words::tr("blocks %1–%2 of %3 fronts").arg(run.block + 1).arg(last).arg(run.blocks);
    if (run.together > 1 && run.what == print::Run::What::Backs)
        return Words::tr("blocks %1–%2 of %3 backs").arg(run.block + 1).arg(last).arg(run.blocks);
    // Runs of a single block, and the cover, are named here. A run of everything at once and the
    // two sides of the test sheet have no name and end at the empty string, which the caller must
    // expect.
    switch (run.what) {
    case print::Run::What::Fronts:
        return Words::tr("block %1 of %2 fronts").arg(run.block + 1).arg(run.blocks);
    case print::Run::What::Backs:
        return Words::tr("block %1 of %2 backs").arg(run.block + 1).arg(run.blocks);
    case print::Run::What::CoverOutside:
        return Words::tr("cover outside");
    case print::Run::What::CoverInside:
        return Words::tr("cover inside");
    case print::Run::What::All:
    case print::Run::What::TestFront:
    case print::Run::What::TestBack:
        break;
    }
    return {};
}

// Several blocks a sheet: the group's fronts, then its backs, and the next group's.
QString askAfterGroup(const print::Run &run, int job)
{
    // The same step from counting at 0 to counting at 1 as in runName(): block 0 with 2 together,
    // of 5, reads "blocks 1–2 of 5".
    const QString blocks = Words::tr("blocks %1–%2 of %3")
                               .arg(run.block + 1)
                               .arg(run.block + run.together)
                               .arg(run.blocks);
    // The caller passes only fronts or backs, so whatever is not fronts is treated as backs below.
    // After the fronts the same stack goes back into the printer; after the backs it is taken away
    // and the next group begins.
    if (run.what == print::Run::What::Fronts)
        return Words::tr("%1: their fronts are printing (job %2). Once they are out, put the "
                         "stack back in the printer as the test sheet showed, then press "
                         "Enter for their backs (Ctrl+C stops here).")
            .arg(blocks)
            .arg(job);
    // The next group can be smaller than this one, so its size comes from the run and is not
    // assumed equal. With 5 blocks printed in twos, the last group has one block, index 4, and is
    // announced as "block 5".
    const int next = run.nextTogether;
    const QString following = next == 1
        ? Words::tr("block %1").arg(run.nextBlock + 1)
        : Words::tr("blocks %1–%2").arg(run.nextBlock + 1).arg(run.nextBlock + next);
    return Words::tr("%1: their backs are printing (job %2). Once the sheets are out, take "
                     "them away to be cut, then press Enter for the fronts of %3 (Ctrl+C "
                     "stops here).")
        .arg(blocks)
        .arg(job)
        .arg(following);
}

QString askAfter(const print::Run &run, int job)
{
    // Grouping matters only for runs whose stack goes through the printer twice. The cover and the
    // test sheet keep their own prompts below even if the run is marked as several together.
    const bool fedRun = run.what == print::Run::What::Fronts || run.what == print::Run::What::Backs;
    if (run.together > 1 && fedRun)
        return askAfterGroup(run, job);
    const QString block = Words::tr("block %1 of %2").arg(run.block + 1).arg(run.blocks);
    switch (run.what) {
    case print::Run::What::Fronts:
        return Words::tr("%1: its fronts are printing (job %2). Once they are out, put the "
                         "stack back in the printer as the test sheet showed, then press "
                         "Enter for its backs (Ctrl+C stops here).")
            .arg(block)
            .arg(job);
    // The user is told which block comes next by its own index in the run, shown from 1, not by
    // adding to the number of the present block.
    case print::Run::What::Backs:
        return Words::tr("%1: its backs are printing (job %2). Once the block is out, take "
                         "it away, then press Enter for the fronts of block %3 (Ctrl+C "
                         "stops here).")
            .arg(block)
            .arg(job)
            .arg(run.nextBlock + 1);
    // The test sheet is fed by a fixed rule, same side up and same edge leading, because its
    // result is what shows how later stacks must go back. The other prompts can then refer to it
    // with "as the test sheet showed".
    case print::Run::What::TestFront:
        return Words::tr("page 1 is printing (job %1). Once it is out, take the sheet from "
                         "the output tray into the paper tray with the same side up, not "
                         "turned over, the same edge leading (the arrow tells the edges "
                         "apart), then press Enter for page 2 (Ctrl+C stops here).")
            .arg(job);
    case print::Run::What::CoverOutside:
        return Words::tr("the cover's outside is printing (job %1). Once it is out, put it back "
                         "in the printer as the test sheet showed, then press Enter for its "
                         "inside (Ctrl+C stops here).")
            .arg(job);
    // After these runs there is nothing to feed again, so no question is asked: the empty string
    // stands for that.
    case print::Run::What::All:
    case print::Run::What::TestBack:
    case print::Run::What::CoverInside:
        break;
    }
    return {};
}

QString stoppedPrinting() { return Words::tr("stopped; nothing more was sent to the printer"); }

QString noTerminalToAsk(bool testSheet)
{
    // The two ways out differ. A test sheet can be written to a file and its two pages printed one
    // at a time, while for a book the offer is to let the printer do both sides.
    if (testSheet)
        return Words::tr("printing by hand asks at a terminal when the sheet is back in the "
                         "printer, and standard input is none; run it in a terminal, or "
                         "write the sheet with -o FILE and print its pages one at a time");
    return Words::tr("printing by hand asks at a terminal when the printed stack is back in "
                     "the printer, and standard input is none; run it in a terminal, or "
                     "give --duplex short or --duplex long for a printer that prints both "
                     "sides");
}

QString printerName(const QString &printer)
{
    // An empty name stands for the default printer, so the sentences that take a printer can be
    // used whether or not one was named.
    return printer.isEmpty() ? Words::tr("the default printer") : printer;
}

QString coverSent(const QString &paper, const QList<int> &jobs)
{
    // Two jobs mean that the cover's outside and inside were sent apart, in that order, so the
    // first and last entries are its two sides. The list must hold at least one job, as
    // constFirst() may not be called on an empty one.
    if (jobs.size() > 1)
        return Words::tr("sent the cover on %1 as jobs %2 and %3, its outside, then its inside")
            .arg(paper)
            .arg(jobs.constFirst())
            .arg(jobs.constLast());
    return Words::tr("sent the cover on %1 as job %2, at actual size")
        .arg(paper)
        .arg(jobs.constFirst());
}

QString caseSent(const QString &paper, int job)
{
    return Words::tr("sent the case's cutting template on %1 as job %2, one side only, at "
                     "actual size")
        .arg(paper)
        .arg(job);
}

impose::CaseWords caseWords()
{
    // The words are matched to the fields of CaseWords by position, so their order must follow its
    // declaration. The last keeps its four markers open, for the code that draws the sheets to
    // fill with sheet, count, row and column.
    return { Words::tr("back board"), Words::tr("front board"), Words::tr("spine strip"),
             Words::tr("covering material"), Words::tr("sheet %1 of %2: row %3, column %4") };
}

impose::TestSheetText testSheetText()
{
    impose::TestSheetText text;
    text.front = Words::tr("FRONT");
    text.back = Words::tr("BACK");
    // The steps go from printing the sheet to reading it: first how to print it, then both sides
    // at once, then by hand, and last the scales. Adjacent literals within one tr() form a single
    // text for the translator; the commas between the calls separate the steps.
    text.steps = {
        Words::tr("Duplex test sheet of lagomat-impose. Print it as the sheets will be "
                  "printed, at actual size; lagomat-impose --test-sheet --print sends it "
                  "set right. The arrow marks the head of this side."),
        Words::tr("On a printer that prints both sides: print pages 1 and 2 on the two sides "
                  "of one sheet, "
                  "then turn the sheet over like the page of a book, about its left or right "
                  "edge, and read the back: the words that stand upright say which option to "
                  "use."),
        Words::tr("By hand: print page 1 only. If this side lay face up in the output tray, "
                  "the printer delivers face up, else face down. Take the sheet from the "
                  "output tray into the paper tray with the same side up, not turned over, "
                  "the same edge leading (the arrow tells the edges apart), and print "
                  "page 2. If page 2 came out on this side too, read its upright words here."),
        Words::tr("The scales: hold the printed sheet against the light, this side towards "
                  "you, the arrow up. Where the back's two lines cross the scales is how far "
                  "the printer prints the back off this side, in mm; give the numbers as "
                  "--back-shift ACROSS,DOWN and every back moves back into place. Print the "
                  "sheet on the paper the book's sheets use, turned as they are."),
    };
    // These label the two scales with the direction in which the back has moved, and in the order
    // of --back-shift, across before down.
    text.across = Words::tr("back to the right, mm");
    text.down = Words::tr("back lower, mm");
    // Answers to be read when these words stand upright, in a fixed order: printed on both sides,
    // by hand with page 2 on the other side, by hand with page 2 on the side of FRONT. The list
    // for turned words below follows the same order, so entries can be compared one by one.
    text.upright = {
        Words::tr("Printed on both sides: the printer flips on the short edge. Give "
                  "--duplex short (the default)."),
        Words::tr("By hand, on the other side: put printed stacks back as they lay, not "
                  "turned over. Give --duplex manual without --reverse-backs."),
        Words::tr("By hand, on the side of FRONT: put printed stacks back turned over and "
                  "give --duplex manual --reverse-backs; print this sheet that way once more "
                  "to see the back stand upright."),
    };
    // Against the upright list, the first answer changes from the short edge to the long one, and
    // the second adds that the stack goes in end for end. The third is the same in both, as there
    // the stack was fed the wrong side up and has to be tried again.
    text.turned = {
        Words::tr("Printed on both sides: the printer flips on the long edge. Give "
                  "--duplex long."),
        Words::tr("By hand, on the other side: put printed stacks back as they lay, not "
                  "turned over, but end for end, the other edge first. Give --duplex manual "
                  "without --reverse-backs."),
        Words::tr("By hand, on the side of FRONT: put printed stacks back turned over and "
                  "give --duplex manual --reverse-backs; print this sheet that way once more "
                  "to see the back stand upright."),
    };
    return text;
}

QString testSheetWritten(const QString &output, const QString &paper)
{
    return Words::tr("wrote %1: the duplex test sheet, 2 sides on %2")
        .arg(shownName(output, true), paper);
}

QString testSheetToPrint()
{
    return Words::tr("print both pages as the sheets will be printed, at actual size, and "
                     "read the sheet");
}

QString testSheetSent(const QString &paper, const QString &printer, const QList<int> &jobs,
                      bool byHand)
{
    // Duplex printing sends one job, printing by hand one for each side. value() gives 0 for an
    // entry that is not there, so a short list shows job 0 and does not fail as constFirst()
    // would.
    if (!byHand)
        return Words::tr("sent the duplex test sheet on %1 to %2 as job %3, both sides; "
                         "turn it over like a book page and read its back")
            .arg(paper, printerName(printer), QString::number(jobs.value(0)));
    return Words::tr("sent the duplex test sheet on %1 to %2 by hand, as jobs %3 and %4; "
                     "read its upright words")
        .arg(paper, printerName(printer), QString::number(jobs.value(0)),
             QString::number(jobs.value(1)));
}

QStringList printerLines(const QList<print::Destination> &printers)
{
    // No printers still gives a line of text and not an empty list, so the user sees an answer.
    if (printers.isEmpty())
        return { Words::tr("no printer is set up") };
    QStringList lines;
    for (const print::Destination &printer : printers) {
        QString line = printer.name;
        if (printer.isDefault)
            line = Words::tr("%1 (default)").arg(line);
        // The description is compared with the bare name and not with the line, which may carry
        // "(default)" by now. One that only repeats the name is left out, so a printer called
        // office reads "office (default)" and not "office (default): office".
        if (!printer.description.isEmpty() && printer.description != printer.name)
            line += QStringLiteral(": ") + printer.description;
        lines << line;
    }
    return lines;
}

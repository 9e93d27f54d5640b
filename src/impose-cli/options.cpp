// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "options.h"

#include "messages.h"
#include "printing.h"
#include "settings.h"
#include "units.h"
#include "words.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

using impose::SettingId;
namespace settings = impose::settings;

// The command line's own options, each named once.
namespace option {
    // Each name is spelt without its dashes, as QCommandLineOption and isSet() take it; a message
    // that shows one puts the dashes in front itself.
    constexpr QLatin1String output("output");
    constexpr QLatin1String report("report");
    constexpr QLatin1String passwordFile("password-file");
    constexpr QLatin1String print("print");
    constexpr QLatin1String copies("copies");
    constexpr QLatin1String listPrinters("list-printers");
    constexpr QLatin1String testSheet("test-sheet");
    constexpr QLatin1String quiet("quiet");
    constexpr QLatin1String verbose("verbose");
    constexpr QLatin1String help("help");
} // namespace option

// How the help speaks of each setting; its limits and default come from the table.
struct Described
{
    // The key to the setting's row in the table, which also supplies the option's name, so a name
    // changed there changes in the help and the parser together.
    SettingId id;
    // A null here does more than shape the help: optionFor() then makes an option that takes no
    // value, and givenSettings() expects the table's kind to be Flag for it.
    const char *value; // the value's name, as the help shows it; none for a flag
    const char *description;
    // Read by limitsOf() for a count or a length whose default lies outside its range; where it is
    // null too, the help gives the range and no default.
    const char *none; // the help's word for a default outside the range, or nothing
};

// The help lists the settings in this order. Keep the count in step with the entries: a larger one
// compiles and fills the rest with zeros, which would declare one setting again with an empty
// description. A setting of the table with no entry here is not declared to the parser, so it
// cannot be given on the line. The descriptions of options with a value end without a full stop,
// because optionFor() appends the limits and then the stop.
constexpr std::array<Described, 39> described { {
    { SettingId::Fold, "FOLD",
      "folio (4 pages a sheet, folded once), quarto (8, folded twice), octavo (16, three "
      "times), leaves (4, cut once into single leaves, for perfect binding), stab (2 on one "
      "side, each sheet folded once with the print outside, for Japanese stab binding) or zine "
      "(8 on one side, slit and folded into a booklet)",
      nullptr },
    { SettingId::Spine, "SIDE",
      "Where the book is bound: left, right (a book that reads from right to left) or top "
      "(at the head, pages turned upwards)",
      nullptr },
    { SettingId::Pages, "LIST",
      "The pages the book is made of, in order: N, N-M, N-, -M and blank, comma separated, "
      "such as 3-40 or 1,blank,2-; a range may run backwards (default all)",
      nullptr },
    { SettingId::Min, "N", "Fewest sheets per block", nullptr },
    { SettingId::Max, "N", "Most sheets per block", nullptr },
    { SettingId::Sheets, "N", "A fixed block size, the same as --min N --max N", nullptr },
    { SettingId::ShortBlock, "PLACE",
      "Where the block with fewer sheets goes: last, second-to-last or first", nullptr },
    { SettingId::Inset, nullptr,
      "Quarto and octavo: fold each sheet on its own and set the folded sheets one inside "
      "the other, the first outside.",
      nullptr },
    { SettingId::Flyleaves, "N", "N blank leaves before the first page and after the last",
      nullptr },
    { SettingId::Paper, "NAME",
      "auto, a3, a4, a5, letter, legal, tabloid, or WxHUNIT such as 297x210mm, 11x8.5in, "
      "842x595pt; landscape, in quarto portrait",
      nullptr },
    { SettingId::Up, "N",
      "N blocks on each sheet, side by side or one above the other, to be cut apart once "
      "printed: each part-stack is a block",
      nullptr },
    { SettingId::Duplex, "MODE",
      "short, long or manual; not for stab and zine, which print one side", nullptr },
    { SettingId::ReverseBacks, nullptr, "With --duplex manual: the backs outermost first.",
      nullptr },
    { SettingId::BackShift, "X,Y",
      "How far the printer prints the backs off their fronts, in mm to the right and down as "
      "seen on the front, as read off the duplex test sheet's scales: every back moves that "
      "much the other way",
      nullptr },
    { SettingId::Split, nullptr, "One file per block: NAME-01.pdf, NAME-02.pdf, ...", nullptr },
    { SettingId::PrinterMargin, "MM",
      "The white the printer leaves at each edge of the paper; every mark stays inside it",
      nullptr },
    { SettingId::Scale, "MODE", "fit, or none: each page at its own size", nullptr },
    { SettingId::Align, "MODE", "centre, or fold: a smaller page against the fold", nullptr },
    { SettingId::PageBox, "BOX",
      "The page box that fills each place: crop (what a viewer shows), trim (the finished "
      "page), media, bleed or art; a page without it takes the box it falls back to",
      nullptr },
    { SettingId::Bleed, "MM",
      "With --page-box trim: up to MM of each page beyond its trim box printed where the book "
      "is cut (head, tail, fore-edge), never across the spine or onto another page",
      nullptr },
    { SettingId::Trim, "MM",
      "Left beyond each page's finished edge at head, tail and fore-edge, to be cut off once "
      "the book is sewn: automatic paper grows by it, named paper shrinks the pages",
      nullptr },
    { SettingId::Gutter, "MM", "Space kept free on each side of the fold", nullptr },
    { SettingId::Creep, "MM",
      "Move the pages of the innermost sheet MM towards the fold, the others in proportion, "
      "so that every page keeps its fore-edge margin once the block is trimmed",
      nullptr },
    { SettingId::PaperThickness, "MM",
      "The paper's thickness: the block's thickness, and without --creep, folded sections "
      "creep by MM x (sheets - 1) per block",
      nullptr },
    { SettingId::Marks, nullptr,
      "Fold marks, and crop marks where the pages are smaller than their halves.", nullptr },
    { SettingId::Collation, nullptr, "A numbered bar on each block's spine, lower for each block.",
      nullptr },
    { SettingId::Sewing, "N",
      "N sewing stations, marked across the fold of each block's centre spread; with --fold "
      "stab, N stab holes along the spine of the book's first leaf",
      "none" },
    { SettingId::SewingMargin, "MM",
      "The stations' distance from head and tail; by default a fourteenth of the page's "
      "height, 10 to 20 mm",
      "from the page" },
    { SettingId::StabMargin, "MM",
      "With --fold stab: the stab holes' distance from the spine's edge", nullptr },
    { SettingId::Tapes, "W",
      "Sewing on tapes W mm wide: each station between the end ones (the kettle stitches) "
      "marked as a pair of holes, 1 mm wider apart than the tape",
      nullptr },
    { SettingId::Swell, "MM",
      "What the thread adds at the spine of each sewn section (0.3 mm: waxed linen thread "
      "25/3)",
      nullptr },
    { SettingId::BlockThickness, "MM",
      "The text block's thickness as measured, instead of working it out from the paper",
      "from the paper" },
    { SettingId::Cover, "N",
      "The first N and last N pages leave the blocks for a wrap-around cover, written to "
      "NAME-cover.pdf: 1 the outsides, 2 their insides as well",
      nullptr },
    { SettingId::CoverSpine, "N", "The document's page N printed turned on the cover's spine",
      "none" },
    { SettingId::Case, nullptr,
      "A 1:1 cutting template for a hard cover: boards, spine strip and covering material, "
      "written to NAME-case.pdf",
      nullptr },
    { SettingId::Board, "MM", "With --case: the boards' thickness", nullptr },
    { SettingId::Square, "MM",
      "With --case: how far the boards stand out beyond the block at head, tail and fore-edge",
      nullptr },
    { SettingId::Joint, "MM",
      "With --case: the gap between each board and the spine strip; by default twice the "
      "board and 2 mm",
      "from the board" },
    { SettingId::TurnIn, "MM",
      "With --case: the covering material turned in over the boards' edges", nullptr },
} };

// Ten significant digits with 'g' drop trailing zeros and hide binary rounding: 100 gives "100"
// and 0.3 gives "0.3", where more digits would show 0.3's inexact tail.
QString number(double value) { return QString::number(value, 'g', 10); }

// " (0 to 100 mm, default 0)": the limits the parser enforces, from the table.
QString limitsOf(const settings::Row &row, const char *none)
{
    // The default under otherwise default settings. Every kind of setting holds it as a double, a
    // choice too, so textOf() is needed to turn it back into the word a user types.
    const double fallback = settings::defaultOf(row);
    switch (row.kind) {
    // A choice has no range to show; its words stand in the description, so only the default is
    // added.
    case settings::Kind::Choice:
        return QStringLiteral(" (default %1)").arg(settings::textOf(row, fallback));
    case settings::Kind::Paper:
        return QStringLiteral(" (each side %1 to %2 mm, default auto)")
            .arg(number(row.lowest), number(row.highest));
    // Nothing to add: the description of the pages names its own default, and a flag has been
    // dealt with in optionFor() before this is called.
    case settings::Kind::Flag:
    case settings::Kind::Pages:
        return {};
    case settings::Kind::Shift:
        return QStringLiteral(" (each %1 to %2, default 0,0)")
            .arg(number(row.lowest), number(row.highest));
    // Counts and lengths share the range text below and differ in the unit alone.
    case settings::Kind::Count:
    case settings::Kind::Length:
        break;
    }
    const QString unit = row.kind == settings::Kind::Length ? QStringLiteral(" mm") : QString();
    // The bracket opened here stays open while the defaults are added and is closed by the return
    // at the end.
    QString text =
        QStringLiteral(" (%1 to %2%3").arg(number(row.lowest), number(row.highest), unit);
    // A default outside the range stands for "not set" or "worked out from something else". With a
    // range of 1 to 50 and a default of 0, printing 0 would offer a value outside the limits just
    // named, so the word from the description table takes its place.
    if (fallback >= row.lowest && fallback <= row.highest)
        text += QStringLiteral(", default ") + settings::textOf(row, fallback);
    else if (none != nullptr)
        text += QStringLiteral(", default ") + QLatin1String(none);
    // The limits' defaults follow the fold.
    if (row.fallback != nullptr) {
        // The default already printed is the one for default settings; these add what it becomes
        // in other folds, in the pattern ", VALUE in quarto, VALUE in octavo, VALUE in zine". A
        // further fold with a default of its own has to be added to this list to show up in the
        // help.
        for (const plan::Fold fold : { plan::Fold::Quarto, plan::Fold::Octavo, plan::Fold::Zine }) {
            // Fresh settings on each turn, so that the fold is the one thing that differs from the
            // defaults when the row works out its value.
            impose::Settings folded;
            folded.binding.fold = fold;
            // The fold's own row turns the enum value into the word that --fold takes, so the help
            // and the option agree on the spelling.
            text += QStringLiteral(", %1 in %2")
                        .arg(settings::textOf(row, settings::defaultOf(row, folded)),
                             settings::textOf(settings::row(SettingId::Fold), double(fold)));
        }
    }
    return text + QLatin1Char(')');
}

// Joins the two tables: the name and the limits come from the settings' row, the wording from the
// entry here. givenSettings() looks the option up by the same row name, so the two must not be
// spelt separately.
QCommandLineOption optionFor(const Described &setting)
{
    const settings::Row &row = settings::row(setting.id);
    QString description = QLatin1String(setting.description);
    if (setting.value == nullptr)
        return { QLatin1String(row.name), description };
    description += limitsOf(row, setting.none) + QLatin1Char('.');
    // Giving a value name is what makes the parser demand a value. No default is handed to the
    // parser, so value() is empty for an option not given, and a reader has to ask isSet() first.
    return { QLatin1String(row.name), description, QLatin1String(setting.value) };
}

QList<QCommandLineOption> settingOptions()
{
    QList<QCommandLineOption> options;
    for (const Described &setting : described)
        options.append(optionFor(setting));
    return options;
}

// The short name comes first and the long one last; testSheet() relies on that order when it takes
// the last name to compare and to show. The same holds for the other options here with two names.
QCommandLineOption outputOption()
{
    return { { QStringLiteral("o"), option::output },
             QStringLiteral("Write to FILE (default: INPUT's name with -booklet.pdf, beside it); "
                            "- is standard output."),
             QStringLiteral("FILE") };
}

// --print is declared without a value although its help shows one: printerTaken() has cut
// "=PRINTER" off before the parser sees the line, and a declared value would make plain --print
// swallow the argument after it.
QList<QCommandLineOption> ownOptions()
{
    return {
        { option::report,
          QStringLiteral("Print the window's report for the document's page count and the "
                         "limits; write no PDF.") },
        { option::passwordFile,
          QStringLiteral("The password of a protected PDF, the first line of FILE."),
          QStringLiteral("FILE") },
        { option::print,
          QStringLiteral("Send the sheets to the default printer, or with --print=PRINTER to "
                         "that one, set as they need; a file only with -o.") },
        { option::copies,
          QStringLiteral("With --print: N copies (1 to %1).").arg(print::mostCopies),
          QStringLiteral("N") },
        { option::listPrinters, QStringLiteral("List the printers and end.") },
        { option::testSheet,
          QStringLiteral("Instead of imposing, write the duplex test sheet to -o FILE or print "
                         "it with --print: printed, it says which --duplex and --reverse-backs "
                         "this printer needs. Takes --paper (auto is A4) and --duplex.") },
        { { QStringLiteral("q"), option::quiet }, QStringLiteral("Print nothing on success.") },
        { option::verbose,
          QStringLiteral("Print every message the PDF library gave about the document, each "
                         "once.") },
        // Qt's own help option would add --help-all, which only a full QApplication answers.
        { { QStringLiteral("h"), option::help },
          QStringLiteral("Displays help on commandline options.") },
    };
}

// "-sheets" for "--sheets": QCommandLineParser would read it as the short options s, h,
// e, e, t and s.
QString singleDashLongOption(const QStringList &arguments, const QList<QCommandLineOption> &options)
{
    // The first argument is the program's own name and is skipped.
    for (const QString &argument : arguments.mid(1)) {
        // After a bare "--" the parser takes everything as positional, so a file name that starts
        // with a dash must not be mistaken for an option.
        if (argument == QLatin1String("--"))
            break;
        // Left alone are plain words, proper long options, "-" for standard input or output, and a
        // single short option such as "-o".
        if (!argument.startsWith(QLatin1Char('-')) || argument.startsWith(QLatin1String("--")) ||
            argument.size() < 3)
            continue;
        // A value joined on is cut off before the comparison: "-sheets=4" gives "sheets", and the
        // message then suggests --sheets.
        const QString name = argument.mid(1).section(QLatin1Char('='), 0, 0);
        for (const QCommandLineOption &option : options) {
            // Only an exact match with a declared name is a fault. "-obook.pdf" stays a valid
            // short option with its value joined on, and a value such as "-1,2" after --back-shift
            // passes as well.
            if (option.names().contains(name))
                return Words::tr("unknown option '%1'; did you mean --%2?")
                    .arg(argument.section(QLatin1Char('='), 0, 0), name);
        }
    }
    // An empty string means no fault, as in the other functions here that return a QString error.
    return {};
}

// The settings given, as words, in the table's order.
settings::Values givenSettings(const QCommandLineParser &parser)
{
    settings::Values values;
    // Going through the table, not the line, makes the result independent of the order the options
    // were typed in. Those not given are left out, so settings::read() sees just what the user
    // asked for.
    for (const settings::Row &row : settings::table()) {
        const QString name = QLatin1String(row.name);
        if (!parser.isSet(name))
            continue;
        // A flag carries no text on the line, so its presence is written as "true". For an option
        // given more than once, value() returns the last one.
        values.append(
            { row.id,
              row.kind == settings::Kind::Flag ? QStringLiteral("true") : parser.value(name) });
    }
    return values;
}

// The settings the line gives, or a usage error.
QString readSettings(const settings::Values &values, impose::Settings &into)
{
    // settings::read() reports a bad value by throwing; here that becomes an error string like the
    // others. The assignment does not happen when it throws, so `into` keeps what it held.
    try {
        into = settings::read(values);
    } catch (const impose::Failure &failure) {
        return describe(failure);
    }
    return {};
}

// Needs options.settings filled by readSettings() first, since the checks on split, cover and case
// read them. It also sets options.output, which readPrintJob() reads next.
QString readFiles(const QCommandLineParser &parser, Options &options)
{
    // One input, as parseArguments has checked.
    options.input = parser.positionalArguments().constFirst();
    // Standard input has no name to derive an output name from. A report writes no PDF and a print
    // job needs no file, so those two may do without -o.
    if (options.input == QLatin1String("-") && !parser.isSet(option::output) &&
        !parser.isSet(option::report) && !parser.isSet(option::print))
        return Words::tr("the PDF comes from standard input, so name the output with -o "
                         "FILE, or -o - for standard output");
    options.output = parser.isSet(option::output) ? parser.value(option::output)
                                                  : impose::defaultOutput(options.input);
    // Reached when -o is given an empty value, as a script does with an unset variable.
    if (options.output.isEmpty())
        return Words::tr("the output name is empty");
    if (options.settings.split && options.output == QLatin1String("-"))
        return Words::tr("--split writes a file a block, which cannot all go to standard "
                         "output; name them with -o FILE");
    // The cover and the case go beside the sheets, named after them: a device or a pipe
    // has no place beside it to take them.
    const impose::Covering &covering = options.settings.covering;
    const QFileInfo output(options.output);
    // A name not yet in use, a regular file or a symbolic link qualifies; "-" and an existing
    // device, pipe or directory do not.
    const bool besideFile = options.output != QLatin1String("-") &&
        (!output.exists() || output.isFile() || output.isSymLink());
    // --report is let through because it writes no files. With both --cover and --case given, the
    // message names --cover.
    if ((covering.coverPages > 0 || covering.makeCase) && !besideFile &&
        !parser.isSet(option::report))
        return Words::tr("%1 writes a file of its own beside the sheets, which cannot go to "
                         "standard output or beside a device as well; name the sheets with -o "
                         "FILE")
            .arg(covering.coverPages > 0 ? QStringLiteral("--cover") : QStringLiteral("--case"));
    options.passwordFile = parser.value(option::passwordFile);
    return {};
}

// Printing: where to, how many, and what cannot go with it.
QString readPrintJob(const QCommandLineParser &parser, Options &options)
{
    // Set before any check, because the rest of this function and the callers' later steps go by
    // it.
    options.print = parser.isSet(option::print);
    if (parser.isSet(option::copies)) {
        bool ok = false;
        options.copies = parser.value(option::copies).toInt(&ok);
        // toInt() clears `ok` for text that is not wholly a number, such as "2x" or nothing. The
        // number is checked before the lack of --print, so "--copies 0" on its own is told about
        // the range.
        if (!ok || options.copies < 1 || options.copies > print::mostCopies)
            return Words::tr("--copies takes a whole number from 1 to %1").arg(print::mostCopies);
        if (!options.print)
            return Words::tr("--copies goes with --print");
    }
    // What follows concerns printing alone; without --print, options.writeFile keeps its initial
    // value.
    if (!options.print)
        return {};
    // Reads the duplex mode, so the settings must have been read before this call.
    if (options.copies > 1 && options.settings.duplex == impose::Duplex::Manual)
        return Words::tr("by hand, the stack of one copy goes back for its backs; print "
                         "more copies one run after another, or give --duplex short or "
                         "--duplex long with --copies");
    options.writeFile = parser.isSet(option::output);
    if (options.settings.split)
        return Words::tr("--split writes a file a block for printing one at a time; "
                         "--print sends the whole document, so give one of them");
    // This works when imposing, where readFiles() has already set options.output. testSheet()
    // fills it only after this call and so makes the same check itself.
    if (parser.isSet(option::output) && options.output == QLatin1String("-"))
        return Words::tr("--print sends the sheets to the printer; with -o - they would go "
                         "to standard output as well, so give one of them");
    return {};
}

// What --report prints is the plan alone: an option that only shapes the PDF is refused.
QString refusedWithReport(const QCommandLineParser &parser)
{
    if (!parser.isSet(option::report))
        return {};
    // The order of this list decides which option the message names when several are refused: -o
    // first, then the settings in the table's order, then the rest.
    QStringList refused { option::output };
    for (const settings::Row &row : settings::table()) {
        // The table itself says which settings change the plan; a new setting that does not is
        // refused here without a change to this function.
        if (!row.plansBlocks)
            refused.append(QLatin1String(row.name));
    }
    refused << option::quiet << option::print << option::copies;
    for (const QString &name : std::as_const(refused)) {
        if (!parser.isSet(name))
            continue;
        // The two options with a short form are shown by it; the others get their dashes here, as
        // the list holds bare names.
        const QString shown = name == option::output ? QStringLiteral("-o")
            : name == option::quiet                  ? QStringLiteral("-q")
                                                     : QLatin1String("--") + name;
        return Words::tr("--report prints the plan and writes no PDF, so %1 means nothing "
                         "with it")
            .arg(shown);
    }
    return {};
}

// The test sheet: the paper, the duplex mode and where it goes; nothing of imposing.
ParsedArguments &testSheet(const QCommandLineParser &parser, const QList<QCommandLineOption> &all,
                           ParsedArguments &parsed)
{
    Options &options = parsed.options;
    options.action = Options::Action::TestSheet;
    // The options a test sheet accepts. Anything else declared in `all` is refused by name, even
    // --verbose, so that no option is silently ignored; the wording of the error lists the same
    // set and has to follow a change here.
    const QStringList taken { option::testSheet,
                              QLatin1String(settings::row(SettingId::Paper).name),
                              QLatin1String(settings::row(SettingId::Duplex).name),
                              QLatin1String(settings::row(SettingId::Fold).name),
                              QLatin1String(settings::row(SettingId::Spine).name),
                              option::output,
                              option::print,
                              option::copies,
                              option::quiet };
    for (const QCommandLineOption &option : all) {
        // The long name is the last one, and `taken` holds long names.
        const QString name = option.names().constLast();
        if (!taken.contains(name) && parser.isSet(name)) {
            parsed.error = Words::tr("--test-sheet takes --paper, --fold, --spine, --duplex, -o, "
                                     "--print and --copies; --%1 is for imposing")
                               .arg(name);
            return parsed;
        }
    }
    if (!parser.positionalArguments().isEmpty()) {
        parsed.error = Words::tr("--test-sheet writes a sheet of its own and takes no PDF");
        parsed.unreadable = true;
        return parsed;
    }
    // Both calls run before the loop starts, left to right, and the first error in that order is
    // reported. readPrintJob() must stay second because it looks at the duplex mode that
    // readSettings() fills in.
    for (const QString &error :
         { readSettings(givenSettings(parser), options.settings), readPrintJob(parser, options) }) {
        if (!error.isEmpty()) {
            parsed.error = error;
            return parsed;
        }
    }
    // Automatic paper follows a document's pages; the test sheet has none, so A4.
    if (options.settings.paper.automatic)
        options.settings.paper = *impose::parsePaper(QStringLiteral("a4"));
    // No default name here, since there is no input to name it after. It stays empty when the
    // sheet only goes to the printer.
    options.output = parser.value(option::output);
    if (!options.print && options.output.isEmpty())
        parsed.error = Words::tr("--test-sheet goes to -o FILE or to --print");
    else if (options.output == QLatin1String("-") && options.print)
        parsed.error = Words::tr("--print sends the sheet to the printer; with -o - it would "
                                 "go to standard output as well, so give one of them");
    options.quiet = parser.isSet(option::quiet);
    return parsed;
}

// "--print=PRINTER" names a printer; QCommandLineParser knows no optional values. The
// line as the parser reads it, "--print" alone.
QStringList printerTaken(const QStringList &arguments, ParsedArguments &parsed)
{
    QStringList line;
    for (const QString &argument : arguments) {
        // The "=" is part of the comparison, so --printer-margin=5 is not taken for a printer's
        // name.
        if (!argument.startsWith(QLatin1String("--print="))) {
            line << argument;
            continue;
        }
        // Eight is the length of "--print=": "--print=Office" leaves "Office" as the printer and
        // passes "--print" on. With --print alone the printer's name is left as it was, which
        // stands for the default one.
        parsed.options.printer = argument.mid(8);
        line << QStringLiteral("--print");
        // The fault is only noted here; parseArguments() checks for it before it lets the parser
        // read the line.
        if (parsed.options.printer.isEmpty()) {
            parsed.error = Words::tr("--print= names no printer; give --print alone "
                                     "for the default one");
        }
    }
    return line;
}

// The usage line names the program, not the path it was started by.
QString helpOf(const QCommandLineParser &parser)
{
    QString help = parser.helpText();
    const qsizetype usageEnd = help.indexOf(QLatin1String(" [options]"));
    // "Usage: " is seven characters long and the program's path runs from there to " [options]".
    // For "Usage: /usr/bin/x [options]" usageEnd is 17, so ten characters are replaced. A help
    // text that begins otherwise, as a translated one would, is left as it is.
    if (help.startsWith(QLatin1String("Usage: ")) && usageEnd > 0)
        help.replace(7, usageEnd - 7, QStringLiteral("lagomat-impose"));
    return help;
}

} // namespace

// Turns the line into a ParsedArguments and leaves printing and exiting to the caller: faults come
// back in `error`, and help or version as an action. The special runs (help, version, printers,
// test sheet) branch off before an input PDF is required, so each of them works without one.
ParsedArguments parseArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Imposes a PDF as folded blocks (signatures): each side of each sheet "
                       "carries two of the document's pages, in the order a printer prints "
                       "straight through."));
    // The help shows the options in this order, -o first.
    const QList<QCommandLineOption> all =
        QList<QCommandLineOption> { outputOption() } + settingOptions() + ownOptions();
    parser.addOptions(all);
    // The parser's own version option is not in `all`, so the check for single dashes has to be
    // given it separately.
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("INPUT.pdf"),
                                 QStringLiteral("The document to impose; - is standard input."));

    ParsedArguments parsed;
    const QStringList line = printerTaken(arguments, parsed);
    // Made before anything can fail, so the help text is there in each result, errors included.
    parsed.help = helpOf(parser);
    Options &options = parsed.options;
    if (parsed.error.isEmpty()) {
        // Must run before parse(), which would split "-sheets" into single letters and complain
        // about one of those instead.
        parsed.error = singleDashLongOption(line, all + QList<QCommandLineOption> { version });
        // `unreadable` marks a fault in the shape of the line, such as an unknown option or the
        // wrong number of inputs. A bad value or a combination that does not go together sets
        // `error` alone.
        parsed.unreadable = !parsed.error.isEmpty();
    }
    if (!parsed.error.isEmpty())
        return parsed;
    // parse() reports failure by its return value, where process() would print a message and end
    // the program.
    if (!parser.parse(line)) {
        parsed.error = parser.errorText();
        parsed.unreadable = true;
        return parsed;
    }
    // Comes before all the checks on other options, so asking for help works on a line that is
    // otherwise incomplete. With both given, help wins.
    if (parser.isSet(option::help) || parser.isSet(version)) {
        options.action =
            parser.isSet(option::help) ? Options::Action::Help : Options::Action::Version;
        return parsed;
    }
    if (parser.isSet(option::listPrinters)) {
        options.action = Options::Action::ListPrinters;
        if (!parser.positionalArguments().isEmpty()) {
            parsed.error = Words::tr("--list-printers lists the printers and takes no PDF");
            parsed.unreadable = true;
        }
        return parsed;
    }
    if (parser.isSet(option::testSheet))
        return testSheet(parser, all, parsed);
    // In this order, the first that finds fault says so.
    const qsizetype inputs = parser.positionalArguments().size();
    // readFiles() takes the first positional argument without looking, so exactly one has to be
    // there before it is called.
    if (inputs != 1) {
        parsed.error =
            inputs == 0 ? Words::tr("no input PDF given") : Words::tr("one input PDF at a time");
        parsed.unreadable = true;
        return parsed;
    }
    // The calls in the braces all run, left to right, before the first error is looked for. Their
    // order matters: readFiles() needs the settings, and readPrintJob() needs the settings and the
    // output name. The refusals for --report come last, so "--report --copies 3" is told that
    // --copies goes with --print.
    for (const QString &error :
         { readSettings(givenSettings(parser), options.settings), readFiles(parser, options),
           readPrintJob(parser, options), refusedWithReport(parser) }) {
        if (!error.isEmpty()) {
            parsed.error = error;
            return parsed;
        }
    }
    // Set only once every check has passed; on an error these and the action keep their initial
    // values.
    options.quiet = parser.isSet(option::quiet);
    options.verbose = parser.isSet(option::verbose);
    options.action =
        parser.isSet(option::report) ? Options::Action::Report : Options::Action::Impose;
    return parsed;
}

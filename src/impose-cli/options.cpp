// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "options.h"

#include "finishing.h"
#include "units.h"

#include <QCommandLineParser>

#include <array>

namespace {

namespace range = impose::range;

constexpr int fewestSheets = plan::smallestBlockSize;
constexpr int mostSheets = plan::largestBlockSize;

// A block size from 1 to 64, or nothing.
std::optional<int> sheetCount(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < fewestSheets || value > mostSheets)
        return std::nullopt;
    return value;
}

std::optional<impose::Duplex> duplexMode(const QString &mode)
{
    if (mode == QLatin1String("short"))
        return impose::Duplex::Short;
    if (mode == QLatin1String("long"))
        return impose::Duplex::Long;
    if (mode == QLatin1String("manual"))
        return impose::Duplex::Manual;
    return std::nullopt;
}

// A length in millimetres from 0 to `most`, written with a decimal point or comma, or
// nothing.
std::optional<double> millimetres(const QString &text, double most)
{
    bool ok = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !(value >= 0 && value <= most))
        return std::nullopt;
    return value;
}

QCommandLineOption valued(const char *name, const char *description, const char *value)
{
    return { QLatin1String(name), QLatin1String(description), QLatin1String(value) };
}

// What a hand binder asks of the sheets.
QList<QCommandLineOption> finishingOptions()
{
    return {
        valued("creep",
               "Move the pages of the innermost sheet MM towards the fold, the others in "
               "proportion, so that the folded block lines up at the fore-edge.",
               "MM"),
        valued("paper-thickness", "Creep from the paper: MM x (sheets - 1) per block.", "MM"),
        valued("sewing",
               "N sewing stations (2 to 12), marked across the fold of each block's "
               "centre spread.",
               "N"),
        valued("sewing-margin", "The stations' distance from head and tail (default 20).", "MM"),
        valued("tapes",
               "Sewing on tapes W mm wide: each station between the end ones (the kettle "
               "stitches) marked as a pair W mm apart.",
               "W"),
        { QStringLiteral("collation"),
          QStringLiteral("A numbered bar on each block's spine, lower for each block.") },
        valued("flyleaves", "N blank leaves before the first page and after the last.", "N"),
        { QStringLiteral("marks"),
          QStringLiteral("Fold marks, and crop marks where the pages are smaller than their "
                         "halves.") },
        valued("scale", "fit (default) or none: each page at its own size.", "MODE"),
        valued("align", "centre (default) or fold: a smaller page against the fold.", "MODE"),
        valued("gutter", "Space kept free on each side of the fold.", "MM"),
        valued("printer-margin",
               "The white the printer leaves at each edge of the paper (default 5); every mark "
               "stays inside it.",
               "MM"),
    };
}

// Reads the binder's options into `finishing`; a usage error, or nothing.
QString readFinishing(const QCommandLineParser &parser, impose::Finishing &finishing)
{
    const auto set = [&parser](const char *name) { return parser.isSet(QLatin1String(name)); };
    const auto value = [&parser](const char *name) { return parser.value(QLatin1String(name)); };
    const auto length = [&](const char *name, double most, double &into) -> QString {
        if (!set(name))
            return {};
        const std::optional<double> mm = millimetres(value(name), most);
        if (!mm)
            return QStringLiteral("--%1 takes millimetres from 0 to %2")
                .arg(QLatin1String(name))
                .arg(most);
        into = *mm;
        return {};
    };
    const auto count = [&](const char *name, int fewest, int most, int &into) -> QString {
        if (!set(name))
            return {};
        bool ok = false;
        const int number = value(name).toInt(&ok);
        if (!ok || number < fewest || number > most)
            return QStringLiteral("--%1 takes a whole number from %2 to %3")
                .arg(QLatin1String(name))
                .arg(fewest)
                .arg(most);
        into = number;
        return {};
    };
    if (set("creep") && set("paper-thickness"))
        return QStringLiteral(
            "--creep and --paper-thickness are two ways to say the same; give one");
    for (const QString &error :
         { length("creep", range::creep, finishing.creep),
           length("paper-thickness", range::paperThickness, finishing.paperThickness),
           count("sewing", range::fewestStations, range::mostStations, finishing.sewingStations),
           length("sewing-margin", range::sewingMargin, finishing.sewingMargin),
           length("tapes", range::tapes, finishing.tapes),
           count("flyleaves", 0, range::flyleaves, finishing.flyleaves),
           length("gutter", range::gutter, finishing.gutter),
           length("printer-margin", range::printerMargin, finishing.printerMargin) }) {
        if (!error.isEmpty())
            return error;
    }
    if ((set("sewing-margin") || set("tapes")) && finishing.sewingStations == 0)
        return QStringLiteral("--sewing-margin and --tapes go with --sewing N");
    if (set("tapes") && finishing.sewingStations < range::fewestStationsForTapes)
        return QStringLiteral("--tapes needs --sewing 3 or more: the stations at head and tail "
                              "are single kettle stitches, the tapes lie between them");
    finishing.collation = set("collation");
    finishing.marks = set("marks");
    const QString scale = value("scale");
    if (set("scale") && scale != QLatin1String("fit") && scale != QLatin1String("none"))
        return QStringLiteral("unknown --scale '%1'; give fit or none").arg(scale);
    finishing.scaleToFit = scale != QLatin1String("none");
    const QString align = value("align");
    if (set("align") && align != QLatin1String("centre") && align != QLatin1String("fold"))
        return QStringLiteral("unknown --align '%1'; give centre or fold").arg(align);
    finishing.againstFold = align == QLatin1String("fold");
    return {};
}

// "-sheets" for "--sheets": QCommandLineParser would read it as the short options s, h,
// e, e, t and s.
QString singleDashLongOption(const QStringList &arguments, const QList<QCommandLineOption> &options)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')) || argument.startsWith(QLatin1String("--")) ||
            argument.size() < 3)
            continue;
        const QString name = argument.mid(1).section(QLatin1Char('='), 0, 0);
        for (const QCommandLineOption &option : options) {
            if (option.names().contains(name))
                return QStringLiteral("unknown option '%1'; did you mean --%2?")
                    .arg(argument.section(QLatin1Char('='), 0, 0), name);
        }
    }
    return {};
}

// What --report prints is the plan alone; these shape only the PDF.
constexpr std::array<const char *, 19> imposingOnly { {
    "output",          "paper",  "duplex",         "reverse-backs", "split",     "quiet", "creep",
    "paper-thickness", "sewing", "sewing-margin",  "tapes",         "collation", "marks", "scale",
    "align",           "gutter", "printer-margin", "print",         "copies",
} };

bool given(const QCommandLineParser &parser, const char *name)
{
    return parser.isSet(QLatin1String(name));
}

QString valueOf(const QCommandLineParser &parser, const char *name)
{
    return parser.value(QLatin1String(name));
}

QList<QCommandLineOption> mainOptions()
{
    return {
        { { QStringLiteral("o"), QStringLiteral("output") },
          QStringLiteral("Write to FILE (default: INPUT's name with -booklet.pdf, beside it); - "
                         "is standard output."),
          QStringLiteral("FILE") },
        valued("min", "Fewest sheets per block (default 4).", "N"),
        valued("max", "Most sheets per block (default 10).", "N"),
        valued("sheets", "A fixed block size, the same as --min N --max N.", "N"),
        { QStringLiteral("fold"),
          QStringLiteral("folio (default: 4 pages a sheet, folded once), quarto (8, folded twice) "
                         "or octavo (16, three times)."),
          QStringLiteral("FOLD"), QStringLiteral("folio") },
        { QStringLiteral("paper"),
          QStringLiteral("auto (default), a3, a4, a5, letter, legal, tabloid, or WxHUNIT such as "
                         "297x210mm, 11x8.5in, 842x595pt; always landscape."),
          QStringLiteral("NAME"), QStringLiteral("auto") },
        { QStringLiteral("duplex"), QStringLiteral("short (default), long or manual."),
          QStringLiteral("MODE"), QStringLiteral("short") },
        { QStringLiteral("reverse-backs"),
          QStringLiteral("With --duplex manual: the backs outermost first.") },
        { QStringLiteral("split"),
          QStringLiteral("One file per block: NAME-01.pdf, NAME-02.pdf, ...") },
        { QStringLiteral("report"),
          QStringLiteral("Print the window's report for the document's page count and the "
                         "limits; write no PDF.") },
        valued("password-file", "The password of a protected PDF, the first line of FILE.", "FILE"),
        { QStringLiteral("print"),
          QStringLiteral("Send the sheets to the default printer, or with --print=PRINTER to "
                         "that one, set as they need; a file only with -o.") },
        valued("copies", "With --print: N copies (1 to 999).", "N"),
        { QStringLiteral("list-printers"), QStringLiteral("List the printers and end.") },
        { QStringLiteral("test-sheet"),
          QStringLiteral("Instead of imposing, write the duplex test sheet to -o FILE or print "
                         "it with --print: printed, it says which --duplex and --reverse-backs "
                         "this printer needs. Takes --paper (auto is A4) and --duplex.") },
        { { QStringLiteral("q"), QStringLiteral("quiet") },
          QStringLiteral("Print nothing on success.") },
        { QStringLiteral("verbose"),
          QStringLiteral("Print every message the PDF library gave about the document, each "
                         "once.") },
        // Qt's own help option would add --help-all, which only a full QApplication answers.
        { { QStringLiteral("h"), QStringLiteral("help") },
          QStringLiteral("Displays help on commandline options.") },
    };
}

QString readLimits(const QCommandLineParser &parser, plan::Limits &limits)
{
    const bool fixed = given(parser, "sheets");
    if (fixed && (given(parser, "min") || given(parser, "max")))
        return QStringLiteral("--sheets is a fixed size; give it without --min and --max");
    const auto limit = [&parser](const char *name, int fallback) {
        return given(parser, name) ? sheetCount(valueOf(parser, name)) : fallback;
    };
    std::optional<int> lower = limit(fixed ? "sheets" : "min", plan::defaultFewestSheets);
    std::optional<int> upper = limit(fixed ? "sheets" : "max", plan::defaultMostSheets);
    if (!lower || !upper)
        return QStringLiteral("sheets per block must be a whole number from %1 to %2")
            .arg(fewestSheets)
            .arg(mostSheets);
    // As in the window, a limit given pushes the other one along where that was only the
    // default; two limits given must agree.
    if (*lower > *upper) {
        if (given(parser, "min") && given(parser, "max"))
            return QStringLiteral("--min %1 is above --max %2").arg(*lower).arg(*upper);
        if (given(parser, "min"))
            upper = lower;
        else
            lower = upper;
    }
    limits = { *lower, *upper };
    return {};
}

QString readFold(const QCommandLineParser &parser, plan::Fold &fold)
{
    const QString name = valueOf(parser, "fold");
    if (name == QLatin1String("folio"))
        fold = plan::Fold::Folio;
    else if (name == QLatin1String("quarto"))
        fold = plan::Fold::Quarto;
    else if (name == QLatin1String("octavo"))
        fold = plan::Fold::Octavo;
    else
        return QStringLiteral("unknown --fold '%1'; give folio, quarto or octavo").arg(name);
    return {};
}

QString readPaper(const QCommandLineParser &parser, impose::Paper &paper)
{
    const QString text = valueOf(parser, "paper");
    bool outOfRange = false;
    const std::optional<impose::Paper> chosen = impose::parsePaper(text, &outOfRange);
    if (!chosen && outOfRange)
        return QStringLiteral("paper %1 is too small or too large; each side must be from %2 to "
                              "%3 mm")
            .arg(text)
            .arg(impose::millimetres(impose::smallestSide))
            .arg(impose::millimetres(impose::largestSide));
    if (!chosen)
        return QStringLiteral("unknown paper '%1'; give auto, a3, a4, a5, letter, legal, tabloid "
                              "or a size such as 297x210mm")
            .arg(text);
    paper = *chosen;
    return {};
}

QString readPrinting(const QCommandLineParser &parser, impose::Settings &settings)
{
    const QString mode = valueOf(parser, "duplex");
    const std::optional<impose::Duplex> chosen = duplexMode(mode);
    if (!chosen)
        return QStringLiteral("unknown duplex mode '%1'; give short, long or manual").arg(mode);
    settings.duplex = *chosen;
    settings.reverseBacks = given(parser, "reverse-backs");
    if (settings.reverseBacks && settings.duplex != impose::Duplex::Manual)
        return QStringLiteral("--reverse-backs is for --duplex manual");
    settings.split = given(parser, "split");
    return {};
}

QString readFiles(const QCommandLineParser &parser, Options &options)
{
    const QStringList inputs = parser.positionalArguments();
    if (inputs.size() != 1)
        return inputs.isEmpty() ? QStringLiteral("no input PDF given")
                                : QStringLiteral("one input PDF at a time");
    options.input = inputs.first();
    if (options.input == QLatin1String("-") && !given(parser, "output") &&
        !given(parser, "report") && !given(parser, "print"))
        return QStringLiteral("the PDF comes from standard input, so name the output with -o "
                              "FILE, or -o - for standard output");
    options.output =
        given(parser, "output") ? valueOf(parser, "output") : impose::defaultOutput(options.input);
    if (options.output.isEmpty())
        return QStringLiteral("the output name is empty");
    if (options.settings.split && options.output == QLatin1String("-"))
        return QStringLiteral("--split writes a file a block, which cannot all go to standard "
                              "output; name them with -o FILE");
    options.passwordFile = valueOf(parser, "password-file");
    return {};
}

// Printing: where to, how many, and what cannot go with it.
QString readPrintJob(const QCommandLineParser &parser, Options &options)
{
    options.print = given(parser, "print");
    if (given(parser, "copies")) {
        bool ok = false;
        options.copies = valueOf(parser, "copies").toInt(&ok);
        if (!ok || options.copies < 1 || options.copies > 999)
            return QStringLiteral("--copies takes a whole number from 1 to 999");
        if (!options.print)
            return QStringLiteral("--copies goes with --print");
    }
    if (!options.print)
        return {};
    if (options.copies > 1 && options.settings.duplex == impose::Duplex::Manual)
        return QStringLiteral("by hand, the stack of one copy goes back for its backs; print "
                              "more copies one run after another, or give --duplex short or "
                              "--duplex long with --copies");
    options.writeFile = given(parser, "output");
    if (options.settings.split)
        return QStringLiteral("--split writes a file a block for printing one at a time; "
                              "--print sends the whole document, so give one of them");
    if (given(parser, "output") && options.output == QLatin1String("-"))
        return QStringLiteral("--print sends the sheets to the printer; with -o - they would go "
                              "to standard output as well, so give one of them");
    return {};
}

// What --report prints is the plan alone: an option that only shapes the PDF is refused.
QString refusedWithReport(const QCommandLineParser &parser)
{
    if (!given(parser, "report"))
        return {};
    for (const char *name : imposingOnly) {
        if (!given(parser, name))
            continue;
        const QString option = qstrcmp(name, "output") == 0 ? QStringLiteral("-o")
            : qstrcmp(name, "quiet") == 0                   ? QStringLiteral("-q")
                                          : QLatin1String("--") + QLatin1String(name);
        return QStringLiteral("--report prints the plan and writes no PDF, so %1 means nothing "
                              "with it")
            .arg(option);
    }
    return {};
}

// The test sheet: the paper, the duplex mode and where it goes; nothing of imposing.
ParsedArguments &testSheet(const QCommandLineParser &parser, ParsedArguments &parsed)
{
    Options &options = parsed.options;
    options.action = Options::Action::TestSheet;
    static const std::array<const char *, 7> taken { { "test-sheet", "paper", "duplex", "output",
                                                       "print", "copies", "quiet" } };
    for (const QCommandLineOption &option : mainOptions() + finishingOptions()) {
        const QString name = option.names().constLast();
        const bool allowed = std::any_of(taken.begin(), taken.end(), [&name](const char *t) {
            return name == QLatin1String(t);
        });
        if (!allowed && parser.isSet(name)) {
            parsed.error = QStringLiteral("--test-sheet takes --paper, --duplex, -o, --print and "
                                          "--copies; --%1 is for imposing")
                               .arg(name);
            return parsed;
        }
    }
    if (!parser.positionalArguments().isEmpty()) {
        parsed.error = QStringLiteral("--test-sheet writes a sheet of its own and takes no PDF");
        return parsed;
    }
    // Automatic paper follows a document's pages; the test sheet has none, so A4.
    const QString paper = valueOf(parser, "paper");
    for (const QString &error :
         { given(parser, "paper") && paper != QLatin1String("auto")
               ? readPaper(parser, options.settings.paper)
               : QString(),
           readPrinting(parser, options.settings), readPrintJob(parser, options) }) {
        if (!error.isEmpty()) {
            parsed.error = error;
            return parsed;
        }
    }
    if (options.settings.paper.automatic)
        options.settings.paper = *impose::parsePaper(QStringLiteral("a4"));
    options.output = valueOf(parser, "output");
    if (!options.print && options.output.isEmpty())
        parsed.error = QStringLiteral("--test-sheet goes to -o FILE or to --print");
    else if (options.output == QLatin1String("-") && options.print)
        parsed.error = QStringLiteral("--print sends the sheet to the printer; with -o - it would "
                                      "go to standard output as well, so give one of them");
    options.quiet = given(parser, "quiet");
    return parsed;
}

} // namespace

ParsedArguments parseArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Imposes a PDF as folded blocks (signatures): each side of each sheet "
                       "carries two of the document's pages, in the order a printer prints "
                       "straight through."));
    const QList<QCommandLineOption> all = mainOptions() + finishingOptions();
    parser.addOptions(all);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("INPUT.pdf"),
                                 QStringLiteral("The document to impose; - is standard input."));

    ParsedArguments parsed;
    // "--print=PRINTER" names a printer; QCommandLineParser knows no optional values.
    QStringList line;
    for (const QString &argument : arguments) {
        if (argument.startsWith(QLatin1String("--print="))) {
            parsed.options.printer = argument.mid(8);
            line << QStringLiteral("--print");
            if (parsed.options.printer.isEmpty()) {
                parsed.error = QStringLiteral("--print= names no printer; give --print alone "
                                              "for the default one");
            }
        } else {
            line << argument;
        }
    }
    // The usage line names the program, not the path it was started by.
    parsed.help = parser.helpText();
    const qsizetype usageEnd = parsed.help.indexOf(QLatin1String(" [options]"));
    if (parsed.help.startsWith(QLatin1String("Usage: ")) && usageEnd > 0)
        parsed.help.replace(7, usageEnd - 7, QStringLiteral("lagomat-impose"));
    Options &options = parsed.options;
    if (parsed.error.isEmpty())
        parsed.error = singleDashLongOption(line, all + QList<QCommandLineOption> { version });
    if (!parsed.error.isEmpty())
        return parsed;
    if (!parser.parse(line)) {
        parsed.error = parser.errorText();
        return parsed;
    }
    if (given(parser, "help") || parser.isSet(version)) {
        options.action = given(parser, "help") ? Options::Action::Help : Options::Action::Version;
        return parsed;
    }
    if (given(parser, "list-printers")) {
        options.action = Options::Action::ListPrinters;
        if (!parser.positionalArguments().isEmpty())
            parsed.error = QStringLiteral("--list-printers lists the printers and takes no PDF");
        return parsed;
    }
    if (given(parser, "test-sheet"))
        return testSheet(parser, parsed);
    // In this order, the first that finds fault says so.
    impose::Settings &settings = options.settings;
    for (const QString &error :
         { readFold(parser, settings.fold), readLimits(parser, settings.limits),
           readPaper(parser, settings.paper), readPrinting(parser, settings),
           readFinishing(parser, settings.finishing), readFiles(parser, options),
           readPrintJob(parser, options), refusedWithReport(parser) }) {
        if (!error.isEmpty()) {
            parsed.error = error;
            return parsed;
        }
    }
    options.quiet = given(parser, "quiet");
    options.verbose = given(parser, "verbose");
    options.action = given(parser, "report") ? Options::Action::Report : Options::Action::Impose;
    return parsed;
}

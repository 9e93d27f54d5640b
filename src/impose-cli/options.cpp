// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "options.h"

#include "units.h"

#include <QCommandLineParser>

#include <array>

namespace {

constexpr int fewestSheets = 1;
constexpr int mostSheets = 64;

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
        valued("tapes", "Mark each station as a pair W mm apart, for sewing on tapes.", "W"),
        { QStringLiteral("collation"),
          QStringLiteral("A numbered bar on each block's spine, lower for each block.") },
        valued("flyleaves", "N blank leaves before the first page and after the last.", "N"),
        { QStringLiteral("marks"),
          QStringLiteral("Fold marks, and crop marks where the pages are smaller than their "
                         "halves.") },
        valued("scale", "fit (default) or none: each page at its own size.", "MODE"),
        valued("align", "centre (default) or fold: a smaller page against the fold.", "MODE"),
        valued("gutter", "Space kept free on each side of the fold.", "MM"),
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
         { length("creep", 50, finishing.creep),
           length("paper-thickness", 2, finishing.paperThickness),
           count("sewing", 2, 12, finishing.sewingStations),
           length("sewing-margin", 500, finishing.sewingMargin),
           length("tapes", 100, finishing.tapes), count("flyleaves", 0, 16, finishing.flyleaves),
           length("gutter", 100, finishing.gutter) }) {
        if (!error.isEmpty())
            return error;
    }
    if ((set("sewing-margin") || set("tapes")) && finishing.sewingStations == 0)
        return QStringLiteral("--sewing-margin and --tapes go with --sewing N");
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
constexpr std::array<const char *, 16> imposingOnly { {
    "output",
    "paper",
    "duplex",
    "reverse-backs",
    "split",
    "quiet",
    "creep",
    "paper-thickness",
    "sewing",
    "sewing-margin",
    "tapes",
    "collation",
    "marks",
    "scale",
    "align",
    "gutter",
} };

} // namespace

ParsedArguments parseArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Imposes a PDF as folded blocks (signatures): each side of each sheet "
                       "carries two of the document's pages, in the order a printer prints "
                       "straight through."));
    const QCommandLineOption output({ QStringLiteral("o"), QStringLiteral("output") },
                                    QStringLiteral("Write to FILE (default: INPUT's name with "
                                                   "-booklet.pdf, beside it); - is standard "
                                                   "output."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption min(QStringLiteral("min"),
                                 QStringLiteral("Fewest sheets per block (default 4)."),
                                 QStringLiteral("N"));
    const QCommandLineOption max(QStringLiteral("max"),
                                 QStringLiteral("Most sheets per block (default 10)."),
                                 QStringLiteral("N"));
    const QCommandLineOption sheets(QStringLiteral("sheets"),
                                    QStringLiteral("A fixed block size, the same as --min N "
                                                   "--max N."),
                                    QStringLiteral("N"));
    const QCommandLineOption paper(QStringLiteral("paper"),
                                   QStringLiteral("auto (default), a3, a4, a5, letter, legal, "
                                                  "tabloid, or WxHUNIT such as 297x210mm, "
                                                  "11x8.5in, 842x595pt; always landscape."),
                                   QStringLiteral("NAME"), QStringLiteral("auto"));
    const QCommandLineOption duplex(QStringLiteral("duplex"),
                                    QStringLiteral("short (default), long or manual."),
                                    QStringLiteral("MODE"), QStringLiteral("short"));
    const QCommandLineOption reverseBacks(QStringLiteral("reverse-backs"),
                                          QStringLiteral("With --duplex manual: the backs "
                                                         "outermost first."));
    const QCommandLineOption split(QStringLiteral("split"),
                                   QStringLiteral("One file per block: NAME-01.pdf, "
                                                  "NAME-02.pdf, ..."));
    const QCommandLineOption report(QStringLiteral("report"),
                                    QStringLiteral("Print the window's report for the "
                                                   "document's page count and the limits; "
                                                   "write no PDF."));
    const QCommandLineOption passwordFile(QStringLiteral("password-file"),
                                          QStringLiteral("The password of a protected PDF, "
                                                         "the first line of FILE."),
                                          QStringLiteral("FILE"));
    const QCommandLineOption quiet({ QStringLiteral("q"), QStringLiteral("quiet") },
                                   QStringLiteral("Print nothing on success."));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("Print every message the PDF library gave "
                                                    "about the document, each once."));
    // Qt's own help option would add --help-all, which only a full QApplication answers.
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
                                  QStringLiteral("Displays help on commandline options."));
    const QList<QCommandLineOption> all =
        QList<QCommandLineOption> { output,       min,   max,    sheets,       paper, duplex,
                                    reverseBacks, split, report, passwordFile, quiet, verbose } +
        finishingOptions() + QList<QCommandLineOption> { help };
    parser.addOptions(all);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("INPUT.pdf"),
                                 QStringLiteral("The document to impose; - is standard input."));

    ParsedArguments parsed;
    parsed.help = parser.helpText();
    Options &options = parsed.options;
    parsed.error = singleDashLongOption(arguments, all + QList<QCommandLineOption> { version });
    if (!parsed.error.isEmpty())
        return parsed;
    if (!parser.parse(arguments)) {
        parsed.error = parser.errorText();
        return parsed;
    }
    if (parser.isSet(help)) {
        options.action = Options::Action::Help;
        return parsed;
    }
    if (parser.isSet(version)) {
        options.action = Options::Action::Version;
        return parsed;
    }

    const auto bad = [&parsed](const QString &message) {
        parsed.error = message;
        return parsed;
    };
    impose::Settings &settings = options.settings;
    if (parser.isSet(sheets) && (parser.isSet(min) || parser.isSet(max)))
        return bad(QStringLiteral("--sheets is a fixed size; give it without --min and --max"));
    const auto limit = [&parser](const QCommandLineOption &option, int fallback) {
        return parser.isSet(option) ? sheetCount(parser.value(option)) : fallback;
    };
    std::optional<int> lower =
        limit(parser.isSet(sheets) ? sheets : min, plan::defaultFewestSheets);
    std::optional<int> upper = limit(parser.isSet(sheets) ? sheets : max, plan::defaultMostSheets);
    if (!lower || !upper)
        return bad(QStringLiteral("sheets per block must be a whole number from %1 to %2")
                       .arg(fewestSheets)
                       .arg(mostSheets));
    // As in the window, a limit given pushes the other one along where that was only the
    // default; two limits given must agree.
    if (*lower > *upper) {
        if (parser.isSet(min) && parser.isSet(max))
            return bad(QStringLiteral("--min %1 is above --max %2").arg(*lower).arg(*upper));
        if (parser.isSet(min))
            upper = lower;
        else
            lower = upper;
    }
    settings.limits = { *lower, *upper };

    bool outOfRange = false;
    const std::optional<impose::Paper> chosenPaper =
        impose::parsePaper(parser.value(paper), &outOfRange);
    if (!chosenPaper && outOfRange)
        return bad(QStringLiteral("paper %1 is too small or too large; each side must be from "
                                  "%2 to %3 mm")
                       .arg(parser.value(paper))
                       .arg(impose::millimetres(impose::smallestSide))
                       .arg(impose::millimetres(impose::largestSide)));
    if (!chosenPaper)
        return bad(QStringLiteral("unknown paper '%1'; give auto, a3, a4, a5, letter, legal, "
                                  "tabloid or a size such as 297x210mm")
                       .arg(parser.value(paper)));
    settings.paper = *chosenPaper;

    const QString mode = parser.value(duplex);
    const std::optional<impose::Duplex> chosenDuplex = duplexMode(mode);
    if (!chosenDuplex)
        return bad(
            QStringLiteral("unknown duplex mode '%1'; give short, long or manual").arg(mode));
    settings.duplex = *chosenDuplex;
    settings.reverseBacks = parser.isSet(reverseBacks);
    if (settings.reverseBacks && settings.duplex != impose::Duplex::Manual)
        return bad(QStringLiteral("--reverse-backs is for --duplex manual"));
    settings.split = parser.isSet(split);
    const QString finishingError = readFinishing(parser, settings.finishing);
    if (!finishingError.isEmpty())
        return bad(finishingError);

    const QStringList inputs = parser.positionalArguments();
    if (inputs.size() != 1)
        return bad(inputs.isEmpty() ? QStringLiteral("no input PDF given")
                                    : QStringLiteral("one input PDF at a time"));
    options.input = inputs.first();
    const bool fromStandardInput = options.input == QLatin1String("-");
    if (fromStandardInput && !parser.isSet(output) && !parser.isSet(report))
        return bad(QStringLiteral("the PDF comes from standard input, so name the output with "
                                  "-o FILE, or -o - for standard output"));
    options.output =
        parser.isSet(output) ? parser.value(output) : impose::defaultOutput(options.input);
    if (options.output.isEmpty())
        return bad(QStringLiteral("the output name is empty"));
    if (settings.split && options.output == QLatin1String("-"))
        return bad(QStringLiteral("--split writes a file a block, which cannot all go to "
                                  "standard output; name them with -o FILE"));
    options.passwordFile = parser.value(passwordFile);
    options.quiet = parser.isSet(quiet);
    options.verbose = parser.isSet(verbose);
    options.action = parser.isSet(report) ? Options::Action::Report : Options::Action::Impose;
    if (options.action == Options::Action::Report) {
        for (const char *name : imposingOnly) {
            if (!parser.isSet(QLatin1String(name)))
                continue;
            const QString given = qstrcmp(name, "output") == 0 ? QStringLiteral("-o")
                : qstrcmp(name, "quiet") == 0                  ? QStringLiteral("-q")
                                              : QLatin1String("--") + QLatin1String(name);
            return bad(QStringLiteral("--report prints the plan and writes no PDF, so %1 "
                                      "means nothing with it")
                           .arg(given));
        }
    }
    return parsed;
}

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "options.h"

#include <QCommandLineParser>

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
                                                   "-booklet.pdf, beside it)."),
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
    parser.addOptions({ output, min, max, sheets, paper, duplex, reverseBacks, split, report,
                        passwordFile, quiet });
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("INPUT.pdf"),
                                 QStringLiteral("The document to impose."));

    ParsedArguments parsed;
    parsed.help = parser.helpText();
    Options &options = parsed.options;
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
    impose::Request &request = options.request;
    if (parser.isSet(sheets) && (parser.isSet(min) || parser.isSet(max)))
        return bad(QStringLiteral("--sheets is a fixed size; give it without --min and --max"));
    const auto limit = [&parser](const QCommandLineOption &option, int fallback) {
        return parser.isSet(option) ? sheetCount(parser.value(option)) : fallback;
    };
    const std::optional<int> lower = limit(parser.isSet(sheets) ? sheets : min, 4);
    const std::optional<int> upper = limit(parser.isSet(sheets) ? sheets : max, 10);
    if (!lower || !upper)
        return bad(QStringLiteral("sheets per block must be a whole number from %1 to %2")
                       .arg(fewestSheets)
                       .arg(mostSheets));
    if (*lower > *upper)
        return bad(QStringLiteral("--min %1 is above --max %2").arg(*lower).arg(*upper));
    request.minSheets = *lower;
    request.maxSheets = *upper;

    const std::optional<impose::Paper> chosenPaper = impose::parsePaper(parser.value(paper));
    if (!chosenPaper)
        return bad(QStringLiteral("unknown paper '%1'; give auto, a3, a4, a5, letter, legal, "
                                  "tabloid or a size such as 297x210mm")
                       .arg(parser.value(paper)));
    request.paper = *chosenPaper;

    const QString mode = parser.value(duplex);
    const std::optional<impose::Duplex> chosenDuplex = duplexMode(mode);
    if (!chosenDuplex)
        return bad(
            QStringLiteral("unknown duplex mode '%1'; give short, long or manual").arg(mode));
    request.duplex = *chosenDuplex;
    request.reverseBacks = parser.isSet(reverseBacks);
    if (request.reverseBacks && request.duplex != impose::Duplex::Manual)
        return bad(QStringLiteral("--reverse-backs is for --duplex manual"));
    request.split = parser.isSet(split);

    const QStringList inputs = parser.positionalArguments();
    if (inputs.size() != 1)
        return bad(inputs.isEmpty() ? QStringLiteral("no input PDF given")
                                    : QStringLiteral("one input PDF at a time"));
    request.input = inputs.first();
    request.output =
        parser.isSet(output) ? parser.value(output) : impose::defaultOutput(request.input);
    if (request.output.isEmpty())
        return bad(QStringLiteral("the output name is empty"));
    options.passwordFile = parser.value(passwordFile);
    options.quiet = parser.isSet(quiet);
    options.action = parser.isSet(report) ? Options::Action::Report : Options::Action::Impose;
    return parsed;
}

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the sheets are made, and the table of every setting: its name on the command line
// (which is also its key in a saved file), its kind, its default, its range and step, and
// the rules between settings. The command line's parser and help, the window's controls,
// its saved settings and the manual pages' test all read this one table.

#include "covering.h"
#include "documentplan.h"
#include "failure.h"
#include "finishing.h"
#include "layout.h"
#include "paper.h"
#include "settingid.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace impose {

// How the sheets are made; the defaults are the command line's, and the table's.
struct Settings
{
    plan::Binding binding; // the fold, the spine, inset or not, the short block's place
    // The document's pages the book is made of, in order; empty: all of them.
    plan::PageList pages;
    plan::Limits limits;
    Paper paper;
    int up = 1; // blocks a sheet, cut apart once printed
    Duplex duplex = Duplex::Short;
    bool reverseBacks = false;
    BackShift backShift; // what the backs are moved by, the other way
    bool split = false; // one document a block
    Finishing finishing;
    Covering covering; // the block's thickness, its cover and its case
};

namespace settings {

    enum class Kind {
        Choice, // one of the row's words
        Count, // a whole number
        Length, // millimetres, with a decimal point or comma
        Flag, // on or off; on the command line, given or not
        Paper, // a paper's name or size, as parsePaper reads it
        Pages, // a list of pages, as plan::parsePageList reads it
        Shift, // two lengths, across and down, "X,Y", each from lowest to highest
    };

    // Another setting's value range in which a setting applies, and one value beside it.
    struct Requirement
    {
        SettingId setting = SettingId::Fold;
        double lowest = 0;
        double highest = 0;
        std::optional<double> also {};
        bool holds(double value) const
        {
            return (value >= lowest && value <= highest) || (also && value == *also);
        }
    };

    struct Row
    {
        SettingId id = SettingId::Fold;
        const char *name = nullptr; // --name on the command line, name= in a saved file
        Kind kind = Kind::Flag;
        double lowest = 0; // counts and lengths
        double highest = 0;
        double step = 1; // a control's step
        int decimals = 0; // a length's, as a control shows it
        std::vector<const char *> choices; // a choice's words, its value their index
        std::vector<Requirement> needs; // it applies only where all of these hold
        std::vector<SettingId> clashes; // never given with these
        bool plansBlocks = false; // shapes the plan, so the report too, not only the PDF
        double (*get)(const Settings &) = nullptr; // not for paper, pages and shifts
        void (*set)(Settings &, double) = nullptr;
        // Where the default depends on other settings: it, for those settings.
        double (*fallback)(const Settings &) = nullptr;
    };

    // Every row, in the order of SettingId.
    const std::vector<Row> &table();
    const Row &row(SettingId id);
    // The row of that command-line name, or none.
    const Row *rowNamed(const QString &name);

    // A row's value where nothing else is said, as Settings{} holds it; and as it is with
    // the other settings of `settings`, where it depends on them.
    double defaultOf(const Row &row);
    double defaultOf(const Row &row, const Settings &settings);
    // Whether the row's requirement holds in `settings`.
    bool applies(const Row &row, const Settings &settings);

    // The row's value as the command line writes it: a choice's word, a number, "true".
    QString textOf(const Row &row, double value);
    // The value that `text` gives the row, or nothing where the row refuses it. Not for
    // paper, which parsePaper reads.
    std::optional<double> valueOf(const Row &row, const QString &text);
    // A shift as the command line writes it, "1.5,-0.5"; and read back, within the row's
    // range, a point for decimals.
    QString shiftText(BackShift shift);
    std::optional<BackShift> shiftOf(const Row &row, const QString &text);

    // Settings as words, in the table's order: each given once.
    using Values = QList<std::pair<SettingId, QString>>;

    // The settings the values give, each rule between them kept; the rest as Settings{}.
    // As on the command line, a block-size limit given alone pushes the other along
    // where that was only the default. Throws Failure BadValue with the first refusal:
    // two that clash, a value the row refuses, limits that cross, a setting given without
    // what it needs.
    Settings read(const Values &values);

    // What of `settings` differs from the defaults and applies, in the table's order;
    // read() gives the same settings back.
    Values write(const Settings &settings);

    // `settings` with each setting that does not apply at its default, as read() would
    // give them.
    Settings applicable(const Settings &settings);

} // namespace settings

} // namespace impose

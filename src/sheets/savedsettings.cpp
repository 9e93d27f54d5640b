// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savedsettings.h"

#include <QUrl>

#include <algorithm>
#include <cmath>
#include <optional>

namespace sheets {

namespace {

    namespace settings = impose::settings;
    using impose::SettingId;

    QString keyOf(const settings::Row &row) { return QLatin1String(row.name); }

    // A value as the file holds it; a hand-written list (a comma) is the text it was.
    QString textOf(const QVariant &value)
    {
        if (value.typeId() == QMetaType::QStringList)
            return value.toStringList().join(QLatin1Char(','));
        return value.toString();
    }

    bool takes(const settings::Row &row, const QString &text)
    {
        if (row.kind == settings::Kind::Paper)
            return impose::parsePaper(text).has_value();
        if (row.kind == settings::Kind::Pages)
            return plan::parsePageList(text).has_value();
        if (row.kind == settings::Kind::Shift)
            return settings::shiftOf(row, text).has_value();
        return settings::valueOf(row, text).has_value();
    }

    // The setting to leave out where the values break a rule: the one that needs or
    // clashes; for limits that cross, both go back to their defaults.
    QList<SettingId> culprits(const impose::Failure &failure)
    {
        if (const auto *needs = failure.as<impose::detail::Needs>())
            return { needs->setting };
        if (const auto *clash = failure.as<impose::detail::Clash>())
            return { clash->setting };
        if (const auto *refusal = failure.as<impose::detail::Refused>())
            return { refusal->setting };
        return { SettingId::Min, SettingId::Max };
    }

    // The form of earlier versions, in a group of its own: enum numbers and names of its
    // own, every setting written. Read as leniently as they read it.
    settings::Values earlierForm(QSettings &file)
    {
        file.beginGroup(QStringLiteral("sheets"));
        const auto number = [&file](const char *key, double fallback) {
            bool ok = false;
            const double value = file.value(QLatin1String(key), fallback).toDouble(&ok);
            return ok ? value : fallback;
        };
        const auto flag = [&file](const char *key, bool fallback) {
            return file.value(QLatin1String(key), fallback).toBool();
        };
        impose::Settings s;
        const auto within = [](const settings::Row &row, double value) {
            return value >= row.lowest && value <= row.highest;
        };
        const auto set = [&](SettingId id, double value) {
            const settings::Row &row = settings::row(id);
            if (within(row, value))
                row.set(s, value);
        };
        set(SettingId::Fold, std::round(number("fold", 0)));
        const int fewest = int(number("fewest", plan::defaultFewestSheets));
        const int most = int(number("most", plan::defaultMostSheets));
        const settings::Row &min = settings::row(SettingId::Min);
        if (within(min, fewest) && within(min, most) && fewest <= most) {
            s.limits = { fewest, most, flag("fixedSize", false) && fewest == most };
        }
        if (const std::optional<impose::Paper> paper =
                impose::parsePaper(file.value(QStringLiteral("paper")).toString()))
            s.paper = *paper;
        set(SettingId::Duplex, std::round(number("duplex", 0)));
        s.reverseBacks = s.duplex == impose::Duplex::Manual && flag("reverseBacks", false);
        s.split = flag("split", false);
        set(SettingId::Creep, number("creep", 0));
        if (s.finishing.creep == 0)
            set(SettingId::PaperThickness, number("paperThickness", 0));
        set(SettingId::Sewing, std::round(number("sewingStations", 0)));
        set(SettingId::SewingMargin, number("sewingMargin", s.finishing.sewingMargin));
        set(SettingId::Tapes, number("tapes", 0));
        s.finishing.collation = flag("collation", false);
        set(SettingId::Flyleaves, std::round(number("flyleaves", 0)));
        s.finishing.marks = flag("marks", false);
        s.finishing.scaleToFit = flag("scaleToFit", true);
        s.finishing.againstFold = flag("againstFold", false);
        set(SettingId::Gutter, number("gutter", 0));
        set(SettingId::PrinterMargin, number("printerMargin", s.finishing.printerMargin));
        file.endGroup();
        return settings::write(settings::applicable(s));
    }

} // namespace

void store(QSettings &file, const impose::Settings &settings)
{
    const settings::Values values = settings::write(settings);
    for (const settings::Row &row : settings::table()) {
        const auto given = std::find_if(values.cbegin(), values.cend(), [&row](const auto &value) {
            return value.first == row.id;
        });
        if (given != values.cend())
            file.setValue(keyOf(row), given->second);
        else
            file.remove(keyOf(row));
    }
}

namespace {

    // The values of this form as the file holds them; those the table refuses are noted.
    settings::Values valuesIn(QSettings &file, QStringList &refused)
    {
        settings::Values values;
        for (const settings::Row &row : settings::table()) {
            if (!file.contains(keyOf(row)))
                continue;
            const QString text = textOf(file.value(keyOf(row)));
            if (takes(row, text))
                values.append({ row.id, text });
            else
                refused << keyOf(row) + QLatin1Char('=') + text;
        }
        return values;
    }

    // The settings the values give; each broken rule leaves out the setting that broke it,
    // noted, until none is left.
    impose::Settings settled(settings::Values values, QStringList &refused)
    {
        for (;;) {
            try {
                return settings::read(values);
            } catch (const impose::Failure &failure) {
                const qsizetype before = values.size();
                for (const SettingId id : culprits(failure)) {
                    for (qsizetype i = values.size() - 1; i >= 0; --i) {
                        if (values.at(i).first != id)
                            continue;
                        refused << keyOf(settings::row(id)) + QLatin1Char('=') +
                                values.at(i).second;
                        values.removeAt(i);
                    }
                }
                if (values.size() == before)
                    return {};
            }
        }
    }

} // namespace

Restored restore(QSettings &file)
{
    Restored restored;
    const bool earlier = file.childGroups().contains(QStringLiteral("sheets"));
    settings::Values values;
    if (earlier) {
        values = earlierForm(file);
        file.remove(QStringLiteral("sheets"));
    } else {
        values = valuesIn(file, restored.refused);
    }
    restored.settings = settled(values, restored.refused);
    if (earlier || !restored.refused.isEmpty())
        store(file, restored.settings);
    return restored;
}

namespace {

    // A printer's own key: its name with every character a key could take otherwise
    // encoded; the default printer one no name can be.
    QString printerKey(const QString &printer)
    {
        return QStringLiteral("printers/") +
            (printer.isEmpty() ? QStringLiteral("(default)")
                               : QString::fromLatin1(QUrl::toPercentEncoding(printer)));
    }

} // namespace

void storeBackShift(QSettings &file, const QString &printer, impose::BackShift shift)
{
    file.setValue(printerKey(printer), settings::shiftText(shift));
}

std::optional<impose::BackShift> backShiftOf(QSettings &file, const QString &printer)
{
    const QVariant value = file.value(printerKey(printer));
    if (!value.isValid())
        return std::nullopt;
    return settings::shiftOf(settings::row(SettingId::BackShift), textOf(value));
}

} // namespace sheets

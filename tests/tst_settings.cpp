// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings table and everything that reads it: its rules, the command line's help,
// the window's controls, the manual pages, and the settings file the window keeps, in the
// command line's own words.

#include "options.h"
#include "savedsettings.h"
#include "settings.h"
#include "settingspanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using impose::SettingId;
namespace settings = impose::settings;
using Kind = impose::Failure::Kind;

namespace {

// "fold=quarto gutter=12" as the values it is, each named by its row.
settings::Values valuesOf(const QString &line)
{
    // Empty pieces are skipped, so "" gives no values at all and a doubled space does no harm. The
    // values keep the order of the words, and a setting given twice is appended twice.
    settings::Values values;
    for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const settings::Row *row = settings::rowNamed(word.section(QLatin1Char('='), 0, 0));
        // A name without a row can only come from the test's own data. QVERIFY returns without a
        // value, which this function cannot do, so qFatal ends the whole run instead.
        if (row == nullptr)
            qFatal("no setting %s", qPrintable(word));
        // Everything after the first equals sign is the value, even if it holds another one; a
        // word without the sign gets an empty value.
        values.append({ row->id, word.section(QLatin1Char('='), 1) });
    }
    return values;
}

// The way back from valuesOf. The values keep their order, so two lines compared as text also
// compare which setting comes first.
QString line(const settings::Values &values)
{
    QStringList words;
    for (const auto &[id, text] : values)
        words << QLatin1String(settings::row(id).name) + QLatin1Char('=') + text;
    return words.join(QLatin1Char(' '));
}

// What the refusal names: "refused fold", "clash creep paper-thickness", "needs tapes
// sewing missing", "limits 5 3".
QString refusalOf(const impose::Failure &failure)
{
    const auto name = [](SettingId id) { return QLatin1String(settings::row(id).name); };
    // The details are tried in turn: as() gives a pointer that is null unless the failure carries
    // that type, and the first that fits writes the text.
    if (const auto *refused = failure.as<impose::detail::Refused>())
        return QStringLiteral("refused %1").arg(name(refused->setting));
    if (const auto *clash = failure.as<impose::detail::Clash>())
        return QStringLiteral("clash %1 %2").arg(name(clash->setting), name(clash->other));
    // The last word tells a needed setting that was not given from one whose value does not do:
    // "tapes=10" becomes "needs tapes sewing missing", "sewing=2 tapes=10" only "needs tapes
    // sewing".
    if (const auto *needs = failure.as<impose::detail::Needs>())
        return QStringLiteral("needs %1 %2%3")
            .arg(name(needs->setting), name(needs->needed),
                 needs->missing ? QStringLiteral(" missing") : QString());
    if (const auto *cross = failure.as<impose::detail::LimitsCross>())
        return QStringLiteral("limits %1 %2").arg(cross->fewest).arg(cross->most);
    // A failure with none of these details gets a text that no row expects, so the comparison
    // fails. It must not be empty, since an empty text stands for settings that were read.
    return QStringLiteral("nothing named");
}

// A number as a manual page writes it, with a decimal comma in German.
QString manNumber(double value, bool german)
{
    // Up to ten significant digits and no trailing zeros: 6.5 is "6.5" and 12 is "12", in German
    // "6,5" and "12".
    QString text = QString::number(value, 'g', 10);
    return german ? text.replace(QLatin1Char('.'), QLatin1Char(',')) : text;
}

// The entry of `--name` in a manual page: from its tag to the next one.
QString manEntry(const QString &page, const char *name)
{
    // The pages write a hyphen in an option's name as \-, so "paper-thickness" is looked for as
    // "paper\-thickness".
    const QString tag =
        QString(QLatin1String(name)).replace(QLatin1Char('-'), QLatin1String("\\-"));
    // Matches a .TP line followed by a .B, .BI or .BR line that starts with two escaped hyphens,
    // and captures what follows up to the first white space. It is static so that the pattern is
    // built once for all rows.
    static const QRegularExpression start(QStringLiteral("^\\.TP\\n\\.B[IR]? \\\\-\\\\-(\\S+)"),
                                          QRegularExpression::MultilineOption);
    QRegularExpressionMatchIterator it = start.globalMatch(page);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // The whole name must be equal, so a search for "sewing" does not stop at "sewing-margin".
        if (match.captured(1) != tag)
            continue;
        // An entry with a list of its own ends after the list.
        const qsizetype from = match.capturedEnd();
        // The items of an inner list have .TP lines too. If .RS comes before the next .TP, that
        // .TP lies inside the list, and the end is sought again after .RE. Where no .TP follows,
        // the end is -1 and the entry runs to the end of the page.
        const qsizetype list = page.indexOf(QLatin1String("\n.RS\n"), from);
        qsizetype end = page.indexOf(QLatin1String("\n.TP\n"), from);
        if (list >= 0 && list < end)
            end =
                page.indexOf(QLatin1String("\n.TP\n"), page.indexOf(QLatin1String("\n.RE"), list));
        // As a reader reads it: lines joined.
        return page.mid(match.capturedStart(), end < 0 ? -1 : end - match.capturedStart())
            .simplified();
    }
    // Callers know a missing entry by its being empty; one that was found holds at least its tag.
    return {};
}

QString readText(const QString &path)
{
    // A file that cannot be opened gives an empty text, which then fails the callers' checks for
    // what it should contain.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestSettings : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in this order. A slot ending in _data is not a test of its
    // own: it fills the table for the slot with the same name before the ending, so the two must
    // be renamed together.
    void everySettingHasItsRow();
    void rulesBetweenSettings_data();
    void rulesBetweenSettings();
    void writtenAsReadBack_data();
    void writtenAsReadBack();
    void helpStatesTheTable();
    void controlsOfferTheTable();
    void limitsFollowTheFoldUntilSet();
    void pageListSaidBesideIt();
    void manualPagesStateTheTable_data();
    void manualPagesStateTheTable();
    void savedInTheCommandLinesWords();
    void earlierFormReadOnce();
    void refusedSavedValueSaidOnce_data();
    void refusedSavedValueSaidOnce();
};

// Each setting has its row, found by it, named once.
void TestSettings::everySettingHasItsRow()
{
    QStringList names;
    for (size_t i = 0; i < settings::table().size(); ++i) {
        const settings::Row &row = settings::table().at(i);
        // The id is also the row's place in the table, so the rows must stand in the order of the
        // enumeration.
        QCOMPARE(size_t(row.id), i);
        // Addresses are compared, not contents: the lookup must lead to the row in the table
        // itself, not to a copy of it.
        QCOMPARE(&settings::row(row.id), &row);
        QVERIFY2(!names.contains(QLatin1String(row.name)), row.name);
        names << QLatin1String(row.name);
        QCOMPARE(settings::rowNamed(QLatin1String(row.name)), &row);
    }
    // As ids are places, this ties the table's length to TurnIn as the last id. A setting added
    // after it, with its row, makes the count one too many until this line names the new last one.
    QCOMPARE(names.size(), int(SettingId::TurnIn) + 1);
}

// Each row gives settings as a command line would, then either the refusal in refusalOf's words or
// the limits as read; the other of the two columns stays empty.
void TestSettings::rulesBetweenSettings_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("refused"); // empty: read
    QTest::addColumn<QString>("limits"); // as read: "fewest most"
    QTest::newRow("nothing: the defaults") << ""
                                           << ""
                                           << "4 10";
    // The default lower limit, 4, would lie above 3, so it comes down to 3: a limit that was not
    // given yields to the one that was.
    QTest::newRow("a limit alone pushes the other") << "max=3"
                                                    << ""
                                                    << "3 3";
    // Here the default upper limit goes up from 10 to 12.
    QTest::newRow("the other way") << "min=12"
                                   << ""
                                   << "12 12";
    // Both limits were given, so neither is moved. The refusal carries the two numbers rather than
    // the names of settings.
    QTest::newRow("two limits that cross") << "min=5 max=3"
                                           << "limits 5 3"
                                           << "";
    QTest::newRow("a fixed size") << "sheets=3"
                                  << ""
                                  << "3 3";
    // A fixed size stands for both limits, so a limit beside it clashes even though 3 sheets would
    // satisfy min=2.
    QTest::newRow("a fixed size with a limit") << "min=2 sheets=3"
                                               << "clash sheets min"
                                               << "";
    QTest::newRow("a creep and the paper's thickness") << "creep=1 paper-thickness=0.1"
                                                       << ""
                                                       << "4 10";
    QTest::newRow("a count past its range") << "sewing=13"
                                            << "refused sewing"
                                            << "";
    QTest::newRow("a length below its range") << "gutter=-1"
                                              << "refused gutter"
                                              << "";
    // A length on its own may have a decimal comma, as 2,5 here; in a back shift the comma parts
    // two lengths.
    QTest::newRow("a length with a comma") << "gutter=2,5"
                                           << ""
                                           << "4 10";
    QTest::newRow("a back shift") << "back-shift=1.5,-0.5"
                                  << ""
                                  << "4 10";
    QTest::newRow("a back shift with one length") << "back-shift=1.5"
                                                  << "refused back-shift"
                                                  << "";
    // The second length is held to the range as well: 0 would do, 10.5 does not.
    QTest::newRow("a back shift past its range") << "back-shift=0,10.5"
                                                 << "refused back-shift"
                                                 << "";
    // Split at its commas this has four parts, not two, so decimal commas cannot be used in a
    // pair.
    QTest::newRow("a back shift with decimal commas") << "back-shift=1,5,0,5"
                                                      << "refused back-shift"
                                                      << "";
    QTest::newRow("not one of its words") << "fold=sexto"
                                          << "refused fold"
                                          << "";
    QTest::newRow("no paper") << "paper=b7"
                              << "refused paper"
                              << "";
    QTest::newRow("a flag that is neither") << "marks=yes"
                                            << "refused marks"
                                            << "";
    // The duplex mode is not given here, so its default is what stands in the way and the refusal
    // ends in "missing".
    QTest::newRow("reverse backs on a duplex printer") << "reverse-backs=true"
                                                       << "needs reverse-backs duplex missing"
                                                       << "";
    QTest::newRow("reverse backs by hand") << "duplex=manual reverse-backs=true"
                                           << ""
                                           << "4 10";
    QTest::newRow("tapes without sewing") << "tapes=10"
                                          << "needs tapes sewing missing"
                                          << "";
    // The third station makes the difference: with 2 the tapes are refused, with 3 in the next row
    // they are read.
    QTest::newRow("tapes with the kettle stations only") << "sewing=2 tapes=10"
                                                         << "needs tapes sewing"
                                                         << "";
    QTest::newRow("tapes between three stations") << "sewing=3 tapes=10"
                                                  << ""
                                                  << "4 10";
    QTest::newRow("single leaves") << "fold=leaves spine=right"
                                   << ""
                                   << "4 10";
    // The fold is given and is the wrong one, so it is named without "missing", as in the other
    // refusals for single leaves.
    QTest::newRow("single leaves are not sewn") << "fold=leaves sewing=3"
                                                << "needs sewing fold"
                                                << "";
    QTest::newRow("single leaves do not creep") << "fold=leaves creep=0.5"
                                                << "needs creep fold"
                                                << "";
    QTest::newRow("single leaves have a thickness") << "fold=leaves paper-thickness=0.1"
                                                    << ""
                                                    << "4 10";
    QTest::newRow("single leaves have no thread") << "fold=leaves swell=0.2"
                                                  << "needs swell fold"
                                                  << "";
    QTest::newRow("a spine's page without a cover") << "cover-spine=3"
                                                    << "needs cover-spine cover missing"
                                                    << "";
    QTest::newRow("boards without a case") << "board=3"
                                           << "needs board case missing"
                                           << "";
    QTest::newRow("single leaves are not inset") << "fold=leaves inset=true"
                                                 << "needs inset fold"
                                                 << "";
    // Stab holes are the Japanese fold's sewing; one side has no back to turn or shift.
    QTest::newRow("stab holes") << "fold=stab sewing=4 stab-margin=12"
                                << ""
                                << "4 10";
    // The same margin is read in the row above; what is lacking here is the fold, which was not
    // given at all.
    QTest::newRow("a stab margin without the Japanese fold") << "stab-margin=12"
                                                             << "needs stab-margin fold missing"
                                                             << "";
    // The fold is the right one here, so it is the value itself that is refused.
    QTest::newRow("a stab margin too close to the edge") << "fold=stab stab-margin=4"
                                                         << "refused stab-margin"
                                                         << "";
    QTest::newRow("zines four a sheet") << "fold=zine up=4"
                                        << ""
                                        << "1 1";
    QTest::newRow("five blocks a sheet") << "up=5"
                                         << "refused up"
                                         << "";
    // Three stations are enough for tapes in the default fold, as a row above shows. Here the fold
    // stands against them, so the refusal names the fold and not the sewing.
    QTest::newRow("stab holes take no tapes") << "fold=stab sewing=3 tapes=10"
                                              << "needs tapes fold"
                                              << "";
    QTest::newRow("a zine is not sewn") << "fold=zine sewing=3"
                                        << "needs sewing fold"
                                        << "";
    // No limit is given, yet the result is not the usual 4 and 10: the fold brings limits of its
    // own.
    QTest::newRow("a zine, one sheet a book") << "fold=zine"
                                              << ""
                                              << "1 1";
    QTest::newRow("one side has no duplex") << "fold=zine duplex=long"
                                            << "needs duplex fold"
                                            << "";
    QTest::newRow("one side has no back shift") << "fold=stab back-shift=1,0"
                                                << "needs back-shift fold"
                                                << "";
    QTest::newRow("a fore-edge fold is not trimmed") << "fold=stab trim=3"
                                                     << "needs trim fold"
                                                     << "";
    QTest::newRow("a sewing margin without sewing") << "sewing-margin=15"
                                                    << "needs sewing-margin sewing missing"
                                                    << "";
}

// The rules stand in the table: each refusal names the settings it concerns.
void TestSettings::rulesBetweenSettings()
{
    QFETCH(QString, given);
    QFETCH(QString, refused);
    QFETCH(QString, limits);
    // Both mistakes are caught: settings read where a refusal was expected stop at the QVERIFY2,
    // and a refusal where limits were expected fails the last comparison, since refusalOf gives no
    // empty text.
    try {
        const impose::Settings read = settings::read(valuesOf(given));
        QVERIFY2(refused.isEmpty(), qPrintable(QStringLiteral("read, not ") + refused));
        QCOMPARE(QStringLiteral("%1 %2").arg(read.limits.fewest).arg(read.limits.most), limits);
    } catch (const impose::Failure &failure) {
        // Whatever rule was broken, the failure is a bad value; the details only say which
        // settings it concerns.
        QCOMPARE(failure.kind, Kind::BadValue);
        QCOMPARE(refusalOf(failure), refused);
    }
}

void TestSettings::writtenAsReadBack_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("written"); // empty: as given
    // An empty second column means "as given", and the given line is empty too, so nothing at all
    // may be written.
    QTest::newRow("the defaults write nothing") << ""
                                                << "";
    // The words stand in the table's order and each value is away from its default; otherwise the
    // line written would differ and would need the second column.
    QTest::newRow("every kind")
        << "fold=quarto min=2 max=3 flyleaves=1 paper=a4 duplex=manual "
           "reverse-backs=true back-shift=-1,0.5 split=true printer-margin=3 scale=none "
           "align=fold gutter=12 creep=1.5 marks=true collation=true "
           "sewing=4 sewing-margin=25 tapes=12"
        << "";
    // The inches stay: the paper is written in the unit it was given in, not turned into
    // millimetres.
    QTest::newRow("a fixed size, a custom paper") << "sheets=3 paper=17x11in paper-thickness=0.1"
                                                  << "";
    QTest::newRow("a value at its default is not written") << "gutter=0 sewing=3"
                                                           << "sewing=3";
    QTest::newRow("the table's order") << "marks=true fold=octavo"
                                       << "fold=octavo marks=true";
}

// The saved file and the command line speak alike: what is written reads back the same.
void TestSettings::writtenAsReadBack()
{
    QFETCH(QString, given);
    QFETCH(QString, written);
    const impose::Settings read = settings::read(valuesOf(given));
    const settings::Values values = settings::write(read);
    QCOMPARE(line(values), written.isEmpty() ? given : written);
    // Writing what was read from the written values must give the same line, so saving a second
    // time changes nothing.
    QCOMPARE(line(settings::write(settings::read(values))), line(values));
}

// Each range the parser enforces is said in the help, as the table has it.
void TestSettings::helpStatesTheTable()
{
    // The first argument is the program's name, as in argv.
    const ParsedArguments parsed =
        parseArguments({ QStringLiteral("lagomat-impose"), QStringLiteral("--help") });
    // The help's lines joined, each option's description after its name.
    QString help = parsed.help;
    // Long descriptions go on in lines indented by at least twenty spaces. Each such break becomes
    // one space, so that a description is a single line; the next pattern stops at a line's end
    // and would otherwise lose the rest.
    static const QRegularExpression wrapped(QStringLiteral("\\n {20,}"));
    help.replace(wrapped, QStringLiteral(" "));
    // Each option's description, by its name.
    static const QRegularExpression option(
        QStringLiteral("^ +(?:-\\w, )?--(\\S+) (?:<\\S+>)?\\s+([^\\n]*)"),
        QRegularExpression::MultilineOption);
    // In the pattern above, the short form and the value's name in angle brackets may both be
    // absent. The name after the two hyphens becomes the key, and the rest of the line the
    // description.
    QHash<QString, QString> descriptions;
    for (const QRegularExpressionMatch &match : option.globalMatch(help))
        descriptions.insert(match.captured(1), match.captured(2));
    for (const settings::Row &row : settings::table()) {
        // Flags, page lists and shifts have no branch below, so for them the option's being there
        // is all that is tested.
        QVERIFY2(descriptions.contains(QLatin1String(row.name)), row.name);
        const QString text = descriptions.value(QLatin1String(row.name));
        const double fallback = settings::defaultOf(row);
        if (row.kind == settings::Kind::Count || row.kind == settings::Kind::Length) {
            const QString unit =
                row.kind == settings::Kind::Length ? QStringLiteral(" mm") : QString();
            // A length from 0 to 50, say, is looked for as "(0 to 50 mm", a count without the
            // unit. The bracket is left open, so that more may follow inside it, such as the
            // default.
            const QString range =
                QStringLiteral("(%1 to %2%3").arg(row.lowest).arg(row.highest).arg(unit);
            QVERIFY2(text.contains(range), qPrintable(text));
            // A default outside the range is not a number the option would take, so the help is
            // not asked to state it.
            if (fallback >= row.lowest && fallback <= row.highest)
                QVERIFY2(
                    text.contains(QStringLiteral("default ") + settings::textOf(row, fallback)),
                    qPrintable(text));
        } else if (row.kind == settings::Kind::Choice) {
            // A choice must state its default in brackets of its own, whereas that of a count or a
            // length may stand anywhere in the description.
            QVERIFY2(
                text.contains(QStringLiteral("(default %1)").arg(settings::textOf(row, fallback))),
                qPrintable(text));
            for (const char *choice : row.choices)
                QVERIFY2(text.contains(QLatin1String(choice)), qPrintable(text));
        } else if (row.kind == settings::Kind::Paper) {
            QVERIFY2(text.contains(QStringLiteral("%1 to %2 mm").arg(row.lowest).arg(row.highest)),
                     qPrintable(text));
        }
    }
}

// The window's controls take exactly the command line's values.
void TestSettings::controlsOfferTheTable()
{
    const sheets::SettingsPanel panel;
    for (const settings::Row &row : settings::table()) {
        QWidget *control = panel.control(row.id);
        QVERIFY2(control != nullptr, row.name);
        if (auto *box = qobject_cast<QDoubleSpinBox *>(control)) {
            QCOMPARE(box->maximum(), row.highest);
            // The sewing margin shows "from the page" one step below its shortest, the
            // block's thickness "from the paper" and the joint "from the board".
            const bool specialBelow = row.id == SettingId::SewingMargin ||
                row.id == SettingId::BlockThickness || row.id == SettingId::Joint;
            // A spin box shows its special text only at its minimum. The extra step gives that
            // text a place of its own, so the shortest real length can still be chosen: from 5 in
            // steps of 0.5, the box would start at 4.5.
            QCOMPARE(box->minimum(), row.lowest - (specialBelow ? row.step : 0));
            QCOMPARE(box->singleStep(), row.step);
            // QDoubleSpinBox rounds to its decimals, so with too few of them a value the command
            // line takes could not be entered.
            QCOMPARE(box->decimals(), row.decimals);
        } else if (auto *count = qobject_cast<QSpinBox *>(control)) {
            QCOMPARE(count->maximum(), int(row.highest));
            // Sewing shows "none" one below its fewest stations, the spine's page one below
            // the first page.
            const bool noneBelow = row.id == SettingId::Sewing || row.id == SettingId::CoverSpine;
            // The same device for whole numbers: with a fewest of 2, the box would go down to 1,
            // and 1 would show as the special text.
            QCOMPARE(count->minimum(), int(row.lowest) - (noneBelow ? 1 : 0));
        } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
            // A combo box may also belong to a row of another kind, whose entries are not held to
            // the table's words.
            if (row.kind != settings::Kind::Choice)
                continue;
            QStringList offered;
            // The words are in each item's data, apart from the text the user sees, which is free
            // to differ. They are compared as lists, so their order must be the table's too.
            for (int i = 0; i < combo->count(); ++i)
                offered << combo->itemData(i).toString();
            QStringList words;
            for (const char *choice : row.choices)
                words << QLatin1String(choice);
            QCOMPARE(offered, words);
        } else if (qobject_cast<QLineEdit *>(control) != nullptr) {
            QVERIFY2(row.kind == settings::Kind::Pages, row.name);
        } else {
            // What is left must be a check box, so a new type of control fails here until it has a
            // branch of its own.
            QVERIFY2(qobject_cast<QCheckBox *>(control) != nullptr, row.name);
        }
    }
}

// The limits are the fold's, what folds cleanly by hand, until the user sets them.
void TestSettings::limitsFollowTheFoldUntilSet()
{
    sheets::SettingsPanel panel;
    // The controls are found by their object names; renaming one in the panel gives a null pointer
    // here.
    auto *fold = panel.findChild<QComboBox *>(QStringLiteral("fold"));
    auto *most = panel.findChild<QSpinBox *>(QStringLiteral("most"));
    QVERIFY(fold != nullptr && most != nullptr);
    // The limits are taken from the settings the panel gives out, so they are what a caller would
    // work with and not merely what the spin boxes show.
    const auto limits = [&panel] {
        const plan::Limits given = panel.settings().limits;
        return std::make_pair(given.fewest, given.most);
    };
    // The fold is looked up by its command line word in the item's data, so the shown text plays
    // no part.
    fold->setCurrentIndex(fold->findData(QStringLiteral("octavo")));
    QCOMPARE(limits(), std::make_pair(1, 1));
    fold->setCurrentIndex(fold->findData(QStringLiteral("quarto")));
    QCOMPARE(limits(), std::make_pair(1, 2));
    // Followed, they are no setting of their own: none is saved.
    QCOMPARE(settings::write(panel.settings()),
             settings::Values({ { SettingId::Fold, QStringLiteral("quarto") } }));
    // Quarto's upper limit is 2, so 4 is a real change; a spin box set to the value it already has
    // sends no signal. This one change holds both limits: with folio the lower one stays at
    // quarto's 1 instead of going to 4.
    most->setValue(4);
    fold->setCurrentIndex(fold->findData(QStringLiteral("folio")));
    QCOMPARE(limits(), std::make_pair(1, 4));
    // Settings restored with the fold's own limits follow it again.
    panel.setSettings(settings::read({ { SettingId::Fold, QStringLiteral("octavo") } }));
    // Had the restored limits counted as the user's own, folio would have kept them; 4 and 10 show
    // that the panel follows the fold again.
    fold->setCurrentIndex(fold->findData(QStringLiteral("folio")));
    QCOMPARE(limits(), std::make_pair(4, 10));
}

// A list of pages that cannot be read is said beside it, in the same words whatever is
// wrong, and the last list that could be read stays in force.
void TestSettings::pageListSaidBesideIt()
{
    sheets::SettingsPanel panel;
    auto *pages = panel.findChild<QLineEdit *>(QStringLiteral("pages"));
    auto *note = panel.findChild<QLabel *>(QStringLiteral("pagesProblem"));
    QVERIFY(pages != nullptr && note != nullptr);
    // The spy must be there before the first text is set, and it is not cleared later, so the
    // counts below are running totals.
    QSignalSpy changed(&panel, &sheets::SettingsPanel::changed);
    pages->setText(QStringLiteral("3-5,blank"));
    QCOMPARE(changed.size(), 1);
    const plan::PageList good = panel.settings().pages;
    QCOMPARE(plan::pageListText(good), QStringLiteral("3-5,blank"));
    QVERIFY(note->isHidden());
    // Each is wrong in its own way: one item among good ones cannot be read, page 0 does not
    // exist, and a lone comma names no page.
    for (const char *bad : { "3-5,x", "0", " , " }) {
        pages->setText(QLatin1String(bad));
        // isHidden tells whether the label itself was hidden. isVisible would be false throughout,
        // because the panel is not shown in this test.
        QVERIFY2(!note->isHidden(), bad);
        QVERIFY2(!note->text().isEmpty(), bad);
        QCOMPARE(panel.settings().pages, good);
    }
    // The note is still the one for the loop's last text, " , ", so this check depends on the
    // order of the list above.
    QVERIFY(note->text().contains(QLatin1String("No page")));
    pages->setText(QStringLiteral("3-5,x"));
    QVERIFY2(note->text().contains(QStringLiteral("“x”")), qPrintable(note->text()));
    // Still 1 after four texts that could not be read: the settings stayed as they were, so
    // nothing was announced.
    QCOMPARE(changed.size(), 1);
    // Emptied, the book is the whole document again.
    pages->clear();
    QVERIFY(note->isHidden());
    QVERIFY(panel.settings().pages.isEmpty());
    QCOMPARE(changed.size(), 2);
}

void TestSettings::manualPagesStateTheTable_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("german");
    // The path is joined from adjacent literals while compiling, so LAGOMAT_SOURCE_DIR must itself
    // be a string literal.
    QTest::newRow("English") << QStringLiteral(LAGOMAT_SOURCE_DIR "/man/lagomat-impose.1.in")
                             << false;
    QTest::newRow("German") << QStringLiteral(LAGOMAT_SOURCE_DIR "/man/lagomat-impose.de.1.in")
                            << true;
}

// Each option's entry in both manual pages says its range and its default, as the table
// does, and names every choice.
void TestSettings::manualPagesStateTheTable()
{
    QFETCH(QString, page);
    QFETCH(bool, german);
    const QString text = readText(page);
    // Without this, a page that could not be read would be reported as an entry missing for the
    // first row.
    QVERIFY(!text.isEmpty());
    const QString to = german ? QStringLiteral(" bis ") : QStringLiteral(" to ");
    const QString fallbackWord = german ? QStringLiteral("Vorgabe") : QStringLiteral("default");
    for (const settings::Row &row : settings::table()) {
        QString entry = manEntry(text, row.name);
        // The limits share one entry.
        if (row.id == SettingId::Max)
            entry = manEntry(text, "min");
        QVERIFY2(!entry.isEmpty(), row.name);
        // As a reader sees it, a hyphen or minus unescaped.
        entry.replace(QLatin1String("\\-"), QLatin1String("-"));
        const double fallback = settings::defaultOf(row);
        switch (row.kind) {
        case settings::Kind::Count:
        case settings::Kind::Length:
        case settings::Kind::Paper:
        case settings::Kind::Shift:
            // The unit is left out, so one check serves counts, lengths, papers and shifts alike:
            // a range from 0 to 6.5 is "0 to 6.5", in German "0 bis 6,5".
            QVERIFY2(
                entry.contains(manNumber(row.lowest, german) + to + manNumber(row.highest, german)),
                qPrintable(QLatin1String(row.name) + QLatin1Char(' ') + entry));
            if (row.id == SettingId::Min || row.id == SettingId::Max) {
                // "(default 4 and 10)"
                const QString both = fallbackWord + QLatin1Char(' ') +
                    manNumber(settings::defaultOf(settings::row(SettingId::Min)), german) +
                    (german ? QStringLiteral(" und ") : QStringLiteral(" and ")) +
                    manNumber(settings::defaultOf(settings::row(SettingId::Max)), german);
                QVERIFY2(entry.contains(both), qPrintable(entry));
            } else if (fallback > row.lowest && fallback <= row.highest &&
                       row.kind != settings::Kind::Paper) {
                // Only a default above the lowest value is looked for. One at the very bottom of
                // the range need not be stated in the manual, whereas helpStatesTheTable asks for
                // it.
                QVERIFY2(
                    entry.contains(fallbackWord + QLatin1Char(' ') + manNumber(fallback, german)),
                    qPrintable(QLatin1String(row.name) + QLatin1Char(' ') + entry));
            }
            break;
        case settings::Kind::Choice:
            // The choices are words of the command line, so the German page must have them
            // untranslated.
            for (const char *choice : row.choices)
                QVERIFY2(
                    entry.contains(QLatin1String(choice)),
                    qPrintable(QLatin1String(row.name) + QLatin1Char(' ') + QLatin1String(choice)));
            break;
        // The table has no range or words to compare for these; that they have an entry was
        // checked above.
        case settings::Kind::Flag:
        case settings::Kind::Pages:
            break;
        }
    }
}

// The window keeps its settings at the top of its file, as the command line writes them.
void TestSettings::savedInTheCommandLinesWords()
{
    // The folder is deleted with its contents when this object goes. Declared first, it outlives
    // the QSettings objects that use a file in it.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheets.conf"));
    {
        // QSettings may keep changes in memory and writes them at the latest when it is destroyed,
        // so the block ends before the file is read as text.
        QSettings file(path, QSettings::IniFormat);
        sheets::store(file,
                      settings::read(valuesOf(
                          QStringLiteral("fold=quarto paper=a4 duplex=manual gutter=12"))));
    }
    const QString text = readText(path);
    // In an INI file, QSettings puts keys that have no group under [General].
    QVERIFY2(text.startsWith(QLatin1String("[General]\n")), qPrintable(text));
    // The line break belongs to the check: without it, "gutter=12" would also be found in
    // "gutter=125".
    for (const char *written : { "fold=quarto\n", "paper=a4\n", "duplex=manual\n", "gutter=12\n" })
        QVERIFY2(text.contains(QLatin1String(written)), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("marks")), qPrintable(text));

    // Written by a person: read as the command line reads it.
    QFile file(path);
    // Opening the file for writing empties it, so nothing stored above is left to be read below.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // QSettings takes a value with an unquoted comma as a list, here "29" and "7x21cm". The pieces
    // have to be joined again for the paper to come out as 29.7x21cm.
    file.write("[General]\nfold=octavo\nsheets=1\nmarks=true\npaper=29,7x21cm\n");
    file.close();
    QSettings again(path, QSettings::IniFormat);
    const sheets::Restored restored = sheets::restore(again);
    QCOMPARE(restored.refused, QStringList());
    QCOMPARE(line(settings::write(restored.settings)),
             QStringLiteral("fold=octavo sheets=1 paper=29.7x21cm marks=true"));
}

// Settings saved by the earlier form, in a group of its own with numbers for the fold and
// the duplex mode, are read once and written again in the command line's words.
void TestSettings::earlierFormReadOnce()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheets.conf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // fold=1 is quarto and duplex=2 manual. fixedSize=true with fewest=3 and most=3 becomes
    // sheets=3, againstFold=true becomes align=fold, and scaleToFit=false becomes scale=none. The
    // printer's margin, split and collation are absent from the expected line because write leaves
    // out defaults.
    file.write("[sheets]\nagainstFold=true\ncollation=false\ncreep=0\nduplex=2\nfewest=3\n"
               "fixedSize=true\nflyleaves=1\nfold=1\ngutter=6.5\nmarks=true\nmost=3\n"
               "paper=letter\npaperThickness=0.1\nprinterMargin=5\nreverseBacks=true\n"
               "scaleToFit=false\nsewingMargin=25\nsewingStations=4\nsplit=false\ntapes=12\n"
               "\n[General]\nrecentFiles=/tmp/book.pdf\n");
    file.close();
    QSettings settingsFile(path, QSettings::IniFormat);
    const sheets::Restored restored = sheets::restore(settingsFile);
    const QString expected =
        QStringLiteral("fold=quarto sheets=3 flyleaves=1 paper=letter duplex=manual "
                       "reverse-backs=true scale=none align=fold gutter=6.5 "
                       "paper-thickness=0.1 marks=true sewing=4 sewing-margin=25 tapes=12");
    QCOMPARE(line(settings::write(restored.settings)), expected);
    QCOMPARE(restored.refused, QStringList());
    // The object is still alive, so its changes must be written out before the file is looked at.
    settingsFile.sync();
    const QString text = readText(path);
    // The old group must go as a whole, while recentFiles, which is no setting of the table,
    // stays.
    QVERIFY2(!text.contains(QLatin1String("[sheets]")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("fold=quarto")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("recentFiles=/tmp/book.pdf")), qPrintable(text));
    // Read again, it is the same.
    QSettings again(path, QSettings::IniFormat);
    // This time the values come from the new form alone, so they must all have been carried over.
    QCOMPARE(line(settings::write(sheets::restore(again).settings)), expected);
}

void TestSettings::refusedSavedValueSaidOnce_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QString>("kept");
    // A refusal costs only the value it concerns: the fold that follows is still read. What was
    // refused is told as name and value, as it stood in the file.
    QTest::newRow("a gutter past its range")
        << QByteArray("gutter=abc\nfold=quarto\n") << QStringList { QStringLiteral("gutter=abc") }
        << "fold=quarto";
    // The tapes are dropped rather than a sewing added for them.
    QTest::newRow("tapes without sewing")
        << QByteArray("tapes=12\nmarks=true\n") << QStringList { QStringLiteral("tapes=12") }
        << "marks=true";
    // Of two that clash, the one the refusal names first is dropped: "clash sheets min" costs
    // sheets=3, and min=2 stays.
    QTest::newRow("a fixed size and a limit")
        << QByteArray("min=2\nsheets=3\n") << QStringList { QStringLiteral("sheets=3") } << "min=2";
}

// A value the table refuses is said once, and the setting is back to its default.
void TestSettings::refusedSavedValueSaidOnce()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, refused);
    QFETCH(QString, kept);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheets.conf"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("[General]\n" + file);
    out.close();
    {
        // The block ends this object's life, so whatever restore changed is in the file before it
        // is opened again.
        QSettings settingsFile(path, QSettings::IniFormat);
        const sheets::Restored restored = sheets::restore(settingsFile);
        QCOMPARE(restored.refused, refused);
        QCOMPARE(line(settings::write(restored.settings)), kept);
    }
    QSettings again(path, QSettings::IniFormat);
    const sheets::Restored second = sheets::restore(again);
    // Nothing is refused now, so the first restore must have taken the bad value out of the file,
    // not merely passed over it.
    QCOMPARE(second.refused, QStringList());
    QCOMPARE(line(settings::write(second.settings)), kept);
}

// The tests build widgets, which need the QApplication that QTEST_MAIN makes when Qt Widgets is in
// use. The .moc file is included because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings.h"

#include "units.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace impose::settings {

namespace {

    using Id = SettingId;

    // The fields not named here keep the initial values Row gives them, so a setting with no
    // needs, clashes or fallback can go into the table as it comes from these helpers.
    Row rowOf(Id id, const char *name, Kind kind)
    {
        Row row;
        row.id = id;
        row.name = name;
        row.kind = kind;
        return row;
    }

    // Both bounds are inclusive, as valueOf tests them. A default may lie outside them: a count
    // whose default is 0 for none but whose lowest is 2 can't be given as 0, only left out.
    Row count(Id id, const char *name, int lowest, int highest)
    {
        Row row = rowOf(id, name, Kind::Count);
        row.lowest = lowest;
        row.highest = highest;
        return row;
    }

    // The lowest value is left as Row has it; a row whose shortest allowed length is something
    // else sets `lowest` afterwards.
    Row length(Id id, const char *name, double highest, double step, int decimals)
    {
        Row row = rowOf(id, name, Kind::Length);
        row.highest = highest;
        row.step = step;
        row.decimals = decimals;
        return row;
    }

    // A choice is held as the index of its word, so six words give the range 0 to 5. Setters cast
    // that index straight to an enum, so the words must stand in the order of the enumerators. The
    // size is taken before the vector is moved from.
    Row choice(Id id, const char *name, std::vector<const char *> words)
    {
        Row row = rowOf(id, name, Kind::Choice);
        row.highest = double(words.size()) - 1;
        row.choices = std::move(words);
        return row;
    }

    // A flag is held as 0 or 1, which lets a Requirement test it as a range like any number: 1 to
    // 1 means it is on.
    Row flag(Id id, const char *name)
    {
        Row row = rowOf(id, name, Kind::Flag);
        row.highest = 1;
        return row;
    }

    // The block's thickness, the cover and the case.
    template<typename Add>
    void addCovering(const Add &add, const Requirement &folded)
    {
        // The thread lies in the folds of sewn sections.
        Row swell = length(Id::Swell, "swell", 2, 0.05, 2);
        // The requirement is handed in by makeTable, so swell applies to the same folds as creep
        // and collation do.
        swell.needs = { folded };
        add(
            swell, [](const Settings &s) { return s.covering.swell; },
            [](Settings &s, double v) { s.covering.swell = v; });
        // Its default, 0, is worked out from the paper.
        Row measured = length(Id::BlockThickness, "block-thickness", 300, 0.5, 1);
        // The default lies below the lowest value allowed, so a written 0 is refused and the
        // worked-out thickness is had by leaving the setting out.
        measured.lowest = 0.1;
        add(
            measured, [](const Settings &s) { return s.covering.blockThickness; },
            [](Settings &s, double v) { s.covering.blockThickness = v; });
        Row cover = count(Id::Cover, "cover", 0, 2);
        cover.plansBlocks = true;
        add(
            cover, [](const Settings &s) { return double(s.covering.coverPages); },
            [](Settings &s, double v) { s.covering.coverPages = int(v); });
        // Its default, 0, is none.
        Row spine = count(Id::CoverSpine, "cover-spine", 1, 999999);
        spine.plansBlocks = true;
        // The range 1 to 2 is any cover at all: with the cover at 0 a spine page is refused by
        // read() and passed over by write().
        spine.needs = { Requirement { Id::Cover, 1, 2 } };
        add(
            spine, [](const Settings &s) { return double(s.covering.spinePage); },
            [](Settings &s, double v) { s.covering.spinePage = int(v); });
        add(
            flag(Id::Case, "case"), [](const Settings &s) { return double(s.covering.makeCase); },
            [](Settings &s, double v) { s.covering.makeCase = v != 0; });
        // Shared by the rows below: the case's flag must read as 1. The case's own row comes
        // before them in SettingId, which applicable() relies on when it resets settings in turn.
        const Requirement cased { Id::Case, 1, 1 };
        Row board = length(Id::Board, "board", 6, 0.5, 1);
        board.lowest = 0.5;
        board.needs = { cased };
        add(
            board, [](const Settings &s) { return s.covering.board; },
            [](Settings &s, double v) { s.covering.board = v; });
        Row square = length(Id::Square, "square", 10, 0.5, 1);
        square.needs = { cased };
        add(
            square, [](const Settings &s) { return s.covering.square; },
            [](Settings &s, double v) { s.covering.square = v; });
        // Its default, 0, follows the board.
        Row joint = length(Id::Joint, "joint", 30, 0.5, 1);
        joint.lowest = 1;
        joint.needs = { cased };
        add(
            joint, [](const Settings &s) { return s.covering.joint; },
            [](Settings &s, double v) { s.covering.joint = v; });
        Row turnIn = length(Id::TurnIn, "turn-in", 40, 1, 0);
        turnIn.lowest = 5;
        turnIn.needs = { cased };
        add(
            turnIn, [](const Settings &s) { return s.covering.turnIn; },
            [](Settings &s, double v) { s.covering.turnIn = v; });
    }

    // Builds each row with the pair of functions that carry its value to and from Settings as a
    // double. A setting is added here and in SettingId together, since row() looks rows up by the
    // enumerator's number.
    std::vector<Row> makeTable()
    {
        std::vector<Row> rows;
        // The accessors are plain function pointers, so the lambdas passed in may capture nothing.
        // The row is taken by value, which lets a caller pass a named row or a helper's result
        // alike.
        const auto add = [&rows](Row row, double (*get)(const Settings &),
                                 void (*set)(Settings &, double)) {
            row.get = get;
            row.set = set;
            rows.push_back(std::move(row));
        };
        const int fewestSheets = plan::smallestBlockSize;
        const int mostSheets = plan::largestBlockSize;

        Row fold =
            choice(Id::Fold, "fold", { "folio", "quarto", "octavo", "leaves", "stab", "zine" });
        // Marks the settings that bear on how pages are divided into blocks, as against those that
        // only place or mark them on the sheet.
        fold.plansBlocks = true;
        add(
            fold, [](const Settings &s) { return double(s.binding.fold); },
            [](Settings &s, double v) { s.binding.fold = plan::Fold(int(v)); });
        Row spine = choice(Id::Spine, "spine", { "left", "right", "top" });
        spine.plansBlocks = true;
        add(
            spine, [](const Settings &s) { return double(s.binding.spine); },
            [](Settings &s, double v) { s.binding.spine = plan::Spine(int(v)); });
        Row pages = rowOf(Id::Pages, "pages", Kind::Pages);
        pages.plansBlocks = true;
        // A page list is no single number, so it has no accessors: readOne and writtenAsText
        // handle it by its kind. No Requirement may name such a row, because applies() and read()
        // call `get` without testing it.
        add(pages, nullptr, nullptr);
        // The limits' defaults follow the fold: what folds cleanly by hand.
        Row min = count(Id::Min, "min", fewestSheets, mostSheets);
        min.plansBlocks = true;
        // A default that depends on another setting can't come from a fresh Settings, so defaultOf
        // asks this function first. After a change of fold, write() then compares with the new
        // fold's limit and not the old one's.
        min.fallback = [](const Settings &s) {
            return double(plan::defaultLimits(s.binding.fold).fewest);
        };
        add(
            min, [](const Settings &s) { return double(s.limits.fewest); },
            [](Settings &s, double v) { s.limits.fewest = int(v); });
        Row max = count(Id::Max, "max", fewestSheets, mostSheets);
        max.plansBlocks = true;
        max.fallback = [](const Settings &s) {
            return double(plan::defaultLimits(s.binding.fold).most);
        };
        add(
            max, [](const Settings &s) { return double(s.limits.most); },
            [](Settings &s, double v) { s.limits.most = int(v); });
        // One size for every block: 0, none, unless asked for.
        Row sheets = count(Id::Sheets, "sheets", fewestSheets, mostSheets);
        sheets.plansBlocks = true;
        // The clash is listed on this row alone. That is enough, as refuseClashes looks at every
        // given setting, and write() reaches Min and Max before this row.
        sheets.clashes = { Id::Min, Id::Max };
        add(
            sheets,
            [](const Settings &s) { return s.limits.fixed ? double(s.limits.fewest) : 0.0; },
            [](Settings &s, double v) {
                // Sets both limits and the fixed mark at once: 5 gives fewest 5, most 5. The mark
                // is what later tells settleLimits to leave them alone and write() to leave out
                // Min and Max.
                s.limits = { int(v), int(v), true };
            });
        Row shortBlock =
            choice(Id::ShortBlock, "short-block", { "last", "second-to-last", "first" });
        shortBlock.plansBlocks = true;
        add(
            shortBlock, [](const Settings &s) { return double(s.binding.shortBlock); },
            [](Settings &s, double v) { s.binding.shortBlock = plan::ShortBlock(int(v)); });
        // Folio sheets nest the same either way.
        Row inset = flag(Id::Inset, "inset");
        inset.plansBlocks = true;
        // A Requirement is a range of values, here of enumerators, so it depends on quarto and
        // octavo standing next to each other in plan::Fold.
        inset.needs = { Requirement { Id::Fold, double(plan::Fold::Quarto),
                                      double(plan::Fold::Octavo) } };
        add(
            inset, [](const Settings &s) { return double(s.binding.inset); },
            [](Settings &s, double v) { s.binding.inset = v != 0; });
        Row flyleaves = count(Id::Flyleaves, "flyleaves", 0, 16);
        flyleaves.plansBlocks = true;
        add(
            flyleaves, [](const Settings &s) { return double(s.finishing.flyleaves); },
            [](Settings &s, double v) { s.finishing.flyleaves = int(v); });

        Row paper = rowOf(Id::Paper, "paper", Kind::Paper);
        paper.lowest = millimetres(smallestSide);
        paper.highest = millimetres(largestSide);
        paper.step = 1;
        paper.decimals = 1;
        add(paper, nullptr, nullptr);
        add(
            count(Id::Up, "up", 1, 4), [](const Settings &s) { return double(s.up); },
            [](Settings &s, double v) { s.up = int(v); });
        // Sheets printed on one side have no backs to turn or to shift.
        const Requirement twoSided { Id::Fold, double(plan::Fold::Folio),
                                     double(plan::Fold::Leaves) };
        Row duplex = choice(Id::Duplex, "duplex", { "short", "long", "manual" });
        duplex.needs = { twoSided };
        add(
            duplex, [](const Settings &s) { return double(s.duplex); },
            [](Settings &s, double v) { s.duplex = Duplex(int(v)); });
        Row reverseBacks = flag(Id::ReverseBacks, "reverse-backs");
        // A range of one value: only manual duplex passes, whose word is the third, index 2.
        reverseBacks.needs = { Requirement { Id::Duplex, double(Duplex::Manual),
                                             double(Duplex::Manual) } };
        add(
            reverseBacks, [](const Settings &s) { return double(s.reverseBacks); },
            [](Settings &s, double v) { s.reverseBacks = v != 0; });
        // Read off the test sheet; moves every back, whichever way it is printed.
        Row backShift = rowOf(Id::BackShift, "back-shift", Kind::Shift);
        // The bounds hold for each of the two shifts by itself; shiftOf tests them one after the
        // other.
        backShift.lowest = -10;
        backShift.highest = 10;
        backShift.step = 0.5;
        backShift.decimals = 1;
        backShift.needs = { twoSided };
        add(backShift, nullptr, nullptr);
        add(
            flag(Id::Split, "split"), [](const Settings &s) { return double(s.split); },
            [](Settings &s, double v) { s.split = v != 0; });
        add(
            length(Id::PrinterMargin, "printer-margin", 20, 0.5, 1),
            [](const Settings &s) { return s.finishing.printerMargin; },
            [](Settings &s, double v) { s.finishing.printerMargin = v; });

        // The word's index runs against the stored bool: "fit" is 0 and stands for scaleToFit
        // being true. Both functions must turn it round, or a written setting would read back as
        // its opposite.
        add(
            choice(Id::Scale, "scale", { "fit", "none" }),
            [](const Settings &s) { return s.finishing.scaleToFit ? 0.0 : 1.0; },
            [](Settings &s, double v) { s.finishing.scaleToFit = v == 0; });
        add(
            choice(Id::Align, "align", { "centre", "fold" }),
            [](const Settings &s) { return s.finishing.againstFold ? 1.0 : 0.0; },
            [](Settings &s, double v) { s.finishing.againstFold = v != 0; });
        add(
            choice(Id::PageBox, "page-box", { "crop", "trim", "media", "bleed", "art" }),
            [](const Settings &s) { return double(s.finishing.pageBox); },
            [](Settings &s, double v) { s.finishing.pageBox = PageBox(int(v)); });
        // Beyond the trim box only: the crop box is already all a viewer shows.
        Row bleed = length(Id::Bleed, "bleed", 10, 0.5, 1);
        // Needs the page box set to trim; since read() tests needs after all values are in, bleed
        // may be given before page-box.
        bleed.needs = { Requirement { Id::PageBox, double(PageBox::Trim), double(PageBox::Trim) } };
        add(
            bleed, [](const Settings &s) { return s.finishing.bleed; },
            [](Settings &s, double v) { s.finishing.bleed = v; });
        // Cut once bound, at head, tail and fore-edge: the Japanese fold's and the zine's
        // fore-edges are folds.
        Row trim = length(Id::Trim, "trim", 20, 0.5, 1);
        trim.needs = { twoSided };
        add(
            trim, [](const Settings &s) { return s.finishing.trim; },
            [](Settings &s, double v) { s.finishing.trim = v; });
        add(
            length(Id::Gutter, "gutter", 100, 0.5, 1),
            [](const Settings &s) { return s.finishing.gutter; },
            [](Settings &s, double v) { s.finishing.gutter = v; });
        // Folded sections creep; single leaves lie flat.
        const Requirement folded { Id::Fold, double(plan::Fold::Folio),
                                   double(plan::Fold::Octavo) };
        Row creep = length(Id::Creep, "creep", 50, 0.05, 2);
        creep.needs = { folded };
        add(
            creep, [](const Settings &s) { return s.finishing.creep; },
            [](Settings &s, double v) { s.finishing.creep = v; });
        // Without a creep given, folded sections creep by it; every book's block is as
        // thick as its leaves.
        Row thickness = length(Id::PaperThickness, "paper-thickness", 2, 0.01, 2);
        add(
            thickness, [](const Settings &s) { return s.finishing.paperThickness; },
            [](Settings &s, double v) { s.finishing.paperThickness = v; });

        add(
            flag(Id::Marks, "marks"), [](const Settings &s) { return double(s.finishing.marks); },
            [](Settings &s, double v) { s.finishing.marks = v != 0; });
        // Sections are sewn and collated by their spines; single leaves have none.
        Row collation = flag(Id::Collation, "collation");
        collation.needs = { folded };
        add(
            collation, [](const Settings &s) { return double(s.finishing.collation); },
            [](Settings &s, double v) { s.finishing.collation = v != 0; });
        // A single station sews nothing; 0 is none. The Japanese fold's are stab holes.
        Row sewing = count(Id::Sewing, "sewing", 2, 12);
        Requirement foldedOrStabbed = folded;
        // One range can't take in stab without the leaves that stand between it and octavo, so
        // stab is added as a single extra value.
        foldedOrStabbed.also = double(plan::Fold::Stab);
        sewing.needs = { foldedOrStabbed };
        add(
            sewing, [](const Settings &s) { return double(s.finishing.sewingStations); },
            [](Settings &s, double v) { s.finishing.sewingStations = int(v); });
        // Its default, 0, follows the page.
        Row margin = length(Id::SewingMargin, "sewing-margin", 500, 0.5, 1);
        margin.lowest = 1;
        // Two to twelve is the whole range sewing can be given, so this asks only that there be
        // stations at all; the default 0 fails it.
        margin.needs = { Requirement { Id::Sewing, 2, 12 } };
        add(
            margin, [](const Settings &s) { return s.finishing.sewingMargin; },
            [](Settings &s, double v) { s.finishing.sewingMargin = v; });
        // The stab holes' row beside the spine.
        Row stabMargin = length(Id::StabMargin, "stab-margin", 25, 0.5, 1);
        stabMargin.lowest = 5;
        stabMargin.needs = { Requirement { Id::Fold, double(plan::Fold::Stab),
                                           double(plan::Fold::Stab) } };
        add(
            stabMargin, [](const Settings &s) { return s.finishing.stabMargin; },
            [](Settings &s, double v) { s.finishing.stabMargin = v; });
        // The end stations are kettle stitches; the tapes lie between them.
        Row tapes = length(Id::Tapes, "tapes", 100, 0.5, 1);
        // Stab holes take no tapes.
        tapes.needs = { Requirement { Id::Sewing, 3, 12 }, folded };
        add(
            tapes, [](const Settings &s) { return s.finishing.tapes; },
            [](Settings &s, double v) { s.finishing.tapes = v; });
        addCovering(add, folded);
        return rows;
    }

    // Tells a setting that was given from one that merely has its default value, which Settings
    // alone can't show: a minimum given equal to the default still counts as given.
    bool isGiven(const Values &values, Id id)
    {
        return std::any_of(values.cbegin(), values.cend(),
                           [id](const auto &value) { return value.first == id; });
    }

    // Every refusal here is of the same kind, with an empty string and 0 in the general fields;
    // what went wrong and in which setting is told by the detail alone.
    Failure refusal(Failure::Detail facts)
    {
        return { Failure::Kind::BadValue, QString(), 0, std::move(facts) };
    }

} // namespace

// Built on the first call and kept until the program ends, so references and pointers to rows,
// such as those from row() and rowNamed(), stay valid.
const std::vector<Row> &table()
{
    static const std::vector<Row> rows = [] {
        std::vector<Row> made = makeTable();
        // In the order of SettingId, each once: row() finds each by its place.
        std::stable_sort(made.begin(), made.end(),
                         [](const Row &a, const Row &b) { return a.id < b.id; });
        return made;
    }();
    return rows;
}

// The enumerator's number is the index: Spine is 1 and finds the second row. A SettingId without a
// row would shift every later lookup by one, and only the last would be caught by at().
const Row &row(SettingId id) { return table().at(size_t(id)); }

// The name must match exactly, case included; an unknown one gives null, which the caller has to
// test.
const Row *rowNamed(const QString &name)
{
    for (const Row &row : table()) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

// The default under the default fold. For Min and Max this can differ from the default under the
// fold in use, for which the other overload is meant.
double defaultOf(const Row &row) { return defaultOf(row, Settings {}); }

// The fallback comes first, since `get` on a fresh Settings knows nothing of the other settings.
// Rows without accessors give 0, which means nothing for them: their defaults are judged in
// writtenAsText.
double defaultOf(const Row &row, const Settings &settings)
{
    if (row.fallback != nullptr)
        return row.fallback(settings);
    return row.get != nullptr ? row.get(Settings {}) : 0;
}

// Every requirement must hold, and a row with none always applies. The namespace is spelled out in
// the call because the parameter hides the function row().
bool applies(const Row &row, const Settings &settings)
{
    return std::all_of(row.needs.cbegin(), row.needs.cend(), [&settings](const Requirement &needs) {
        return needs.holds(settings::row(needs.setting).get(settings));
    });
}

QString textOf(const Row &row, double value)
{
    switch (row.kind) {
    case Kind::Choice:
        return QLatin1String(row.choices.at(size_t(value)));
    case Kind::Flag:
        return value != 0 ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Count:
        return QString::number(int(value));
    case Kind::Length:
    case Kind::Paper:
    case Kind::Pages:
    case Kind::Shift:
        break;
    }
    // Ten significant digits drop the noise of binary fractions, so a sum held as
    // 0.30000000000000004 is written 0.3, and a whole 3 is written without decimals. The decimal
    // sign is a point whatever the locale.
    return QString::number(value, 'g', 10);
}

// The reverse of textOf for the kinds held as one number. Text that can't be read or lies out of
// range gives nullopt, which readOne turns into a refusal naming the setting.
std::optional<double> valueOf(const Row &row, const QString &text)
{
    switch (row.kind) {
    case Kind::Choice:
        for (size_t i = 0; i < row.choices.size(); ++i) {
            if (text == QLatin1String(row.choices.at(i)))
                return double(i);
        }
        return std::nullopt;
    case Kind::Flag:
        if (text == QLatin1String("true"))
            return 1;
        if (text == QLatin1String("false"))
            return 0;
        return std::nullopt;
    case Kind::Count: {
        bool ok = false;
        // Whole numbers only: "2.5" and empty text leave `ok` false and are refused, not rounded.
        const int value = text.toInt(&ok);
        if (!ok || value < row.lowest || value > row.highest)
            return std::nullopt;
        return value;
    }
    case Kind::Length: {
        bool ok = false;
        // A decimal comma is taken as a point, so "0,5" reads as 0.5. The text is copied first
        // because replace() changes the string it is called on.
        const double value =
            QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok || !(value >= row.lowest && value <= row.highest))
            return std::nullopt;
        return value;
    }
    case Kind::Paper:
    case Kind::Pages:
    case Kind::Shift:
        break;
    }
    return std::nullopt;
}

// Puts the shift across first and the shift down second, the order in which shiftOf reads them:
// 1.5 and -2 become "1.5,-2".
QString shiftText(BackShift shift)
{
    return QString::number(shift.across, 'g', 10) + QLatin1Char(',') +
        QString::number(shift.down, 'g', 10);
}

std::optional<BackShift> shiftOf(const Row &row, const QString &text)
{
    // The comma parts the two: decimals take a point.
    const QStringList parts = text.split(QLatin1Char(','));
    // A decimal comma shows up here as a part too many: "1,5,2" splits into three and is refused,
    // not guessed at. Spaces round a number are trimmed, so "1.5, -2" is taken.
    if (parts.size() != 2)
        return std::nullopt;
    std::array<double, 2> both {};
    for (size_t i = 0; i < both.size(); ++i) {
        bool ok = false;
        const double value = parts.at(qsizetype(i)).trimmed().toDouble(&ok);
        if (!ok || !(value >= row.lowest && value <= row.highest))
            return std::nullopt;
        both.at(i) = value;
    }
    return BackShift { both.at(0), both.at(1) };
}

namespace {

    // Two settings that exclude each other, both given.
    void refuseClashes(const Values &values)
    {
        // Runs over what was given, so a clash counts even where the two values would agree:
        // sheets 5 with min 5 is refused. The setting whose row lists the clash is named first.
        for (const auto &[id, text] : values) {
            for (const SettingId other : row(id).clashes) {
                if (isGiven(values, other))
                    throw refusal(detail::Clash { id, other });
            }
        }
    }

    void readOne(const Row &given, const QString &text, Settings &settings)
    {
        // The three kinds without a `set` must each return before the end of the function, where
        // it is called. A setting given twice takes the later text, as each reading overwrites the
        // one before.
        if (given.kind == Kind::Paper) {
            const std::optional<Paper> paper = parsePaper(text);
            if (!paper)
                throw refusal(detail::Refused { given.id, text });
            settings.paper = *paper;
            return;
        }
        if (given.kind == Kind::Pages) {
            QString item;
            const std::optional<plan::PageList> pages = plan::parsePageList(text, &item);
            // Refuses with the one item the parser could not read, not with the whole list, so the
            // message can point at it.
            if (!pages)
                throw refusal(detail::Refused { given.id, item });
            settings.pages = *pages;
            return;
        }
        if (given.kind == Kind::Shift) {
            const std::optional<BackShift> shift = shiftOf(given, text);
            if (!shift)
                throw refusal(detail::Refused { given.id, text });
            settings.backShift = *shift;
            return;
        }
        const std::optional<double> value = valueOf(given, text);
        if (!value)
            throw refusal(detail::Refused { given.id, text });
        given.set(settings, *value);
    }

    // A limit not given is the fold's own. As in the window program, a limit given pushes
    // the other along where that was only the default; two limits given must agree.
    void settleLimits(const Values &values, Settings &settings)
    {
        plan::Limits &limits = settings.limits;
        // A fixed size already has both limits equal and skips this. The fold must have been read
        // by now, since its limits stand in for whichever was not given.
        if (!limits.fixed) {
            const plan::Limits fallback = plan::defaultLimits(settings.binding.fold);
            if (!isGiven(values, Id::Min))
                limits.fewest = fallback.fewest;
            if (!isGiven(values, Id::Max))
                limits.most = fallback.most;
        }
        if (limits.fewest <= limits.most)
            return;
        if (isGiven(values, Id::Min) && isGiven(values, Id::Max))
            throw refusal(detail::LimitsCross { limits.fewest, limits.most });
        // If the fold's own limits were 3 and 6, a minimum of 8 alone would raise the most to 8,
        // and a maximum of 2 alone would lower the fewest to 2.
        if (isGiven(values, Id::Min))
            limits.most = limits.fewest;
        else
            limits.fewest = limits.most;
    }

} // namespace

// The steps are ordered so that the order of the given values doesn't matter: all are read before
// the limits are settled against the fold and before any need is tested. The first fault found is
// thrown as a Failure, and no half-read Settings gets out.
Settings read(const Values &values)
{
    refuseClashes(values);
    Settings settings;
    for (const auto &[id, text] : values)
        readOne(row(id), text, settings);
    settleLimits(values, settings);
    // Only given settings are tested; one left at its default may well not apply. The last fact
    // tells whether the needed setting was not given either: tapes given without sewing reports
    // Sewing as absent, while tapes with sewing 2 reports it as given but unsuitable.
    for (const auto &[id, text] : values) {
        const Row &given = row(id);
        for (const Requirement &needs : given.needs) {
            if (!needs.holds(row(needs.setting).get(settings)))
                throw refusal(detail::Needs { id, needs.setting, !isGiven(values, needs.setting) });
        }
    }
    return settings;
}

namespace {

    // The rows that are no number, written as their text where they differ from the
    // default; whether `row` is one.
    bool writtenAsText(const Row &row, const Settings &settings, Values &values)
    {
        // The answer is true even where nothing was appended, because the value is the default:
        // write() must then not go on to `get`, which these rows lack.
        switch (row.kind) {
        case Kind::Paper:
            if (!settings.paper.automatic)
                values.append({ row.id, settings.paper.name });
            return true;
        case Kind::Pages:
            if (!settings.pages.isEmpty())
                values.append({ row.id, plan::pageListText(settings.pages) });
            return true;
        case Kind::Shift:
            if (settings.backShift != BackShift {})
                values.append({ row.id, shiftText(settings.backShift) });
            return true;
        case Kind::Choice:
        case Kind::Count:
        case Kind::Length:
        case Kind::Flag:
            break;
        }
        return false;
    }

} // namespace

// Gives the values that differ from their defaults, in table order, in the text that read() takes.
Values write(const Settings &settings)
{
    Values values;
    for (const Row &row : table()) {
        // A setting that doesn't apply may still hold a value from before, say tapes after a
        // change to single leaves. Writing it would make read() refuse the whole.
        if (!applies(row, settings))
            continue;
        // Looks at the values written so far, so it works only while the settings a row clashes
        // with come before it in the table.
        const bool clashes = std::any_of(row.clashes.cbegin(), row.clashes.cend(),
                                         [&values](Id other) { return isGiven(values, other); });
        if (clashes)
            continue;
        if (writtenAsText(row, settings, values))
            continue;
        // A fixed size is said once, as --sheets.
        if ((row.id == Id::Min || row.id == Id::Max) && settings.limits.fixed)
            continue;
        const double value = row.get(settings);
        // The comparison is with the default under the current fold, so limits that are the fold's
        // own are left out and follow it when read back.
        if (value != defaultOf(row, settings))
            values.append({ row.id, textOf(row, value) });
    }
    return values;
}

// Puts settings that don't apply back to their defaults and leaves the rest as they are; the
// argument itself is not changed.
Settings applicable(const Settings &settings)
{
    Settings kept = settings;
    for (const Row &row : table()) {
        // Tested against `kept`, so one reset leads to the next: with single leaves, sewing 4 goes
        // back to 0, and the sewing margin, which needs 2 to 12, then fails and is reset too. This
        // takes a needed setting to stand before those that need it. Paper, pages and back shift
        // have no `set` and stay as they were.
        if (row.set != nullptr && !applies(row, kept))
            row.set(kept, defaultOf(row));
    }
    return kept;
}

} // namespace impose::settings

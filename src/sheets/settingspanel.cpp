// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingspanel.h"

#include "documentplan.h"
#include "finishing.h"
#include "paper.h"
#include "units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace sheets {

namespace range = impose::range;

namespace {

    // The sewing spin box shows "none" at 1: a single station sews nothing.
    constexpr int noSewing = 1;

    // The custom paper's units, as the command line writes them, with their points each.
    struct Unit
    {
        const char *name;
        double points;
        int decimals;
    };
    constexpr std::array<Unit, 3> units {
        { { "mm", impose::pointsPerMm, 1 }, { "in", 72, 2 }, { "pt", 1, 0 } }
    };

    QString number(double value) { return QString::number(value, 'g', 8); }

    QLabel *note(QWidget *parent)
    {
        auto *label = new QLabel(parent);
        label->setWordWrap(true);
        label->setVisible(false);
        return label;
    }

    QDoubleSpinBox *millimetreBox(double most, QWidget *parent)
    {
        auto *box = new QDoubleSpinBox(parent);
        box->setRange(0, most);
        box->setDecimals(1);
        box->setSingleStep(0.5);
        box->setSuffix(QStringLiteral(" mm"));
        return box;
    }

    template<typename T>
    void selectData(QComboBox *combo, const T &value)
    {
        const int index = combo->findData(value);
        combo->setCurrentIndex(std::max(0, index));
    }

    QVariant foldData(plan::Fold fold) { return int(fold); }

} // namespace

void store(QSettings &settings, const Choice &choice)
{
    const impose::Settings &s = choice.settings;
    const impose::Finishing &f = s.finishing;
    settings.beginGroup(QStringLiteral("sheets"));
    settings.setValue(QStringLiteral("fold"), int(s.fold));
    settings.setValue(QStringLiteral("fewest"), s.limits.fewest);
    settings.setValue(QStringLiteral("most"), s.limits.most);
    settings.setValue(QStringLiteral("fixedSize"), choice.fixedSize);
    settings.setValue(QStringLiteral("paper"), choice.paper);
    settings.setValue(QStringLiteral("duplex"), int(s.duplex));
    settings.setValue(QStringLiteral("reverseBacks"), s.reverseBacks);
    settings.setValue(QStringLiteral("split"), s.split);
    settings.setValue(QStringLiteral("creep"), f.creep);
    settings.setValue(QStringLiteral("paperThickness"), f.paperThickness);
    settings.setValue(QStringLiteral("sewingStations"), f.sewingStations);
    settings.setValue(QStringLiteral("sewingMargin"), f.sewingMargin);
    settings.setValue(QStringLiteral("tapes"), f.tapes);
    settings.setValue(QStringLiteral("collation"), f.collation);
    settings.setValue(QStringLiteral("flyleaves"), f.flyleaves);
    settings.setValue(QStringLiteral("marks"), f.marks);
    settings.setValue(QStringLiteral("scaleToFit"), f.scaleToFit);
    settings.setValue(QStringLiteral("againstFold"), f.againstFold);
    settings.setValue(QStringLiteral("gutter"), f.gutter);
    settings.setValue(QStringLiteral("printerMargin"), f.printerMargin);
    settings.endGroup();
}

Choice restore(const QSettings &settings)
{
    const Choice defaults;
    Choice choice;
    impose::Settings &s = choice.settings;
    impose::Finishing &f = s.finishing;
    const auto key = [](const char *name) -> QString {
        return QStringLiteral("sheets/") + QLatin1String(name);
    };
    const auto whole = [&](const char *name, int fallback, int lowest, int highest) {
        bool ok = false;
        const int value = settings.value(key(name), fallback).toInt(&ok);
        return ok && value >= lowest && value <= highest ? value : fallback;
    };
    const auto length = [&](const char *name, double fallback, double highest) {
        bool ok = false;
        const double value = settings.value(key(name), fallback).toDouble(&ok);
        return ok && value >= 0 && value <= highest ? value : fallback;
    };
    const auto flag = [&](const char *name, bool fallback) {
        return settings.value(key(name), fallback).toBool();
    };
    s.fold = plan::Fold(whole("fold", int(plan::Fold::Folio), 0, int(plan::Fold::Octavo)));
    s.limits.fewest =
        whole("fewest", plan::defaultFewestSheets, plan::smallestBlockSize, plan::largestBlockSize);
    s.limits.most =
        whole("most", plan::defaultMostSheets, plan::smallestBlockSize, plan::largestBlockSize);
    if (s.limits.fewest > s.limits.most)
        s.limits = defaults.settings.limits;
    choice.fixedSize = flag("fixedSize", false) && s.limits.fewest == s.limits.most;
    const QString paper = settings.value(key("paper"), defaults.paper).toString();
    if (const std::optional<impose::Paper> parsed = impose::parsePaper(paper)) {
        choice.paper = paper;
        s.paper = *parsed;
    }
    s.duplex = impose::Duplex(whole("duplex", 0, 0, int(impose::Duplex::Manual)));
    s.reverseBacks = s.duplex == impose::Duplex::Manual && flag("reverseBacks", false);
    s.split = flag("split", false);
    f.creep = length("creep", 0, range::creep);
    f.paperThickness = f.creep > 0 ? 0 : length("paperThickness", 0, range::paperThickness);
    f.sewingStations = whole("sewingStations", 0, 0, range::mostStations);
    if (f.sewingStations < range::fewestStations)
        f.sewingStations = 0;
    f.sewingMargin =
        length("sewingMargin", defaults.settings.finishing.sewingMargin, range::sewingMargin);
    f.tapes =
        f.sewingStations >= range::fewestStationsForTapes ? length("tapes", 0, range::tapes) : 0;
    f.collation = flag("collation", false);
    f.flyleaves = whole("flyleaves", 0, 0, range::flyleaves);
    f.marks = flag("marks", false);
    f.scaleToFit = flag("scaleToFit", true);
    f.againstFold = flag("againstFold", false);
    f.gutter = length("gutter", 0, range::gutter);
    f.printerMargin =
        length("printerMargin", defaults.settings.finishing.printerMargin, range::printerMargin);
    return choice;
}

SettingsPanel::SettingsPanel(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    const auto group = [this, layout](const QString &title) {
        auto *box = new QGroupBox(title, this);
        layout->addWidget(box);
        return box;
    };
    buildBlocks(group(tr("&Blocks")));
    buildPaper(group(tr("Paper and &printer")));
    buildPages(group(tr("Pa&ges")));
    buildMarks(group(tr("Binder's &marks")));
    m_problem = note(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setForegroundRole(QPalette::BrightText);
    m_problem->setBackgroundRole(QPalette::Highlight);
    m_problem->setAutoFillBackground(true);
    m_problem->setMargin(6);
    layout->addWidget(m_problem);
    layout->addStretch();
    setChoice({});
    connectControls();
}

void SettingsPanel::buildBlocks(QWidget *box)
{
    auto *form = new QFormLayout(box);
    m_fold = new QComboBox(box);
    m_fold->addItem(tr("Folio: folded once, 4 pages a sheet"), foldData(plan::Fold::Folio));
    m_fold->addItem(tr("Quarto: folded twice, 8 pages a sheet"), foldData(plan::Fold::Quarto));
    m_fold->addItem(tr("Octavo: folded three times, 16 pages a sheet"),
                    foldData(plan::Fold::Octavo));
    m_fold->setToolTip(tr("How often each sheet is folded. Quarto and octavo blocks are folded "
                          "as one stack and their head and fore-edge folds cut open."));
    form->addRow(tr("&Fold:"), m_fold);

    m_fewest = new QSpinBox(box);
    m_most = new QSpinBox(box);
    for (QSpinBox *limit : { m_fewest, m_most }) {
        limit->setRange(plan::smallestBlockSize, plan::largestBlockSize);
        limit->setSuffix(tr(" sheets"));
    }
    m_fewest->setToolTip(tr("The fewest sheets a block (signature) may have. Within the range, "
                            "the size is chosen that leaves the fewest blank pages."));
    m_most->setToolTip(tr("The most sheets a block may have. Four to eight fold and sew "
                          "cleanly; thick paper wants fewer."));
    form->addRow(tr("F&ewest a block:"), m_fewest);
    form->addRow(tr("M&ost a block:"), m_most);
    m_fixed = new QCheckBox(tr("One fi&xed size"), box);
    m_fixed->setToolTip(tr("Every block as large as the fewest; only the last one may be "
                           "smaller."));
    form->addRow(QString(), m_fixed);

    m_flyleaves = new QSpinBox(box);
    m_flyleaves->setRange(0, range::flyleaves);
    m_flyleaves->setSpecialValueText(tr("none"));
    m_flyleaves->setSuffix(tr(" at each end"));
    m_flyleaves->setToolTip(tr("Blank leaves (flyleaves) before the first page and after the "
                               "last, two blank pages each."));
    form->addRow(tr("F&lyleaves:"), m_flyleaves);
}

void SettingsPanel::buildPaper(QWidget *box)
{
    auto *form = new QFormLayout(box);
    m_paper = new QComboBox(box);
    m_paper->addItem(tr("Automatic: two pages side by side"), QStringLiteral("auto"));
    m_paper->addItem(tr("A3"), QStringLiteral("a3"));
    m_paper->addItem(tr("A4"), QStringLiteral("a4"));
    m_paper->addItem(tr("A5"), QStringLiteral("a5"));
    m_paper->addItem(tr("Letter"), QStringLiteral("letter"));
    m_paper->addItem(tr("Legal"), QStringLiteral("legal"));
    m_paper->addItem(tr("Tabloid"), QStringLiteral("tabloid"));
    m_paper->addItem(tr("Custom size"), QStringLiteral("custom"));
    m_paper->setToolTip(tr("The paper the sheets are printed on, always landscape. The pages are "
                           "fitted onto it."));
    form->addRow(tr("P&aper:"), m_paper);

    m_customRow = new QWidget(box);
    auto *row = new QHBoxLayout(m_customRow);
    row->setContentsMargins(0, 0, 0, 0);
    m_customWidth = new QDoubleSpinBox(m_customRow);
    m_customHeight = new QDoubleSpinBox(m_customRow);
    m_customUnit = new QComboBox(m_customRow);
    for (const Unit &unit : units)
        m_customUnit->addItem(QLatin1String(unit.name), QLatin1String(unit.name));
    m_customWidth->setAccessibleName(tr("Paper width"));
    m_customHeight->setAccessibleName(tr("Paper height"));
    m_customUnit->setAccessibleName(tr("Unit of the paper size"));
    m_customWidth->setToolTip(tr("The sheet's width as it lies on the table, landscape."));
    m_customHeight->setToolTip(tr("The sheet's height."));
    auto *times = new QLabel(QStringLiteral("×"), m_customRow);
    row->addWidget(m_customWidth, 1);
    row->addWidget(times);
    row->addWidget(m_customHeight, 1);
    row->addWidget(m_customUnit);
    form->addRow(tr("Si&ze:"), m_customRow);
    m_paperNote = note(box);
    form->addRow(m_paperNote);

    m_duplex = new QComboBox(box);
    m_duplex->addItem(tr("Both sides, flip on the short edge"), int(impose::Duplex::Short));
    m_duplex->addItem(tr("Both sides, flip on the long edge"), int(impose::Duplex::Long));
    m_duplex->addItem(tr("By hand: the fronts, then the backs"), int(impose::Duplex::Manual));
    m_duplex->setToolTip(tr("How the printer prints the backs. Without two-sided printing, "
                            "print by hand: each block's fronts, then the stack put back for "
                            "its backs."));
    form->addRow(tr("&Duplex:"), m_duplex);
    m_reverseBacks = new QCheckBox(tr("&Backs outermost first"), box);
    m_reverseBacks->setToolTip(tr("For a printed stack that goes back into the printer turned "
                                  "over; a stack put back as it lay needs the backs innermost "
                                  "first. The test sheet shows which."));
    form->addRow(QString(), m_reverseBacks);

    m_printerMargin = millimetreBox(range::printerMargin, box);
    m_printerMargin->setToolTip(tr("The white the printer leaves at each edge of the paper. "
                                   "Every mark stays inside it."));
    form->addRow(tr("Printer &margin:"), m_printerMargin);
    m_split = new QCheckBox(tr("One &file per block"), box);
    m_split->setToolTip(tr("Saves each block as a numbered file of its own, to print one at a "
                           "time."));
    form->addRow(QString(), m_split);
}

void SettingsPanel::buildPages(QWidget *box)
{
    auto *form = new QFormLayout(box);
    m_scale = new QComboBox(box);
    m_scale->addItem(tr("Fitted to its place"), true);
    m_scale->addItem(tr("At its own size"), false);
    m_scale->setToolTip(tr("Fitted, each page is enlarged or reduced to fill its place on the "
                           "sheet; at its own size, it is only reduced where it is too large."));
    form->addRow(tr("&Scale:"), m_scale);
    m_align = new QComboBox(box);
    m_align->addItem(tr("Centred in its place"), false);
    m_align->addItem(tr("Against the fold"), true);
    m_align->setToolTip(tr("Where a page smaller than its place sits. Against the fold, the "
                           "margin goes to the fore-edge, where the block is trimmed."));
    form->addRow(tr("&Alignment:"), m_align);
    m_gutter = millimetreBox(range::gutter, box);
    m_gutter->setToolTip(tr("Space kept free on each side of the fold, for the sewing and "
                            "the spine."));
    form->addRow(tr("&Gutter:"), m_gutter);

    m_creepMode = new QComboBox(box);
    m_creepMode->addItem(tr("None"));
    m_creepMode->addItem(tr("Innermost sheet moves by"));
    m_creepMode->addItem(tr("From the paper's thickness"));
    m_creepMode->setToolTip(tr("Creep: the inner sheets of a folded block stand out at the "
                               "fore-edge, so their pages move towards the fold."));
    m_creep = millimetreBox(range::creep, box);
    m_creep->setDecimals(2);
    m_creep->setSingleStep(0.05);
    m_creep->setAccessibleName(tr("Creep amount"));
    auto *creepRow = new QHBoxLayout;
    creepRow->addWidget(m_creepMode, 1);
    creepRow->addWidget(m_creep);
    auto *creepLabel = new QLabel(tr("&Creep:"), box);
    creepLabel->setBuddy(m_creepMode);
    form->addRow(creepLabel, creepRow);
}

void SettingsPanel::buildMarks(QWidget *box)
{
    auto *form = new QFormLayout(box);
    m_marks = new QCheckBox(tr("Fold and c&rop marks"), box);
    m_marks->setToolTip(tr("Short lines at the ends of each fold, and at the corners of pages "
                           "smaller than their place."));
    form->addRow(m_marks);
    m_collation = new QCheckBox(tr("Collation marks on the spi&ne"), box);
    m_collation->setToolTip(tr("A numbered bar on each block's spine, one step lower each "
                               "block: gathered in order, they form a staircase."));
    form->addRow(m_collation);
    m_sewing = new QSpinBox(box);
    m_sewing->setRange(noSewing, range::mostStations);
    m_sewing->setSpecialValueText(tr("none"));
    m_sewing->setToolTip(tr("Sewing stations marked across the fold of each block's centre "
                            "spread, to pierce the holes."));
    form->addRow(tr("Se&wing stations:"), m_sewing);
    m_sewingMargin = millimetreBox(range::sewingMargin, box);
    m_sewingMargin->setToolTip(tr("The outer stations' distance from head and tail."));
    form->addRow(tr("Sewing ma&rgin:"), m_sewingMargin);
    m_tapes = millimetreBox(range::tapes, box);
    m_tapes->setSpecialValueText(tr("no tapes"));
    m_tapes->setToolTip(tr("Sewing on tapes this wide: each station between the kettle "
                           "stitches at head and tail is marked as a pair."));
    form->addRow(tr("&Tapes:"), m_tapes);
    m_tapesNote = note(box);
    m_tapesNote->setText(tr("Tapes lie between the kettle stitches at head and tail, so they "
                            "need three stations or more."));
    form->addRow(m_tapesNote);
}

void SettingsPanel::connectControls()
{
    // Named for the tests and for the settings they stand for.
    const std::array<std::pair<QWidget *, const char *>, 23> named { {
        { m_fold, "fold" },
        { m_fewest, "fewest" },
        { m_most, "most" },
        { m_fixed, "fixedSize" },
        { m_flyleaves, "flyleaves" },
        { m_paper, "paper" },
        { m_customWidth, "paperWidth" },
        { m_customHeight, "paperHeight" },
        { m_customUnit, "paperUnit" },
        { m_duplex, "duplex" },
        { m_reverseBacks, "reverseBacks" },
        { m_printerMargin, "printerMargin" },
        { m_split, "split" },
        { m_scale, "scale" },
        { m_align, "align" },
        { m_gutter, "gutter" },
        { m_creepMode, "creepMode" },
        { m_creep, "creep" },
        { m_marks, "marks" },
        { m_collation, "collation" },
        { m_sewing, "sewing" },
        { m_sewingMargin, "sewingMargin" },
        { m_tapes, "tapes" },
    } };
    for (const auto &[widget, name] : named)
        widget->setObjectName(QLatin1String(name));

    for (QComboBox *combo :
         { m_fold, m_paper, m_customUnit, m_duplex, m_scale, m_align, m_creepMode })
        connect(combo, &QComboBox::currentIndexChanged, this, &SettingsPanel::emitChanged);
    for (QCheckBox *check : { m_reverseBacks, m_split, m_marks, m_collation })
        connect(check, &QCheckBox::toggled, this, &SettingsPanel::emitChanged);
    connect(m_fixed, &QCheckBox::toggled, this, [this] { limitChanged(m_fewest); });
    for (QSpinBox *spin : { m_flyleaves, m_sewing })
        connect(spin, &QSpinBox::valueChanged, this, &SettingsPanel::emitChanged);
    connect(m_fewest, &QSpinBox::valueChanged, this, [this] { limitChanged(m_fewest); });
    connect(m_most, &QSpinBox::valueChanged, this, [this] { limitChanged(m_most); });
    for (QDoubleSpinBox *spin : { m_customWidth, m_customHeight, m_printerMargin, m_gutter, m_creep,
                                  m_sewingMargin, m_tapes })
        connect(spin, &QDoubleSpinBox::valueChanged, this, &SettingsPanel::emitChanged);
    // A custom size keeps its length in another unit.
    connect(m_customUnit, &QComboBox::currentIndexChanged, this, [this](int index) {
        const double factor = units.at(size_t(m_unit)).points / units.at(size_t(index)).points;
        m_unit = index;
        const Unit &unit = units.at(size_t(index));
        for (QDoubleSpinBox *side : { m_customWidth, m_customHeight }) {
            const QSignalBlocker blocker(side);
            const double value = side->value() * factor;
            side->setDecimals(unit.decimals);
            side->setRange(impose::smallestSide / unit.points, impose::largestSide / unit.points);
            side->setValue(value);
        }
    });
}

// As in the window program: a limit moved past the other pushes it along.
void SettingsPanel::limitChanged(QSpinBox *edited)
{
    if (m_setting)
        return;
    {
        const QSignalBlocker fewest(m_fewest);
        const QSignalBlocker most(m_most);
        if (m_fixed->isChecked())
            m_most->setValue(m_fewest->value());
        else if (m_fewest->value() > m_most->value())
            (edited == m_fewest ? m_most : m_fewest)->setValue(edited->value());
    }
    emitChanged();
}

void SettingsPanel::emitChanged()
{
    if (m_setting)
        return;
    updateEnabled();
    emit changed();
}

void SettingsPanel::updateEnabled()
{
    m_most->setEnabled(!m_fixed->isChecked());
    const bool custom = m_paper->currentData().toString() == QLatin1String("custom");
    m_customRow->setEnabled(custom);
    m_customRow->setVisible(custom);
    if (QWidget *label = qobject_cast<QFormLayout *>(m_customRow->parentWidget()->layout())
                             ->labelForField(m_customRow))
        label->setVisible(custom);
    m_paperNote->setVisible(custom && !impose::parsePaper(paperText()));
    m_paperNote->setText(tr("Each side of the sheet must be from %1 to %2 mm.")
                             .arg(impose::millimetres(impose::smallestSide))
                             .arg(impose::millimetres(impose::largestSide)));
    const bool byHand = m_duplex->currentData().toInt() == int(impose::Duplex::Manual);
    m_reverseBacks->setEnabled(byHand);
    m_creep->setEnabled(m_creepMode->currentIndex() != 0);
    m_creep->setMaximum(m_creepMode->currentIndex() == 2 ? range::paperThickness : range::creep);
    const int stations = m_sewing->value() == noSewing ? 0 : m_sewing->value();
    m_sewingMargin->setEnabled(stations > 0);
    m_tapes->setEnabled(stations >= range::fewestStationsForTapes);
    m_tapesNote->setVisible(stations > 0 && stations < range::fewestStationsForTapes);
}

QString SettingsPanel::paperText() const
{
    QString name = m_paper->currentData().toString();
    if (name != QLatin1String("custom"))
        return name;
    return number(m_customWidth->value()) + QLatin1Char('x') + number(m_customHeight->value()) +
        m_customUnit->currentData().toString();
}

Choice SettingsPanel::choice() const
{
    Choice chosen;
    impose::Settings &s = chosen.settings;
    impose::Finishing &f = s.finishing;
    s.fold = plan::Fold(m_fold->currentData().toInt());
    s.limits = { m_fewest->value(), m_most->value() };
    chosen.fixedSize = m_fixed->isChecked();
    // A custom size out of range keeps the last paper that works; the note says why.
    const QString paper = paperText();
    if (const std::optional<impose::Paper> parsed = impose::parsePaper(paper)) {
        chosen.paper = paper;
        s.paper = *parsed;
    }
    s.duplex = impose::Duplex(m_duplex->currentData().toInt());
    s.reverseBacks = s.duplex == impose::Duplex::Manual && m_reverseBacks->isChecked();
    s.split = m_split->isChecked();
    f.printerMargin = m_printerMargin->value();
    f.scaleToFit = m_scale->currentData().toBool();
    f.againstFold = m_align->currentData().toBool();
    f.gutter = m_gutter->value();
    if (m_creepMode->currentIndex() == 1)
        f.creep = m_creep->value();
    else if (m_creepMode->currentIndex() == 2)
        f.paperThickness = m_creep->value();
    f.marks = m_marks->isChecked();
    f.collation = m_collation->isChecked();
    f.flyleaves = m_flyleaves->value();
    f.sewingStations = m_sewing->value() == noSewing ? 0 : m_sewing->value();
    f.sewingMargin = m_sewingMargin->value();
    f.tapes = f.sewingStations >= range::fewestStationsForTapes ? m_tapes->value() : 0;
    return chosen;
}

void SettingsPanel::setChoice(const Choice &choice)
{
    m_setting = true;
    const impose::Settings &s = choice.settings;
    const impose::Finishing &f = s.finishing;
    selectData(m_fold, foldData(s.fold));
    m_fewest->setValue(s.limits.fewest);
    m_most->setValue(s.limits.most);
    m_fixed->setChecked(choice.fixedSize);
    m_flyleaves->setValue(f.flyleaves);
    // A custom size shows in millimetres unless it was given in another unit.
    const int named = m_paper->findData(choice.paper);
    if (named >= 0) {
        m_paper->setCurrentIndex(named);
    } else {
        m_paper->setCurrentIndex(m_paper->findData(QStringLiteral("custom")));
        qsizetype unitIndex = 0;
        for (size_t i = 0; i < units.size(); ++i) {
            if (choice.paper.endsWith(QLatin1String(units.at(i).name)))
                unitIndex = qsizetype(i);
        }
        m_customUnit->setCurrentIndex(int(unitIndex));
        const Unit &unit = units.at(size_t(unitIndex));
        for (QDoubleSpinBox *side : { m_customWidth, m_customHeight }) {
            side->setDecimals(unit.decimals);
            side->setRange(impose::smallestSide / unit.points, impose::largestSide / unit.points);
        }
        m_customWidth->setValue(s.paper.width / unit.points);
        m_customHeight->setValue(s.paper.height / unit.points);
    }
    if (named >= 0 && m_customWidth->value() < 1) {
        m_customUnit->setCurrentIndex(0);
        m_customWidth->setRange(impose::millimetres(impose::smallestSide),
                                impose::millimetres(impose::largestSide));
        m_customHeight->setRange(m_customWidth->minimum(), m_customWidth->maximum());
        m_customWidth->setValue(297);
        m_customHeight->setValue(210);
    }
    selectData(m_duplex, int(s.duplex));
    m_reverseBacks->setChecked(s.reverseBacks);
    m_printerMargin->setValue(f.printerMargin);
    m_split->setChecked(s.split);
    selectData(m_scale, f.scaleToFit);
    selectData(m_align, f.againstFold);
    m_gutter->setValue(f.gutter);
    m_creepMode->setCurrentIndex(f.creep > 0 ? 1 : f.paperThickness > 0 ? 2 : 0);
    m_creep->setMaximum(f.paperThickness > 0 ? range::paperThickness : range::creep);
    m_creep->setValue(f.creep > 0 ? f.creep : f.paperThickness);
    m_marks->setChecked(f.marks);
    m_collation->setChecked(f.collation);
    m_sewing->setValue(f.sewingStations == 0 ? noSewing : f.sewingStations);
    m_sewingMargin->setValue(f.sewingMargin);
    m_tapes->setValue(f.tapes);
    m_setting = false;
    updateEnabled();
}

void SettingsPanel::setProblem(const QString &text)
{
    m_problem->setText(text);
    m_problem->setVisible(!text.isEmpty());
}

QString SettingsPanel::problem() const
{
    return m_problem->isVisible() ? m_problem->text() : QString();
}

} // namespace sheets

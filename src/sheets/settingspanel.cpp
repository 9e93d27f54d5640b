// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingspanel.h"

#include "documentplan.h"
#include "paper.h"
#include "units.h"
#include "wording.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace sheets {

namespace {

    using impose::SettingId;
    namespace settings = impose::settings;

    // The custom paper's units, as the command line writes them, with their points each.
    struct Unit
    {
        // Serves as the combo box's text, as its data, and as the ending paperText() puts on a
        // size, so it has to be a unit the paper parser reads.
        const char *name;
        // Dividing two of these gives the factor between units: from inches to millimetres it is
        // 72 / pointsPerMm, about 25.4.
        double points;
        // Sets how far a size is rounded when shown: 297 mm is 841.89 points, and in points the
        // box holds 842.
        int decimals;
    };
    // The order matters: m_unit and the index of the unit combo box both point into this array.
    // Millimetres have to stay first, because setSettings() falls back to index 0 for a size whose
    // ending it does not find here.
    constexpr std::array<Unit, 3> units {
        { { "mm", impose::pointsPerMm, 1 }, { "in", 72, 2 }, { "pt", 1, 0 } }
    };

    // QString::number ignores the locale, so the decimal sign is a point even where the spin box
    // shows a comma, and 'g' drops trailing zeros: 297.0 becomes "297" and 8.5 stays "8.5".
    QString number(double value) { return QString::number(value, 'g', 8); }

    // The label is hidden explicitly, so it does not appear along with its parent; whoever has
    // something to say must show it.
    QLabel *note(QWidget *parent)
    {
        auto *label = new QLabel(parent);
        label->setWordWrap(true);
        label->setVisible(false);
        return label;
    }

    // A note that a setting cannot work, in a frame of a warning's colour with its icon:
    // the frame shows while the note does.
    QLabel *warningNote(QWidget *parent, QFrame *&frame)
    {
        // The caller gets two widgets back: the label returned, to set the text, and the frame
        // through the reference, to put in a layout. Both start hidden, so both must be shown for
        // the note to be seen.
        frame = new QFrame(parent);
        frame->setFrameShape(QFrame::StyledPanel);
        // Without this a child widget lets its parent's background through, and the colour set
        // below would not be painted.
        frame->setAutoFillBackground(true);
        // The window's colour a quarter of the way to a warning's orange, light or dark.
        QPalette palette = frame->palette();
        const QColor window = palette.color(QPalette::Window);
        const QColor warning(246, 116, 0);
        // Whole-number steps, one per colour channel. A light window of 239, 240, 241 becomes 240,
        // 209, 181: a quarter of the way from 240 to 116 is 31 down, and from 241 to 0 it is 60
        // down.
        const auto towards = [](int from, int to) { return from + (to - from) / 4; };
        palette.setColor(QPalette::Window,
                         QColor(towards(window.red(), warning.red()),
                                towards(window.green(), warning.green()),
                                towards(window.blue(), warning.blue())));
        frame->setPalette(palette);
        auto *layout = new QHBoxLayout(frame);
        layout->setContentsMargins(6, 6, 6, 6);
        auto *icon = new QLabel(frame);
        const int size = frame->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, frame);
        icon->setPixmap(
            frame->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
        // Kept at the top so that the icon stays beside the first line when a long note wraps; the
        // label takes the rest of the width by its stretch of 1.
        layout->addWidget(icon, 0, Qt::AlignTop);
        QLabel *label = note(frame);
        layout->addWidget(label, 1);
        frame->setVisible(false);
        return label;
    }

    void selectData(QComboBox *combo, const QVariant &value)
    {
        // findData() gives -1 for a value the box does not hold. Raising that to 0 selects the
        // first entry, where -1 would leave the box blank and its data empty.
        const int index = combo->findData(value);
        combo->setCurrentIndex(std::max(0, index));
    }

    // A choice's value in its combo box: the command line's word for it.
    QString word(SettingId id, double value) { return settings::textOf(settings::row(id), value); }

    double chosen(const QComboBox *combo, SettingId id)
    {
        // The reverse of word(): the entry's data is looked up in the table's row and becomes the
        // number that settings() casts to an enumeration. A word the row does not know, or no
        // selection at all, counts as 0.
        return settings::valueOf(settings::row(id), combo->currentData().toString()).value_or(0);
    }

} // namespace

// All groups are built before setSettings({}), because filling the panel and enabling its controls
// touch widgets from every group. The signals are connected only after that, so the first filling
// reaches no handler.
SettingsPanel::SettingsPanel(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    const auto group = [this, layout](const QString &title) {
        auto *box = new QGroupBox(title, this);
        layout->addWidget(box);
        return box;
    };
    buildBlocks(group(tr("Blocks")));
    buildPaper(group(tr("Paper and printer")));
    buildPages(group(tr("Pages")));
    buildMarks(group(tr("Binder's marks")));
    buildCovering(group(tr("Cover and case")));
    m_problem = warningNote(this, m_problemFrame);
    m_problem->setObjectName(QStringLiteral("problem"));
    layout->addWidget(m_problemFrame);
    // Takes up the spare height, so that the groups stay together at the top of a tall window.
    layout->addStretch();
    setSettings({});
    connectControls();
}

// A combo box of the row's choices, each with the window's words for it.
QComboBox *SettingsPanel::choices(SettingId id, QWidget *parent)
{
    const settings::Row &row = settings::row(id);
    QStringList labels;
    // The labels are matched to the table's choices by position alone, so each list has to keep
    // the order of its row. A choice added in the middle of a row needs its label at the same
    // place, or the later labels describe the wrong values.
    switch (id) {
    case SettingId::Spine:
        labels = { tr("On the left, pages turning to the left"),
                   tr("On the right, for right-to-left books"),
                   tr("At the head, pages turning upwards") };
        break;
    case SettingId::ShortBlock:
        labels = { tr("Last"), tr("Second to last, where it is least seen"), tr("First") };
        break;
    case SettingId::Fold:
        labels = { tr("Folio: folded once, 4 pages a sheet"),
                   tr("Quarto: folded twice, 8 pages a sheet"),
                   tr("Octavo: folded three times, 16 pages a sheet"),
                   tr("Single leaves: cut once, 4 pages a sheet"),
                   tr("Japanese fold: one side, 2 pages a sheet"),
                   tr("Zine: one side, 8 pages a sheet") };
        break;
    case SettingId::Duplex:
        labels = { tr("Both sides, flip on the short edge"),
                   tr("Both sides, flip on the long edge"),
                   tr("By hand: the fronts, then the backs") };
        break;
    case SettingId::Scale:
        labels = { tr("Fitted to its place"), tr("At its own size") };
        break;
    case SettingId::Align:
        labels = { tr("Centred in its place"), tr("Against the fold") };
        break;
    case SettingId::PageBox:
        labels = { tr("Crop box: as a viewer shows it"), tr("Trim box: the finished page"),
                   tr("Media box: all of the page"), tr("Bleed box"), tr("Art box") };
        break;
    default:
        break;
    }
    auto *combo = new QComboBox(parent);
    for (size_t i = 0; i < row.choices.size(); ++i) {
        // Stored as a QString because selectData() searches with the QString from word(), and
        // chosen() reads the data back as text.
        const QString value = QLatin1String(row.choices.at(i));
        // A choice without a label shows its command-line word instead: with three labels and a
        // fourth choice in the row, the fourth entry reads as the row spells it. The same happens
        // to a whole row that has no case above.
        combo->addItem(labels.value(qsizetype(i), value), value);
    }
    // Registered under its setting, so that updateEnabled() can switch it by the table's rule. A
    // control made without one of these helpers has to be added by hand.
    m_controls.insert(id, combo);
    return combo;
}

QSpinBox *SettingsPanel::count(SettingId id, QWidget *parent)
{
    const settings::Row &row = settings::row(id);
    auto *box = new QSpinBox(parent);
    // The table holds its limits as numbers that may have a fraction; the box counts in whole
    // ones, so a fraction would be cut off here.
    box->setRange(int(row.lowest), int(row.highest));
    box->setSingleStep(int(row.step));
    m_controls.insert(id, box);
    return box;
}

QDoubleSpinBox *SettingsPanel::length(SettingId id, QWidget *parent)
{
    const settings::Row &row = settings::row(id);
    auto *box = new QDoubleSpinBox(parent);
    // The decimals come before the range because the box rounds its limits to the decimals it has
    // when they are set. It starts with two, so a lowest value of 0.005 set first would already
    // have lost its last digit.
    box->setDecimals(row.decimals);
    box->setRange(row.lowest, row.highest);
    box->setSingleStep(row.step);
    box->setSuffix(tr(" mm"));
    // Inserting under a setting that is already there replaces the earlier widget, which matters
    // for the back shift, whose two boxes share one setting.
    m_controls.insert(id, box);
    return box;
}

QCheckBox *SettingsPanel::flag(SettingId id, const QString &text, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    m_controls.insert(id, box);
    return box;
}

void SettingsPanel::buildBlocks(QWidget *box)
{
    auto *form = new QFormLayout(box);
    m_fold = choices(SettingId::Fold, box);
    m_fold->setToolTip(tr("How often each sheet is folded. Quarto and octavo blocks are folded "
                          "as one stack, or sheet by sheet and inset, and their head and "
                          "fore-edge folds cut open. Single leaves are not folded but cut, for "
                          "glued books. The Japanese fold prints each sheet on one side and "
                          "folds it once, print outside, the fold at the fore-edge, for "
                          "stab-bound books. A zine is one sheet printed on one side, slit and "
                          "folded into a booklet of 8 pages. The block sizes follow the fold "
                          "until you set them."));
    form->addRow(tr("F&old:"), m_fold);

    m_spine = choices(SettingId::Spine, box);
    m_spine->setToolTip(tr("Where the book is bound. On the right, the first page is on top "
                           "with the spine on the right, as Arabic, Hebrew and Japanese books "
                           "are read; at the head, the pages stand one above the other, as a "
                           "calendar's."));
    form->addRow(tr("Sp&ine:"), m_spine);

    m_pages = new QLineEdit(box);
    // There is no helper for a line edit, so the field is registered here.
    m_controls.insert(SettingId::Pages, m_pages);
    m_pages->setPlaceholderText(tr("All of them"));
    m_pages->setClearButtonEnabled(true);
    m_pages->setToolTip(tr("The document's pages the book is made of, in order, comma "
                           "separated: 3-40, or 1,blank,2- for a blank page after the first. "
                           "Runs may go backwards (10-1) and repeat pages."));
    form->addRow(tr("Pages &used:"), m_pages);
    m_pagesNote = warningNote(box, m_pagesFrame);
    m_pagesNote->setObjectName(QStringLiteral("pagesProblem"));
    // The frame is added without a label, so it spans both columns and the note has the full width
    // to wrap in.
    form->addRow(m_pagesFrame);

    m_fewest = count(SettingId::Min, box);
    m_most = count(SettingId::Max, box);
    for (QSpinBox *limit : { m_fewest, m_most })
        limit->setSuffix(tr(" sheets"));
    m_fewest->setToolTip(tr("The fewest sheets a block (signature) may have. Within the range, "
                            "the size is chosen that leaves the fewest blank pages."));
    m_most->setToolTip(tr("The most sheets a block may have. Four to eight fold and sew "
                          "cleanly; thick paper wants fewer."));
    form->addRow(tr("Fe&west a block:"), m_fewest);
    form->addRow(tr("&Most a block:"), m_most);
    // While this is ticked, settings() takes the fewest for both limits, limitChanged() keeps the
    // most equal to it, and updateEnabled() greys the most out.
    m_fixed = flag(SettingId::Sheets, tr("One fi&xed size"), box);
    m_fixed->setToolTip(tr("Every block as large as the fewest; only the last one may be "
                           "smaller."));
    form->addRow(QString(), m_fixed);
    m_shortBlock = choices(SettingId::ShortBlock, box);
    m_shortBlock->setToolTip(tr("Where the block with fewer sheets goes. Printers put it second "
                                "to last, where it is least seen and the book still ends on a "
                                "full block."));
    form->addRow(tr("Short bloc&k:"), m_shortBlock);
    m_inset = flag(SettingId::Inset, tr("Fold sheets one b&y one and inset them"), box);
    m_inset->setToolTip(tr("Each sheet of a block folded on its own and the folded sheets set "
                           "one inside the other, the first outside, rather than folding the "
                           "block as one stack."));
    form->addRow(QString(), m_inset);

    m_flyleaves = count(SettingId::Flyleaves, box);
    // The special text replaces the number and its suffix when the box is at its minimum; value()
    // still returns that minimum.
    m_flyleaves->setSpecialValueText(tr("none"));
    m_flyleaves->setSuffix(tr(" at each end"));
    m_flyleaves->setToolTip(tr("Blank leaves (flyleaves) before the first page and after the "
                               "last, two blank pages each."));
    form->addRow(tr("F&lyleaves:"), m_flyleaves);
}

void SettingsPanel::buildPaper(QWidget *box)
{
    auto *form = new QFormLayout(box);
    // Filled by hand rather than by choices(), since the last entry is no paper of its own but
    // stands for the size typed below. The data are the names setSettings() searches for, in this
    // exact spelling and case.
    m_paper = new QComboBox(box);
    m_controls.insert(SettingId::Paper, m_paper);
    m_paper->addItem(tr("Automatic: as the pages need it"), QStringLiteral("auto"));
    m_paper->addItem(tr("A3"), QStringLiteral("a3"));
    m_paper->addItem(tr("A4"), QStringLiteral("a4"));
    m_paper->addItem(tr("A5"), QStringLiteral("a5"));
    m_paper->addItem(tr("Letter"), QStringLiteral("letter"));
    m_paper->addItem(tr("Legal"), QStringLiteral("legal"));
    m_paper->addItem(tr("Tabloid"), QStringLiteral("tabloid"));
    // This word is a marker for the panel: paperText() replaces it with the typed size before the
    // parser sees it, and updateEnabled() shows the size row by it.
    m_paper->addItem(tr("Custom size"), QStringLiteral("custom"));
    m_paper->setToolTip(tr("The paper the sheets are printed on: landscape in folio and octavo, "
                           "portrait in quarto, the other way round with the spine at the head. "
                           "The pages are fitted onto it."));
    form->addRow(tr("&Paper:"), m_paper);

    // One widget holds the whole size, so that it can be shown, hidden and disabled in one go. Its
    // parent has to be the box whose layout is the form, because updateEnabled() goes through that
    // parent to find the row's label.
    m_customRow = new QWidget(box);
    auto *row = new QHBoxLayout(m_customRow);
    row->setContentsMargins(0, 0, 0, 0);
    m_customWidth = new QDoubleSpinBox(m_customRow);
    m_customHeight = new QDoubleSpinBox(m_customRow);
    m_customUnit = new QComboBox(m_customRow);
    // The entries go in by the order of the array, which lets unitChanged() use the combo box's
    // index directly.
    for (const Unit &unit : units)
        m_customUnit->addItem(QLatin1String(unit.name), QLatin1String(unit.name));
    m_customWidth->setAccessibleName(tr("Paper width"));
    m_customHeight->setAccessibleName(tr("Paper height"));
    m_customUnit->setAccessibleName(tr("Unit of the paper size"));
    m_customWidth->setToolTip(tr("The sheet's width; the sheet is turned as the fold needs."));
    m_customHeight->setToolTip(tr("The sheet's height."));
    auto *times = new QLabel(QStringLiteral("×"), m_customRow);
    row->addWidget(m_customWidth, 1);
    row->addWidget(times);
    row->addWidget(m_customHeight, 1);
    row->addWidget(m_customUnit);
    form->addRow(tr("Si&ze:"), m_customRow);
    m_paperNote = note(box);
    form->addRow(m_paperNote);
    m_up = count(SettingId::Up, box);
    m_up->setToolTip(tr("Blocks printed side by side or one above the other on each sheet, cut "
                        "apart once printed: to fold with the grain, or to use larger paper. "
                        "The summary says which way the sheet is cut."));
    form->addRow(tr("Blocks a sheet:"), m_up);

    m_duplex = choices(SettingId::Duplex, box);
    m_duplex->setToolTip(tr("How the printer prints the backs. Without two-sided printing, "
                            "print by hand: each block's fronts, then the stack put back for "
                            "its backs."));
    form->addRow(tr("&Duplex:"), m_duplex);
    m_reverseBacks = flag(SettingId::ReverseBacks, tr("&Backs outermost first"), box);
    m_reverseBacks->setToolTip(tr("For a printed stack that goes back into the printer turned "
                                  "over; a stack put back as it lay needs the backs innermost "
                                  "first. The test sheet shows which."));
    form->addRow(QString(), m_reverseBacks);
    // One setting, two lengths: the across box stands for it among the controls.
    m_backDown = length(SettingId::BackShift, box);
    // This box has to be made after the one for down: both register under the same setting and the
    // later one stays. updateEnabled() applies the table's rule to this one and then copies its
    // state to the other.
    m_backAcross = length(SettingId::BackShift, box);
    m_backAcross->setAccessibleName(tr("Back shift to the right"));
    m_backDown->setAccessibleName(tr("Back shift down"));
    m_backAcross->setPrefix(tr("right "));
    m_backDown->setPrefix(tr("down "));
    const QString shiftTip = tr("How far this printer prints the backs off their fronts, as "
                                "read off the test sheet's scales: to the right and down as seen "
                                "on the front. Every back moves as much the other way.");
    m_backAcross->setToolTip(shiftTip);
    m_backDown->setToolTip(shiftTip);
    auto *shiftRow = new QWidget(box);
    auto *shiftLayout = new QHBoxLayout(shiftRow);
    shiftLayout->setContentsMargins(0, 0, 0, 0);
    shiftLayout->addWidget(m_backAcross, 1);
    shiftLayout->addWidget(m_backDown, 1);
    form->addRow(tr("Back shift:"), shiftRow);

    m_printerMargin = length(SettingId::PrinterMargin, box);
    m_printerMargin->setToolTip(tr("The white the printer leaves at each edge of the paper. "
                                   "Every mark stays inside it."));
    form->addRow(tr("Printer margin:"), m_printerMargin);
    m_split = flag(SettingId::Split, tr("One file per block"), box);
    m_split->setToolTip(tr("Saves each block as a numbered file of its own, to print one at a "
                           "time."));
    form->addRow(QString(), m_split);
}

void SettingsPanel::buildPages(QWidget *box)
{
    auto *form = new QFormLayout(box);
    m_scale = choices(SettingId::Scale, box);
    m_scale->setToolTip(tr("Fitted, each page is enlarged or reduced to fill its place on the "
                           "sheet; at its own size, it is only reduced where it is too large."));
    form->addRow(tr("&Scale:"), m_scale);
    m_align = choices(SettingId::Align, box);
    m_align->setToolTip(tr("Where a page smaller than its place sits. Against the fold, the "
                           "margin goes to the fore-edge, where the block is trimmed."));
    form->addRow(tr("&Alignment:"), m_align);
    m_pageBox = choices(SettingId::PageBox, box);
    m_pageBox->setToolTip(tr("Which of each page's boxes fills its place: what a viewer shows, "
                             "or the finished page, its trim box, for pictures printed to the "
                             "edge. A page without that box takes its crop box."));
    form->addRow(tr("Page box:"), m_pageBox);
    m_bleed = length(SettingId::Bleed, box);
    m_bleed->setToolTip(tr("How much of what a page draws beyond its trim box is printed where "
                           "the book is cut: head, tail and fore-edge; never across the spine "
                           "or onto another page."));
    form->addRow(tr("Bleed:"), m_bleed);
    m_trim = length(SettingId::Trim, box);
    m_trim->setToolTip(tr("Left beyond each page's finished edge at head, tail and fore-edge, "
                          "to be cut off once the block is sewn. Automatic paper grows by it; "
                          "named paper makes the pages smaller."));
    form->addRow(tr("Trim allowance:"), m_trim);
    m_gutter = length(SettingId::Gutter, box);
    m_gutter->setToolTip(tr("Space kept free on each side of the fold, for the sewing and "
                            "the spine."));
    form->addRow(tr("&Gutter:"), m_gutter);

    // Without a creep of its own, folded sections creep by the paper's thickness.
    m_creep = length(SettingId::Creep, box);
    // The words for no creep are not set here, because they depend on the paper's thickness;
    // updateEnabled() chooses them after each change.
    m_creep->setToolTip(tr("Creep: the inner sheets of a folded block stand out at the "
                           "fore-edge. Their pages move towards the fold so that every page "
                           "keeps its fore-edge margin once the block is trimmed: the innermost "
                           "sheet's by this much, the others in proportion. Fold a blank dummy "
                           "and measure the step at the fore-edge; without it, the paper's "
                           "thickness under Cover and case gives the creep."));
    form->addRow(tr("&Creep:"), m_creep);
}

void SettingsPanel::buildCovering(QWidget *box)
{
    auto *form = new QFormLayout(box);
    m_paperThickness = length(SettingId::PaperThickness, box);
    // Shown at the box's minimum. For the words of the creep box, updateEnabled() counts a
    // thickness as given when it is above 0.
    m_paperThickness->setSpecialValueText(tr("not given"));
    m_paperThickness->setToolTip(tr("One sheet's thickness: measure a stack of 100 and divide. "
                                    "It gives the block's thickness for the spine, and the "
                                    "creep of folded sections where no creep is given."));
    form->addRow(tr("Paper thickness:"), m_paperThickness);
    m_swell = length(SettingId::Swell, box);
    m_swell->setToolTip(tr("What the thread adds at the spine of each sewn section: 0.3 mm for "
                           "waxed linen thread 25/3."));
    form->addRow(tr("Thread at each section:"), m_swell);
    // One step below the thinnest is worked out from the paper.
    m_blockThickness = length(SettingId::BlockThickness, box);
    // The extra step makes room for a value that means "not measured". If the table allowed 1 and
    // up in steps of 0.5, the box would begin at 0.5, show the words there, and settings() would
    // turn that 0.5 into 0. It builds on the range and step that length() has already set.
    m_blockThickness->setMinimum(m_blockThickness->minimum() - m_blockThickness->singleStep());
    m_blockThickness->setSpecialValueText(tr("from the paper"));
    m_blockThickness->setToolTip(tr("The text block's thickness as measured, pressed, instead "
                                    "of working it out from the paper and the thread."));
    form->addRow(tr("Block thickness:"), m_blockThickness);
    m_cover = count(SettingId::Cover, box);
    m_cover->setSpecialValueText(tr("none"));
    m_cover->setToolTip(tr("The document's first and last pages (with 2, the first two and the "
                           "last two: the cover's insides) leave the blocks and are saved as "
                           "a wrap-around cover, its spine as wide as the block is thick."));
    form->addRow(tr("Cover pages at each end:"), m_cover);
    m_coverSpine = count(SettingId::CoverSpine, box);
    // Lowered by one to make room for "none". Unlike the block thickness, settings() passes this
    // value on as it is: with a lowest page of 1 in the table, "none" arrives as 0.
    m_coverSpine->setMinimum(m_coverSpine->minimum() - 1);
    m_coverSpine->setSpecialValueText(tr("none"));
    m_coverSpine->setToolTip(tr("A page of the document printed turned on the cover's spine, "
                                "its head towards the front."));
    form->addRow(tr("Spine page:"), m_coverSpine);
    m_case = flag(SettingId::Case, tr("Cutting template for a case (hard cover)"), box);
    m_case->setToolTip(tr("Saves a template at actual size of the boards, the spine strip and "
                          "the covering material, over as many sheets as it takes."));
    form->addRow(m_case);
    m_board = length(SettingId::Board, box);
    m_board->setToolTip(tr("The boards' thickness."));
    form->addRow(tr("Board:"), m_board);
    m_square = length(SettingId::Square, box);
    m_square->setToolTip(tr("How far the boards stand out beyond the block at head, tail and "
                            "fore-edge."));
    form->addRow(tr("Square:"), m_square);
    m_joint = length(SettingId::Joint, box);
    // The same extra step as for the block thickness: settings() reads the lowered minimum as 0,
    // and setSettings() shows 0 as that minimum.
    m_joint->setMinimum(m_joint->minimum() - m_joint->singleStep());
    m_joint->setSpecialValueText(tr("from the board"));
    m_joint->setToolTip(tr("The gap between each board and the spine strip, where the case "
                           "bends. From the board: twice its thickness and 2 mm."));
    form->addRow(tr("Joint:"), m_joint);
    m_turnIn = length(SettingId::TurnIn, box);
    m_turnIn->setToolTip(tr("The covering material turned in over the boards' edges."));
    form->addRow(tr("Turn-in:"), m_turnIn);
    m_coveringNumbers = new QLabel(box);
    m_coveringNumbers->setWordWrap(true);
    m_coveringNumbers->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(m_coveringNumbers);
}

void SettingsPanel::setCoveringNumbers(const QString &text)
{
    // An empty text hides the label as well, so it leaves no blank row in the group.
    m_coveringNumbers->setText(text);
    m_coveringNumbers->setVisible(!text.isEmpty());
}

void SettingsPanel::buildMarks(QWidget *box)
{
    auto *form = new QFormLayout(box);
    m_marks = flag(SettingId::Marks, tr("Fold and c&rop marks"), box);
    m_marks->setToolTip(tr("Short lines at the ends of each fold, and at the corners of pages "
                           "smaller than their place."));
    form->addRow(m_marks);
    m_collation = flag(SettingId::Collation, tr("Colla&tion marks on the spine"), box);
    m_collation->setToolTip(tr("A numbered bar on each block's spine, one step lower each "
                               "block: gathered in order, they form a staircase."));
    form->addRow(m_collation);
    // One below the fewest stations is none: a single station sews nothing.
    m_sewing = count(SettingId::Sewing, box);
    // With a lowest count of 2 in the table the box starts at 1, which shows as "none" and which
    // settings() reports as 0 stations. Code that reads this box directly has to make the same
    // translation.
    m_sewing->setMinimum(m_sewing->minimum() - 1);
    m_sewing->setSpecialValueText(tr("none"));
    m_sewing->setToolTip(tr("Sewing stations marked across the fold of each block's centre "
                            "spread, to pierce the holes. With the Japanese fold, the stab "
                            "holes along the spine, marked on the first leaf."));
    form->addRow(tr("Sewi&ng stations:"), m_sewing);
    // One step below the shortest margin follows the page.
    m_sewingMargin = length(SettingId::SewingMargin, box);
    // The lowered minimum is again read as 0 by settings(), so that a margin left to the page is
    // kept apart from the shortest one that can be typed.
    m_sewingMargin->setMinimum(m_sewingMargin->minimum() - m_sewingMargin->singleStep());
    m_sewingMargin->setSpecialValueText(tr("from the page"));
    m_sewingMargin->setToolTip(tr("The outer stations' distance from head and tail. From the "
                                  "page: a fourteenth of the page's height, 10 to 20 mm."));
    form->addRow(tr("Sewing margin:"), m_sewingMargin);
    m_stabMargin = length(SettingId::StabMargin, box);
    m_stabMargin->setToolTip(tr("With the Japanese fold: how far the stab holes lie from the "
                                "spine's edge."));
    form->addRow(tr("Stab holes from the spine:"), m_stabMargin);
    m_tapes = length(SettingId::Tapes, box);
    m_tapes->setSpecialValueText(tr("no tapes"));
    m_tapes->setToolTip(tr("Sewing on tapes this wide: each station between the kettle "
                           "stitches at head and tail is marked as a pair of holes, 1 mm "
                           "wider apart than the tape."));
    form->addRow(tr("Tapes:"), m_tapes);
    m_tapesNote = note(box);
    // The text is fixed; updateEnabled() only shows or hides the label. It is a plain note without
    // a frame, so there is just one widget to switch.
    m_tapesNote->setText(tr("Tapes lie between the kettle stitches at head and tail, so they "
                            "need three stations or more."));
    form->addRow(m_tapesNote);
}

void SettingsPanel::connectControls()
{
    // Named for the tests and for the settings they stand for.
    const std::array<std::pair<QWidget *, const char *>, 44> named { {
        { m_fold, "fold" },
        { m_spine, "spine" },
        { m_pages, "pages" },
        { m_shortBlock, "shortBlock" },
        { m_inset, "inset" },
        { m_fewest, "fewest" },
        { m_most, "most" },
        { m_fixed, "fixedSize" },
        { m_flyleaves, "flyleaves" },
        { m_paper, "paper" },
        { m_customWidth, "paperWidth" },
        { m_customHeight, "paperHeight" },
        { m_customUnit, "paperUnit" },
        { m_up, "up" },
        { m_duplex, "duplex" },
        { m_reverseBacks, "reverseBacks" },
        { m_backAcross, "backShiftAcross" },
        { m_backDown, "backShiftDown" },
        { m_printerMargin, "printerMargin" },
        { m_split, "split" },
        { m_scale, "scale" },
        { m_align, "align" },
        { m_pageBox, "pageBox" },
        { m_bleed, "bleed" },
        { m_trim, "trim" },
        { m_gutter, "gutter" },
        { m_creep, "creep" },
        { m_marks, "marks" },
        { m_collation, "collation" },
        { m_sewing, "sewing" },
        { m_sewingMargin, "sewingMargin" },
        { m_stabMargin, "stabMargin" },
        { m_tapes, "tapes" },
        { m_paperThickness, "paperThickness" },
        { m_swell, "swell" },
        { m_blockThickness, "blockThickness" },
        { m_cover, "cover" },
        { m_coverSpine, "coverSpine" },
        { m_case, "case" },
        { m_board, "board" },
        { m_square, "square" },
        { m_joint, "joint" },
        { m_turnIn, "turnIn" },
        { m_coveringNumbers, "coveringNumbers" },
    } };
    // The array's size is written out by hand and has to match its entries: removing one without
    // lowering the number would leave a null widget here. The pointers are copied into the array,
    // so every control has to exist by now.
    for (const auto &[widget, name] : named)
        widget->setObjectName(QLatin1String(name));

    // These boxes have no effect on other controls' values, so they go straight to the common end.
    // The fold, the page list, the limits and the unit have handlers of their own, which finish in
    // emitChanged() too.
    for (QComboBox *combo :
         { m_spine, m_shortBlock, m_paper, m_duplex, m_scale, m_align, m_pageBox })
        connect(combo, &QComboBox::currentIndexChanged, this, &SettingsPanel::emitChanged);
    connect(m_fold, &QComboBox::currentIndexChanged, this, &SettingsPanel::foldChanged);
    connect(m_pages, &QLineEdit::textChanged, this, &SettingsPanel::pagesChanged);
    for (QCheckBox *check : { m_inset, m_reverseBacks, m_split, m_marks, m_collation, m_case })
        connect(check, &QCheckBox::toggled, this, &SettingsPanel::emitChanged);
    // Ticking or unticking counts as an edit of the fewest, so on ticking the most is brought to
    // the fewest and not the other way round.
    connect(m_fixed, &QCheckBox::toggled, this, [this] { limitChanged(m_fewest); });
    for (QSpinBox *spin : { m_flyleaves, m_up, m_sewing, m_cover, m_coverSpine })
        connect(spin, &QSpinBox::valueChanged, this, &SettingsPanel::emitChanged);
    connect(m_fewest, &QSpinBox::valueChanged, this, [this] { limitChanged(m_fewest); });
    connect(m_most, &QSpinBox::valueChanged, this, [this] { limitChanged(m_most); });
    for (QDoubleSpinBox *spin :
         { m_customWidth, m_customHeight, m_printerMargin, m_backAcross, m_backDown, m_bleed,
           m_trim, m_gutter, m_creep, m_sewingMargin, m_stabMargin, m_tapes, m_paperThickness,
           m_swell, m_blockThickness, m_board, m_square, m_joint, m_turnIn })
        connect(spin, &QDoubleSpinBox::valueChanged, this, &SettingsPanel::emitChanged);
    connect(m_customUnit, &QComboBox::currentIndexChanged, this, &SettingsPanel::unitChanged);
}

// A custom size keeps its length in another unit.
void SettingsPanel::unitChanged(int index)
{
    // The signal only brings the new index, so the old unit comes from m_unit. From millimetres to
    // inches the factor is about 0.03937, and 210 mm becomes 8.27 in.
    const double factor = units.at(size_t(m_unit)).points / units.at(size_t(index)).points;
    m_unit = index;
    const Unit &unit = units.at(size_t(index));
    const settings::Row &paper = settings::row(SettingId::Paper);
    for (QDoubleSpinBox *side : { m_customWidth, m_customHeight }) {
        // Without the blocker each side would report a change of its own, the first while width
        // and height are still in different units. emitChanged() below reports both at once.
        const QSignalBlocker blocker(side);
        // The value is read before the decimals and the range change, since either can round or
        // clamp it. The new range then has to be in place before the value is set. Rounding
        // remains: 8.27 in goes back to 210.1 mm, not 210.
        const double value = side->value() * factor;
        side->setDecimals(unit.decimals);
        side->setRange(impose::points(paper.lowest) / unit.points,
                       impose::points(paper.highest) / unit.points);
        side->setValue(value);
    }
    emitChanged();
}

// Until the user sets the limits, they are the fold's, what folds cleanly by hand.
void SettingsPanel::foldChanged()
{
    if (m_setting)
        return;
    // Typing a limit or ticking the fixed size sets m_ownLimits, and from then on a new fold
    // leaves the limits alone.
    if (!m_ownLimits) {
        const plan::Limits limits =
            plan::defaultLimits(plan::Fold(int(chosen(m_fold, SettingId::Fold))));
        // The blockers do more than save a signal: a change arriving at limitChanged() would set
        // m_ownLimits, and the next fold would no longer bring its own limits.
        const QSignalBlocker fewest(m_fewest);
        const QSignalBlocker most(m_most);
        m_fewest->setValue(limits.fewest);
        m_most->setValue(limits.most);
    }
    emitChanged();
}

// A list that cannot be read keeps the last one that could; the note beside it says why.
void SettingsPanel::pagesChanged(const QString &text)
{
    if (m_setting)
        return;
    QString refused;
    // An empty field, or one with only spaces, is not given to the parser but taken as an empty
    // list, which stands for all pages.
    const std::optional<plan::PageList> list = text.trimmed().isEmpty()
        ? std::optional<plan::PageList>(plan::PageList())
        : plan::parsePageList(text, &refused);
    setPagesProblem(list ? QString() : Wording::pageListRefused(refused));
    // Nothing is reported while the text cannot be read, as happens halfway through typing.
    // m_pageList keeps its old value, so a change to another control meanwhile still yields
    // settings with the last readable list.
    if (!list)
        return;
    m_pageList = *list;
    emitChanged();
}

void SettingsPanel::setPagesProblem(const QString &text)
{
    // The label and its frame were hidden one by one, so both are switched here; showing the frame
    // alone would give an icon without words.
    m_pagesNote->setText(text);
    m_pagesNote->setVisible(!text.isEmpty());
    m_pagesFrame->setVisible(!text.isEmpty());
}

// As in the window program: a limit moved past the other pushes it along.
void SettingsPanel::limitChanged(QSpinBox *edited)
{
    if (m_setting)
        return;
    // Set even if the new limits happen to equal the fold's: what counts here is that the user
    // touched them.
    m_ownLimits = true;
    {
        // Setting one box from the other's handler would call this method again; with both
        // blocked, one edit leads to one report.
        const QSignalBlocker fewest(m_fewest);
        const QSignalBlocker most(m_most);
        // With a fixed size the most always follows the fewest. Otherwise the box just edited
        // wins: from 4 to 6 sheets, raising the fewest to 8 gives 8 to 8, and lowering the most to
        // 3 gives 3 to 3.
        if (m_fixed->isChecked())
            m_most->setValue(m_fewest->value());
        else if (m_fewest->value() > m_most->value())
            (edited == m_fewest ? m_most : m_fewest)->setValue(edited->value());
    }
    emitChanged();
}

void SettingsPanel::emitChanged()
{
    // While setSettings() fills the controls, each of them may signal; this test keeps half-filled
    // settings from being reported.
    if (m_setting)
        return;
    // Done before the signal, so that a receiver finds the controls already matching the new
    // values.
    updateEnabled();
    emit changed();
}

void SettingsPanel::updateEnabled()
{
    const impose::Settings current = settings();
    // A setting applies only where the table's rule for it holds.
    for (auto control = m_controls.cbegin(); control != m_controls.cend(); ++control) {
        const settings::Row &row = settings::row(control.key());
        // A row without a rule is skipped, so its control keeps whatever state it has.
        if (!row.needs.empty())
            control.value()->setEnabled(settings::applies(row, current));
    }
    // Comes after the loop, so that it has the last word on this box whatever the table says of
    // its setting.
    m_most->setEnabled(!m_fixed->isChecked());
    m_backDown->setEnabled(m_backAcross->isEnabled());
    const bool custom = m_paper->currentData().toString() == QLatin1String("custom");
    m_customRow->setEnabled(custom);
    m_customRow->setVisible(custom);
    // Hiding a field leaves its label in the form, so the label is looked up and switched along
    // with it. The cast gives null if the parent's layout were not a form, so the two must stay as
    // buildPaper() made them.
    if (QWidget *label = qobject_cast<QFormLayout *>(m_customRow->parentWidget()->layout())
                             ->labelForField(m_customRow))
        label->setVisible(custom);
    const settings::Row &paper = settings::row(SettingId::Paper);
    // Asks the same parser that settings() uses, so the note appears exactly when a custom size is
    // not taken over.
    m_paperNote->setVisible(custom && !impose::parsePaper(paperText()));
    m_paperNote->setText(tr("Each side of the sheet must be from %1 to %2 mm.")
                             .arg(paper.lowest)
                             .arg(paper.highest));
    // No creep given: the paper's, where its thickness is.
    m_creep->setSpecialValueText(current.finishing.paperThickness > 0 ? tr("from the paper")
                                                                      : tr("none"));
    // Without sewing stations there is nothing to explain, so the note only shows when stations
    // are set and the table's rule for tapes still does not hold.
    const bool sewn = current.finishing.sewingStations > 0;
    m_tapesNote->setVisible(sewn && !settings::applies(settings::row(SettingId::Tapes), current));
}

QString SettingsPanel::paperText() const
{
    QString name = m_paper->currentData().toString();
    if (name != QLatin1String("custom"))
        return name;
    // Builds a size as the command line takes it, such as "297x210mm" or "8.5x11in".
    return number(m_customWidth->value()) + QLatin1Char('x') + number(m_customHeight->value()) +
        m_customUnit->currentData().toString();
}

impose::Settings SettingsPanel::settings() const
{
    impose::Settings s;
    impose::Finishing &f = s.finishing;
    s.binding.fold = plan::Fold(int(chosen(m_fold, SettingId::Fold)));
    s.binding.spine = plan::Spine(int(chosen(m_spine, SettingId::Spine)));
    s.binding.shortBlock = plan::ShortBlock(int(chosen(m_shortBlock, SettingId::ShortBlock)));
    s.binding.inset = m_inset->isChecked();
    // Taken from the last list that could be read, not from the field's text, which may be
    // unreadable just now.
    s.pages = m_pageList;
    // With a fixed size both limits are the fewest, whatever number the greyed box still shows.
    s.limits = { m_fewest->value(), m_fixed->isChecked() ? m_fewest->value() : m_most->value(),
                 m_fixed->isChecked() };
    // A custom size out of range keeps the last paper that works; the note says why.
    if (const std::optional<impose::Paper> parsed = impose::parsePaper(paperText()))
        s.paper = *parsed;
    s.up = m_up->value();
    s.duplex = impose::Duplex(int(chosen(m_duplex, SettingId::Duplex)));
    s.reverseBacks = m_reverseBacks->isChecked();
    s.backShift = { m_backAcross->value(), m_backDown->value() };
    s.split = m_split->isChecked();
    f.printerMargin = m_printerMargin->value();
    // These three are written through the table's own setters, so the table alone knows how the
    // number from the combo box is stored.
    settings::row(SettingId::Scale).set(s, chosen(m_scale, SettingId::Scale));
    settings::row(SettingId::Align).set(s, chosen(m_align, SettingId::Align));
    settings::row(SettingId::PageBox).set(s, chosen(m_pageBox, SettingId::PageBox));
    f.bleed = m_bleed->value();
    f.trim = m_trim->value();
    f.gutter = m_gutter->value();
    f.creep = m_creep->value();
    f.paperThickness = m_paperThickness->value();
    impose::Covering &c = s.covering;
    c.swell = m_swell->value();
    // At its minimum the box shows "from the paper", and 0 stands for that in the settings;
    // setSettings() goes the other way.
    c.blockThickness =
        m_blockThickness->value() > m_blockThickness->minimum() ? m_blockThickness->value() : 0;
    c.coverPages = m_cover->value();
    c.spinePage = m_coverSpine->value();
    c.makeCase = m_case->isChecked();
    c.board = m_board->value();
    c.square = m_square->value();
    c.joint = m_joint->value() > m_joint->minimum() ? m_joint->value() : 0;
    c.turnIn = m_turnIn->value();
    f.marks = m_marks->isChecked();
    f.collation = m_collation->isChecked();
    f.flyleaves = m_flyleaves->value();
    // The minimum here is already the lowered one from buildMarks(), so only the entry "none"
    // falls below minimum + 1 and gives 0.
    f.sewingStations = m_sewing->value() < m_sewing->minimum() + 1 ? 0 : m_sewing->value();
    f.sewingMargin =
        m_sewingMargin->value() > m_sewingMargin->minimum() ? m_sewingMargin->value() : 0;
    f.tapes = m_tapes->value();
    f.stabMargin = m_stabMargin->value();
    // Callers get what applicable() makes of the values read, not the raw reading. updateEnabled()
    // judges the table's rules on the same result.
    return settings::applicable(s);
}

void SettingsPanel::setSettings(const impose::Settings &settings)
{
    // From here to the reset near the end, emitChanged(), foldChanged(), pagesChanged() and
    // limitChanged() return at once. Without this, the first control set would report a mix of old
    // and new settings, and the limits would push each other along. Any early return added in
    // between would leave the panel silent for good.
    m_setting = true;
    const impose::Settings &s = settings;
    const impose::Finishing &f = s.finishing;
    selectData(m_fold, word(SettingId::Fold, double(s.binding.fold)));
    selectData(m_spine, word(SettingId::Spine, double(s.binding.spine)));
    selectData(m_shortBlock, word(SettingId::ShortBlock, double(s.binding.shortBlock)));
    m_inset->setChecked(s.binding.inset);
    // Set directly, since pagesChanged() does nothing while the panel is being filled and so would
    // not take the list from the text below.
    m_pageList = s.pages;
    m_pages->setText(plan::pageListText(s.pages));
    setPagesProblem({});
    const plan::Limits foldLimits = plan::defaultLimits(s.binding.fold);
    // The settings do not record who chose the limits, so this is inferred: limits equal to the
    // fold's defaults count as the fold's, and the next change of fold replaces them. A fixed size
    // counts as the user's own in every case.
    m_ownLimits =
        s.limits.fixed || s.limits.fewest != foldLimits.fewest || s.limits.most != foldLimits.most;
    m_fewest->setValue(s.limits.fewest);
    m_most->setValue(s.limits.most);
    m_fixed->setChecked(s.limits.fixed);
    m_flyleaves->setValue(f.flyleaves);
    // A custom size shows in its own unit.
    const QString paper = s.paper.automatic ? QStringLiteral("auto") : s.paper.name;
    // The search is exact and case-sensitive; a name that is not in the box gives -1 and is
    // treated as a custom size.
    const int named = m_paper->findData(paper);
    const settings::Row &paperRow = settings::row(SettingId::Paper);
    if (named >= 0) {
        m_paper->setCurrentIndex(named);
    } else {
        m_paper->setCurrentIndex(m_paper->findData(QStringLiteral("custom")));
        int unitIndex = 0;
        for (size_t i = 0; i < units.size(); ++i) {
            // The paper's name ends in its unit, as in "8.5x11in". If no ending matches, the index
            // stays 0, so "21x29.7cm" is shown as 210 by 297 mm.
            if (paper.endsWith(QLatin1String(units.at(i).name)))
                unitIndex = int(i);
        }
        // "cm" is shown in millimetres.
        const Unit &unit = units.at(size_t(unitIndex));
        m_customUnit->setCurrentIndex(unitIndex);
        // Needed as well as the line above: no signal comes when the index stays the same, nor
        // before the controls are connected. When one does come, unitChanged() converts the old
        // numbers, which are then overwritten below.
        m_unit = unitIndex;
        // Decimals, range, then value: in any other order the new size could be rounded or clamped
        // by what the previous unit left behind.
        for (QDoubleSpinBox *side : { m_customWidth, m_customHeight }) {
            side->setDecimals(unit.decimals);
            side->setRange(impose::points(paperRow.lowest) / unit.points,
                           impose::points(paperRow.highest) / unit.points);
        }
        // The settings hold the size in points: a width of 612 shows as 8.5 in inches.
        m_customWidth->setValue(s.paper.width / unit.points);
        m_customHeight->setValue(s.paper.height / unit.points);
    }
    // A fresh spin box stands at 0, so this gives a custom size to start from the first time a
    // named or automatic paper is set. Later calls find a width there and leave the user's last
    // custom size as it is.
    if (named >= 0 && m_customWidth->value() < 1) {
        m_customUnit->setCurrentIndex(0);
        m_unit = 0;
        // The range has to come first: a spin box starts with 99.99 as its highest value and would
        // clamp the 297 below to that.
        m_customWidth->setRange(paperRow.lowest, paperRow.highest);
        m_customHeight->setRange(paperRow.lowest, paperRow.highest);
        m_customWidth->setValue(297);
        m_customHeight->setValue(210);
    }
    m_up->setValue(s.up);
    selectData(m_duplex, word(SettingId::Duplex, double(s.duplex)));
    m_reverseBacks->setChecked(s.reverseBacks);
    m_backAcross->setValue(s.backShift.across);
    m_backDown->setValue(s.backShift.down);
    m_printerMargin->setValue(f.printerMargin);
    m_split->setChecked(s.split);
    selectData(m_scale, word(SettingId::Scale, settings::row(SettingId::Scale).get(s)));
    selectData(m_align, word(SettingId::Align, settings::row(SettingId::Align).get(s)));
    selectData(m_pageBox, word(SettingId::PageBox, double(f.pageBox)));
    m_bleed->setValue(f.bleed);
    m_trim->setValue(f.trim);
    m_gutter->setValue(f.gutter);
    m_creep->setValue(f.creep);
    m_paperThickness->setValue(f.paperThickness);
    const impose::Covering &c = s.covering;
    m_swell->setValue(c.swell);
    // The reverse of settings(): 0 is below the range, so it is shown as the lowered minimum,
    // where the box has its special words.
    m_blockThickness->setValue(c.blockThickness > 0 ? c.blockThickness
                                                    : m_blockThickness->minimum());
    m_cover->setValue(c.coverPages);
    m_coverSpine->setValue(c.spinePage);
    m_case->setChecked(c.makeCase);
    m_board->setValue(c.board);
    m_square->setValue(c.square);
    m_joint->setValue(c.joint > 0 ? c.joint : m_joint->minimum());
    m_turnIn->setValue(c.turnIn);
    m_marks->setChecked(f.marks);
    m_collation->setChecked(f.collation);
    // Here 0 also becomes the lowered minimum, so the box shows "none".
    m_sewing->setValue(f.sewingStations == 0 ? m_sewing->minimum() : f.sewingStations);
    m_sewingMargin->setValue(f.sewingMargin > 0 ? f.sewingMargin : m_sewingMargin->minimum());
    m_tapes->setValue(f.tapes);
    m_stabMargin->setValue(f.stabMargin);
    m_setting = false;
    // Called directly, as emitChanged() was held back throughout. changed() is not emitted for
    // settings put in from outside, so the caller has to act on them itself.
    updateEnabled();
}

void SettingsPanel::setProblem(const QString &text)
{
    // An empty text takes the note away, frame and all.
    m_problem->setText(text);
    m_problem->setVisible(!text.isEmpty());
    m_problemFrame->setVisible(!text.isEmpty());
}

QString SettingsPanel::problem() const
{
    // isVisible() is true only when the ancestors are shown too, so a problem set while the panel
    // is not on screen reads as empty until it is.
    return m_problem->isVisible() ? m_problem->text() : QString();
}

} // namespace sheets

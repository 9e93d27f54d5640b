// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printdialog.h"

#include "printing.h"
#include "wording.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace sheets {

// Asks for a printer and a number of copies and, once offerChoice() has run, for the part of the
// book to print. The constructor builds the fixed rows and fills the printer list; offerChoice()
// adds the radio buttons, the block range and the sheet list, and from then on updateChoice() sets
// what is enabled as they change. Nothing is sent from here: printer(), copies() and choice() turn
// the state of the widgets into values for the caller.
PrintDialog::PrintDialog(const QString &how, bool byHand, const QList<print::Destination> &printers,
                         const std::optional<print::PrintFailure> &unavailable, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Print"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_form = form;
    layout->addLayout(form);
    m_printers = new QComboBox(this);
    m_printers->setObjectName(QStringLiteral("printer"));
    m_printers->setToolTip(tr("The printers the print server offers."));
    form->addRow(tr("P&rinter:"), m_printers);
    m_copies = new QSpinBox(this);
    m_copies->setObjectName(QStringLiteral("copies"));
    m_copies->setRange(1, print::mostCopies);
    m_copies->setEnabled(!byHand);
    m_copies->setToolTip(byHand ? tr("By hand, each copy is a run of its own: the stack of one "
                                     "copy goes back for its backs.")
                                : tr("Each copy comes out whole, its sheets in order."));
    form->addRow(tr("&Copies:"), m_copies);
    // Why the copies are off, where the eye is, not only in the tooltip.
    auto *copiesNote = new QLabel(tr("By hand, one copy a run: the printed stack of a copy "
                                     "goes back for its backs. Print again for another copy."),
                                  this);
    copiesNote->setObjectName(QStringLiteral("copiesNote"));
    copiesNote->setWordWrap(true);
    copiesNote->setVisible(byHand);
    form->addRow(copiesNote);
    auto *howLabel = new QLabel(how, this);
    howLabel->setWordWrap(true);
    form->addRow(tr("How:"), howLabel);
    m_problem = new QLabel(this);
    m_problem->setWordWrap(true);
    m_problem->setVisible(false);
    layout->addWidget(m_problem);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_print = buttons->button(QDialogButtonBox::Ok);
    m_print->setText(tr("&Print"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The text is only for reading: "office" described as "Room 2" shows as "office — Room 2",
    // with the default marked after it. The bare name goes along as the item's data, which is what
    // printer() returns, so the wording can change without touching what is printed to.
    for (const print::Destination &destination : printers) {
        QString text = destination.name;
        if (!destination.description.isEmpty() && destination.description != destination.name)
            text += QStringLiteral(" — ") + destination.description;
        if (destination.isDefault)
            text = tr("%1 (default)").arg(text);
        m_printers->addItem(text, destination.name);
        // Where none is marked as default, the combo box stays on the first entry, which it
        // selects by itself.
        if (destination.isDefault)
            m_printers->setCurrentIndex(m_printers->count() - 1);
    }
    // A failure to reach the printers is told before the empty list is looked at, or it would be
    // reported as no printer being set up.
    if (unavailable) {
        m_problem->setText(Wording::printFailure(*unavailable));
        m_problem->setVisible(true);
    } else if (m_printers->count() == 0) {
        m_problem->setText(tr("No printer is set up. Add one in the system's printer "
                              "settings."));
        m_problem->setVisible(true);
    }
    m_print->setEnabled(m_printers->count() > 0);
}

// With no blocks nothing is added and the radio buttons stay null, which choice() allows for.
void PrintDialog::offerChoice(const QList<int> &blockSheets)
{
    if (blockSheets.isEmpty())
        return;
    const int blocks = int(blockSheets.size());
    auto *what = new QWidget(this);
    auto *grid = new QGridLayout(what);
    grid->setContentsMargins(0, 0, 0, 0);
    m_all = new QRadioButton(tr("&All sides"), what);
    m_all->setObjectName(QStringLiteral("all"));
    m_all->setChecked(true);
    grid->addWidget(m_all, 0, 0, 1, 4);
    m_blocks = new QRadioButton(tr("&Blocks"), what);
    m_blocks->setObjectName(QStringLiteral("blocks"));
    grid->addWidget(m_blocks, 1, 0);
    m_firstBlock = new QSpinBox(what);
    m_firstBlock->setObjectName(QStringLiteral("firstBlock"));
    m_firstBlock->setAccessibleName(tr("First block"));
    m_firstBlock->setRange(1, blocks);
    grid->addWidget(m_firstBlock, 1, 1);
    auto *to = new QLabel(tr("to"), what);
    grid->addWidget(to, 1, 2);
    m_lastBlock = new QSpinBox(what);
    m_lastBlock->setObjectName(QStringLiteral("lastBlock"));
    m_lastBlock->setAccessibleName(tr("Last block"));
    m_lastBlock->setRange(1, blocks);
    m_lastBlock->setValue(blocks);
    grid->addWidget(m_lastBlock, 1, 3);
    m_sheets = new QRadioButton(tr("C&hosen sheets, both sides each, to print again"), what);
    m_sheets->setObjectName(QStringLiteral("sheets"));
    grid->addWidget(m_sheets, 2, 0, 1, 4);
    m_sheetList = new QListWidget(what);
    m_sheetList->setObjectName(QStringLiteral("sheetList"));
    m_sheetList->setAccessibleName(tr("Sheets to print"));
    for (int b = 0; b < blocks; ++b) {
        for (int s = 0; s < blockSheets.at(b); ++s) {
            auto *item = new QListWidgetItem(
                tr("Block %1 · sheet %2").arg(QString::number(b + 1), QString::number(s + 1)),
                m_sheetList);
            // Without the selectable flag a row can only be ticked, so the tick alone says what is
            // chosen.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            // Block and sheet are kept counted from 0, though the label counts from 1: "Block 2 ·
            // sheet 1" holds (1, 0). choice() reads the pair back from here, not from the
            // translated label.
            item->setData(Qt::UserRole, QPoint(b, s));
        }
    }
    m_sheetList->setMaximumHeight(m_sheetList->fontMetrics().height() * 8);
    grid->addWidget(m_sheetList, 3, 0, 1, 4);
    // Row 1 puts the choice right under the printer, above the copies.
    m_form->insertRow(1, tr("Print:"), what);
    // The first block never after the last, and the two kept in step.
    connect(m_firstBlock, &QSpinBox::valueChanged, this,
            [this](int first) { m_lastBlock->setValue(std::max(first, m_lastBlock->value())); });
    // The two handlers call each other but settle at once, as a spin box set to the value it has
    // emits nothing. With 4 to 6 chosen, setting the last to 2 moves the first to 2, and the
    // first's handler then finds the last at 2 already.
    connect(m_lastBlock, &QSpinBox::valueChanged, this,
            [this](int last) { m_firstBlock->setValue(std::min(last, m_firstBlock->value())); });
    for (QRadioButton *button : { m_all, m_blocks, m_sheets })
        connect(button, &QRadioButton::toggled, this, &PrintDialog::updateChoice);
    // Connected only after the list is filled, so that setting up each row does not run
    // updateChoice().
    connect(m_sheetList, &QListWidget::itemChanged, this, &PrintDialog::updateChoice);
    updateChoice();
}

// What cannot be printed cannot be asked for: no sheet ticked, nothing to print.
void PrintDialog::updateChoice()
{
    // Uses the widgets offerChoice() makes, so it must not run before them.
    m_firstBlock->setEnabled(m_blocks->isChecked());
    m_lastBlock->setEnabled(m_blocks->isChecked());
    m_sheetList->setEnabled(m_sheets->isChecked());
    // Ticking or unticking a sheet comes through here too, so the Print button follows the list.
    // All sides and a block range need no such check, since a range holds at least one block.
    m_print->setEnabled(m_printers->count() > 0 &&
                        (!m_sheets->isChecked() || !choice().sheets.isEmpty()));
}

// Safe to call without offerChoice(): with the buttons null, the choice is returned as it was
// constructed.
print::Choice PrintDialog::choice() const
{
    print::Choice choice;
    if (m_blocks != nullptr && m_blocks->isChecked()) {
        choice.kind = print::Choice::Kind::Blocks;
        // The boxes count blocks from 1, the choice from 0, both ends included: 2 to 4 becomes 1
        // to 3.
        choice.firstBlock = m_firstBlock->value() - 1;
        choice.lastBlock = m_lastBlock->value() - 1;
    } else if (m_sheets != nullptr && m_sheets->isChecked()) {
        choice.kind = print::Choice::Kind::Sheets;
        // The rows were added block by block, so the sheets come out in the book's order, whatever
        // order they were ticked in.
        for (int row = 0; row < m_sheetList->count(); ++row) {
            const QListWidgetItem *item = m_sheetList->item(row);
            if (item->checkState() == Qt::Checked) {
                const QPoint at = item->data(Qt::UserRole).toPoint();
                choice.sheets.append({ at.x(), at.y() });
            }
        }
    }
    return choice;
}

// With no printer in the list there is no current data, and the name is empty.
QString PrintDialog::printer() const { return m_printers->currentData().toString(); }

int PrintDialog::copies() const { return m_copies->value(); }

} // namespace sheets

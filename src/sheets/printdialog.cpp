// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printdialog.h"

#include "printing.h"
#include "wording.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace sheets {

PrintDialog::PrintDialog(const QString &how, bool byHand, const QList<print::Destination> &printers,
                         const std::optional<print::PrintFailure> &unavailable, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Print"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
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

    for (const print::Destination &destination : printers) {
        QString text = destination.name;
        if (!destination.description.isEmpty() && destination.description != destination.name)
            text += QStringLiteral(" — ") + destination.description;
        if (destination.isDefault)
            text = tr("%1 (default)").arg(text);
        m_printers->addItem(text, destination.name);
        if (destination.isDefault)
            m_printers->setCurrentIndex(m_printers->count() - 1);
    }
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

QString PrintDialog::printer() const { return m_printers->currentData().toString(); }

int PrintDialog::copies() const { return m_copies->value(); }

} // namespace sheets

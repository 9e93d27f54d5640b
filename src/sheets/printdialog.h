// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the sheets are printed and how many: the print server's printers, the default one
// chosen, and the copies; how they will be printed is said, not asked, as the settings
// already hold it.

#include "printing.h"
#include "runs.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QComboBox;
class QFormLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace sheets {

class PrintDialog : public QDialog
{
    Q_OBJECT

public:
    // `how`: the settings the sheets print with, in words; `byHand`: one copy a run;
    // `printers` as the print server offers them, or why it offers none.
    PrintDialog(const QString &how, bool byHand, const QList<print::Destination> &printers,
                const std::optional<print::PrintFailure> &unavailable, QWidget *parent = nullptr);

    // Offers to print a range of the blocks, or chosen sheets, of blocks with these sheets.
    void offerChoice(const QList<int> &blockSheets);

    QString printer() const; // empty: the default destination
    int copies() const;
    print::Choice choice() const;

private:
    void updateChoice();

    QFormLayout *m_form = nullptr;
    QComboBox *m_printers = nullptr;
    QSpinBox *m_copies = nullptr;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_blocks = nullptr;
    QRadioButton *m_sheets = nullptr;
    QSpinBox *m_firstBlock = nullptr;
    QSpinBox *m_lastBlock = nullptr;
    QListWidget *m_sheetList = nullptr;
    QLabel *m_problem = nullptr;
    QPushButton *m_print = nullptr;
};

} // namespace sheets

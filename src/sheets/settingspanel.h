// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every setting of the sheets, with the command line's limits; a combination that cannot
// work cannot be set, or is explained beside it.

#include "imposer.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSettings;
class QSpinBox;
class QWidget;

namespace sheets {

// The settings as the panel holds them: the imposer's, and the paper as the user chose it.
struct Choice
{
    impose::Settings settings;
    QString paper = QStringLiteral("auto"); // as the command line names it
    bool fixedSize = false; // fewest and most sheets the same
};

// In QSettings, kept between runs; what is missing or out of range there is the default.
void store(QSettings &settings, const Choice &choice);
Choice restore(const QSettings &settings);

class SettingsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsPanel(QWidget *parent = nullptr);

    Choice choice() const;
    void setChoice(const Choice &choice);
    // A setting the document refused, said beside the settings; empty to clear it.
    void setProblem(const QString &text);
    QString problem() const;

signals:
    void changed();

private:
    void buildBlocks(QWidget *box);
    void buildPaper(QWidget *box);
    void buildPages(QWidget *box);
    void buildMarks(QWidget *box);
    void connectControls();
    void updateEnabled();
    void limitChanged(QSpinBox *edited);
    void emitChanged();
    QString paperText() const;

    bool m_setting = false; // filling the controls: no change signals
    int m_unit = 0; // the custom size's unit, an index into the units

    QComboBox *m_fold = nullptr;
    QSpinBox *m_fewest = nullptr;
    QSpinBox *m_most = nullptr;
    QCheckBox *m_fixed = nullptr;
    QSpinBox *m_flyleaves = nullptr;

    QComboBox *m_paper = nullptr;
    QWidget *m_customRow = nullptr;
    QDoubleSpinBox *m_customWidth = nullptr;
    QDoubleSpinBox *m_customHeight = nullptr;
    QComboBox *m_customUnit = nullptr;
    QLabel *m_paperNote = nullptr;
    QComboBox *m_duplex = nullptr;
    QCheckBox *m_reverseBacks = nullptr;
    QDoubleSpinBox *m_printerMargin = nullptr;
    QCheckBox *m_split = nullptr;

    QComboBox *m_scale = nullptr;
    QComboBox *m_align = nullptr;
    QDoubleSpinBox *m_gutter = nullptr;
    QComboBox *m_creepMode = nullptr;
    QDoubleSpinBox *m_creep = nullptr;

    QCheckBox *m_marks = nullptr;
    QCheckBox *m_collation = nullptr;
    QSpinBox *m_sewing = nullptr;
    QDoubleSpinBox *m_sewingMargin = nullptr;
    QDoubleSpinBox *m_tapes = nullptr;
    QLabel *m_tapesNote = nullptr;

    QLabel *m_problem = nullptr;
};

} // namespace sheets

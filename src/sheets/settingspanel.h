// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every setting of the sheets, each control made from its row of the settings table: its
// range, step and choices are the command line's. A setting that does not apply cannot be
// set, and where that is not plain, a note beside it says why.

#include "settings.h"

#include <QMap>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace sheets {

class SettingsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsPanel(QWidget *parent = nullptr);

    // What the controls say, each setting that does not apply at its default.
    impose::Settings settings() const;
    void setSettings(const impose::Settings &settings);
    // A setting the document refused, said beside the settings; empty to clear it.
    void setProblem(const QString &text);
    QString problem() const;
    // What is wrong with the list of pages, said beside it; empty to clear it.
    void setPagesProblem(const QString &text);

    // The block's size, the cover's and the case's measures as the last imposing found
    // them, shown beneath their settings; empty to hide them.
    void setCoveringNumbers(const QString &text);

    // The control of a setting, for the tests; for paper, its choice of sizes.
    QWidget *control(impose::SettingId id) const { return m_controls.value(id); }

signals:
    void changed();

private:
    void buildBlocks(QWidget *box);
    void buildPaper(QWidget *box);
    void buildPages(QWidget *box);
    void buildMarks(QWidget *box);
    void buildCovering(QWidget *box);
    QComboBox *choices(impose::SettingId id, QWidget *parent);
    QSpinBox *count(impose::SettingId id, QWidget *parent);
    QDoubleSpinBox *length(impose::SettingId id, QWidget *parent);
    QCheckBox *flag(impose::SettingId id, const QString &text, QWidget *parent);
    void connectControls();
    void updateEnabled();
    void limitChanged(QSpinBox *edited);
    void foldChanged();
    void pagesChanged(const QString &text);
    void unitChanged(int index);
    void emitChanged();
    QString paperText() const;

    bool m_setting = false; // filling the controls: no change signals
    bool m_ownLimits = false; // the user set the limits: they no longer follow the fold
    plan::PageList m_pageList; // the last list of pages that could be read
    int m_unit = 0; // the custom size's unit, an index into the units
    QMap<impose::SettingId, QWidget *> m_controls;

    QComboBox *m_fold = nullptr;
    QComboBox *m_spine = nullptr;
    QLineEdit *m_pages = nullptr;
    QLabel *m_pagesNote = nullptr;
    QComboBox *m_shortBlock = nullptr;
    QCheckBox *m_inset = nullptr;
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
    QDoubleSpinBox *m_backAcross = nullptr; // the back shift's two lengths
    QDoubleSpinBox *m_backDown = nullptr;
    QDoubleSpinBox *m_printerMargin = nullptr;
    QCheckBox *m_split = nullptr;

    QComboBox *m_scale = nullptr;
    QComboBox *m_align = nullptr;
    QComboBox *m_pageBox = nullptr;
    QDoubleSpinBox *m_bleed = nullptr;
    QDoubleSpinBox *m_trim = nullptr;
    QDoubleSpinBox *m_gutter = nullptr;
    QDoubleSpinBox *m_creep = nullptr;

    QCheckBox *m_marks = nullptr;
    QCheckBox *m_collation = nullptr;
    QSpinBox *m_sewing = nullptr;
    QDoubleSpinBox *m_sewingMargin = nullptr;
    QDoubleSpinBox *m_stabMargin = nullptr;
    QSpinBox *m_up = nullptr;
    QDoubleSpinBox *m_tapes = nullptr;
    QLabel *m_tapesNote = nullptr;

    QDoubleSpinBox *m_paperThickness = nullptr;
    QDoubleSpinBox *m_swell = nullptr;
    QDoubleSpinBox *m_blockThickness = nullptr;
    QSpinBox *m_cover = nullptr;
    QSpinBox *m_coverSpine = nullptr;
    QCheckBox *m_case = nullptr;
    QDoubleSpinBox *m_board = nullptr;
    QDoubleSpinBox *m_square = nullptr;
    QDoubleSpinBox *m_joint = nullptr;
    QDoubleSpinBox *m_turnIn = nullptr;
    QLabel *m_coveringNumbers = nullptr;

    QLabel *m_problem = nullptr;
    QFrame *m_problemFrame = nullptr;
    QFrame *m_pagesFrame = nullptr;
};

} // namespace sheets

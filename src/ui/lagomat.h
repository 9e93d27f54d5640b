// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The slots are named after their control and connected explicitly, not by name.
// clazy:excludeall=connect-by-name

#include <QString>
#include <QWidget>

class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTextBrowser;

// The one window: page count, the two block-size limits edited with one slider, and the
// print-order report. It is always top-level, made without a parent.
class Lagomat : public QWidget // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

public:
    Lagomat();
    ~Lagomat() override;
    Q_DISABLE_COPY_MOVE(Lagomat)

private slots:
    void on_spx_docSize(int v);
    void on_sld_BlockSize(int v);
    void on_btn_calc();
    void on_rdb_min(bool /*checked*/);
    void on_rdb_max(bool /*checked*/);

private:
    friend class LagomatInspector; // read-only access for the tests

    void clearView();
    static QString limitCaption(const QString &prefix, int value);

    int docSize = 150;
    int minBlock = 4;
    int maxBlock = 10; // after a calculation, the chosen block size
    int *activeLimit = &minBlock; // the limit the slider edits
    QRadioButton *activeButton = nullptr; // the button whose caption follows the slider
    QString limitPrefix;

    QGridLayout *gridLayout = nullptr;
    QLabel *lbl_docSize = nullptr;
    QLabel *lbl_Ergebnis = nullptr;
    QPushButton *btn_quit = nullptr;
    QPushButton *btn_calc = nullptr;
    QSpinBox *spx_docSize = nullptr;
    QSlider *sld_BlockSize = nullptr;
    QRadioButton *rdb_min = nullptr;
    QRadioButton *rdb_max = nullptr;
    QTextBrowser *txt_ergebnis = nullptr;
};

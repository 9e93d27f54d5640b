// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lagomat.h"

#include "blockplan.h"
#include "viewsink.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextBrowser>

Lagomat::Lagomat() : QWidget(nullptr, Qt::WindowFlags())
{
    // The buttons join the window when the layout is installed.
    btn_quit = new QPushButton(tr("&Quit"));
    btn_calc = new QPushButton(tr("&berechnen"));

    lbl_docSize = new QLabel(this);
    lbl_docSize->setObjectName(QStringLiteral("lbl_docSize"));
    lbl_docSize->setScaledContents(true);
    lbl_docSize->setText(tr("&Seiten ges.  "));

    lbl_Ergebnis = new QLabel(this);
    lbl_Ergebnis->setObjectName(QStringLiteral("lbl_Ergebnis"));
    lbl_Ergebnis->setText(QApplication::translate("Dialog", "Druckreihenfolge:"));

    // Values are set before the connections exist, so no handler runs while building.
    spx_docSize = new QSpinBox(this);
    spx_docSize->setObjectName(QStringLiteral("spx_docSize"));
    spx_docSize->setMaximum(4095);
    spx_docSize->setMinimum(4);
    spx_docSize->setSingleStep(1);
    spx_docSize->setValue(docSize);
    spx_docSize->setToolTip(tr("&Seitenzahl des Dokuments"));
    lbl_docSize->setBuddy(spx_docSize);

    sld_BlockSize = new QSlider(this);
    sld_BlockSize->setObjectName(QStringLiteral("sld_BlockSize"));
    sld_BlockSize->setMinimum(2);
    sld_BlockSize->setMaximum(26);
    sld_BlockSize->setValue(minBlock);
    sld_BlockSize->setOrientation(Qt::Horizontal);
    sld_BlockSize->setTickPosition(QSlider::TicksBelow);
    sld_BlockSize->setTickInterval(1);

    rdb_min = new QRadioButton(tr("mi&n.  4 Blatt / Block"), this);
    rdb_max = new QRadioButton(tr("ma&x.  10 Blatt / Block"), this);
    rdb_min->setChecked(true);
    activeButton = rdb_min;
    limitPrefix = QStringLiteral("min. ");
    activeLimit = &minBlock;

    txt_ergebnis = new QTextBrowser(this);
    txt_ergebnis->setObjectName(QStringLiteral("txt_ergebnis"));
    txt_ergebnis->setCursor(Qt::ArrowCursor);
    txt_ergebnis->setOverwriteMode(true);
    txt_ergebnis->setTabStopDistance(8);
    txt_ergebnis->setPlainText(QString());

    connect(btn_quit, &QPushButton::clicked, qApp, &QCoreApplication::quit);
    connect(spx_docSize, &QSpinBox::valueChanged, this, &Lagomat::on_spx_docSize);
    connect(sld_BlockSize, &QSlider::valueChanged, this, &Lagomat::on_sld_BlockSize);
    connect(btn_calc, &QPushButton::clicked, this, &Lagomat::on_btn_calc);
    connect(rdb_min, &QRadioButton::toggled, this, &Lagomat::on_rdb_min);
    connect(rdb_max, &QRadioButton::toggled, this, &Lagomat::on_rdb_max);

    gridLayout = new QGridLayout;
    gridLayout->addWidget(lbl_docSize, 0, 0, 1, 1);
    gridLayout->addWidget(rdb_min, 0, 1, 1, 2);
    gridLayout->addWidget(rdb_max, 0, 3, 1, 2);
    gridLayout->addWidget(spx_docSize, 1, 0, 1, 1);
    gridLayout->addWidget(sld_BlockSize, 1, 1, 1, 4);
    gridLayout->addWidget(lbl_Ergebnis, 2, 0, 1, 1);
    gridLayout->addWidget(btn_calc, 2, 1, 1, 1);
    gridLayout->addWidget(btn_quit, 2, 4, 1, 1);
    gridLayout->addWidget(txt_ergebnis, 3, 0, 1, 5);

    setLayout(gridLayout);
    btn_calc->setAutoDefault(true);
    btn_calc->setDefault(true);
    resize(450, 200);

    // A screen reader names the spin box after its buddy label and the buttons after their
    // captions; the slider, the view and the window need words of their own.
    setAccessibleName(tr("Lagomat"));
    setAccessibleDescription(tr("Druckreihenfolge gefalzter Bloecke fuer die Buchbindung"));
    sld_BlockSize->setAccessibleName(tr("Blatt je Block"));
    sld_BlockSize->setAccessibleDescription(
        tr("Stellt die mit min. oder max. gewaehlte Grenze ein, 2 bis 26 Blatt je Block"));
    txt_ergebnis->setAccessibleName(tr("Druckreihenfolge"));
    txt_ergebnis->setAccessibleDescription(
        tr("Blockplan und die Seitenzahlen auf Vorderseite und Rueckseite jedes Blattes"));

    // In the order the window is filled in; the buttons joined the window last.
    setTabOrder(spx_docSize, rdb_min);
    setTabOrder(rdb_min, rdb_max);
    setTabOrder(rdb_max, sld_BlockSize);
    setTabOrder(sld_BlockSize, btn_calc);
    setTabOrder(btn_calc, btn_quit);
    setTabOrder(btn_quit, txt_ergebnis);
}

Lagomat::~Lagomat()
{
    delete btn_quit;
    delete gridLayout;
    delete lbl_docSize;
    delete spx_docSize;
    delete rdb_min;
    delete rdb_max;
    delete sld_BlockSize;
    delete lbl_Ergebnis;
    delete txt_ergebnis;
    delete btn_calc;
}

void Lagomat::clearView() { txt_ergebnis->setPlainText(QString()); }

QString Lagomat::limitCaption(const QString &prefix, int value)
{
    return prefix + QString::number(value) + tr(" Blatt / Block");
}

void Lagomat::on_spx_docSize(int v)
{
    docSize = v;
    clearView();
}

void Lagomat::on_sld_BlockSize(int v)
{
    *activeLimit = v;
    activeButton->setText(limitCaption(limitPrefix, v));
    // Moving one limit past the other pushes the other along.
    if (v < minBlock) {
        minBlock = v;
        rdb_min->setText(limitCaption(tr("mi&n. "), v));
    }
    if (v > maxBlock) {
        maxBlock = v;
        rdb_max->setText(limitCaption(tr("ma&x. "), v));
    }
    clearView();
}

void Lagomat::on_btn_calc()
{
    maxBlock = plan::chooseBlockSize(docSize, minBlock, maxBlock);
    // Committing the whole report replaces what the view held, which is the clear the
    // report starts with; the view then shows it from the summary at the top.
    ViewSink view(txt_ergebnis);
    plan::writeReport(plan::makePlan(docSize, maxBlock), view);
    view.commit();
}

void Lagomat::on_rdb_min(bool /*checked*/)
{
    if (rdb_min->isChecked()) {
        activeButton = rdb_min;
        limitPrefix = QStringLiteral("mi&n. ");
        activeLimit = &minBlock;
        sld_BlockSize->setValue(minBlock);
    }
    sld_BlockSize->setFocus();
}

void Lagomat::on_rdb_max(bool /*checked*/)
{
    if (rdb_max->isChecked()) {
        activeButton = rdb_max;
        limitPrefix = QStringLiteral("ma&x. ");
        activeLimit = &maxBlock;
        sld_BlockSize->setValue(maxBlock);
    }
    sld_BlockSize->setFocus();
}

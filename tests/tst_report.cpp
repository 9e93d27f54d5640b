// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "blockplan.h"
#include "collectingsink.h"
#include "examples.h"

#include <QTest>

// QTEST_MAIN makes the test object; it never has a parent.
class TestReport : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    void report_data() { examples::addColumns(), examples::addRows(); }
    void report();
};

void TestReport::report()
{
    QFETCH(int, pages);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(QString, report);

    CollectingSink sink;
    plan::writeReport(plan::makePlan(pages, plan::chooseBlockSize(pages, lower, upper)), sink);

    QCOMPARE(sink.text(), report);
}

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"

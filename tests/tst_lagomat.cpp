#include "examples.h"
#include "lagomat.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>

#include <memory>

// The window as a user meets it: reached through its widgets only.
struct Window
{
    Window()
    {
        widget.show();
        widget.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&widget));
        pages = widget.findChild<QSpinBox *>(QStringLiteral("spx_docSize"));
        slider = widget.findChild<QSlider *>(QStringLiteral("sld_BlockSize"));
        view = widget.findChild<QTextBrowser *>(QStringLiteral("txt_ergebnis"));
        for (auto *button : widget.findChildren<QRadioButton *>())
            (button->text().startsWith(QLatin1String("mi&n.")) ? rdbMin : rdbMax) = button;
        for (auto *button : widget.findChildren<QPushButton *>())
            (button->text() == QLatin1String("&berechnen") ? calc : quit) = button;
    }

    void typePages(int count)
    {
        QTest::keyClick(pages, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(pages, QString::number(count));
    }
    void moveSliderTo(int value)
    {
        while (slider->value() < value)
            QTest::keyClick(slider, Qt::Key_Right);
        while (slider->value() > value)
            QTest::keyClick(slider, Qt::Key_Left);
    }
    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    void setLimits(int lower, int upper)
    {
        click(rdbMax);
        moveSliderTo(upper);
        click(rdbMin);
        moveSliderTo(lower);
    }

    Lagomat widget;
    QSpinBox *pages = nullptr;
    QSlider *slider = nullptr;
    QTextBrowser *view = nullptr;
    QRadioButton *rdbMin = nullptr;
    QRadioButton *rdbMax = nullptr;
    QPushButton *calc = nullptr;
    QPushButton *quit = nullptr;
};

class TestLagomat : public QObject
{
    Q_OBJECT

private slots:
    void init() { w = std::make_unique<Window>(); }
    void cleanup() { w.reset(); }

    void startState();
    void sliderCaptions_data();
    void sliderCaptions();
    void mnemonicsSwitchLimits();
    void inputChangesClearView_data();
    void inputChangesClearView();
    void examples_data() { examples::addColumns(), examples::addRows(); }
    void examples();
    void chosenSizePersists();

private:
    std::unique_ptr<Window> w;
};

void TestLagomat::startState()
{
    QVERIFY(w->pages && w->slider && w->view && w->rdbMin && w->rdbMax && w->calc && w->quit);
    QCOMPARE(w->pages->value(), 150);
    QCOMPARE(w->pages->minimum(), 4);
    QCOMPARE(w->pages->maximum(), 4095);
    QCOMPARE(w->slider->value(), 4);
    QCOMPARE(w->slider->minimum(), 2);
    QCOMPARE(w->slider->maximum(), 26);
    QVERIFY(w->rdbMin->isChecked());
    QVERIFY(!w->rdbMax->isChecked());
    QCOMPARE(w->rdbMin->text(), QStringLiteral("mi&n.  4 Blatt / Block"));
    QCOMPARE(w->rdbMax->text(), QStringLiteral("ma&x.  10 Blatt / Block"));
    QVERIFY(w->view->toPlainText().isEmpty());
    QCOMPARE(w->widget.size(), QSize(450, 200));
}

void TestLagomat::sliderCaptions_data()
{
    QTest::addColumn<QString>("select"); // the limit chosen before the move, if any
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("minCaption");
    QTest::addColumn<QString>("maxCaption");
    QTest::addColumn<int>("otherLimit"); // where the slider goes on switching limits

    QTest::newRow("untouched, lower to 5: no mnemonic yet")
        << QString() << 5 << QStringLiteral("min. 5 Blatt / Block")
        << QStringLiteral("ma&x.  10 Blatt / Block") << 10;
    QTest::newRow("lower selected again, to 5")
        << QStringLiteral("min") << 5 << QStringLiteral("mi&n. 5 Blatt / Block")
        << QStringLiteral("ma&x. 10 Blatt / Block") << 10;
    QTest::newRow("lower to 12 pushes the upper")
        << QString() << 12 << QStringLiteral("min. 12 Blatt / Block")
        << QStringLiteral("ma&x. 12 Blatt / Block") << 12;
    QTest::newRow("upper to 3 pushes the lower")
        << QStringLiteral("max") << 3 << QStringLiteral("mi&n. 3 Blatt / Block")
        << QStringLiteral("ma&x. 3 Blatt / Block") << 3;
    QTest::newRow("upper to its end")
        << QStringLiteral("max") << 26 << QStringLiteral("mi&n.  4 Blatt / Block")
        << QStringLiteral("ma&x. 26 Blatt / Block") << 4;
}

void TestLagomat::sliderCaptions()
{
    QFETCH(QString, select);
    QFETCH(int, value);
    QFETCH(QString, minCaption);
    QFETCH(QString, maxCaption);
    QFETCH(int, otherLimit);

    // GIVEN the limit to edit
    if (!select.isEmpty())
        w->click(w->rdbMax);
    if (select == QLatin1String("min"))
        w->click(w->rdbMin);

    // WHEN the slider moves
    w->moveSliderTo(value);

    // THEN both captions show the limits, and switching finds the other limit where shown
    QCOMPARE(w->rdbMin->text(), minCaption);
    QCOMPARE(w->rdbMax->text(), maxCaption);
    w->click(select == QLatin1String("max") ? w->rdbMin : w->rdbMax);
    QCOMPARE(w->slider->value(), otherLimit);
}

void TestLagomat::mnemonicsSwitchLimits()
{
    // A mnemonic clicks its button with a short animation, so wait for the click.
    QTest::keyClick(&w->widget, Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY(w->rdbMax->isChecked());
    QCOMPARE(w->slider->value(), 10);
    QCOMPARE(w->rdbMax->text(), QStringLiteral("ma&x. 10 Blatt / Block"));
    QVERIFY(w->slider->hasFocus());

    QTest::keyClick(&w->widget, Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(w->rdbMin->isChecked());
    QCOMPARE(w->slider->value(), 4);
    QCOMPARE(w->rdbMin->text(), QStringLiteral("mi&n. 4 Blatt / Block"));

    QTest::keyClick(&w->widget, Qt::Key_S, Qt::AltModifier);
    QVERIFY(w->pages->hasFocus());
    QTest::keyClick(&w->widget, Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(!w->view->toPlainText().isEmpty());
}

void TestLagomat::inputChangesClearView_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("clears");

    QTest::newRow("page count typed") << QStringLiteral("type") << true;
    QTest::newRow("page count stepped") << QStringLiteral("step") << true;
    QTest::newRow("slider moved") << QStringLiteral("slide") << true;
    QTest::newRow("limit switched, slider moves") << QStringLiteral("switch") << true;
    QTest::newRow("limit switched at equal limits") << QStringLiteral("switchEqual") << false;
}

void TestLagomat::inputChangesClearView()
{
    QFETCH(QString, action);
    QFETCH(bool, clears);

    if (action == QLatin1String("switchEqual"))
        w->moveSliderTo(10);
    w->click(w->calc);
    QVERIFY(!w->view->toPlainText().isEmpty());

    if (action == QLatin1String("type"))
        w->typePages(99);
    else if (action == QLatin1String("step"))
        QTest::keyClick(w->pages, Qt::Key_Up);
    else if (action == QLatin1String("slide"))
        QTest::keyClick(w->slider, Qt::Key_Right);
    else
        w->click(w->rdbMax);

    QCOMPARE(w->view->toPlainText().isEmpty(), clears);
}

void TestLagomat::examples()
{
    QFETCH(int, pages);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(QString, report);

    w->typePages(pages);
    w->setLimits(lower, upper);
    QCOMPARE(w->pages->value(), pages);
    w->click(w->calc);

    QCOMPARE(w->view->toPlainText(), report);
    // The summary stays in sight, even when the listing is longer than the view.
    QCOMPARE(w->view->verticalScrollBar()->value(), 0);

    // Calculating again with the report scrolled away gives the same report, from the top.
    w->view->verticalScrollBar()->setValue(w->view->verticalScrollBar()->maximum());
    w->click(w->calc);
    QCOMPARE(w->view->toPlainText(), report);
    QCOMPARE(w->view->verticalScrollBar()->value(), 0);
}

void TestLagomat::chosenSizePersists()
{
    // GIVEN 108 pages calculated on 4..10, which chooses 9
    w->typePages(108);
    w->click(w->calc);
    QVERIFY(w->view->toPlainText().startsWith(QLatin1String("3 Block a 9 Blatt,")));

    // WHEN 150 pages are calculated next THEN the search starts at 9, not 10
    w->typePages(150);
    w->click(w->calc);
    QVERIFY(w->view->toPlainText().startsWith(
        QLatin1String("4 Block a 8 Blatt, 32 Seiten/Block => 128\n")));
    // AND the upper limit's caption shows 8 once the upper limit is selected
    w->click(w->rdbMax);
    QCOMPARE(w->slider->value(), 8);
    QCOMPARE(w->rdbMax->text(), QStringLiteral("ma&x. 8 Blatt / Block"));
}

QTEST_MAIN(TestLagomat)
#include "tst_lagomat.moc"

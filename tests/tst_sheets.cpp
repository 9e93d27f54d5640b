// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lagomat Sheets driven as a user drives it: the real window, its settings, its dialogs.

#include "bookview.h"
#include "handwritten.h"
#include "imposerun.h"
#include "messagebar.h"
#include "savedsettings.h"
#include "settingspanel.h"
#include "sheetswindow.h"
#include "testfiles.h"
#include "translation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHash>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>
#include <numeric>

using imposerun::runImpose;
using sheets::SheetsWindow;

namespace {

// Runs a real SheetsWindow through its own controls, shortcuts and dialogs, and checks what it
// shows and saves, often against what the command line gives for the same options. A test usually
// opens a window with openWindow, loads a PDF with openIn, changes controls found by object name,
// and calls settled before it looks at a result. Modal dialogs block the code that opens them, so
// their answers are armed beforehand with whenDialog. The tests share two PDFs and a temporary
// folder made in initTestCase, while init empties the stored settings. Translations belong to the
// application, so a test that changes them has to put English back.
constexpr int patience = 60000;

// Waits until the window has nothing more to do.
bool settled(SheetsWindow &window)
{
    // Keeps the event loop running until the window is idle and gives up after 60000 ms, one
    // minute, returning false. An idle window returns true at once, so this only waits for a
    // change that has made the window busy before control comes back to the test.
    return QTest::qWaitFor([&window] { return !window.isBusy(); }, patience);
}

// The caller owns the window, which goes away at the end of the test's scope. It is shown but not
// waited for: a test that needs it on screen or drawn waits for that itself, with
// qWaitForWindowExposed or a QTRY check.
std::unique_ptr<SheetsWindow> openWindow()
{
    auto window = std::make_unique<SheetsWindow>();
    window->show();
    return window;
}

// True means only that the window came to rest, not that the file was opened.
// badInputKeepsThePrevious relies on this: it expects true for a broken file and then reads the
// window's message. A file that asks for a password needs its answer armed with whenDialog first.
bool openIn(SheetsWindow &window, const QString &path)
{
    window.openFile(path);
    return settled(window);
}

// A file that is missing or cannot be read gives the same empty array as an empty file. Two
// missing files would therefore compare equal, so a comparison that must prove something was
// written also has to check that the bytes are not empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the next modal dialog, once it is up, with `answer`.
void whenDialog(const std::function<void(QWidget *)> &answer)
{
    // A modal dialog holds up the code that opened it in an event loop of its own, so the answer
    // has to come from that loop. The timer looks every 20 ms and must be started before the
    // action that brings the dialog up. It belongs to the application and outlives this call, and
    // its lambda keeps its own copy of `answer`.
    auto *timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (dialog == nullptr)
            return;
        // Stopped before the answer runs, because the answer may enter another event loop or arm
        // the next whenDialog, and one call is to answer one dialog. The timer is deleted later
        // rather than here, since its own timeout signal is still being delivered.
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start();
}

// Finds a child by object name and type together, so a name that belongs to another class of
// widget is not found either. A missing control ends the whole test program through qFatal, which
// is why callers use the pointer without testing it for null.
template<typename T>
T *control(SheetsWindow &window, const char *name)
{
    auto *found = window.findChild<T *>(QLatin1String(name));
    if (found == nullptr)
        qFatal("no control %s", name);
    return found;
}

// Picks the entry by its data, not its text, so the same call works in every language of the
// window. Data that no entry carries gives index -1, which leaves the box with nothing chosen
// instead of stopping the test at this point.
void choose(SheetsWindow &window, const char *combo, const QVariant &data)
{
    auto *box = control<QComboBox>(window, combo);
    box->setCurrentIndex(box->findData(data));
}

// Hidden files are listed too, so a temporary file left behind under a dotted name would show up
// in a comparison. Folders are left out. QDir sorts by name unless told otherwise, so lists taken
// before and after an action can be compared directly.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The window's words in English again, as the tests start with them.
void backToEnglish()
{
    // Finds the translators through their parent, so it works for those that are children of the
    // application. Removing one does not delete it: it stays a child and is met again on the next
    // call, where removing it a second time does nothing.
    for (QTranslator *translator : qApp->findChildren<QTranslator *>())
        QCoreApplication::removeTranslator(translator);
    sheets::installTranslations(*qApp, QLocale(QLocale::English));
}

// Every word a person sees or hears in `root` and its children: labels, buttons, titles,
// the items of lists and boxes, menus, names for screen readers, tooltips.
QSet<QString> wordsIn(QWidget *root)
{
    QSet<QString> words;
    // Brings each text to a plain form before it goes into the set, so the same word counts once
    // however it is dressed: "<b>&Save</b>" and " Save " both become "Save". Texts with nothing
    // left after that are dropped.
    const auto add = [&words](QString text) {
        static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
        text.remove(markup);
        text.remove(QLatin1Char('&'));
        text = text.simplified();
        if (!text.isEmpty())
            words.insert(text);
    };
    // findChildren leaves out the widget it is called on, so `root` is put in front by hand;
    // without that the title of the window or dialog itself would be missing.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : std::as_const(widgets)) {
        // Hidden widgets are passed over, so the result depends on what the window shows at the
        // moment. A caller that wants the words of another view has to switch to it and collect
        // again, as noEnglishLeftInGerman does for the book.
        if (!widget->isVisible())
            continue;
        add(widget->windowTitle());
        add(widget->accessibleName());
        add(widget->toolTip());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button->text());
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(group->title());
        // The placeholder is the program's own text; what has been typed into the line is not
        // collected.
        if (auto *line = qobject_cast<QLineEdit *>(widget))
            add(line->placeholderText());
        // Takes every entry of the box, not just the one showing, because the list opens only when
        // a person clicks it.
        if (auto *box = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < box->count(); ++i)
                add(box->itemText(i));
        }
        // The special value text is what a spin box shows in place of its lowest number, so it is
        // wording that the value alone would not reveal.
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
            add(spin->specialValueText());
        if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            // A view may have no model, so that is tested before the row count is asked for. Only
            // the first column of the first 40 rows is read, which keeps a long listing, such as a
            // folder in the file dialog, from filling the set.
            const QAbstractItemModel *model = view->model();
            for (int row = 0; model != nullptr && row < std::min(model->rowCount(), 40); ++row)
                add(model->data(model->index(row, 0)).toString());
        }
    }
    // Actions are not filtered by visibility, unlike the widgets above, so the items of menus that
    // are closed are counted as well.
    const QList<QAction *> actions = root->findChildren<QAction *>();
    for (const QAction *action : actions) {
        add(action->text());
        add(action->toolTip());
    }
    return words;
}

} // namespace

// QTEST_MAIN makes the test object; it never has a parent.
class TestSheets : public QObject // clazy:exclude=ctor-missing-parent-argument
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test. If a check in it fails, the tests are not
    // run, so they may rely on both shared PDFs being there.
    void initTestCase();
    // Qt Test calls this before each test function and again before each row of its data, so rows
    // of one test do not see each other's stored settings either.
    void init();
    // Qt Test pairs functions by name: a slot ending in _data fills a table, and the slot without
    // the ending runs once for each row of it. A new data function therefore has to carry exactly
    // the name of its test plus _data.
    void savedAsTheCommandLineWrites_data();
    void savedAsTheCommandLineWrites();
    void saveAsProposesTheBookletBeside();
    void opensByDrop();
    void opensByArgument();
    void askedForThePassword_data();
    void askedForThePassword();
    void badInputKeepsThePrevious_data();
    void badInputKeepsThePrevious();
    void repairedFileWarnsAndShows();
    void refusedSettingSaidBeside();
    void settingsRememberedAndRestored();
    void quickChangesEndWithTheLast();
    void changedWhileOpening_data();
    void changedWhileOpening();
    void handFedOrderShown();
    void sideLabelsNameTheReportsPages_data();
    void sideLabelsNameTheReportsPages();
    void everyControlNamed();
    void sideKeptAcrossChanges();
    void bookReadBackFromTheSheets_data();
    void bookReadBackFromTheSheets();
    void guidesOverTheSide();
    void instructionRowsWrap_data();
    void instructionRowsWrap();
    void helpOpensGuideAndKeys();
    void layoutRemembered();
    void restoreDefaultsUndone();
    void everyMnemonicOnce_data();
    void everyMnemonicOnce();
    void germanLocale();
    void noEnglishLeftInGerman();

private:
    // Shared by all tests and removed with its contents when the test object goes. Files written
    // here stay for the tests and rows that follow, so each needs a name of its own, or has to be
    // removed by the test that made it.
    QTemporaryDir m_folder;
    // Expected numbers throughout the tests rest on this length: at 4 pages a folio sheet, 30
    // pages need 8 sheets, which are 16 sides with two places left blank. Changing the length
    // changes those numbers too.
    QString m_book; // 30 pages
    // Used only by the row of savedAsTheCommandLineWrites that sets its `photographs` column.
    QString m_photographs; // 16 pages
};

void TestSheets::initTestCase()
{
    // From here on QStandardPaths hands out its test locations instead of the user's own, so this
    // comes before the first window is made.
    QStandardPaths::setTestModeEnabled(true);
    // A QSettings made without arguments finds its place from the organization and application
    // names. Both are set before init first runs, because init erases whatever is stored there;
    // the test's own application name keeps that store apart from others of the same organization.
    QCoreApplication::setOrganizationName(QStringLiteral("Lagomat"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_sheets"));
    // Fixes the language whatever the machine's locale is, since many checks compare or search for
    // English text.
    sheets::installTranslations(*qApp, QLocale(QLocale::English));
    QVERIFY(m_folder.isValid());
    m_book = m_folder.filePath(QStringLiteral("book.pdf"));
    QVERIFY(fixtures::writeNumbered(m_book, 30));
    m_photographs = m_folder.filePath(QStringLiteral("photographs.pdf"));
    QVERIFY(fixtures::writePhotographs(m_photographs, 16, 200));
}

// A window stores its settings and reads them back when it is made, so without this a test would
// start from what the one before it had chosen.
void TestSheets::init() { QSettings().clear(); }

// The window's settings against the command line's options for the same sheets.
void TestSheets::savedAsTheCommandLineWrites_data()
{
    // The column holds a std::function, and the rows below wrap each lambda in that type by hand:
    // a bare lambda has a type of its own, which would not match the column's.
    QTest::addColumn<std::function<void(SheetsWindow &)>>("set");
    // The same settings once more, in the command line's words. A control added to a row's
    // function needs its option here as well, or the two outputs differ.
    QTest::addColumn<QStringList>("options");
    // Counts only the files of sheets. The test finds out from the options whether a cover or a
    // case comes on top.
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("photographs"); // a book of them, which the sheets are appended to

    QTest::newRow("defaults") << std::function<void(SheetsWindow &)>([](SheetsWindow &) {})
                              << QStringList() << 1 << false;
    QTest::newRow("quarto on A4 with marks")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "fold", QStringLiteral("quarto"));
               choose(w, "paper", QStringLiteral("a4"));
               control<QCheckBox>(w, "marks")->setChecked(true);
           })
        << imposerun::words("--fold quarto --paper a4 --marks") << 1 << false;
    QTest::newRow("by hand, creep, sewing on tapes, collation, flyleaves")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               control<QSpinBox>(w, "fewest")->setValue(2);
               control<QSpinBox>(w, "most")->setValue(3);
               choose(w, "duplex", QStringLiteral("manual"));
               control<QCheckBox>(w, "reverseBacks")->setChecked(true);
               control<QDoubleSpinBox>(w, "creep")->setValue(1.5);
               control<QSpinBox>(w, "sewing")->setValue(4);
               control<QDoubleSpinBox>(w, "sewingMargin")->setValue(25);
               control<QDoubleSpinBox>(w, "tapes")->setValue(12);
               control<QCheckBox>(w, "collation")->setChecked(true);
               control<QSpinBox>(w, "flyleaves")->setValue(1);
           })
        << imposerun::words("--min 2 --max 3 --duplex manual --reverse-backs --creep 1.5 "
                            "--sewing 4 --sewing-margin 25 --tapes 12 --collation --flyleaves 1")
        << 1 << false;
    // Three sheets of 4 pages make blocks of 12 pages, so 30 pages give 12 + 12 + 6: three blocks,
    // and with the split three files. The fixed size ticked together with `fewest` at 3 is the
    // window's form of --sheets 3.
    QTest::newRow("one file a block, fixed size, paper thickness")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               control<QSpinBox>(w, "fewest")->setValue(3);
               control<QCheckBox>(w, "fixedSize")->setChecked(true);
               control<QCheckBox>(w, "split")->setChecked(true);
               control<QDoubleSpinBox>(w, "paperThickness")->setValue(0.1);
           })
        << imposerun::words("--sheets 3 --split --paper-thickness 0.1") << 3 << false;
    // One file of sheets, but the options hold both --cover and --case, so the test expects three
    // saved files in all.
    QTest::newRow("a cover with its insides and spine, a case, bound at the right")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "spine", QStringLiteral("right"));
               control<QDoubleSpinBox>(w, "paperThickness")->setValue(0.12);
               control<QSpinBox>(w, "cover")->setValue(2);
               control<QSpinBox>(w, "coverSpine")->setValue(29);
               control<QCheckBox>(w, "case")->setChecked(true);
               control<QDoubleSpinBox>(w, "board")->setValue(2.5);
               control<QDoubleSpinBox>(w, "joint")->setValue(7);
           })
        << imposerun::words("--spine right --paper-thickness 0.12 --cover 2 --cover-spine 29 "
                            "--case --board 2.5 --joint 7")
        << 1 << false;
    // The list gives 18 pages, one blank and 10 pages, 29 in all. At 8 pages a quarto sheet that
    // is four sheets, and with three to a block one block stays short; it is the one to come
    // first.
    QTest::newRow("quarto inset, bound on the right, part of the book, the short block first")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "fold", QStringLiteral("quarto"));
               control<QCheckBox>(w, "inset")->setChecked(true);
               choose(w, "spine", QStringLiteral("right"));
               control<QLineEdit>(w, "pages")->setText(QStringLiteral("3-20,blank,21-"));
               control<QSpinBox>(w, "fewest")->setValue(3);
               choose(w, "shortBlock", QStringLiteral("first"));
               control<QCheckBox>(w, "marks")->setChecked(true);
           })
        << imposerun::words("--fold quarto --inset --spine right --pages 3-20,blank,21- "
                            "--min 3 --max 3 --short-block first --marks")
        << 1 << false;
    // The page list runs from 30 down to 1. At 16 pages an octavo sheet 30 pages need two sheets,
    // so the two files expected hold a block of one sheet each.
    QTest::newRow("octavo bound at the head, backwards, one file a block")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "fold", QStringLiteral("octavo"));
               choose(w, "spine", QStringLiteral("top"));
               control<QLineEdit>(w, "pages")->setText(QStringLiteral("30-1"));
               control<QCheckBox>(w, "split")->setChecked(true);
               control<QSpinBox>(w, "sewing")->setValue(3);
           })
        << imposerun::words("--fold octavo --spine top --pages 30-1 --split --sewing 3") << 2
        << false;
    // The unit is chosen before the numbers, so that 17 and 11 are entered as inches like the
    // option's 17x11in. The two back shifts form one option, across first and then down, and the
    // one across is negative to cover that sign too.
    QTest::newRow("octavo on a custom size at own size against the fold")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "fold", QStringLiteral("octavo"));
               choose(w, "paper", QStringLiteral("custom"));
               choose(w, "paperUnit", QStringLiteral("in"));
               control<QDoubleSpinBox>(w, "paperWidth")->setValue(17);
               control<QDoubleSpinBox>(w, "paperHeight")->setValue(11);
               choose(w, "scale", QStringLiteral("none"));
               choose(w, "align", QStringLiteral("fold"));
               control<QDoubleSpinBox>(w, "gutter")->setValue(4);
               control<QDoubleSpinBox>(w, "printerMargin")->setValue(3);
               choose(w, "duplex", QStringLiteral("long"));
               control<QDoubleSpinBox>(w, "backShiftAcross")->setValue(-1.5);
               control<QDoubleSpinBox>(w, "backShiftDown")->setValue(2);
           })
        << imposerun::words("--fold octavo --paper 17x11in --scale none --align fold "
                            "--gutter 4 --printer-margin 3 --duplex long --back-shift -1.5,2")
        << 1 << false;
    QTest::newRow("single leaves on A4, bound on the right, with marks")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "fold", QStringLiteral("leaves"));
               choose(w, "spine", QStringLiteral("right"));
               choose(w, "paper", QStringLiteral("a4"));
               control<QCheckBox>(w, "marks")->setChecked(true);
               control<QSpinBox>(w, "fewest")->setValue(3);
               control<QCheckBox>(w, "fixedSize")->setChecked(true);
           })
        << imposerun::words("--fold leaves --spine right --paper a4 --marks --sheets 3") << 1
        << false;
    QTest::newRow("the Japanese fold bound on the right, 3 stab holes 12 mm in")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "fold", QStringLiteral("stab"));
               choose(w, "spine", QStringLiteral("right"));
               control<QSpinBox>(w, "sewing")->setValue(3);
               control<QDoubleSpinBox>(w, "stabMargin")->setValue(12);
           })
        << imposerun::words("--fold stab --spine right --sewing 3 --stab-margin 12") << 1 << false;
    QTest::newRow("a zine on A4 with marks")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "fold", QStringLiteral("zine"));
               choose(w, "paper", QStringLiteral("a4"));
               control<QCheckBox>(w, "marks")->setChecked(true);
           })
        << imposerun::words("--fold zine --paper a4 --marks") << 1 << false;
    // A block of 2 sheets holds 8 pages, so 30 pages make four blocks. Two blocks lie side by side
    // on each sheet of paper, which leaves two pairs and therefore two files.
    QTest::newRow("two blocks a sheet on A3 with marks, split")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "paper", QStringLiteral("a3"));
               control<QSpinBox>(w, "up")->setValue(2);
               control<QCheckBox>(w, "fixedSize")->setChecked(true);
               control<QSpinBox>(w, "fewest")->setValue(2);
               control<QCheckBox>(w, "marks")->setChecked(true);
               control<QCheckBox>(w, "split")->setChecked(true);
           })
        << imposerun::words("--paper a3 --up 2 --sheets 2 --marks --split") << 2 << false;
    QTest::newRow("quarto of the trim box with its bleed and a trim allowance")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "fold", QStringLiteral("quarto"));
               choose(w, "pageBox", QStringLiteral("trim"));
               control<QDoubleSpinBox>(w, "bleed")->setValue(2);
               control<QDoubleSpinBox>(w, "trim")->setValue(4);
               control<QCheckBox>(w, "marks")->setChecked(true);
           })
        << imposerun::words("--fold quarto --page-box trim --bleed 2 --trim 4 --marks") << 1
        << false;
    QTest::newRow("a book of photographs with marks")
        << std::function<void(SheetsWindow &)>(
               [](SheetsWindow &w) { control<QCheckBox>(w, "marks")->setChecked(true); })
        << imposerun::words("--marks") << 1 << true;
}

// Saves through the window, runs the command line on the same book with the matching options, and
// compares the files byte for byte. That can hold only while nothing in the output changes from
// run to run, such as a time of writing. The book is opened before the settings are changed, so
// each change has to lay out an open document again.
void TestSheets::savedAsTheCommandLineWrites()
{
    QFETCH(std::function<void(SheetsWindow &)>, set);
    QFETCH(QStringList, options);
    QFETCH(int, files);
    QFETCH(bool, photographs);
    const QString book = photographs ? m_photographs : m_book;

    const std::unique_ptr<SheetsWindow> window = openWindow();
    QVERIFY(openIn(*window, book));
    set(*window);
    QVERIFY(settled(*window));
    // Asked before saving, so that a setting the window refuses shows up here in the panel's own
    // words and not as a save that fails to arrive.
    QVERIFY2(window->settingsPanel()->problem().isEmpty(),
             qPrintable(window->settingsPanel()->problem()));

    const QTemporaryDir out;
    const QString saved = out.filePath(QStringLiteral("window.pdf"));
    const QString written = out.filePath(QStringLiteral("cli.pdf"));
    // Set up before saveTo, so that it records the paths the signal carries; these are read
    // further down.
    QSignalSpy done(window.get(), &SheetsWindow::saved);
    window->saveTo(saved);
    // QSignalSpy::wait counts only a signal that arrives while it waits, so this also needs the
    // save to finish after saveTo has returned.
    QVERIFY(done.wait(patience));
    const imposerun::Run cli =
        runImpose(QStringList { book, QStringLiteral("-o"), written } + options);
    QCOMPARE(cli.code, 0);
    // The photographs are copied as they are, the sheets after them.
    QCOMPARE(contents(written).startsWith(contents(book)), photographs);
    // The first constFirst is the first time the signal came, the second its first argument: the
    // list of paths that were written.
    const QStringList savedFiles = done.constFirst().constFirst().toStringList();
    // The cover and the case come after the sheets, named as the command line names them.
    QStringList extras;
    // The list is asked for a whole word, so --cover-spine alone does not count as --cover. Cover
    // before case is also the order in which the window is expected to list its files.
    for (const QString &word : { QStringLiteral("cover"), QStringLiteral("case") }) {
        if (options.contains(QLatin1String("--") + word))
            extras << word;
    }
    // Checked before the loop below, which takes the same index from both lists.
    QCOMPARE(savedFiles.size(), files + extras.size());
    // The names the command line gives its files come from the program's own naming functions, so
    // no name is spelled out here. The last argument says whether the output is split into several
    // files, which it is when more than one is expected.
    QStringList cliFiles = impose::partNames(written, files, files > 1);
    for (const QString &word : std::as_const(extras))
        cliFiles << impose::extraOutput(written, word);
    // The files are compared in order, so the window has to report them in the order built above:
    // the sheets, then the cover, then the case. The first check is needed because `contents`
    // returns nothing for a missing file, and nothing equals nothing.
    for (int i = 0; i < savedFiles.size(); ++i) {
        QVERIFY(!contents(savedFiles.at(i)).isEmpty());
        // Compared with == inside QVERIFY2, so a failure prints the name of the file instead of
        // pieces of two PDFs.
        QVERIFY2(contents(savedFiles.at(i)) == contents(cliFiles.at(i)),
                 qPrintable(savedFiles.at(i)));
    }
    // The measures beside the settings are the command line's figures.
    const auto *numbers = window->findChild<QLabel *>(QStringLiteral("coveringNumbers"));
    QVERIFY(numbers != nullptr);
    // Matches only numbers with a decimal point, such as 12.5; whole numbers in the label are not
    // compared.
    static const QRegularExpression figure(QStringLiteral("\\d+\\.\\d+"));
    const QString summary = QString::fromUtf8(cli.out);
    // Both have to agree on whether there are measures at all: the label is empty exactly when the
    // command line says nothing about the text block.
    QCOMPARE(numbers->text().isEmpty(), !summary.contains(QLatin1String("the text block")));
    for (auto match = figure.globalMatch(numbers->text()); match.hasNext();) {
        const QString seen = match.next().captured();
        QVERIFY2(summary.contains(seen), qPrintable(seen + QStringLiteral(" not in ") + summary));
    }
    // The preview shows those sheets: the same sides, in one document.
    qsizetype sides = 0;
    // The first `files` names are the sheets. Cover and case stand at the end of the list and are
    // left out, because the preview shows the sheets alone.
    for (const QString &file : cliFiles.first(files))
        sides += imposerun::readPages(file).size();
    QCOMPARE(window->sideLabels().size(), sides);
    QCOMPARE(window->preview()->document()->pageCount(), int(sides));
}

// Save asks once, beside the document, under the name the command line would use.
void TestSheets::saveAsProposesTheBookletBeside()
{
    const std::unique_ptr<SheetsWindow> window = openWindow();
    QVERIFY(openIn(*window, m_book));
    QString proposed;
    // Armed before the save is triggered, because the file dialog is modal. A QVERIFY that fails
    // in here marks the test as failed but leaves only this lambda; the test itself goes on.
    whenDialog([&proposed](QWidget *dialog) {
        // The proposed name is read from the line edit inside Qt's own file dialog, found under
        // the object name Qt gives it. A native dialog of the platform has no such child.
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files != nullptr);
        proposed =
            QDir(files->directory())
                .filePath(files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text());
        // Called by name because QFileDialog::accept is protected and cannot be called from here
        // directly.
        QMetaObject::invokeMethod(files, "accept");
    });
    QAction *save = nullptr;
    // Found by its whole text, with the mnemonic, so another action whose text merely begins with
    // Save does not match. The text is the English one, which the tests start with.
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->text() == QLatin1String("&Save"))
            save = action;
    }
    QVERIFY(save != nullptr);
    QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));
    QSignalSpy done(window.get(), &SheetsWindow::saved);
    save->trigger();
    QVERIFY(done.wait(patience));
    const QString expected = m_folder.filePath(QStringLiteral("book-booklet.pdf"));
    QCOMPARE(proposed, expected);
    QCOMPARE(done.constFirst().constFirst().toStringList(), QStringList { expected });
    QCOMPARE(contents(expected).left(5), QByteArray("%PDF-"));
    // Saved once, Save writes there again without asking.
    QVERIFY(QFile::remove(expected));
    // No answer is armed this time, so a dialog would hold up the test. The file saved first was
    // removed just before, so finding it again proves a second write.
    save->trigger();
    QVERIFY(done.wait(patience));
    QVERIFY(QFile::exists(expected));
    // The folder is shared, so the booklet is taken away again and later tests find the folder
    // without it.
    QVERIFY(QFile::remove(expected));
    // The status bar says so until another document opens.
    QVERIFY(window->statusBar()->currentMessage().startsWith(QLatin1String("Saved ")));
    const QString other = m_folder.filePath(QStringLiteral("another.pdf"));
    QVERIFY(fixtures::writeNumbered(other, 12));
    QVERIFY(openIn(*window, other));
    QVERIFY(window->statusBar()->currentMessage().isEmpty());
}

void TestSheets::opensByDrop()
{
    const std::unique_ptr<SheetsWindow> window = openWindow();
    // The events below keep only a pointer to this object, so it has to live until both have been
    // sent.
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(m_book) });
    // In a real drag a drop follows only where the drag was accepted. Here both events are sent
    // directly, so acceptance is checked by itself; otherwise the drop could work in the test and
    // not for a person.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    QVERIFY(settled(*window));
    // The path from the drop has to arrive unchanged. The 30 pages lie on 8 folio sheets, hence 16
    // sides both in the list and in the preview.
    QCOMPARE(window->document(), m_book);
    QCOMPARE(window->sideLabels().size(), 16);
    QCOMPARE(window->preview()->document()->pageCount(), 16);
    QVERIFY(window->windowTitle().startsWith(QLatin1String("book.pdf")));
}

// The real program, started with a file as a file manager starts it.
void TestSheets::opensByArgument()
{
    // Runs a helper program that is given the path of the real one and the book. It has to end
    // with 0 and print the window's title. Both macros must expand to string literals, since
    // QStringLiteral accepts nothing else.
    const imposerun::Run started = imposerun::run(QStringLiteral(LAGOMAT_SHEETS_ARGUMENT_TEST),
                                                  { QStringLiteral(LAGOMAT_SHEETS), m_book });
    QVERIFY2(started.code == 0, started.out.constData());
    QVERIFY2(started.out.contains("book.pdf — Lagomat Sheets"), started.out.constData());
}

void TestSheets::askedForThePassword_data()
{
    // Each entry answers one question in turn, so a row with two entries expects the window to ask
    // again after the first.
    QTest::addColumn<QStringList>("answers"); // empty: cancelled
    QTest::addColumn<bool>("opens");
    QTest::newRow("right at once") << QStringList { QStringLiteral("secret") } << true;
    QTest::newRow("wrong, then right")
        << QStringList { QStringLiteral("guess"), QStringLiteral("secret") } << true;
    QTest::newRow("cancelled") << QStringList() << false;
}

void TestSheets::askedForThePassword()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, opens);
    // The shared book, encrypted. A small document of 4 pages is opened before it, so that after a
    // cancelled question there is something for the window to have kept.
    const QString locked = m_folder.filePath(QStringLiteral("locked.pdf"));
    QVERIFY(fixtures::encrypt(m_book, locked, "secret"));
    const std::unique_ptr<SheetsWindow> window = openWindow();
    const QString other = testfiles::numbered(4);
    QVERIFY(openIn(*window, other));

    QStringList questions;
    // Held in a std::function and captured by reference so that it can arm itself for the next
    // question. The references stay good because the test does not go on until no dialog is up and
    // the window is idle.
    const std::function<void(QWidget *)> answer = [&](QWidget *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        QVERIFY(input != nullptr);
        QCOMPARE(input->textEchoMode(), QLineEdit::Password);
        questions << input->labelText();
        if (answers.isEmpty()) {
            input->reject();
            return;
        }
        input->setTextValue(answers.takeFirst());
        // Arms the next answer before accepting, because the window may ask again as soon as this
        // dialog closes. This dialog is not answered twice: the new timer first looks after 20 ms,
        // when accept has already been called. With a wrong and then a right password one entry is
        // left after the first question, so it arms; after the second none is left.
        if (!answers.isEmpty())
            whenDialog(answer);
        input->accept();
    };
    whenDialog(answer);
    window->openFile(locked);
    // Waits for both, because the window counts as finished here only when it is idle and no
    // question is still open on the screen.
    QVERIFY(QTest::qWaitFor(
        [&] { return !window->isBusy() && QApplication::activeModalWidget() == nullptr; },
        patience));
    QVERIFY(settled(*window));
    // The wording differs by turn: the first question says the file is protected, the second that
    // the password given does not open it.
    QVERIFY(questions.first().contains(QLatin1String("protected")));
    if (questions.size() > 1)
        QVERIFY(questions.at(1).contains(QLatin1String("does not open")));
    // A cancelled question leaves the earlier document in place, and the message then says why the
    // new one did not open.
    QCOMPARE(window->document(), opens ? locked : other);
    if (!opens)
        QVERIFY(window->message().contains(QLatin1String("protected by a password")));
    // The password is not kept among the settings.
    const QSettings settings;
    // Goes through every stored key, so the password would be found under whatever name it had
    // been kept.
    for (const QString &key : settings.allKeys())
        QVERIFY(!settings.value(key).toString().contains(QLatin1String("secret")));
}

void TestSheets::badInputKeepsThePrevious_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // written to the name; empty: made otherwise
    QTest::addColumn<QString>("said");
    // Qt Test turns a plain string literal into a QString, so it fits the first and last columns;
    // the bytes column needs its QByteArray spelled out. The last column is a piece of the
    // message, not the whole of it.
    QTest::newRow("not a PDF") << "letter.pdf" << QByteArray("Dear printer,\n")
                               << "is not a PDF file";
    // A sound PDF of 4 pages cut down to its first 400 bytes. A PDF keeps its table of objects and
    // its trailer at the end, so these are gone.
    QByteArray cut = contents(testfiles::numbered(4));
    cut.truncate(400);
    QTest::newRow("damaged beyond repair") << "cut.pdf" << cut << "damaged beyond repair";
    QTest::newRow("no pages") << "empty.pdf" << QByteArray() << "has no pages";
    QTest::newRow("vanished") << "gone.pdf" << QByteArray() << "is no longer there";
    QTest::newRow("a folder") << "folder.pdf" << QByteArray() << "is a folder";
}

void TestSheets::badInputKeepsThePrevious()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    const QTemporaryDir folder;
    const QString path = folder.filePath(name);
    // Each row makes its file in one of three ways. The row "vanished" fits none of them, so its
    // path leads nowhere. The QFile is closed at the end of its block, which puts the bytes on
    // disk before the window reads them.
    if (!bytes.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    } else if (name == QLatin1String("empty.pdf")) {
        QVERIFY(fixtures::writeWithoutPages(path));
    } else if (name == QLatin1String("folder.pdf")) {
        QVERIFY(QDir(folder.path()).mkdir(name));
    }
    // Listed before the window looks at the file and compared at the end, so that nothing new may
    // appear beside the user's document, hidden files included.
    const QStringList before = filesIn(folder.path());
    const std::unique_ptr<SheetsWindow> window = openWindow();
    QVERIFY(openIn(*window, m_book));
    // The sheets of the good book, kept as bytes. They have to be there at the start, or the
    // comparison after the failure would be met by a window that shows nothing at all.
    const QByteArray shown = window->shownSheets();
    QVERIFY(!shown.isEmpty());

    QVERIFY(openIn(*window, path));
    QVERIFY2(window->message().contains(said), qPrintable(window->message()));
    // The message has to name the file as well, since the window's title and sheets still belong
    // to the earlier document.
    QVERIFY(window->message().contains(name));
    QCOMPARE(window->document(), m_book);
    QCOMPARE(window->shownSheets(), shown);
    QCOMPARE(filesIn(folder.path()), before);
}

void TestSheets::repairedFileWarnsAndShows()
{
    handwritten::HandWritten pdf;
    // The objects refer to each other by number, counted in the order they are added: 1 the
    // catalog, 2 the page tree, 3 the page, 4 its content, 5 the font. Moving one of these calls
    // breaks the references.
    pdf.add("<< /Type /Catalog /Pages 2 0 R >>");
    pdf.add("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    pdf.add("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Resources << /Font << /F1 5 "
            "0 R >> >> /Contents 4 0 R >>");
    pdf.numberedContent(1);
    pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    const QString path = m_folder.filePath(QStringLiteral("repaired.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pdf.bytes(1, 0, { 4, false }));
    // Closed by hand, because the QFile lives to the end of the test and its bytes could otherwise
    // still be in its buffer when the window opens the path.
    file.close();

    const std::unique_ptr<SheetsWindow> window = openWindow();
    QVERIFY(openIn(*window, path));
    QCOMPARE(window->document(), path);
    QVERIFY2(window->message().contains(QLatin1String("was repaired")),
             qPrintable(window->message()));
    // The words alone would not tell how the bar presents them, so its level is checked as well: a
    // warning, because the document did open.
    QCOMPARE(window->findChild<sheets::MessageBar *>()->level(),
             sheets::MessageBar::Level::Warning);
    // One page still takes a whole sheet, and a sheet has two sides.
    QCOMPARE(window->preview()->document()->pageCount(), 2);
}

// A margin the sheet cannot hold is said beside the settings, and nothing is shown or saved.
void TestSheets::refusedSettingSaidBeside()
{
    const std::unique_ptr<SheetsWindow> window = openWindow();
    QVERIFY(openIn(*window, m_book));
    control<QSpinBox>(*window, "sewing")->setValue(3);
    // 400 mm is more than the sheet can hold. The value goes in as it would from a person, and the
    // refusal comes from laying out the sheets, so the test waits before it reads the problem.
    control<QDoubleSpinBox>(*window, "sewingMargin")->setValue(400);
    QVERIFY(settled(*window));
    QVERIFY2(window->settingsPanel()->problem().contains(QLatin1String("sewing margin smaller")),
             qPrintable(window->settingsPanel()->problem()));
    // The bytes of the sheets are gone although the preview goes on showing the last good ones:
    // what is shown and what can be saved are kept apart, and Save is disabled to match.
    QVERIFY(window->shownSheets().isEmpty());
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->text() == QLatin1String("&Save"))
            QVERIFY(!action->isEnabled());
    }
    // The last sheets that worked stay in sight, said to be out of date.
    QVERIFY(window->preview()->document()->pageCount() > 0);
    // Found by the name a screen reader says. The pointer is used again after the margin is
    // mended, so the window has to change this label's text and not replace the label.
    QLabel *side = nullptr;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->accessibleName() == QLatin1String("Side shown"))
            side = label;
    }
    QVERIFY(side != nullptr);
    // A QStringLiteral because of the middle dot: QLatin1String would read its two UTF-8 bytes as
    // two characters, and the text would not match.
    QVERIFY2(side->text().startsWith(QStringLiteral("Out of date · Side 1 of 16")),
             qPrintable(side->text()));
    control<QDoubleSpinBox>(*window, "sewingMargin")->setValue(20);
    QVERIFY(settled(*window));
    QVERIFY(window->settingsPanel()->problem().isEmpty());
    QVERIFY(!window->shownSheets().isEmpty());
    QVERIFY2(side->text().startsWith(QLatin1String("Side 1 of 16")), qPrintable(side->text()));
}

void TestSheets::settingsRememberedAndRestored()
{
    {
        // The window lives only in this block and is destroyed without close() and without a
        // document, so the settings have to be stored without either. The second window can know
        // them only from the store.
        const std::unique_ptr<SheetsWindow> window = openWindow();
        choose(*window, "fold", QStringLiteral("quarto"));
        choose(*window, "paper", QStringLiteral("letter"));
        control<QCheckBox>(*window, "marks")->setChecked(true);
        control<QDoubleSpinBox>(*window, "gutter")->setValue(6.5);
        control<QSpinBox>(*window, "most")->setValue(6);
        choose(*window, "spine", QStringLiteral("right"));
        control<QCheckBox>(*window, "inset")->setChecked(true);
        control<QLineEdit>(*window, "pages")->setText(QStringLiteral("2-,blank"));
        choose(*window, "shortBlock", QStringLiteral("second-to-last"));
    }
    const std::unique_ptr<SheetsWindow> again = openWindow();
    const impose::Settings kept = again->settingsPanel()->settings();
    QCOMPARE(kept.binding.spine, plan::Spine::Right);
    QVERIFY(kept.binding.inset);
    QCOMPARE(kept.binding.shortBlock, plan::ShortBlock::SecondToLast);
    // The page list is checked twice: as the text a person sees in the line, and as the parsed
    // list the sheets are laid out from. One could come back without the other.
    QCOMPARE(control<QLineEdit>(*again, "pages")->text(), QStringLiteral("2-,blank"));
    QCOMPARE(kept.pages, plan::parsePageList(QStringLiteral("2-,blank")).value());
    QCOMPARE(kept.binding.fold, plan::Fold::Quarto);
    QCOMPARE(kept.paper.name, QStringLiteral("letter"));
    QVERIFY(kept.finishing.marks);
    QCOMPARE(kept.finishing.gutter, 6.5);
    QCOMPARE(kept.limits.most, 6);

    // Looks for the button by its English text. If none matches nothing is clicked, and the checks
    // below fail because the old settings are still there.
    const auto restore = again->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : restore) {
        if (button->text() == QLatin1String("Restore defaults"))
            button->click();
    }
    const impose::Settings defaults = again->settingsPanel()->settings();
    QCOMPARE(defaults.binding.fold, plan::Fold::Folio);
    QVERIFY(defaults.paper.automatic);
    QCOMPARE(defaults.limits.fewest, plan::defaultFewestSheets);
    QCOMPARE(defaults.limits.most, plan::defaultMostSheets);
    QVERIFY(!defaults.finishing.marks);
    QCOMPARE(defaults.binding.spine, plan::Spine::Left);
    QVERIFY(defaults.pages.isEmpty());
    QVERIFY(control<QLineEdit>(*again, "pages")->text().isEmpty());
    QCOMPARE(defaults.finishing.printerMargin, impose::Finishing().printerMargin);
    // A fresh QSettings, read while the window is still open: restoring the defaults has to reach
    // the store as well, or the next start would bring the old settings back.
    QSettings file;
    QCOMPARE(sheets::restore(file).settings.binding.fold, plan::Fold::Folio);
}

// Change upon change, each cancelling the one before: the last is what is shown.
void TestSheets::quickChangesEndWithTheLast()
{
    const std::unique_ptr<SheetsWindow> window = openWindow();
    QVERIFY(openIn(*window, testfiles::numbered(120)));
    auto *gutter = control<QDoubleSpinBox>(*window, "gutter");
    // The loop does not wait between the steps, so the twelve changes come one straight after
    // another while the sheets for the earlier ones are still wanted. Only a gutter of 12 may be
    // left once the window settles.
    for (int mm = 1; mm <= 12; ++mm)
        gutter->setValue(mm);
    QVERIFY(settled(*window));
    const QTemporaryDir out;
    const QString expected = out.filePath(QStringLiteral("expected.pdf"));
    QCOMPARE(runImpose({ testfiles::numbered(120), QStringLiteral("--gutter"), QStringLiteral("12"),
                         QStringLiteral("-o"), expected })
                 .code,
             0);
    // Compared as bytes with the command line's file for a gutter of 12. Sheets left from an
    // earlier step, say 11, would differ, and QVERIFY keeps two PDFs out of the failure message.
    QVERIFY(window->shownSheets() == contents(expected));
}

void TestSheets::changedWhileOpening_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("a document") << false;
    QTest::newRow("a protected document, its password asked") << true;
}

// A change made before the document is open lays out the document being opened, and a
// password it needs is asked for all the same.
void TestSheets::changedWhileOpening()
{
    QFETCH(bool, locked);
    const std::unique_ptr<SheetsWindow> window = openWindow();
    QVERIFY(openIn(*window, testfiles::numbered(4)));
    const QString path = m_folder.filePath(QStringLiteral("opening.pdf"));
    // QFile::copy does not overwrite, and an earlier row may have left a file under this name in
    // the shared folder.
    QFile::remove(path);
    if (locked)
        QVERIFY(fixtures::encrypt(m_book, path, "secret"));
    else
        QVERIFY(QFile::copy(m_book, path));
    // Armed before openFile, since the question comes up while the file is being opened.
    if (locked) {
        whenDialog([](QWidget *dialog) {
            auto *input = qobject_cast<QInputDialog *>(dialog);
            QVERIFY(input != nullptr);
            input->setTextValue(QStringLiteral("secret"));
            input->accept();
        });
    }
    window->openFile(path);
    // Set straight after openFile without waiting, so the change meets a document that is not open
    // yet. It has to apply to that one and not to the 4 pages still in the window.
    control<QDoubleSpinBox>(*window, "gutter")->setValue(3);
    QVERIFY(QTest::qWaitFor(
        [&] { return !window->isBusy() && QApplication::activeModalWidget() == nullptr; },
        patience));
    QVERIFY(settled(*window));
    QCOMPARE(window->document(), path);
    const QTemporaryDir out;
    const QString expected = out.filePath(QStringLiteral("expected.pdf"));
    QCOMPARE(runImpose({ m_book, QStringLiteral("--gutter"), QStringLiteral("3"),
                         QStringLiteral("-o"), expected })
                 .code,
             0);
    // Only the plain document is compared byte for byte; for the protected one the path and the
    // number of sides are checked.
    if (!locked)
        QVERIFY(window->shownSheets() == contents(expected));
    // Tells the two documents apart: 30 pages give 16 sides, while the 4 pages opened first would
    // give 2.
    QCOMPARE(window->sideLabels().size(), 16);
}

void TestSheets::sideLabelsNameTheReportsPages_data()
{
    QTest::addColumn<std::function<void(SheetsWindow &)>>("set");
    QTest::addColumn<QStringList>("options");
    // True only where the labels of the backs end in the note about turning; fronts are expected
    // without it in every row.
    QTest::addColumn<bool>("turned"); // the backs said to be turned for the printer's flip
    QTest::newRow("folio with a blank page")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               control<QLineEdit>(w, "pages")->setText(QStringLiteral("1,blank,2-"));
           })
        << imposerun::words("--pages 1,blank,2-") << false;
    // The options stay empty although the window is set to the long edge: the pages named are
    // those of the default report, and only the note on the backs tells the two apart.
    QTest::newRow("folio flipped on the long edge")
        << std::function<void(SheetsWindow &)>(
               [](SheetsWindow &w) { choose(w, "duplex", QStringLiteral("long")); })
        << QStringList() << true;
    QTest::newRow("quarto bound on the right, by hand")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "fold", QStringLiteral("quarto"));
               choose(w, "spine", QStringLiteral("right"));
               choose(w, "duplex", QStringLiteral("manual"));
           })
        // The report is the same whatever the duplex; the list follows the printing order.
        << imposerun::words("--fold quarto --spine right") << false;
    QTest::newRow("octavo bound at the head")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "fold", QStringLiteral("octavo"));
               choose(w, "spine", QStringLiteral("top"));
           })
        << imposerun::words("--fold octavo --spine top") << false;
}

// Each side in the list names its pages as --report lists them for the same settings:
// "Block 2 · sheet 1 · back — 21* | 28* / 20 | 29", a blank as "blank".
void TestSheets::sideLabelsNameTheReportsPages()
{
    // Reads the pages of each block out of the command line's --report and looks up every label of
    // the window in them. The labels are found by the block, sheet and face they name, not by
    // their place in the list, so the test holds for each printing order.
    QFETCH(std::function<void(SheetsWindow &)>, set);
    QFETCH(QStringList, options);
    QFETCH(bool, turned);
    const std::unique_ptr<SheetsWindow> window = openWindow();
    QVERIFY(openIn(*window, m_book));
    set(*window);
    QVERIFY(settled(*window));
    const imposerun::Run report =
        runImpose(QStringList { m_book, QStringLiteral("--report") } + options);
    QCOMPARE(report.code, 0);
    // Each block's fronts and backs as the report lists them, the backs innermost first.
    QList<QStringList> fronts;
    QList<QStringList> backs;
    // The report starts its lines with fixed German words whatever the language. Both headings are
    // 12 characters long, counting the colon and the blank in the second, so one mid(12) takes
    // either off.
    for (const QString &line : QString::fromUtf8(report.out).split(QLatin1Char('\n'))) {
        const bool front = line.startsWith(QLatin1String("Vorderseite:"));
        if (!front && !line.startsWith(QLatin1String("Rueckseite :")))
            continue;
        QString rest = line.mid(12).trimmed();
        if (rest.endsWith(QLatin1Char(',')))
            rest.chop(1);
        QStringList sides;
        // A comma between blanks parts the sheets, a bare comma the pages of one sheet: "8,1 ,
        // 6,3" gives "8,1" and "6,3". Each pair of lines in the report is one block, so a block's
        // place in the two lists is its number less one.
        for (const QString &side : rest.split(QLatin1String(" , "), Qt::SkipEmptyParts))
            sides << side.trimmed();
        (front ? fronts : backs) << sides;
    }
    QCOMPARE(fronts.size(), backs.size());
    // The groups are block, sheet, face, pages and the note about turning. The pages are matched
    // as short as possible, so that a note at the end falls into its own group and not into the
    // pages.
    static const QRegularExpression label(
        QStringLiteral("^Block (\\d+) · sheet (\\d+) · (front|back) — (.+?)"
                       "( · turned: the printer turns it back)?$"));
    const QStringList labels = window->sideLabels();
    QVERIFY(!labels.isEmpty());
    for (const QString &text : labels) {
        const QRegularExpressionMatch match = label.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        const int block = match.captured(1).toInt() - 1;
        const int sheet = match.captured(2).toInt() - 1;
        const bool front = match.captured(3) == QLatin1String("front");
        // Tested before `at`, so a label naming a block the report does not have fails here
        // instead of stopping the program.
        QVERIFY(block < fronts.size());
        const QStringList &sides = front ? fronts.at(block) : backs.at(block);
        // Backs are listed from the innermost sheet outwards, so they are counted from the end:
        // with 3 sheets the back of sheet 3 is at 0 and that of sheet 1 at 2. `value` gives an
        // empty text for a place outside the list, which then fails the comparison.
        QString listed = sides.value(front ? sheet : sides.size() - 1 - sheet);
        // The report's "9*,8* / 16,1" and a blank 0, as the list words them.
        listed.replace(QLatin1Char(','), QLatin1String(" | "));
        // Split at the blanks so that only a page that is exactly "0" becomes "blank"; replacing
        // the digit in the whole text would also change 10 and 20.
        QStringList pages = listed.split(QLatin1Char(' '));
        for (QString &page : pages) {
            if (page == QLatin1String("0"))
                page = QStringLiteral("blank");
        }
        QCOMPARE(match.captured(4), pages.join(QLatin1Char(' ')));
        // The note has to be there on each back of a turned row and nowhere else.
        QCOMPARE(!match.captured(5).isEmpty(), turned && !front);
    }
    // The guides over each side name, by folding, the pages its label names.
    static const QRegularExpression between(QStringLiteral(" [|/] "));
    // The star is taken off and the label split at " | " and " / ", so "21* | 28* / 20 | 29" gives
    // four names. Both lists are sorted before comparing, because the guides need not come in the
    // label's order; this checks which pages are named, not where they stand.
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QStringList named =
            label.match(labels.at(i)).captured(4).remove(QLatin1Char('*')).split(between);
        QStringList guided;
        const auto guides = window->preview()->labels(int(i));
        for (const auto &[place, text] : guides)
            guided << text;
        named.sort();
        guided.sort();
        QCOMPARE(guided, named);
    }
}

// By hand, the sides are listed in the order they are fed, with what to do between.
void TestSheets::handFedOrderShown()
{
    const std::unique_ptr<SheetsWindow> window = openWindow();
    QVERIFY(openIn(*window, testfiles::numbered(8)));
    choose(*window, "duplex", QStringLiteral("manual"));
    QVERIFY(settled(*window));
    // Eight pages make one block of two sheets. The fronts go through from the outer sheet to the
    // inner, then the backs from the inner to the outer, and the two pages on each side add up to
    // 9.
    QCOMPARE(window->sideLabels(),
             QStringList({ QStringLiteral("Block 1 · sheet 1 · front — 8 | 1"),
                           QStringLiteral("Block 1 · sheet 2 · front — 6 | 3"),
                           QStringLiteral("Block 1 · sheet 2 · back — 4 | 5"),
                           QStringLiteral("Block 1 · sheet 1 · back — 2 | 7") }));
    auto *sides = control<QListWidget>(*window, "sides");
    QStringList rows;
    for (int row = 0; row < sides->count(); ++row)
        rows << sides->item(row)->text();
    // Four sides and two rows of instructions: row 0 before the fronts and row 3 before the backs.
    // Row numbers therefore differ from side numbers, and the last row, 5, is side 3 of the
    // preview.
    QCOMPARE(rows.size(), 6);
    QVERIFY(rows.value(0).contains(QLatin1String("fronts of block 1")));
    QVERIFY2(rows.value(3).contains(QLatin1String("without turning it over")),
             qPrintable(rows.value(3)));
    QVERIFY(window->summary().join(QLatin1Char(' ')).contains(QLatin1String("innermost first")));
    // Choosing a side shows it.
    sides->setCurrentRow(5);
    QTRY_COMPARE(window->preview()->pageNavigator()->currentPage(), 3);
}

// Every control a person reaches has a name a screen reader says, every label with a
// mnemonic leads to its control, and Tab reaches every control.
void TestSheets::everyControlNamed()
{
    const std::unique_ptr<SheetsWindow> window = openWindow();
    // Waits until the window is really on screen before focus and visibility are looked at.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(openIn(*window, m_book));
    QStringList unnamed;
    QList<QWidget *> reachable;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const bool isControl = qobject_cast<QAbstractButton *>(widget) != nullptr ||
            qobject_cast<QAbstractSpinBox *>(widget) != nullptr ||
            qobject_cast<QComboBox *>(widget) != nullptr ||
            qobject_cast<QListWidget *>(widget) != nullptr ||
            qobject_cast<QPdfView *>(widget) != nullptr;
        // isVisibleTo asks whether a widget would be visible along with the window, so controls
        // hidden by the present settings are left out.
        if (!isControl || widget->inherits("QScrollBar") || !widget->isVisibleTo(window.get()))
            continue;
        // Asks the accessibility interface, as a screen reader does, so a name counts wherever it
        // comes from: set by hand, the widget's own text or a label beside it.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        if (accessible == nullptr || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QLatin1String(widget->metaObject()->className()) + QLatin1Char(' ') +
                    widget->objectName();
        // Disabled controls are collected here too and passed over only at the end, where being
        // reachable is asked of the enabled ones.
        if ((widget->focusPolicy() & Qt::TabFocus) != 0)
            reachable << widget;
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // A single & marks a mnemonic, while && stands for the sign itself. A label cannot take
        // the focus, so its mnemonic needs a buddy to pass it to.
        if (label->text().contains(QLatin1Char('&')) &&
            !label->text().contains(QLatin1String("&&")))
            QVERIFY2(label->buddy() != nullptr, qPrintable(label->text()));
    }
    // Tab from the first control visits every one that takes focus.
    QWidget *first = control<QComboBox>(*window, "fold");
    first->setFocus();
    QSet<QWidget *> visited;
    QWidget *at = first;
    // Follows Qt's focus chain instead of sending Tab keys. The chain is a ring, so coming back to
    // the first control ends the walk, and the limit of 200 steps ends it if that does not happen.
    for (int step = 0; step < 200; ++step) {
        visited.insert(at);
        at = at->nextInFocusChain();
        // Passes over what Tab would pass over: disabled, hidden, or not taking focus by Tab. The
        // test for `first` keeps this inner loop from going round the ring for good.
        while (at != first &&
               (!at->isEnabled() || !at->isVisibleTo(window.get()) ||
                (at->focusPolicy() & Qt::TabFocus) == 0))
            at = at->nextInFocusChain();
        if (at == first)
            break;
    }
    for (QWidget *widget : reachable) {
        if (widget->isEnabled())
            QVERIFY2(visited.contains(widget), widget->metaObject()->className());
    }
}

// A change of the settings keeps the side shown, by block, sheet and face, or the nearest
// where that sheet is gone; another document starts at its first side.
void TestSheets::sideKeptAcrossChanges()
{
    const std::unique_ptr<SheetsWindow> window = openWindow();
    // 30 pages on 2..3: blocks of 3, 3 and 2 sheets.
    control<QSpinBox>(*window, "fewest")->setValue(2);
    // Set before a document is open, so the book is laid out in these blocks from the start and
    // the side numbers below are fixed.
    control<QSpinBox>(*window, "most")->setValue(3);
    QVERIFY(openIn(*window, m_book));
    QCOMPARE(window->preview()->pageNavigator()->currentPage(), 0);
    // Gives the part of the label before the dash, such as "Block 2 · sheet 3 · back". The pages
    // after it change with the layout, while the side to be kept is known by block, sheet and
    // face.
    const auto shown = [&window] {
        const int page = window->preview()->pageNavigator()->currentPage();
        return window->sideLabels().value(page).section(QStringLiteral(" — "), 0, 0);
    };
    // Block 2, sheet 3, back: the twelfth side.
    window->preview()->pageNavigator()->jump(11, {});
    // Block 1 takes sides 0 to 5, so block 2 starts at 6 and the back of its third sheet is 6 + 5
    // = 11.
    QCOMPARE(shown(), QStringLiteral("Block 2 · sheet 3 · back"));
    // The short block first: block 2 still has a third sheet, at another place.
    choose(*window, "shortBlock", QStringLiteral("first"));
    QVERIFY(settled(*window));
    QCOMPARE(shown(), QStringLiteral("Block 2 · sheet 3 · back"));
    // With the short block first the blocks hold 2, 3 and 3 sheets. Block 2 now starts at side 4,
    // and the same back is 4 + 5 = 9, so the view has to move to stay on it.
    QCOMPARE(window->preview()->pageNavigator()->currentPage(), 9);
    // Blocks of 2: the third sheet is gone, its nearest is the second.
    control<QSpinBox>(*window, "most")->setValue(2);
    QVERIFY(settled(*window));
    QCOMPARE(shown(), QStringLiteral("Block 2 · sheet 2 · back"));
    // Printed by hand the fronts come first: the same side at its place in that order.
    choose(*window, "duplex", QStringLiteral("manual"));
    QVERIFY(settled(*window));
    QCOMPARE(shown(), QStringLiteral("Block 2 · sheet 2 · back"));
    // A setting that cannot work, then mended: still that side.
    control<QDoubleSpinBox>(*window, "gutter")->setValue(200);
    // Waiting here makes sure the refused gutter has been tried before it is mended. Without the
    // wait the second change could simply overtake the first, and keeping the side through a
    // failure would not be tested.
    QVERIFY(settled(*window));
    control<QDoubleSpinBox>(*window, "gutter")->setValue(0);
    QVERIFY(settled(*window));
    QCOMPARE(shown(), QStringLiteral("Block 2 · sheet 2 · back"));
    const QString other = m_folder.filePath(QStringLiteral("other.pdf"));
    QVERIFY(fixtures::writeNumbered(other, 20));
    QVERIFY(openIn(*window, other));
    QCOMPARE(window->preview()->pageNavigator()->currentPage(), 0);
}

void TestSheets::bookReadBackFromTheSheets_data()
{
    // There are no command line options here: the book read back from the sheets is checked
    // against the order of the pages themselves.
    QTest::addColumn<std::function<void(SheetsWindow &)>>("set");
    QTest::newRow("folio") << std::function<void(SheetsWindow &)>([](SheetsWindow &) {});
    QTest::newRow("quarto bound on the right")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "fold", QStringLiteral("quarto"));
               choose(w, "spine", QStringLiteral("right"));
           });
    QTest::newRow("octavo bound at the head, flipped on the long edge")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "fold", QStringLiteral("octavo"));
               choose(w, "spine", QStringLiteral("top"));
               choose(w, "duplex", QStringLiteral("long"));
           });
    // The test knows this row by its tag and expects only here a blank page before page 1, so a
    // change of the tag has to be made there as well.
    QTest::newRow("quarto with a flyleaf at each end, by hand, inset")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "fold", QStringLiteral("quarto"));
               choose(w, "duplex", QStringLiteral("manual"));
               control<QSpinBox>(w, "flyleaves")->setValue(1);
               control<QCheckBox>(w, "inset")->setChecked(true);
           });
    QTest::newRow("single leaves bound at the head, by hand")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "fold", QStringLiteral("leaves"));
               choose(w, "spine", QStringLiteral("top"));
               choose(w, "duplex", QStringLiteral("manual"));
           });
    QTest::newRow("single leaves bound on the right")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "fold", QStringLiteral("leaves"));
               choose(w, "spine", QStringLiteral("right"));
           });
    QTest::newRow("the Japanese fold bound at the head")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "fold", QStringLiteral("stab"));
               choose(w, "spine", QStringLiteral("top"));
           });
    // The test knows these by the beginning of the tag, "zines", and then allows for several small
    // books in a row.
    QTest::newRow("zines bound on the right")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "fold", QStringLiteral("zine"));
               choose(w, "spine", QStringLiteral("right"));
           });
    QTest::newRow("two blocks a sheet, quarto bound on the right")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "fold", QStringLiteral("quarto"));
               choose(w, "spine", QStringLiteral("right"));
               control<QSpinBox>(w, "up")->setValue(2);
           });
    QTest::newRow("three blocks a sheet, folio bound at the head, by hand")
        << std::function<void(SheetsWindow &)>([](SheetsWindow &w) {
               choose(w, "spine", QStringLiteral("top"));
               choose(w, "duplex", QStringLiteral("manual"));
               control<QCheckBox>(w, "fixedSize")->setChecked(true);
               control<QSpinBox>(w, "fewest")->setValue(2);
               control<QSpinBox>(w, "up")->setValue(3);
           });
}

// View ▸ Book Spreads shows the book that folding the sheets gives: every page once, in
// order, each cut out of its rendered side standing head up.
void TestSheets::bookReadBackFromTheSheets()
{
    // Walks through the spreads twice over: by page number, to see that each page comes once and
    // in order, and by pixels, to see that each stands upright in its place. After that it goes
    // from the strip of blocks to a spread and from the spread back to its side.
    QFETCH(std::function<void(SheetsWindow &)>, set);
    const std::unique_ptr<SheetsWindow> window = openWindow();
    QVERIFY(openIn(*window, m_book));
    set(*window);
    QVERIFY(settled(*window));
    QVERIFY(!window->showsBook());
    window->preview()->setFocus();
    QTest::keyClick(window.get(), Qt::Key_B, Qt::ControlModifier);
    QTRY_VERIFY(window->showsBook());
    const sheets::BookModel *model = window->bookView()->model();
    // Taken from the row's tag, because the model's spreads alone do not say that the book is made
    // of several.
    const bool zines = QByteArray(QTest::currentDataTag()).startsWith("zines");
    QList<int> read;
    bool blankFirst = false;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (const sheets::BookPage &page : model->spreads().at(row).pages) {
            // Page 0 is a blank. This turns true when one is met before any numbered page has been
            // read, which is how a flyleaf at the front shows.
            blankFirst = blankFirst || (read.isEmpty() && page.page == 0);
            if (page.page != 0)
                read << page.page;
        }
        // As shown: bound on the right, the later page on the left.
        const QList<sheets::BookPage> pages = model->shownPages(row);
        // A zine of 8 pages is a book of its own: its cover and back cover alone.
        const int firstShown = model->spreads().at(row).pages.constFirst().page;
        // Numbers leaving 1 or 0 when divided by 8 are the outsides of a zine: 1, 9, 17 and 25
        // begin one, 8, 16 and 24 end one. These stand alone, where a single book has two pages.
        const bool zineEnd = zines && (firstShown % 8 == 1 || firstShown % 8 == 0);
        // The first spread holds one page, the others two, apart from the outsides of a zine. The
        // last row may hold either, since that depends on how many pages there are.
        QVERIFY(pages.size() == (row == 0 || zineEnd ? 1 : 2) || row == model->rowCount() - 1);
        const QImage spread = model->spread(row, 120);
        QVERIFY(!spread.isNull());
        // A spread taller than it is wide has its pages one above the other, as in a book bound at
        // the head. Two A5 pages side by side are 296 by 210 mm, stacked 148 by 420.
        const bool stacked = spread.height() > spread.width();
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const sheets::BookPage &page = pages.at(i);
            if (page.page == 0)
                continue;
            // Where this page is drawn: its half of the spread; alone, the half framed.
            const auto halfAt = [&spread, stacked](int slot) {
                return stacked
                    ? QRect(0, slot * spread.height() / 2, spread.width(), spread.height() / 2)
                    : QRect(slot * spread.width() / 2, 0, spread.width() / 2, spread.height());
            };
            QRect half = halfAt(int(i));
            // A page alone may stand in either half. The unused half is transparent, so a
            // transparent corner in the first sends the search to the second.
            if (pages.size() == 1 && qAlpha(spread.pixel(half.topLeft())) == 0)
                half = halfAt(1);
            // Its head mark above its number: the ink lies mostly in the upper half.
            int top = half.bottom();
            // The two limits start crossed over, top at the lower edge and bottom at the upper. If
            // no ink is found they stay so, and the check after the loops reports the page as
            // empty.
            int bottom = half.top();
            // Two pixels along each edge are left out, so that a line drawn round the page is not
            // taken for its ink.
            for (int y = half.top() + 2; y < half.bottom() - 2; ++y) {
                for (int x = half.left() + 2; x < half.right() - 2; ++x) {
                    // A transparent pixel can have a grey value of 0 and pass for black, so its
                    // alpha is asked as well.
                    if (qGray(spread.pixel(x, y)) < 100 && qAlpha(spread.pixel(x, y)) > 0) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
                }
            }
            QVERIFY2(bottom > top, qPrintable(QStringLiteral("page %1 is empty").arg(page.page)));
            // Twice the middle of the ink against twice the middle of the half, which avoids
            // dividing. In a half from 0 to 209 with ink from 20 to 120 that is 140 against 208:
            // the ink lies high, so the page stands upright.
            QVERIFY2(top + bottom < 2 * half.center().y(),
                     qPrintable(QStringLiteral("page %1 stands on its head").arg(page.page)));
        }
    }
    // The numbers 1 to 30 in order, the pages of the shared book. A page missing, repeated or out
    // of place makes the lists differ.
    QList<int> all(30);
    std::iota(all.begin(), all.end(), 1);
    QCOMPARE(read, all);
    QCOMPARE(blankFirst,
             QTest::currentDataTag() ==
                 QByteArray("quarto with a flyleaf at each end, "
                            "by hand, inset"));
    // The strip of blocks leads to each block's first spread.
    QListWidget *blocks = window->bookView()->blocks();
    QVERIFY(blocks->count() >= 1);
    blocks->setCurrentRow(blocks->count() - 1);
    const int shown = window->bookView()->spreads()->currentIndex().row();
    // The last page of the spread is asked, not the first, because where two blocks meet the first
    // page can still belong to the block before. Blocks are counted from 0 here.
    QCOMPARE(model->spreads().value(shown).pages.constLast().block, blocks->count() - 1);
    // Opening a spread shows its side among the sheets.
    emit window->bookView()->spreads()->activated(model->index(shown));
    QTRY_VERIFY(!window->showsBook());
    QCOMPARE(window->preview()->pageNavigator()->currentPage(),
             model->spreads().value(shown).pages.constFirst().place.side);
}

// The guides lie on the side as the view draws it, and View ▸ Guides takes them away.
void TestSheets::guidesOverTheSide()
{
    const std::unique_ptr<SheetsWindow> window = openWindow();
    window->resize(1024, 768);
    QVERIFY(openIn(*window, m_book));
    sheets::SidePreview *preview = window->preview();
    // The side has a place only once the preview has been laid out, so this waits; an empty
    // rectangle would make every pixel below meaningless.
    QTRY_VERIFY(!preview->sideRect().isEmpty());
    const QRect side = preview->sideRect().toRect();
    // Where the view's own rendering puts the sheet: white inside, the background outside.
    QTRY_VERIFY(qGray(preview->viewport()->grab().toImage().pixel(side.left() + 3,
                                                                  side.bottom() - 3)) > 240);
    const QImage with = preview->viewport()->grab().toImage();
    // Three pixels to the left of the sheet has to be darker than paper, which shows that the
    // rectangle ends where the drawn sheet ends.
    QVERIFY(qGray(with.pixel(side.left() - 3, side.center().y())) < 200);
    // The spine's line down the middle of a folio side.
    QVERIFY(qBlue(with.pixel(side.center().x(), side.bottom() - 3)) >
            qRed(with.pixel(side.center().x(), side.bottom() - 3)) + 60);
    // With a trim allowance, each page's finished edge 5 mm inside the cut at head, tail and
    // fore-edge, and at the spine: A5 pages on a sheet of 2 x (148 + 5) by 210 + 2 x 5 mm,
    // page 1 on the right.
    QVERIFY(preview->trims().isEmpty());
    control<QDoubleSpinBox>(*window, "trim")->setValue(5);
    QVERIFY(settled(*window));
    QTRY_VERIFY(!preview->trims().isEmpty());
    // The first entry belongs to the first side. Its rectangles are fractions of the sheet, not
    // pixels, so they can be compared whatever the size of the window.
    const QList<QRectF> trims = preview->trims().constFirst();
    QCOMPARE(trims.size(), 1); // the first side's other page is blank
    const QRectF first = trims.constFirst();
    // Each half is 148 + 5 = 153 mm wide, the sheet 306 by 220. Page 1 begins at the fold, 153,
    // and ends 5 mm before the edge, at 301, which leaves its full 148; downwards it runs from 5
    // to 215, its full 210. The message multiplies the fractions back into millimetres.
    QVERIFY2(std::abs(first.left() - 153.0 / 306) < 1e-3 &&
                 std::abs(first.top() - 5.0 / 220) < 1e-3 &&
                 std::abs(first.right() - 301.0 / 306) < 1e-3 &&
                 std::abs(first.bottom() - 215.0 / 220) < 1e-3,
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(first.left() * 306)
                            .arg(first.top() * 220)
                            .arg(first.right() * 306)
                            .arg(first.bottom() * 220)));
    preview->setFocus();
    QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(!preview->guidesShown());
    const QImage without = preview->viewport()->grab().toImage();
    // The same point that was blue with the guides on is now as white as paper, so the line is
    // really gone from the drawing and not only from the preview's state.
    QVERIFY(qGray(without.pixel(side.center().x(), side.bottom() - 3)) > 240);
}

void TestSheets::instructionRowsWrap_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
}

// A row that says what to do between the runs is shown whole, however narrow the list.
void TestSheets::instructionRowsWrap()
{
    QFETCH(QLocale, locale);
    // Installed before the window is made, so that the window is built in this language from the
    // start.
    sheets::installTranslations(*qApp, locale);
    // Puts English back however the test ends, since a failed QVERIFY returns at once. The window
    // is declared after the guard and is therefore destroyed before it runs.
    const auto english = qScopeGuard(backToEnglish);
    const std::unique_ptr<SheetsWindow> window = openWindow();
    window->resize(1024, 768);
    QVERIFY(openIn(*window, m_book));
    choose(*window, "duplex", QStringLiteral("manual"));
    QVERIFY(settled(*window));
    auto *sides = control<QListWidget>(*window, "sides");
    QTRY_VERIFY(sides->isVisible());
    QListWidgetItem *between = nullptr;
    for (int row = 0; row < sides->count() && between == nullptr; ++row) {
        // Rows of instructions carry a negative number where rows of sides carry theirs. Row 0
        // comes before the first run, so the first such row after it is the one between the fronts
        // and the backs.
        if (sides->item(row)->data(Qt::UserRole).toInt() < 0 && row > 0)
            between = sides->item(row);
    }
    QVERIFY(between != nullptr);
    const QRect rect = sides->visualItemRect(between);
    const QFontMetrics metrics(between->font());
    // Measures how high the text is when wrapped to the row's width less 8 pixels for its margins.
    // The 10000 only leaves the height open.
    const QRect needed = metrics.boundingRect(QRect(0, 0, rect.width() - 8, 10000),
                                              Qt::TextWordWrap, between->text());
    // Makes sure the text is too long for one line; otherwise the height check would pass for a
    // row that cannot wrap at all.
    QVERIFY2(metrics.horizontalAdvance(between->text()) > rect.width(),
             "the row is short enough not to need wrapping");
    QVERIFY2(
        rect.height() >= needed.height(),
        qPrintable(
            QStringLiteral("%1 px for %2 px of text").arg(rect.height()).arg(needed.height())));
}

// Help ▸ Printing Guide reads the installed guide; Help ▸ Keyboard Shortcuts lists them.
void TestSheets::helpOpensGuideAndKeys()
{
    QTemporaryDir data;
    QVERIFY(QDir(data.path()).mkpath(QStringLiteral("doc/lagomat")));
    // Laid out like an installed copy: a data folder with doc/lagomat and the guide in it.
    QFile guide(data.filePath(QStringLiteral("doc/lagomat/printing-guide.md")));
    QVERIFY(guide.open(QIODevice::WriteOnly));
    guide.write("# Printing a booklet\n\nFold each sheet.\n");
    guide.close();
    const QByteArray before = qgetenv("XDG_DATA_DIRS");
    // On Unix QStandardPaths looks for shared data in the folders this variable names. It is set
    // before the guide is asked for and put back once it has been read, as it applies to the whole
    // process.
    qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
    const std::unique_ptr<SheetsWindow> window = openWindow();
    // Found by object name, which stays the same in every language, unlike the texts used to find
    // Save.
    window->findChild<QAction *>(QStringLiteral("printingGuide"))->trigger();
    QTRY_VERIFY(window->findChild<QDialog *>(QStringLiteral("guide")) != nullptr);
    auto *text = window->findChild<QDialog *>(QStringLiteral("guide"))->findChild<QTextBrowser *>();
    QVERIFY(text->toPlainText().contains(QLatin1String("Fold each sheet.")));
    qputenv("XDG_DATA_DIRS", before);

    QString keys;
    // The list of keys is a modal message box, so reading and closing it has to be arranged before
    // the action is triggered. After that `keys` is filled by the time trigger returns.
    whenDialog([&keys](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box != nullptr);
        keys = box->text();
        box->close();
    });
    window->findChild<QAction *>(QStringLiteral("keyboardShortcuts"))->trigger();
    for (const char *shown : { "Open", "Book Spreads", "Guides", "Next Side", "Undo" })
        QVERIFY2(keys.contains(QLatin1String(shown)), shown);
    // Compared in the platform's own spelling of the shortcut, the one a person reads in the
    // menus.
    QVERIFY(keys.contains(QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText)));
}

// Size, splitters and zoom come back after a restart; the first time, the window fits a
// 1024 × 768 screen.
void TestSheets::layoutRemembered()
{
    QList<int> sizes;
    {
        const std::unique_ptr<SheetsWindow> window = openWindow();
        const QSize least = window->minimumSizeHint();
        // The least height has to stay 68 pixels under the screen's 768. A wider or taller minimum
        // would push the window off such a screen.
        QVERIFY2(least.width() <= 1024 && least.height() <= 700,
                 qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
        QVERIFY(openIn(*window, m_book));
        // Within the test screen's 800 x 600, which newer Qt keeps a restored window on.
        window->resize(760, 560);
        auto *splitter = qobject_cast<QSplitter *>(window->centralWidget());
        QVERIFY(splitter != nullptr);
        splitter->setSizes({ 320, 440 });
        // Read back instead of using the numbers asked for, because a splitter adjusts them to its
        // real width and to the least sizes of its parts.
        sizes = splitter->sizes();
        window->preview()->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        // Closed as a person closes it, which is the moment the window can store its layout, and
        // checked, since close() returns false if the window refuses.
        QVERIFY(window->close());
    }
    const std::unique_ptr<SheetsWindow> again = openWindow();
    QCOMPARE(again->size(), QSize(760, 560));
    QCOMPARE(qobject_cast<QSplitter *>(again->centralWidget())->sizes(), sizes);
    QCOMPARE(again->preview()->zoomMode(), QPdfView::ZoomMode::FitToWidth);
}

// Restore defaults says so with an Undo beside it, and Ctrl+Z brings the settings back;
// once a setting is changed by hand, there is nothing to undo.
void TestSheets::restoreDefaultsUndone()
{
    const std::unique_ptr<SheetsWindow> window = openWindow();
    QVERIFY(openIn(*window, m_book));
    choose(*window, "fold", QStringLiteral("quarto"));
    control<QDoubleSpinBox>(*window, "gutter")->setValue(4);
    QVERIFY(settled(*window));
    QAction *restore = nullptr;
    for (QAction *action : window->findChildren<QAction *>()) {
        // The menu action, with its mnemonic and capital D. The button in the panel reads "Restore
        // defaults" and is used in settingsRememberedAndRestored.
        if (action->text() == QLatin1String("&Restore Defaults"))
            restore = action;
    }
    QVERIFY(restore != nullptr);
    restore->trigger();
    QVERIFY(settled(*window));
    QCOMPARE(window->settingsPanel()->settings().binding.fold, plan::Fold::Folio);
    QCOMPARE(window->message(), QStringLiteral("The settings are back to their defaults."));
    // Undo has to bring back both settings, the fold and the gutter, and take the message away,
    // since its Undo would have nothing left to do.
    QTest::keySequence(window.get(), QKeySequence::Undo);
    QVERIFY(settled(*window));
    QCOMPARE(window->settingsPanel()->settings().binding.fold, plan::Fold::Quarto);
    QCOMPARE(window->settingsPanel()->settings().finishing.gutter, 4.0);
    QVERIFY(window->message().isEmpty());
    // Restored, then changed by hand: Ctrl+Z leaves the change alone.
    restore->trigger();
    QVERIFY(settled(*window));
    control<QDoubleSpinBox>(*window, "gutter")->setValue(2);
    QVERIFY(settled(*window));
    // The message goes with the first change by hand, and with it the offer to undo.
    QVERIFY(window->message().isEmpty());
    QTest::keySequence(window.get(), QKeySequence::Undo);
    // Both values matter: a quarto here would mean the old settings came back, and a gutter other
    // than 2 that the change by hand was lost.
    QCOMPARE(window->settingsPanel()->settings().binding.fold, plan::Fold::Folio);
    QCOMPARE(window->settingsPanel()->settings().finishing.gutter, 2.0);
}

void TestSheets::everyMnemonicOnce_data()
{
    QTest::addColumn<QLocale>("locale");
    // Each language chooses its own letters, so a clash can exist in one and not in the other.
    QTest::newRow("English") << QLocale(QLocale::English);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
}

// Each Alt+letter of the window names one control or menu, and pressing it reaches that
// one: the menus keep the letters every desktop program gives them.
void TestSheets::everyMnemonicOnce()
{
    QFETCH(QLocale, locale);
    for (QTranslator *translator : qApp->findChildren<QTranslator *>())
        QCoreApplication::removeTranslator(translator);
    sheets::installTranslations(*qApp, locale);
    const auto english = qScopeGuard(backToEnglish);
    const std::unique_ptr<SheetsWindow> window = openWindow();
    QVERIFY(openIn(*window, m_book));
    // Quarto by hand, sewn: nearly every control enabled.
    choose(*window, "fold", QStringLiteral("quarto"));
    choose(*window, "duplex", QStringLiteral("manual"));
    control<QSpinBox>(*window, "sewing")->setValue(3);
    QVERIFY(settled(*window));
    // Pairs each text with what its mnemonic should reach, so that menus, labels, buttons and
    // group boxes go through one loop. For a label the target is its buddy.
    struct Named
    {
        QString text;
        QWidget *target; // what the letter reaches: a control, or a menu
    };
    QList<Named> named;
    for (QAction *action : window->menuBar()->actions())
        named.append({ action->text(), action->menu() });
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy() != nullptr)
            named.append({ label->text(), label->buddy() });
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        named.append({ button->text(), button });
    for (QGroupBox *group : window->findChildren<QGroupBox *>())
        named.append({ group->title(), group });
    QHash<QKeySequence, QString> seen;
    for (const Named &one : std::as_const(named)) {
        // "&Fold" gives Alt+F, and a text without a mnemonic gives an empty sequence, which is
        // passed over.
        const QKeySequence key = QKeySequence::mnemonic(one.text);
        if (key.isEmpty())
            continue;
        // Asked before anything is skipped for being hidden or disabled, so two controls may not
        // share a letter even if they are not in use at the same time.
        QVERIFY2(!seen.contains(key),
                 qPrintable(QStringLiteral("%1 and %2 share %3")
                                .arg(seen.value(key), one.text, key.toString())));
        seen.insert(key, one.text);
        // A hidden or disabled control does not answer to its letter, so pressing it is skipped. A
        // menu is hidden until it is opened, so it is let through.
        if ((!one.target->isVisible() || !one.target->isEnabled()) &&
            qobject_cast<QMenu *>(one.target) == nullptr)
            continue;
        QTest::keySequence(window.get(), key);
        if (auto *menu = qobject_cast<QMenu *>(one.target)) {
            QTRY_VERIFY2(menu->isVisible(), qPrintable(one.text));
            // An open menu takes the keyboard, so it has to be closed, and seen to be closed,
            // before the next letter is sent to the window.
            menu->close();
            QTRY_VERIFY(!menu->isVisible());
            continue;
        }
        QWidget *focused = QApplication::focusWidget();
        // The letter of a group box may put the focus on a control inside it, so a descendant of
        // the target counts as reached too.
        QVERIFY2(focused == one.target || one.target->isAncestorOf(focused),
                 qPrintable(QStringLiteral("%1 reached %2")
                                .arg(one.text,
                                     focused != nullptr ? focused->objectName()
                                                        : QStringLiteral("nothing"))));
    }
    // Within each menu, each item's letter once.
    const QList<QMenu *> menus = window->menuBar()->findChildren<QMenu *>();
    // Letters need to differ only within one menu, since they apply while that menu is open.
    // Separators and items without a mnemonic have an empty key and may repeat.
    for (const QMenu *menu : menus) {
        QHash<QKeySequence, QString> items;
        const QList<QAction *> actions = menu->actions();
        for (const QAction *item : actions) {
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            QVERIFY2(key.isEmpty() || !items.contains(key),
                     qPrintable(QStringLiteral("%1 and %2 share %3")
                                    .arg(items.value(key), item->text(), key.toString())));
            items.insert(key, item->text());
        }
    }
    // The menus' own letters: Alt+F the File menu, Alt+E the Settings menu, as everywhere.
    const QList<QAction *> bar = window->menuBar()->actions();
    QCOMPARE(bar.size(), 4);
    const QString expected =
        locale.language() == QLocale::German ? QStringLiteral("DAEH") : QStringLiteral("FVEH");
    QString letters;
    // A mnemonic reads like "Alt+F", so its last character is the letter. Joined in the order of
    // the bar, the letters also fix the order of the menus.
    for (QAction *action : bar)
        letters += QKeySequence::mnemonic(action->text()).toString().back();
    QCOMPARE(letters, expected);
}

// The window, its book view, a message box and the file dialog in English and then under
// the German locale: what reads the same in both is English left over, but for names.
void TestSheets::noEnglishLeftInGerman()
{
    // Collects the words of one language with a window of its own, so that all its texts are made
    // under the translators then installed. If the document does not open it returns what it has,
    // which the check on the number of words notices for the English run.
    const auto seen = [this] {
        QSet<QString> words;
        const std::unique_ptr<SheetsWindow> window = openWindow();
        window->resize(1280, 800);
        if (!openIn(*window, m_book))
            return words;
        choose(*window, "duplex", QStringLiteral("manual"));
        control<QCheckBox>(*window, "marks")->setChecked(true);
        if (!settled(*window))
            return words;
        words += wordsIn(window.get());
        // wordsIn sees only visible widgets, so the words are gathered again once the book has
        // taken the place of the sheets.
        QTest::keyClick(window.get(), Qt::Key_B, Qt::ControlModifier);
        words += wordsIn(window.get());
        for (const char *name : { "open", "keyboardShortcuts" }) {
            // Both actions open a modal dialog. Closing it ends the dialog's loop, and only then
            // does trigger return and the next name come up.
            whenDialog([&words](QWidget *dialog) {
                words += wordsIn(dialog);
                dialog->close();
            });
            window->findChild<QAction *>(QLatin1String(name))->trigger();
        }
        return words;
    };
    const QSet<QString> english = seen();
    sheets::installTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany));
    const QSet<QString> german = seen();
    // Called before any check, because a QVERIFY that fails would leave the function with German
    // still installed for the tests after it.
    backToEnglish();
    // An empty set would have nothing left over and the test would pass without having looked at
    // anything, so a good number of words is asked for first. "Cancel" shows that the dialogs were
    // read too.
    QVERIFY(english.size() > 100);
    QVERIFY(english.contains(QStringLiteral("Cancel")));
    // Names stay: the program's, the paper sizes', the file dialog's places and folders.
    const QStringList names { QStringLiteral("Letter"), QStringLiteral("Legal"),
                              QStringLiteral("Tabloid"), QStringLiteral("Computer"),
                              QDir::home().dirName() };
    QStringList left;
    // Only a text with four letters in a row counts as words, so "A4", "mm" and plain numbers may
    // be the same in both languages.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{4,}"));
    for (const QString &text : english) {
        if (german.contains(text) && word.match(text).hasMatch() && !names.contains(text) &&
            !text.contains(QLatin1String("Lagomat")) && !text.contains(QLatin1String(".pdf")) &&
            !text.startsWith(QLatin1Char('/')))
            left << text;
    }
    // A QSet has no fixed order, so the list is sorted to make the failure message read the same
    // each time.
    left.sort();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" ¦ "))));
}

void TestSheets::germanLocale()
{
    sheets::installTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany));
    // A QVERIFY that fails leaves the function at once, so the return to English is left to a
    // guard. It is declared before the window and so runs after the window has gone.
    const auto english = qScopeGuard(backToEnglish);
    const std::unique_ptr<SheetsWindow> window = openWindow();
    QVERIFY(openIn(*window, m_book));
    QStringList menus;
    for (QAction *menu : window->menuBar()->actions())
        menus << menu->text();
    QCOMPARE(menus.first(), QStringLiteral("&Datei"));
    const QString summary = window->summary().join(QLatin1Char(' '));
    QVERIFY2(summary.contains(QLatin1String("30 Seiten")), qPrintable(summary));
    QVERIFY2(summary.contains(QLatin1String("an der kurzen Kante wenden")), qPrintable(summary));
    QVERIFY2(window->sideLabels().constFirst() ==
                 QStringLiteral("Lage 1 · Bogen 1 · Vorderseite — leer | 1"),
             qPrintable(window->sideLabels().constFirst()));
    QCOMPARE(control<QComboBox>(*window, "fold")->itemText(1),
             QStringLiteral("Quart: zweimal gefalzt, 8 Seiten je Bogen"));
    // A5 pages in octavo on A4: how small they print, in the window's words.
    control<QComboBox>(*window, "fold")->setCurrentIndex(2);
    // The window shows A5 pages, 148 by 210 mm. In octavo eight of them share one side of an A4
    // sheet, which leaves each 74 by 105 mm, half its width and height, hence the 50 %.
    choose(*window, "paper", QStringLiteral("a4"));
    QVERIFY(settled(*window));
    const QString shrunk = window->summary().join(QLatin1Char(' '));
    QVERIFY2(shrunk.contains(
                 QStringLiteral("Die Seiten werden mit 50 % ihrer Größe gedruckt, 74 × 105 mm.")),
             qPrintable(shrunk));
}

// Supplies main with a QApplication and runs the private slots in the order the class declares
// them. The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included
// after it; without that its meta-object would be missing when linking.
QTEST_MAIN(TestSheets)
#include "tst_sheets.moc"

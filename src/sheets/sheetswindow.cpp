// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheetswindow.h"

#include "bookview.h"
#include "messagebar.h"
#include "output.h"
#include "paper.h"
#include "printdialog.h"
#include "recentfiles.h"
#include "savedsettings.h"
#include "sidepreview.h"
#include "wording.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace sheets {

namespace {

    // Zooming in and then out comes back to the same factor, as the menu passes 1.25 and then 1 /
    // 1.25 = 0.8, and 1.25 × 0.8 = 1.
    constexpr double zoomStep = 1.25;
    // Each row of the list of sides carries its side's index under this role, counted from 0, or
    // -1 if the row is a heading. Rows and sides do not match one to one, so a row number must not
    // be taken for a side.
    constexpr int pageRole = Qt::UserRole;

    // Each side's finished edges as shares of the sheet, from its top left.
    QList<QList<QRectF>> trimsOf(const impose::Result &result)
    {
        // Shares hold at whatever size the preview draws the sheet. Boxes measure upwards from the
        // sheet's foot and the rectangles downwards from its top, so the top is 1 - ury / height.
        // On a sheet 800 wide and 600 high, a page with llx 400, ury 600, width 400 and height 600
        // becomes x 0.5, y 0, width 0.5 and height 1.
        QList<QList<QRectF>> trims;
        const double width = result.paperWidth;
        const double height = result.paperHeight;
        // Both measures divide below, so a result without a paper size gives an empty list, with
        // no entry even for its sides.
        if (!(width > 0 && height > 0))
            return trims;
        for (const QList<impose::Box> &side : result.finishedEdges) {
            QList<QRectF> pages;
            for (const impose::Box &page : side)
                pages.append(QRectF(page.llx / width, 1 - page.ury / height, page.width() / width,
                                    page.height() / height));
            trims.append(pages);
        }
        return trims;
    }

} // namespace

// The order of these steps matters. The centre comes first, as the menus, the session's
// connections and the restored settings all reach into its widgets. The layout comes last, as it
// sets the checkable actions, and the book's action switches the stack. From then on a change goes
// from the panel to the session, and the sheets come back through the session's signals.
SheetsWindow::SheetsWindow(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(tr("Lagomat Sheets"));
    setAcceptDrops(true);
    buildCentre();
    buildMenus();
    connectSession();
    // The saved settings go in before the panel's changed signal is connected. Its handler uses
    // m_undoDefaults, which does not exist yet, and would write the settings straight back to the
    // file.
    restoreSettings();
    // Undo brings back what Restore defaults replaced, until a setting is changed by hand.
    m_undoDefaults = new QAction(tr("Undo"), this);
    m_undoDefaults->setShortcut(QKeySequence::Undo);
    m_undoDefaults->setToolTip(tr("Puts back the settings from before Restore defaults."));
    m_undoDefaults->setEnabled(false);
    // The action is in no menu, so it is added to the window itself; without that its shortcut
    // would not work.
    addAction(m_undoDefaults);
    connect(m_undoDefaults, &QAction::triggered, this, &SheetsWindow::undoDefaults);
    connect(m_panel, &SettingsPanel::changed, this, [this] {
        endUndo();
        settingsChanged();
    });
    fillRecent();
    updateActions();
    restoreLayout();
}

// Settings stand on the left; on the right are the message bar, the summary, the side's label and
// a stack that shows either the list with its preview or the book. The list and the preview's
// navigator each follow the other, and m_rows and m_labels tie them together by side index.
void SheetsWindow::buildCentre()
{
    auto *splitter = new QSplitter(this);
    m_splitter = splitter;
    setCentralWidget(splitter);

    auto *left = new QWidget(splitter);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(left);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_panel = new SettingsPanel(scroll);
    scroll->setWidget(m_panel);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The horizontal scroll bar is off, so whatever did not fit across could not be reached. The
    // least width is therefore the panel's own and that of the vertical bar, which takes its room
    // from the panel when it appears.
    scroll->setMinimumWidth(m_panel->sizeHint().width() +
                            scroll->verticalScrollBar()->sizeHint().width());
    leftLayout->addWidget(scroll, 1);
    auto *restore = new QPushButton(tr("Restore defaults"), left);
    restore->setToolTip(tr("Puts back the settings that lagomat-impose starts with."));
    connect(restore, &QPushButton::clicked, this, &SheetsWindow::restoreDefaults);
    leftLayout->addWidget(restore);

    auto *right = new QWidget(splitter);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_bar = new MessageBar(right);
    rightLayout->addWidget(m_bar);
    m_summary = new QLabel(right);
    m_summary->setWordWrap(true);
    m_summary->setTextFormat(Qt::RichText);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_summary->setAccessibleName(tr("Summary"));
    m_summary->setText(tr("Open a PDF (Ctrl+O) or drop one here to see its sheets."));
    m_summary->setMargin(6);
    rightLayout->addWidget(m_summary);
    m_sideLabel = new QLabel(right);
    m_sideLabel->setAccessibleName(tr("Side shown"));
    rightLayout->addWidget(m_sideLabel);
    auto *previewRow = new QSplitter(right);
    m_previewRow = previewRow;
    m_sides = new QListWidget(previewRow);
    m_sides->setObjectName(QStringLiteral("sides"));
    m_sides->setAccessibleName(tr("Sides"));
    // What to do between the runs is said in full: its rows wrap as the list narrows.
    m_sides->setWordWrap(true);
    m_sides->setResizeMode(QListView::Adjust);
    // Thousands of sides, each row measured: laid out a batch at a time between events.
    m_sides->setLayoutMode(QListView::Batched);
    m_sides->setBatchSize(200);
    m_sides->setTextElideMode(Qt::ElideNone);
    m_sides->setToolTip(tr("Every side of every sheet, in the order the printer prints them."));
    m_view = new SidePreview(previewRow);
    m_view->setAccessibleName(tr("Preview"));
    m_view->setPageMode(QPdfView::PageMode::SinglePage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitInView);
    m_view->setPageSpacing(12);
    m_view->setFocusPolicy(Qt::StrongFocus);
    previewRow->addWidget(m_sides);
    previewRow->addWidget(m_view);
    previewRow->setStretchFactor(1, 1);
    // Room for a side's label with its pages, "Lage 1 · Bogen 1 · Vorderseite — leer | 1".
    previewRow->setSizes({ 300, 620 });
    m_stack = new QStackedWidget(right);
    m_stack->addWidget(previewRow);
    m_book = new BookView(m_stack);
    m_stack->addWidget(m_book);
    rightLayout->addWidget(m_stack, 1);
    // Unchecking the action brings the preview back through showBook. Then pageChanged makes the
    // side's row current without a signal, and sideChosen reads that row and moves the preview.
    // The last two work as a pair in this order wherever a side is chosen from code.
    connect(m_book, &BookView::sideOpened, this, [this](int side) {
        m_bookAction->setChecked(false);
        pageChanged(side);
        sideChosen();
    });
    // A row chosen here makes the preview jump, the navigator reports the new page, and
    // pageChanged sets the row again. The circle ends there, because pageChanged blocks the list's
    // signals while it does so.
    connect(m_sides, &QListWidget::currentRowChanged, this, &SheetsWindow::sideChosen);
    connect(m_view->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
            &SheetsWindow::pageChanged);

    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ left->minimumSizeHint().width(), 800 });

    // Made after the view, so that the view and its rendering go first; the bytes it reads
    // go with the document, once it is closed.
    m_document = new QPdfDocument(this);
    // The document reads from this buffer for as long as it is open, so the buffer is a member
    // that lives as long as the document and is filled anew for each layout.
    m_buffer = new QBuffer(m_document);
    m_view->setDocument(m_document);

    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setMaximumWidth(200);
    m_progress->setAccessibleName(tr("Progress"));
    m_progress->setVisible(false);
    statusBar()->addPermanentWidget(m_progress);
}

void SheetsWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    QAction *open = file->addAction(tr("&Open…"), this, &SheetsWindow::openDialog);
    open->setObjectName(QStringLiteral("open"));
    open->setShortcut(QKeySequence::Open);
    m_recent = file->addMenu(tr("Open &Recent"));
    file->addSeparator();
    m_saveAction = file->addAction(tr("&Save"), this, &SheetsWindow::save);
    m_saveAction->setShortcut(QKeySequence::Save);
    m_saveAsAction = file->addAction(tr("Save &As…"), this, &SheetsWindow::saveAsDialog);
    m_saveAsAction->setShortcut(QKeySequence::SaveAs);
    file->addSeparator();
    m_printAction = file->addAction(tr("&Print…"), this, &SheetsWindow::printSheets);
    m_printAction->setShortcut(QKeySequence::Print);
    file->addAction(tr("Print &Test Sheet…"), this, &SheetsWindow::printTestSheet);
    file->addSeparator();
    QAction *quit = file->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    QMenu *view = menuBar()->addMenu(tr("&View"));
    QAction *zoomIn = view->addAction(tr("Zoom &In"), this, [this] { zoomBy(zoomStep); });
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    QAction *zoomOut = view->addAction(tr("Zoom &Out"), this, [this] { zoomBy(1 / zoomStep); });
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    QAction *fitWidth = view->addAction(
        tr("Fit &Width"), this, [this] { m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth); });
    fitWidth->setShortcut(tr("Ctrl+2"));
    QAction *fitPage = view->addAction(
        tr("Fit &Side"), this, [this] { m_view->setZoomMode(QPdfView::ZoomMode::FitInView); });
    fitPage->setShortcut(tr("Ctrl+0"));
    view->addSeparator();
    // The last side is the limit: with 8 sides and side index 7 shown, min(8, 7) stays at 7. With
    // no sides the result is -1, which pageChanged ignores.
    QAction *next = view->addAction(tr("&Next Side"), this, [this] {
        pageChanged(std::min(m_view->pageNavigator()->currentPage() + 1, int(m_labels.size()) - 1));
        sideChosen();
    });
    next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    QAction *previous = view->addAction(tr("&Previous Side"), this, [this] {
        pageChanged(std::max(m_view->pageNavigator()->currentPage() - 1, 0));
        sideChosen();
    });
    previous->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    view->addSeparator();
    m_guidesAction = view->addAction(tr("&Guides"));
    m_guidesAction->setCheckable(true);
    m_guidesAction->setChecked(true);
    m_guidesAction->setShortcut(tr("Ctrl+G"));
    m_guidesAction->setToolTip(
        tr("Shows over each side the page each place becomes and where it is folded; never "
           "printed or saved."));
    // The action is checked before this connection is made, so the preview hears only of later
    // changes. When the layout is restored, a saved "on" changes nothing and sends no signal; a
    // saved "off" does.
    connect(m_guidesAction, &QAction::toggled, m_view, &SidePreview::setGuidesShown);
    m_bookAction = view->addAction(tr("&Book Spreads"));
    m_bookAction->setCheckable(true);
    m_bookAction->setShortcut(tr("Ctrl+B"));
    m_bookAction->setToolTip(tr("Shows the book as folding the printed sheets makes it, "
                                "spread by spread."));
    connect(m_bookAction, &QAction::toggled, this, &SheetsWindow::showBook);
    // These act on sides, so updateActions enables them only while there are labels. The guides'
    // action is left out and can be switched with no document open.
    m_viewActions = { zoomIn, zoomOut, fitWidth, fitPage, next, previous, m_bookAction };

    QMenu *settings = menuBar()->addMenu(tr("S&ettings"));
    settings->addAction(tr("&Restore Defaults"), this, &SheetsWindow::restoreDefaults);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    QAction *guide = help->addAction(tr("&Printing Guide"), this, &SheetsWindow::openGuide);
    guide->setObjectName(QStringLiteral("printingGuide"));
    guide->setShortcut(QKeySequence::HelpContents);
    help->addAction(tr("&Keyboard Shortcuts"), this, &SheetsWindow::showKeys)
        ->setObjectName(QStringLiteral("keyboardShortcuts"));
    help->addSeparator();
    help->addAction(tr("&About Lagomat Sheets"), this, [this] {
        QMessageBox::about(this, tr("About Lagomat Sheets"),
                           tr("<p><b>Lagomat Sheets</b> %1</p><p>Imposes a PDF as folded "
                              "blocks (signatures) for hand binding: every side of every "
                              "sheet, ready to print.</p>")
                               .arg(QCoreApplication::applicationVersion()));
    });
}

// The session answers through signals, so the methods that ask it to open, lay out, save or print
// return without a result, and the window changes in these handlers. Both answers to the search
// for printers lead to choosePrinter, so the dialog opens even when no list could be had, and is
// given the reason.
void SheetsWindow::connectSession()
{
    connect(&m_session, &Session::opened, this, &SheetsWindow::opened);
    connect(&m_session, &Session::shown, this, &SheetsWindow::showSheets);
    connect(&m_session, &Session::refused, this, &SheetsWindow::showNoSheets);
    connect(&m_session, &Session::failed, this, &SheetsWindow::failed);
    connect(&m_session, &Session::needsPassword, this, &SheetsWindow::askPassword);
    connect(&m_session, &Session::saved, this, &SheetsWindow::showSaved);
    connect(&m_session, &Session::progressed, m_progress, &QProgressBar::setValue);
    // The actions are brought up to date before workDone goes out, so whoever waits for it finds
    // them already in their new state.
    connect(&m_session, &Session::busyChanged, this, [this](bool busy) {
        m_progress->setVisible(busy);
        updateActions();
        if (!busy)
            emit workDone();
    });
    connect(&m_session, &Session::printPaused, this, &SheetsWindow::askAfterRun);
    connect(&m_session, &Session::printed, this, &SheetsWindow::showPrinted);
    connect(&m_session, &Session::printFailed, this, [this](const print::PrintFailure &failure) {
        m_bar->showMessage(MessageBar::Level::Error, Wording::printFailure(failure));
    });
    connect(&m_session, &Session::printersFound, this,
            [this](const QList<print::Destination> &printers) {
                choosePrinter(printers, std::nullopt);
            });
    connect(&m_session, &Session::printersUnavailable, this,
            [this](const print::PrintFailure &failure) { choosePrinter({}, failure); });
}

namespace {

    // closeEvent writes these keys and restoreLayout reads them, so a key or a value such as
    // "width" must change in both. No zoom key at all means that the whole side is fitted in the
    // view.
    const QLatin1String layoutGroup("window");
    const QLatin1String geometryKey("geometry");
    const QLatin1String splitterKey("splitter");
    const QLatin1String sidesKey("sides");
    const QLatin1String zoomKey("zoom");
    const QLatin1String factorKey("factor");
    const QLatin1String bookKey("book");
    const QLatin1String guidesKey("guides");

} // namespace

// The window as it was left: its size and place, its splitters and how the preview zooms.
// The first time, as large as the screen allows up to 1100 × 760.
void SheetsWindow::restoreLayout()
{
    QSettings file;
    file.beginGroup(layoutGroup);
    // With nothing saved the byte array is empty and restoreGeometry returns false. Width and
    // height are then limited each on its own: a screen with 1024 × 700 free gives a window of
    // just that, and a larger one gives 1100 × 760.
    if (!restoreGeometry(file.value(geometryKey).toByteArray())) {
        QSize size(1100, 760);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            size = size.boundedTo(screen->availableGeometry().size());
        resize(size);
    }
    m_splitter->restoreState(file.value(splitterKey).toByteArray());
    m_previewRow->restoreState(file.value(sidesKey).toByteArray());
    // Setting an action runs what is connected to it if its state changes, so a saved book view
    // switches the stack here, before any document is open.
    m_guidesAction->setChecked(file.value(guidesKey, true).toBool());
    m_bookAction->setChecked(file.value(bookKey, false).toBool());
    const QString zoom = file.value(zoomKey).toString();
    if (zoom == QLatin1String("width")) {
        m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    } else if (zoom == QLatin1String("custom")) {
        m_view->setZoomMode(QPdfView::ZoomMode::Custom);
        // The limits are those of zoomBy. A saved value that is no number reads as 0 and becomes
        // 0.1, so the preview never gets a factor of nothing.
        m_view->setZoomFactor(std::clamp(file.value(factorKey, 1.0).toDouble(), 0.1, 10.0));
    }
}

void SheetsWindow::closeEvent(QCloseEvent *event)
{
    QSettings file;
    file.beginGroup(layoutGroup);
    file.setValue(geometryKey, saveGeometry());
    file.setValue(splitterKey, m_splitter->saveState());
    file.setValue(sidesKey, m_previewRow->saveState());
    file.setValue(guidesKey, m_guidesAction->isChecked());
    file.setValue(bookKey, m_bookAction->isChecked());
    switch (m_view->zoomMode()) {
    case QPdfView::ZoomMode::FitToWidth:
        file.setValue(zoomKey, QStringLiteral("width"));
        break;
    case QPdfView::ZoomMode::Custom:
        file.setValue(zoomKey, QStringLiteral("custom"));
        file.setValue(factorKey, m_view->zoomFactor());
        break;
    // Fitting the side is what the window starts with, so it is kept as the absence of the key.
    // Without the removal, a "width" or "custom" from an earlier run would come back. A factor
    // left behind does no harm, since it is read only with "custom".
    case QPdfView::ZoomMode::FitInView:
        file.remove(zoomKey);
        break;
    }
    QMainWindow::closeEvent(event);
}

// The settings kept from the last run; what could not be used is said once.
void SheetsWindow::restoreSettings()
{
    QSettings file;
    const Restored restored = restore(file);
    m_panel->setSettings(restored.settings);
    m_session.setSettings(m_panel->settings());
    if (!restored.refused.isEmpty())
        m_bar->showMessage(
            MessageBar::Level::Warning,
            Wording::savedSettingRefused(restored.refused.join(QLatin1String(", "))));
}

void SheetsWindow::updateActions()
{
    // After settings that were refused, the labels of the older sheets are still there. The sides
    // can then be looked through, as the view actions ask only for labels, while saving and
    // printing ask for a document and for sheets.
    const bool shown = !m_session.document().isEmpty() && !shownSheets().isEmpty();
    m_saveAction->setEnabled(shown);
    m_saveAsAction->setEnabled(shown);
    m_printAction->setEnabled(shown && !m_session.isPrinting());
    for (QAction *action : std::as_const(m_viewActions))
        action->setEnabled(!m_labels.isEmpty());
    m_recent->setEnabled(!m_recent->isEmpty());
}

// Every change lays the document out again; older work is cancelled.
void SheetsWindow::settingsChanged()
{
    const impose::Settings settings = m_panel->settings();
    QSettings file;
    store(file, settings);
    m_session.setSettings(settings);
}

void SheetsWindow::restoreDefaults()
{
    // Taken before the panel is filled anew, as this is the only copy of the replaced settings
    // that Undo can go back to.
    m_beforeDefaults = m_panel->settings();
    m_panel->setSettings({});
    settingsChanged();
    // The action outlives its message: opening a file clears the bar, but the shortcut still
    // undoes until a setting is changed by hand or the undoing itself is done.
    m_undoDefaults->setEnabled(true);
    m_bar->showMessage(MessageBar::Level::Information,
                       tr("The settings are back to their defaults."), m_undoDefaults);
}

void SheetsWindow::undoDefaults()
{
    endUndo();
    m_panel->setSettings(m_beforeDefaults);
    settingsChanged();
}

// Undo is offered no longer, and the bar no longer offers it.
void SheetsWindow::endUndo()
{
    m_undoDefaults->setEnabled(false);
    // The bar is cleared only while it shows the offer to undo. A warning or an error that has
    // taken its place stays when a setting changes.
    if (m_bar->action() == m_undoDefaults)
        m_bar->clear();
}

// What comes of it arrives later as opened, failed or askPassword. Only opened replaces the sheets
// shown, so a file that cannot be opened leaves the earlier document in place.
void SheetsWindow::openFile(const QString &path)
{
    m_bar->clear();
    m_session.open(path);
}

void SheetsWindow::saveTo(const QString &path) { m_session.save(path); }

// A document other than the one shown is now open.
void SheetsWindow::opened(const QString &path, const impose::Findings &findings)
{
    // Without this, Save would write the new document's sheets over the file chosen for the last
    // one. Once it is empty, save asks for a name.
    m_savePath.clear();
    // What was saved was the other document's.
    statusBar()->clearMessage();
    // Another document starts at its first side, and the other one's sheets go.
    m_order.clear();
    // With no side kept, showSheets starts at page 0. The document is closed just below, so
    // keepShownSide finds no pages when the first sheets arrive and cannot bring the old side
    // back.
    m_keep.reset();
    m_document->close();
    m_labels.clear();
    m_rows.clear();
    m_sides->clear();
    m_sideLabel->clear();
    m_view->clearGuides();
    m_book->clear();
    m_bar->clear();
    setWindowTitle(tr("%1 — Lagomat Sheets").arg(QFileInfo(path).fileName()));
    recent::add(path);
    fillRecent();
    const QString found = Wording::findings(findings, path);
    if (!found.isEmpty())
        m_bar->showMessage(MessageBar::Level::Warning, found);
}

void SheetsWindow::failed(const impose::Failure &failure)
{
    // An empty outcome drops a print job that waits for new sheets. If it stayed, the next layout
    // that worked would be sent to the printer unasked.
    printWaiting({});
    m_bar->showMessage(MessageBar::Level::Error, Wording::failure(failure));
    // A file that is gone stays in the recent list no longer.
    if (failure.kind == impose::Failure::Kind::Unreadable) {
        recent::remove(failure.file);
        fillRecent();
    }
    updateActions();
}

// The second question is worded by the flag: a password that failed brings the same path here
// again with wrong set. Each answer goes back to the session, which must be told of a refusal too,
// so that it does not go on waiting.
void SheetsWindow::askPassword(const QString &path, bool wrong)
{
    const QString name = QFileInfo(path).fileName();
    const QString question = wrong ? tr("That password does not open “%1”. Try again:").arg(name)
                                   : tr("“%1” is protected. Its password:").arg(name);
    bool ok = false;
    const QString password =
        QInputDialog::getText(this, tr("Password"), question, QLineEdit::Password, QString(), &ok);
    // The flag decides and not the text, so an empty password confirmed with OK is still tried,
    // while Cancel gives up the opening.
    if (ok) {
        m_session.openWithPassword(path, password.toUtf8());
        return;
    }
    m_session.cancelOpening();
    m_bar->showMessage(MessageBar::Level::Error,
                       Wording::failure({ impose::Failure::Kind::NeedsPassword, path }));
}

void SheetsWindow::showNoSheets(const impose::Failure &failure)
{
    const QString why = Wording::failure(failure);
    // A page the list names past the document's end is said beside the list.
    if (const auto *outside = failure.as<impose::detail::Outside>();
        outside != nullptr && outside->setting == impose::SettingId::Pages)
        m_panel->setPagesProblem(why);
    else
        m_panel->setProblem(why);
    // The side is noted even though the old sheets stay, so that the next settings that work
    // return to it.
    keepShownSide();
    m_summaryParagraphs.clear();
    // Only sheets still loaded can be out of date. If the first layout of a document is refused,
    // nothing is on show and the summary gives just the reason. The reason is escaped because the
    // summary is rich text, where a name with < or & in it would be read as markup.
    m_outOfDate = m_document->pageCount() > 0;
    // The last sheets that could be made stay in sight, said to be out of date, until the
    // settings work again; they cannot be saved or printed.
    m_summary->setText(m_outOfDate ? why.toHtmlEscaped() + QStringLiteral("<br><i>") +
                               tr("The sheets shown are those of the last settings that "
                                  "worked: they are out of date.")
                                   .toHtmlEscaped() +
                               QStringLiteral("</i>")
                                   : why.toHtmlEscaped());
    // The side stays the same, but its label has to be written again to say that it is out of
    // date.
    pageChanged(m_view->pageNavigator()->currentPage());
    updateActions();
    emit previewShown();
    printWaiting({});
}

void SheetsWindow::showSheets(const Outcome &outcome)
{
    m_outOfDate = false;
    m_panel->setProblem({});
    m_panel->setPagesProblem({});
    // This must come before the document is closed and m_order replaced: it needs the old page
    // count and the old order to tell which side was on screen.
    keepShownSide();
    // One document, loaded again: what the last layout showed is freed first.
    m_document->close();
    // QBuffer ignores setData while it is open, so it is closed first; otherwise the old sheets
    // would be loaded again. The document is closed before that, as it reads from this buffer.
    m_buffer->close();
    m_buffer->setData(outcome.sheets);
    m_buffer->open(QIODevice::ReadOnly);
    m_document->load(m_buffer);

    m_summaryParagraphs = Wording::summary(m_session.document(), outcome.settings, outcome.result);
    m_summary->setText(m_summaryParagraphs.join(QStringLiteral("<br>")));
    m_panel->setCoveringNumbers(Wording::coveringNumbers(outcome.result).join(QLatin1Char('\n')));
    // The list and its labels must be filled before pageChanged below, which ignores a page
    // without a label and finds the row through m_rows.
    fillSides(outcome);
    m_order = outcome.result.sides;
    // The book as folding these sides makes it, for the guides and the book view.
    const QSizeF sheet = m_document->pagePointSize(0);
    const QList<Spread> spreads = spreadsOf(m_order, outcome.result, outcome.settings.duplex,
                                            sheet.width() >= sheet.height());
    m_view->setGuides(pagesBySide(spreads, m_order.size()), outcome.result.plan.binding,
                      outcome.result.cutting);
    m_view->setTrims(trimsOf(outcome.result));
    m_book->setBook(m_document, spreads, outcome.result.plan.binding, outcome.result.cutting);
    // The side is found again by block, sheet and back, not by its index, which shifts with the
    // settings. In a block of two sheets printed duplex, the back of the first sheet has index 1;
    // by hand it comes after both fronts, at 2 or 3.
    const int page =
        m_keep ? int(impose::nearestSide(m_order, m_keep->block, m_keep->sheet, m_keep->back)) : 0;
    pageChanged(page);
    sideChosen();
    updateActions();
    emit previewShown();
    // Last, so that the window already shows the sheets that go to the printer. This is the only
    // place where a waiting job meets sheets it can be sent with.
    printWaiting(outcome);
}

// The side on screen, to be shown again after a change of the settings.
void SheetsWindow::keepShownSide()
{
    // If there is no valid side, for want of a document or an order, the side kept earlier stands.
    // The order is checked along with the page count, since the two are replaced at different
    // moments.
    const int page = m_view->pageNavigator()->currentPage();
    if (m_document->pageCount() > 0 && page >= 0 && page < m_order.size())
        m_keep = m_order.at(page);
}

// The sides in print order; by hand, between each block's fronts and backs, what to do.
void SheetsWindow::fillSides(const Outcome &outcome)
{
    // Clearing and filling the list changes its current row. Each such change would send the
    // preview to some side, so the signals are held back until the end, and the caller then
    // chooses the side.
    const QSignalBlocker blocker(m_sides);
    m_sides->clear();
    m_rows.clear();
    m_labels = Wording::sideLabels(outcome.result);
    const bool byHand = outcome.settings.duplex == impose::Duplex::Manual;
    const QList<impose::Side> &sides = outcome.result.sides;
    const int blockCount = int(outcome.result.plan.blocks.size());
    // A heading is only enabled, not selectable, so it reads as plain text and cannot be picked.
    // Its -1 makes sideChosen pass over it if the keyboard makes it current all the same.
    const auto heading = [this](const QString &text) {
        auto *item = new QListWidgetItem(text, m_sides);
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
        item->setFlags(Qt::ItemIsEnabled);
        item->setData(pageRole, -1);
    };
    int runFrom = 0; // where the run of fronts or backs being listed began
    for (int page = 0; page < int(sides.size()) && page < m_labels.size(); ++page) {
        const impose::Side &side = sides.at(page);
        // A run ends where the block or the face changes. The first side has none before it and is
        // tested first, so that index -1 is never read.
        const bool starts = page == 0 || sides.at(page - 1).block != side.block ||
            sides.at(page - 1).back != side.back;
        // By hand, each block's run (with several blocks a sheet, each group's) is headed;
        // its backs follow its fronts, one a sheet.
        if (byHand && starts) {
            // A sheet's parts are the blocks printed side by side, but the last group may have
            // fewer blocks left. With 2 parts and 5 blocks, the group at block index 4 gets min(2,
            // 5 - 4) = 1 and is headed as a single block.
            const int together = std::min(int(side.parts.size()), blockCount - side.block);
            // The length of the run just ended. Where backs begin it counts the fronts before
            // them, and so the sheets to feed again: fronts at 0 to 3 and backs from 4 give 4 - 0
            // = 4. It is used for backs only.
            const int sheets = page - runFrom;
            runFrom = page;
            if (side.back)
                heading(Wording::feedBack(outcome.settings, side.block, sheets, together));
            else if (together > 1)
                heading(tr("Print the fronts of blocks %1–%2:")
                            .arg(side.block + 1)
                            .arg(side.block + together));
            else
                heading(tr("Print the fronts of block %1:").arg(side.block + 1));
        }
        auto *item = new QListWidgetItem(m_labels.at(page), m_sides);
        item->setData(pageRole, page);
        // The row comes from the count, as headings push the sides down. By hand with 4 sheets,
        // side 0 is in row 1 and side 4, after the second heading, in row 6.
        m_rows.append(m_sides->count() - 1);
    }
}

// Brings the label and the list in line with a side, but does not move the preview; sideChosen
// does that. It is called by the navigator and from code, so a page outside the labels, such as
// -1, leaves everything as it is.
void SheetsWindow::pageChanged(int page)
{
    if (page < 0 || page >= m_labels.size())
        return;
    // The three texts go in with one call, so a label that happens to hold something like %1 is
    // not filled in by a later one. Sides count from 1 for the reader: index 4 of 8 is "Side 5 of
    // 8".
    const QString side =
        tr("Side %1 of %2: %3")
            .arg(QString::number(page + 1), QString::number(m_labels.size()), m_labels.at(page));
    m_sideLabel->setText(m_outOfDate ? tr("Out of date · %1").arg(side) : side);
    // Without the blocker the new row would call sideChosen, which jumps and comes back here. A
    // side with no row gives -1, which leaves the list with no current row.
    const QSignalBlocker blocker(m_sides);
    m_sides->setCurrentRow(m_rows.value(page, -1));
}

// Works from the list's current row alone, so code that wants a certain side must set the row
// first through pageChanged.
void SheetsWindow::sideChosen()
{
    const QListWidgetItem *item = m_sides->currentItem();
    if (item == nullptr)
        return;
    const int page = item->data(pageRole).toInt();
    if (page < 0)
        return;
    // The navigator keeps a zoom with each place, so the present factor is handed on to leave the
    // zoom alone. It reports only a change of page; the call after it renews the label when the
    // side is the one already shown.
    m_view->pageNavigator()->jump(page, {}, m_view->zoomFactor());
    pageChanged(page);
}

void SheetsWindow::zoomBy(double factor)
{
    // The factor counts only in the custom mode, so zooming leaves either way of fitting. The
    // clamp stops at the limits: 8.5 × 1.25 = 10.625 becomes 10.
    const qreal current = m_view->zoomFactor();
    m_view->setZoomMode(QPdfView::ZoomMode::Custom);
    m_view->setZoomFactor(std::clamp(current * factor, 0.1, 10.0));
}

bool SheetsWindow::showsBook() const { return m_stack->currentWidget() == m_book; }

// The book in place of the sheets, at the spread of the side shown; and back.
void SheetsWindow::showBook(bool shown)
{
    // The cast gives both branches one type, which the conditional needs, as the book and the
    // preview's row are different widgets.
    m_stack->setCurrentWidget(shown ? static_cast<QWidget *>(m_book) : m_previewRow);
    m_sideLabel->setVisible(!shown);
    if (shown) {
        // The navigator keeps its page while the preview is hidden, so the book opens at that
        // side, and leaving it without opening a side returns to the same one. The focus moves to
        // the spreads so that the keys act on them at once.
        m_book->showSide(m_view->pageNavigator()->currentPage());
        m_book->spreads()->setFocus();
    }
}

// Every shortcut of the menus, as the menus name them.
void SheetsWindow::showKeys()
{
    // The rows are gathered from the menus each time, so an action given a shortcut there is
    // listed without a change here. Only the menus' own items are read, not those of submenus.
    // Separators and other actions without a shortcut are passed over.
    QStringList rows;
    const auto add = [&rows](const QAction *action) {
        if (action->shortcut().isEmpty())
            return;
        rows << QStringLiteral("<tr><td>%1</td><td>&nbsp;&nbsp;%2</td></tr>")
                    .arg(action->text()
                             .remove(QLatin1Char('&'))
                             .remove(QStringLiteral("…"))
                             .toHtmlEscaped(),
                         action->shortcut().toString(QKeySequence::NativeText).toHtmlEscaped());
    };
    const QList<QAction *> menus = menuBar()->actions();
    for (const QAction *menu : menus) {
        if (menu->menu() == nullptr)
            continue;
        const QList<QAction *> items = menu->menu()->actions();
        for (const QAction *item : items)
            add(item);
    }
    // The Undo action belongs to the window and to no menu, so the walk above does not find it.
    add(m_undoDefaults);
    QMessageBox keys(
        QMessageBox::NoIcon, tr("Keyboard Shortcuts"),
        QStringLiteral("<table>%1</table><p>%2</p>")
            .arg(rows.join(QString()),
                 tr("Alt with the underlined letter of a setting goes to it.").toHtmlEscaped()),
        QMessageBox::Close, this);
    keys.setObjectName(QStringLiteral("keys"));
    keys.exec();
}

// The printing guide where it is installed, in the window's language, read here.
void SheetsWindow::openGuide()
{
    // The default locale decides between the two names, and any language but German gets the
    // English guide. The path is looked for in each of the shared data folders, and an empty one
    // means that none has it.
    const QString name = QLocale().language() == QLocale::German
        ? QStringLiteral("druckanleitung.md")
        : QStringLiteral("printing-guide.md");
    const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                QStringLiteral("doc/lagomat/") + name);
    if (path.isEmpty()) {
        m_bar->showMessage(MessageBar::Level::Warning,
                           tr("The printing guide is not installed here; it is %1 in the "
                              "folder docs of Lagomat's sources.")
                               .arg(name));
        return;
    }
    auto *guide = new QDialog(this);
    guide->setObjectName(QStringLiteral("guide"));
    // The dialog is shown and not executed, so the guide can stay open beside the work. This
    // method then returns at once, and the dialog has to delete itself when it is closed.
    guide->setAttribute(Qt::WA_DeleteOnClose);
    guide->setWindowTitle(tr("Printing Guide"));
    auto *layout = new QVBoxLayout(guide);
    auto *text = new QTextBrowser(guide);
    text->setAccessibleName(tr("Printing Guide"));
    text->setOpenExternalLinks(true);
    // The guide's relative links and pictures are looked up in the folder it lies in. The type is
    // given with the source so that the text is read as Markdown, not guessed from the file's
    // name.
    text->setSearchPaths({ QFileInfo(path).absolutePath() });
    text->setSource(QUrl::fromLocalFile(path), QTextDocument::MarkdownResource);
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, guide);
    connect(buttons, &QDialogButtonBox::rejected, guide, &QDialog::close);
    layout->addWidget(buttons);
    guide->resize(760, std::min(900, height()));
    guide->show();
}

void SheetsWindow::showSaved(const QStringList &written, const QStringList &strayParts)
{
    // The cover and the case come after the sheets' files.
    const impose::Result &result = m_session.shownSheets().result;
    // Cover and case count 1 each if the result has them. With 5 files written and both present,
    // the last 2 are extras and the first 3 are the sheets. The smaller value is taken so that the
    // length passed to first below cannot go under 0.
    const qsizetype extras =
        std::min(written.size(),
                 qsizetype(result.cover.has_value()) + qsizetype(result.caseTemplate.has_value()));
    const QStringList files = written.first(written.size() - extras);
    if (files.size() == 1)
        statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(files.constFirst())));
    else if (const int up = m_session.shownSheets().result.cutting.parts;
             up > 1 && !files.isEmpty())
        statusBar()->showMessage(tr("Saved %1 files, one for each %2 blocks printed together, %3 "
                                    "to %4")
                                     .arg(files.size())
                                     .arg(up)
                                     .arg(QFileInfo(files.constFirst()).fileName(),
                                          QFileInfo(files.constLast()).fileName()));
    else if (!files.isEmpty())
        statusBar()->showMessage(tr("Saved %1 files, one a block, %2 to %3")
                                     .arg(files.size())
                                     .arg(QFileInfo(files.constFirst()).fileName(),
                                          QFileInfo(files.constLast()).fileName()));
    if (!strayParts.isEmpty()) {
        QStringList names;
        for (const QString &stray : strayParts)
            names << QFileInfo(stray).fileName();
        m_bar->showMessage(MessageBar::Level::Warning,
                           tr("%1 are not of this save, but numbered like its files; remove "
                              "them before printing them all.")
                               .arg(names.join(QStringLiteral(", "))));
    }
    // Adds to the message already in the status bar, so it must follow the branches above, which
    // put the sheets' files there.
    if (extras > 0) {
        QStringList names;
        for (const QString &extra : written.last(extras))
            names << QFileInfo(extra).fileName();
        statusBar()->showMessage(
            tr("%1, with %2").arg(statusBar()->currentMessage(), names.join(QStringLiteral(", "))));
    }
    emit saved(written);
}

void SheetsWindow::printSheets()
{
    if (shownSheets().isEmpty() || m_session.isPrinting())
        return;
    // The printers are found later, and choosePrinter is the same for both kinds of printing, so
    // what was asked for is noted here. The flag must be set before the search starts.
    m_testSheet = false;
    statusBar()->showMessage(tr("Looking for printers…"));
    m_session.findPrinters();
}

void SheetsWindow::printTestSheet()
{
    // Unlike printSheets, this asks for no sheets: the test sheet is made from the settings alone
    // and can be printed with no document open.
    if (m_session.isPrinting())
        return;
    m_testSheet = true;
    statusBar()->showMessage(tr("Looking for printers…"));
    m_session.findPrinters();
}

void SheetsWindow::choosePrinter(const QList<print::Destination> &printers,
                                 const std::optional<print::PrintFailure> &unavailable)
{
    statusBar()->clearMessage();
    const bool testSheet = m_testSheet;
    const Outcome &shown = m_session.shownSheets();
    // A document's sheets are described by the settings they were made with, which may differ from
    // the panel's by now. The test sheet is still to be made, so it takes the session's present
    // ones.
    const impose::Settings &settings = testSheet ? m_session.settings() : shown.settings;
    // The sheets may have gone while the printers were looked for, so what printSheets checked is
    // checked again.
    if (!testSheet && shown.sheets.isEmpty())
        return;
    // Automatic paper follows a document's pages; the test sheet has none, so A4.
    const impose::Paper paper = !testSheet ? impose::Paper {}
        : settings.paper.automatic         ? *impose::parsePaper(QStringLiteral("a4"))
                                           : settings.paper;
    // Only the test sheet's size is taken from this. For a document the paper is left empty and
    // the measures come from the result, which knows the size even where the paper was chosen
    // automatically.
    const impose::PrintedSheet paperSheet =
        impose::turnedPaper(paper, settings.binding, settings.up);
    const double width = testSheet ? paperSheet.width : shown.result.paperWidth;
    const double height = testSheet ? paperSheet.height : shown.result.paperHeight;
    const bool byHand = settings.duplex == impose::Duplex::Manual;
    PrintDialog dialog(Wording::printedHow(settings, width, height), byHand, printers, unavailable,
                       this);
    if (testSheet) {
        dialog.setWindowTitle(tr("Print the Test Sheet"));
    } else {
        // The number of sheets in each block, in the blocks' order, from which the dialog offers a
        // part of the document. The test sheet has no blocks, so it is offered no choice.
        QList<int> blockSheets;
        for (const plan::Block &block : shown.result.plan.blocks)
            blockSheets.append(block.sheetCount());
        dialog.offerChoice(blockSheets);
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Kept for the message in showPrinted, which comes once the jobs are sent and brings only
    // their numbers. An empty name stands for the default printer.
    m_printer = dialog.printer();
    if (testSheet)
        m_session.printTestSheet(dialog.printer(), dialog.copies(), paper, Wording::testSheet());
    else
        printOn(dialog.printer(), dialog.copies(), dialog.choice());
    updateActions();
}

// Each printer prints its backs off by its own shift: the sheets go with the shift they
// last went to that printer with, made again first where the shown ones have another.
void SheetsWindow::printOn(const QString &printer, int copies, const print::Choice &choice)
{
    QSettings file;
    const impose::BackShift shown = m_session.shownSheets().settings.backShift;
    const std::optional<impose::BackShift> own = backShiftOf(file, printer);
    // A printer without a kept shift takes the one the sheets have, which is then kept for it. If
    // the kept shift is 1 mm across and the sheets have 0, they are not sent; they are made again
    // with 1 mm first.
    if (!own || *own == shown) {
        storeBackShift(file, printer, shown);
        m_session.print(printer, copies, choice);
        return;
    }
    // The job is noted before the settings change, so that it is there whenever the new sheets
    // arrive. From here either printWaiting sends it or it is dropped.
    m_waiting = Waiting { printer, copies, choice, *own };
    impose::Settings settings = m_panel->settings();
    settings.backShift = *own;
    m_panel->setSettings(settings);
    settingsChanged();
    const QString name = printer.isEmpty() ? tr("the default printer") : printer;
    statusBar()->showMessage(
        tr("Backs shifted %1 mm right and %2 mm down, as last printed on %3: the sheets are "
           "made again, then sent.")
            .arg(QLocale().toString(own->across), QLocale().toString(own->down), name));
}

// The sheets made again for a printer's shift go to it; other sheets, or none, send nothing.
void SheetsWindow::printWaiting(const Outcome &outcome)
{
    if (!m_waiting)
        return;
    // Copied and cleared before anything is sent, so one request prints at most once, even if
    // sheets are shown again meanwhile.
    const Waiting waiting = *m_waiting;
    m_waiting.reset();
    if (outcome.sheets.isEmpty()) {
        statusBar()->showMessage(
            tr("Nothing was sent: the sheets could not be made again with that printer's shift."));
        return;
    }
    // The user may have changed the shift while the sheets were being made, and the first ones to
    // arrive then have another than the job asked for. They are shown, but not sent to that
    // printer.
    if (outcome.settings.backShift != waiting.shift) {
        statusBar()->showMessage(tr("Nothing was sent: the back shift changed before the sheets "
                                    "were made again."));
        return;
    }
    m_session.print(waiting.printer, waiting.copies, waiting.choice);
    updateActions();
}

// By hand, once a run is sent: the person continues or stops.
void SheetsWindow::askAfterRun(const print::Run &run)
{
    QMessageBox question(QMessageBox::Question, tr("Printing by hand"),
                         Wording::afterRun(m_session.shownSheets().settings, run),
                         QMessageBox::NoButton, this);
    QPushButton *next = question.addButton(tr("&Continue"), QMessageBox::AcceptRole);
    next->setObjectName(QStringLiteral("continue"));
    QPushButton *stop = question.addButton(tr("&Stop"), QMessageBox::RejectRole);
    stop->setObjectName(QStringLiteral("stop"));
    question.setDefaultButton(next);
    question.exec();
    // Only a click on Continue goes on. Closing the question or pressing Escape counts as Stop, so
    // no further run is sent by accident onto paper that has not been turned.
    const bool goOn = question.clickedButton() == next;
    if (!goOn)
        statusBar()->showMessage(tr("Stopped; nothing more was sent to the printer."));
    // Called for either answer, as the session stays paused between the runs until it is told.
    m_session.resume(goOn);
}

void SheetsWindow::showPrinted(const QList<int> &jobs, bool whole)
{
    // A job that was stopped leaves the status bar as it is, so the word from askAfterRun that
    // nothing more was sent can still be read. The actions and the signal below follow in both
    // cases.
    if (whole && !jobs.isEmpty()) {
        const QString printer = m_printer.isEmpty() ? tr("the default printer") : m_printer;
        statusBar()->showMessage(
            jobs.size() == 1 ? tr("Sent to %1 as job %2.").arg(printer).arg(jobs.constFirst())
                             : tr("Sent to %1 as jobs %2 to %3.")
                                   .arg(printer)
                                   .arg(jobs.constFirst())
                                   .arg(jobs.constLast()));
    }
    updateActions();
    emit printed(jobs, whole);
}

void SheetsWindow::openDialog()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open a PDF"), recent::lastFolder(),
                                                      tr("PDF documents (*.pdf);;All files (*)"));
    if (!path.isEmpty())
        openFile(path);
}

// Asks for a name the first time only; after that the same file is written again without a
// question, until another document is opened or Save As chooses another name.
void SheetsWindow::save()
{
    if (m_savePath.isEmpty())
        saveAsDialog();
    else
        saveTo(m_savePath);
}

void SheetsWindow::saveAsDialog()
{
    const QString input = m_session.document();
    if (input.isEmpty())
        return;
    QFileDialog dialog(this, tr("Save the sheets"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("PDF documents (*.pdf)"));
    // Added to a name typed without an ending, so "book" is saved as "book.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QString proposed = m_savePath.isEmpty() ? impose::defaultOutput(input) : m_savePath;
    dialog.setDirectory(QFileInfo(proposed).absolutePath());
    dialog.selectFile(QFileInfo(proposed).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Kept as soon as it is chosen, not once the file is written, so after a save that failed Save
    // tries the same place again.
    m_savePath = dialog.selectedFiles().constFirst();
    saveTo(m_savePath);
}

// Fills the menu anew from the stored list, so it has to be called after every change to that
// list, as opened and failed do.
void SheetsWindow::fillRecent()
{
    m_recent->clear();
    const QStringList files = recent::files();
    int number = 0;
    for (const QString &path : files) {
        ++number;
        // The first nine get their digit as the key to press; from the tenth on one digit would no
        // longer do, so the name stands alone. Only the file's name is shown, and the full path is
        // in the tooltip.
        const QString text = number < 10
            ? QStringLiteral("&%1 %2").arg(number).arg(QFileInfo(path).fileName())
            : QFileInfo(path).fileName();
        QAction *action = m_recent->addAction(text, this, [this, path] { openFile(path); });
        action->setToolTip(QDir::toNativeSeparators(path));
    }
    m_recent->setEnabled(!files.isEmpty());
}

QString SheetsWindow::message() const { return m_bar->text(); }

void SheetsWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Only the first of the things dragged counts here and in dropEvent. Without the acceptance Qt
    // would not deliver the drop at all, so a link to a page on the web is turned away already at
    // the window's edge.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.constFirst().isLocalFile())
        event->acceptProposedAction();
}

void SheetsWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.constFirst().isLocalFile())
        return;
    // Accepted before the file is opened, so that the program it was dragged from has its answer
    // first.
    event->acceptProposedAction();
    openFile(urls.constFirst().toLocalFile());
}

} // namespace sheets

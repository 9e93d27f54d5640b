// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sheetswindow.h"

#include "messagebar.h"
#include "output.h"
#include "paper.h"
#include "printdialog.h"
#include "testsheet.h"
#include "wording.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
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
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

namespace sheets {

namespace {

    constexpr int mostRecent = 8;
    constexpr double zoomStep = 1.25;
    constexpr int pageRole = Qt::UserRole;

    QString recentKey() { return QStringLiteral("recentFiles"); }
    QString folderKey() { return QStringLiteral("lastFolder"); }

    bool isPassword(const std::optional<impose::Failure> &failure)
    {
        return failure &&
            (failure->kind == impose::Failure::Kind::NeedsPassword ||
             failure->kind == impose::Failure::Kind::WrongPassword);
    }

} // namespace

SheetsWindow::SheetsWindow(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(tr("Lagomat Sheets"));
    setAcceptDrops(true);
    buildCentre();
    buildMenus();

    m_thread = new QThread(this);
    m_worker = new Worker;
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &Worker::finished, this, &SheetsWindow::finished);
    connect(m_worker, &Worker::progress, this, [this](int request, int percent) {
        if (request == m_latest || request == m_saveRequest)
            m_progress->setValue(percent);
    });
    m_thread->start();
    m_cancel = std::make_shared<std::atomic_bool>(false);

    const QSettings settings;
    m_panel->setChoice(restore(settings));
    connect(m_panel, &SettingsPanel::changed, this, &SheetsWindow::settingsChanged);
    fillRecent();
    updateActions();
    resize(1100, 760);
}

SheetsWindow::~SheetsWindow()
{
    m_cancel->store(true);
    m_thread->quit();
    m_thread->wait();
}

void SheetsWindow::buildCentre()
{
    auto *splitter = new QSplitter(this);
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
    scroll->setMinimumWidth(m_panel->sizeHint().width() +
                            scroll->verticalScrollBar()->sizeHint().width());
    leftLayout->addWidget(scroll, 1);
    auto *restore = new QPushButton(tr("&Restore defaults"), left);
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
    m_sides = new QListWidget(previewRow);
    m_sides->setAccessibleName(tr("Sides"));
    // Thousands of sides: one row height for all, not measured row by row.
    m_sides->setUniformItemSizes(true);
    m_sides->setToolTip(tr("Every side of every sheet, in the order the printer prints them."));
    m_view = new QPdfView(previewRow);
    m_view->setAccessibleName(tr("Preview"));
    m_view->setPageMode(QPdfView::PageMode::SinglePage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitInView);
    m_view->setPageSpacing(12);
    m_view->setFocusPolicy(Qt::StrongFocus);
    previewRow->addWidget(m_sides);
    previewRow->addWidget(m_view);
    previewRow->setStretchFactor(1, 1);
    previewRow->setSizes({ 200, 720 });
    rightLayout->addWidget(previewRow, 1);
    connect(m_sides, &QListWidget::currentRowChanged, this, &SheetsWindow::sideChosen);
    connect(m_view->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
            &SheetsWindow::pageChanged);

    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ left->minimumSizeHint().width(), 800 });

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
    m_viewActions = { zoomIn, zoomOut, fitWidth, fitPage, next, previous };

    QMenu *settings = menuBar()->addMenu(tr("S&ettings"));
    settings->addAction(tr("&Restore Defaults"), this, &SheetsWindow::restoreDefaults);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&About Lagomat Sheets"), this, [this] {
        QMessageBox::about(this, tr("About Lagomat Sheets"),
                           tr("<p><b>Lagomat Sheets</b> %1</p><p>Imposes a PDF as folded "
                              "blocks (signatures) for hand binding: every side of every "
                              "sheet, ready to print.</p>")
                               .arg(QCoreApplication::applicationVersion()));
    });
}

void SheetsWindow::updateActions()
{
    const bool open = !m_input.isEmpty();
    m_saveAction->setEnabled(open && !m_sheets.isEmpty());
    m_saveAsAction->setEnabled(open && !m_sheets.isEmpty());
    m_printAction->setEnabled(open && !m_sheets.isEmpty());
    for (QAction *action : std::as_const(m_viewActions))
        action->setEnabled(!m_labels.isEmpty());
    m_recent->setEnabled(!m_recent->isEmpty());
}

// Every change lays the document out again; older work is cancelled.
void SheetsWindow::settingsChanged()
{
    QSettings settings;
    store(settings, m_panel->choice());
    requestPreview();
}

void SheetsWindow::restoreDefaults()
{
    m_panel->setChoice({});
    settingsChanged();
}

Worker::Flag SheetsWindow::freshFlag()
{
    m_cancel->store(true);
    m_cancel = std::make_shared<std::atomic_bool>(false);
    return m_cancel;
}

void SheetsWindow::workStarted()
{
    ++m_waiting;
    m_progress->setValue(0);
    m_progress->setVisible(true);
}

void SheetsWindow::workEnded()
{
    m_waiting = std::max(0, m_waiting - 1);
    if (m_waiting == 0) {
        m_progress->setVisible(false);
        emit workDone();
    }
}

void SheetsWindow::requestOpen(const QString &path, const std::optional<QByteArray> &password)
{
    m_opening = path;
    m_openingHadPassword = password.has_value();
    const int request = m_latest = m_openRequest = ++m_requests;
    const Worker::Flag cancelled = freshFlag();
    const impose::Settings settings = m_panel->choice().settings;
    workStarted();
    Worker *worker = m_worker;
    QMetaObject::invokeMethod(
        worker,
        [worker, request, path, password, settings, cancelled] {
            worker->open(request, path, password, settings, cancelled);
        },
        Qt::QueuedConnection);
}

void SheetsWindow::requestPreview()
{
    if (m_input.isEmpty() && m_opening.isEmpty())
        return;
    const int request = m_latest = ++m_requests;
    const Worker::Flag cancelled = freshFlag();
    const impose::Settings settings = m_panel->choice().settings;
    workStarted();
    Worker *worker = m_worker;
    QMetaObject::invokeMethod(
        worker,
        [worker, request, settings, cancelled] { worker->preview(request, settings, cancelled); },
        Qt::QueuedConnection);
}

void SheetsWindow::openFile(const QString &path)
{
    m_bar->clear();
    requestOpen(path, std::nullopt);
}

void SheetsWindow::saveTo(const QString &path)
{
    const int request = m_saveRequest = ++m_requests;
    const impose::Settings settings = m_panel->choice().settings;
    workStarted();
    Worker *worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker, request, path, settings] { worker->save(request, path, settings); },
        Qt::QueuedConnection);
}

void SheetsWindow::finished(const Outcome &outcome)
{
    workEnded();
    if (outcome.request == m_saveRequest) {
        if (outcome.kind == Outcome::Kind::Saved)
            showSaved(outcome);
        else if (outcome.failure)
            m_bar->showMessage(MessageBar::Level::Error, Wording::failure(*outcome.failure));
        return;
    }
    // An opening is answered even where newer changes came since: a failure to open, a
    // password to ask for, or which document is now open.
    if (outcome.request == m_openRequest) {
        m_openRequest = 0;
        if (outcome.kind == Outcome::Kind::Failed) {
            openFailed(outcome);
            updateActions();
            return;
        }
    }
    const bool laidOut =
        outcome.kind == Outcome::Kind::Opened || outcome.kind == Outcome::Kind::Previewed;
    if (laidOut && !outcome.input.isEmpty() && outcome.input != m_input)
        opened(outcome);
    const bool cancelled = outcome.kind == Outcome::Kind::Cancelled ||
        (outcome.failure && outcome.failure->kind == impose::Failure::Kind::Cancelled);
    if (outcome.request == m_latest && !cancelled) {
        if (laidOut && !outcome.failure)
            showSheets(outcome);
        else if (outcome.failure)
            showNoSheets(Wording::failure(*outcome.failure));
    }
    updateActions();
}

// A document other than the one shown is now open.
void SheetsWindow::opened(const Outcome &outcome)
{
    m_input = outcome.input;
    m_opening.clear();
    m_savePath.clear();
    m_keepPage = 0;
    m_bar->clear();
    setWindowTitle(tr("%1 — Lagomat Sheets").arg(QFileInfo(m_input).fileName()));
    addRecent(m_input);
    QSettings().setValue(folderKey(), QFileInfo(m_input).absolutePath());
    const QString found = Wording::findings(outcome.result.findings, m_input);
    if (!found.isEmpty())
        m_bar->showMessage(MessageBar::Level::Warning, found);
}

void SheetsWindow::openFailed(const Outcome &outcome)
{
    const QString path = m_opening;
    if (isPassword(outcome.failure)) {
        const QString name = QFileInfo(path).fileName();
        const QString question = m_openingHadPassword
            ? tr("That password does not open “%1”. Try again:").arg(name)
            : tr("“%1” is protected. Its password:").arg(name);
        bool ok = false;
        const QString password = QInputDialog::getText(this, tr("Password"), question,
                                                       QLineEdit::Password, QString(), &ok);
        if (ok) {
            requestOpen(path, password.toUtf8());
            return;
        }
        m_opening.clear();
        m_bar->showMessage(MessageBar::Level::Error,
                           Wording::failure({ impose::Failure::Kind::NeedsPassword, path }));
        return;
    }
    m_opening.clear();
    if (outcome.failure) {
        m_bar->showMessage(MessageBar::Level::Error, Wording::failure(*outcome.failure));
        // A file that is gone stays in the recent list no longer.
        if (outcome.failure->kind == impose::Failure::Kind::Unreadable) {
            QSettings settings;
            QStringList recent = settings.value(recentKey()).toStringList();
            recent.removeAll(path);
            settings.setValue(recentKey(), recent);
            fillRecent();
        }
    }
}

void SheetsWindow::showNoSheets(const QString &why)
{
    m_panel->setProblem(why);
    m_keepPage = std::max(0, m_view->pageNavigator()->currentPage());
    m_view->setDocument(nullptr);
    if (m_document != nullptr)
        m_document->deleteLater();
    if (m_buffer != nullptr)
        m_buffer->deleteLater();
    m_document = nullptr;
    m_buffer = nullptr;
    m_sheets.clear();
    m_labels.clear();
    m_rows.clear();
    m_sides->clear();
    m_summaryParagraphs.clear();
    m_summary->setText(why);
    m_sideLabel->clear();
    emit previewShown();
}

void SheetsWindow::showSheets(const Outcome &outcome)
{
    m_panel->setProblem({});
    if (m_document != nullptr && m_document->pageCount() > 0)
        m_keepPage = std::max(0, m_view->pageNavigator()->currentPage());
    m_sheets = outcome.sheets;
    auto *buffer = new QBuffer(this);
    buffer->setData(m_sheets);
    buffer->open(QIODevice::ReadOnly);
    auto *document = new QPdfDocument(this);
    document->load(buffer);
    m_view->setDocument(document);
    if (m_document != nullptr)
        m_document->deleteLater();
    if (m_buffer != nullptr)
        m_buffer->deleteLater();
    m_document = document;
    m_buffer = buffer;

    m_shownSettings = outcome.settings;
    m_shownResult = outcome.result;
    m_summaryParagraphs = Wording::summary(m_input, outcome.settings, outcome.result);
    m_summary->setText(m_summaryParagraphs.join(QStringLiteral("<br>")));
    fillSides(outcome);
    const int page = std::clamp(m_keepPage, 0, int(m_labels.size()) - 1);
    pageChanged(page);
    sideChosen();
    emit previewShown();
}

// The sides in print order; by hand, between each block's fronts and backs, what to do.
void SheetsWindow::fillSides(const Outcome &outcome)
{
    const QSignalBlocker blocker(m_sides);
    m_sides->clear();
    m_rows.clear();
    m_labels = Wording::sideLabels(outcome.settings, outcome.result);
    const bool byHand = outcome.settings.duplex == impose::Duplex::Manual;
    const QList<plan::Block> &blocks = outcome.result.plan.blocks;
    int page = 0;
    const auto heading = [this](const QString &text) {
        auto *item = new QListWidgetItem(text, m_sides);
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
        item->setFlags(Qt::ItemIsEnabled);
        item->setData(pageRole, -1);
    };
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        const int sheets = blocks.at(b).sheetCount();
        for (int i = 0; i < 2 * sheets && page < m_labels.size(); ++i, ++page) {
            if (byHand && i == 0)
                heading(tr("Print the fronts of block %1:").arg(b + 1));
            if (byHand && i == sheets)
                heading(Wording::feedBack(outcome.settings, int(b), sheets));
            auto *item = new QListWidgetItem(m_labels.at(page), m_sides);
            item->setData(pageRole, page);
            m_rows.append(m_sides->count() - 1);
        }
    }
}

void SheetsWindow::pageChanged(int page)
{
    if (page < 0 || page >= m_labels.size())
        return;
    m_sideLabel->setText(
        tr("Side %1 of %2: %3").arg(page + 1).arg(m_labels.size()).arg(m_labels.at(page)));
    const QSignalBlocker blocker(m_sides);
    m_sides->setCurrentRow(m_rows.value(page, -1));
}

void SheetsWindow::sideChosen()
{
    const QListWidgetItem *item = m_sides->currentItem();
    if (item == nullptr)
        return;
    const int page = item->data(pageRole).toInt();
    if (page < 0)
        return;
    m_view->pageNavigator()->jump(page, {}, m_view->zoomFactor());
    pageChanged(page);
}

void SheetsWindow::zoomBy(double factor)
{
    const qreal current = m_view->zoomFactor();
    m_view->setZoomMode(QPdfView::ZoomMode::Custom);
    m_view->setZoomFactor(std::clamp(current * factor, 0.1, 10.0));
}

void SheetsWindow::showSaved(const Outcome &outcome)
{
    QStringList files;
    for (const impose::WrittenFile &file : outcome.result.files)
        files << file.path;
    if (files.size() == 1)
        statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(files.constFirst())));
    else if (!files.isEmpty())
        statusBar()->showMessage(tr("Saved %1 files, one a block, %2 to %3")
                                     .arg(files.size())
                                     .arg(QFileInfo(files.constFirst()).fileName(),
                                          QFileInfo(files.constLast()).fileName()));
    if (!outcome.strayParts.isEmpty()) {
        QStringList names;
        for (const QString &stray : outcome.strayParts)
            names << QFileInfo(stray).fileName();
        m_bar->showMessage(MessageBar::Level::Warning,
                           tr("%1 are not of this save, but numbered like its files; remove "
                              "them before printing them all.")
                               .arg(names.join(QStringLiteral(", "))));
    }
    emit saved(files);
}

QList<int> SheetsWindow::sendRuns(const print::Job &sheets, const QList<Run> &runs)
{
    print::Job job = sheets;
    const QString title = job.title;
    QList<int> ids;
    try {
        for (const Run &run : runs) {
            job.pageRanges = run.pages;
            job.title = run.what.isEmpty() ? title : QStringLiteral("%1, %2").arg(title, run.what);
            ids << print::submit(job);
            if (run.question.isEmpty())
                continue;
            QMessageBox question(QMessageBox::Question, tr("Printing by hand"), run.question,
                                 QMessageBox::NoButton, this);
            QPushButton *next = question.addButton(tr("&Continue"), QMessageBox::AcceptRole);
            next->setObjectName(QStringLiteral("continue"));
            QPushButton *stop = question.addButton(tr("&Stop"), QMessageBox::RejectRole);
            stop->setObjectName(QStringLiteral("stop"));
            question.setDefaultButton(next);
            question.exec();
            if (question.clickedButton() != next) {
                statusBar()->showMessage(tr("Stopped; nothing more was sent to the printer."));
                emit printed(ids, false);
                return ids;
            }
        }
    } catch (const print::PrintFailure &failure) {
        m_bar->showMessage(MessageBar::Level::Error, Wording::printFailure(failure));
        emit printed(ids, false);
        return ids;
    }
    const QString printer = job.printer.isEmpty() ? tr("the default printer") : job.printer;
    statusBar()->showMessage(ids.size() == 1
                                 ? tr("Sent to %1 as job %2.").arg(printer).arg(ids.constFirst())
                                 : tr("Sent to %1 as jobs %2 to %3.")
                                       .arg(printer)
                                       .arg(ids.constFirst())
                                       .arg(ids.constLast()));
    emit printed(ids, true);
    return ids;
}

print::Job SheetsWindow::jobFor(const PrintDialog &dialog, const QString &title,
                                const QByteArray &document, double width, double height,
                                impose::Duplex duplex)
{
    print::Job job;
    job.printer = dialog.printer();
    job.title = title;
    job.document = document;
    job.media = impose::mediaName(width, height);
    job.copies = dialog.copies();
    job.sides = duplex == impose::Duplex::Long ? print::Sides::LongEdge : print::Sides::ShortEdge;
    return job;
}

void SheetsWindow::printSheets()
{
    if (m_sheets.isEmpty())
        return;
    const impose::Settings &settings = m_shownSettings;
    const bool byHand = settings.duplex == impose::Duplex::Manual;
    const double width = m_shownResult.paperWidth;
    const double height = m_shownResult.paperHeight;
    PrintDialog dialog(Wording::printedHow(settings, width, height), byHand, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    print::Job job =
        jobFor(dialog, QFileInfo(m_input).fileName(), m_sheets, width, height, settings.duplex);
    if (!byHand) {
        sendRuns(job, { Run {} });
        return;
    }
    // Block by block: its fronts, a question, its backs, and a question before the next.
    job.sides = print::Sides::OneSided;
    const QList<plan::Block> &blocks = m_shownResult.plan.blocks;
    QList<Run> runs;
    for (const impose::HandFedBlock &block : impose::handFedBlocks(blocks, 0, int(blocks.size()))) {
        const int number = block.block + 1;
        const int count = block.lastFront - block.firstFront + 1;
        runs << Run { impose::sideRange(block.firstFront, block.lastFront),
                      tr("block %1 of %2 fronts").arg(number).arg(blocks.size()),
                      tr("Block %1 of %2: its fronts are printing. Once they are out: %3")
                              .arg(number)
                              .arg(blocks.size())
                              .arg(Wording::feedBack(settings, block.block, count)) +
                          QLatin1Char(' ') + tr("Continue sends the backs.") };
        const bool last = number == blocks.size();
        runs << Run { impose::sideRange(block.firstBack, block.lastBack),
                      tr("block %1 of %2 backs").arg(number).arg(blocks.size()),
                      last ? QString()
                           : tr("Block %1 of %2: its backs are printing. Once the block is out, "
                                "take it away; Continue sends the fronts of block %3.")
                                 .arg(number)
                                 .arg(blocks.size())
                                 .arg(number + 1) };
    }
    sendRuns(job, runs);
}

void SheetsWindow::printTestSheet()
{
    const Choice chosen = m_panel->choice();
    const impose::Settings &settings = chosen.settings;
    // Automatic paper follows a document's pages; the test sheet has none, so A4.
    const impose::Paper paper =
        settings.paper.automatic ? *impose::parsePaper(QStringLiteral("a4")) : settings.paper;
    const bool byHand = settings.duplex == impose::Duplex::Manual;
    PrintDialog dialog(Wording::printedHow(settings, paper.width, paper.height), byHand, this);
    dialog.setWindowTitle(tr("Print the Test Sheet"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    impose::MemoryOutput memory;
    impose::writeTestSheet(paper.width, paper.height, Wording::testSheet(), memory);
    print::Job job = jobFor(dialog, tr("duplex test sheet"), memory.documents().constFirst(),
                            paper.width, paper.height, settings.duplex);
    if (!byHand) {
        sendRuns(job, { Run {} });
        return;
    }
    job.sides = print::Sides::OneSided;
    sendRuns(job,
             { Run { QStringLiteral("1"), QString(),
                     tr("Page 1 is printing. Once it is out, put the sheet back into the "
                        "paper tray as it lay, not turned over, the same edge first; "
                        "Continue prints page 2.") },
               Run { QStringLiteral("2"), QString(), QString() } });
}

void SheetsWindow::openDialog()
{
    const QString folder = QSettings().value(folderKey(), QDir::homePath()).toString();
    const QString path = QFileDialog::getOpenFileName(this, tr("Open a PDF"), folder,
                                                      tr("PDF documents (*.pdf);;All files (*)"));
    if (!path.isEmpty())
        openFile(path);
}

void SheetsWindow::save()
{
    if (m_savePath.isEmpty())
        saveAsDialog();
    else
        saveTo(m_savePath);
}

void SheetsWindow::saveAsDialog()
{
    if (m_input.isEmpty())
        return;
    QFileDialog dialog(this, tr("Save the sheets"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("PDF documents (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QString proposed = m_savePath.isEmpty() ? impose::defaultOutput(m_input) : m_savePath;
    dialog.setDirectory(QFileInfo(proposed).absolutePath());
    dialog.selectFile(QFileInfo(proposed).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    m_savePath = dialog.selectedFiles().constFirst();
    saveTo(m_savePath);
}

void SheetsWindow::addRecent(const QString &path)
{
    QSettings settings;
    QStringList recent = settings.value(recentKey()).toStringList();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > mostRecent)
        recent.removeLast();
    settings.setValue(recentKey(), recent);
    fillRecent();
}

void SheetsWindow::fillRecent()
{
    m_recent->clear();
    const QStringList recent = QSettings().value(recentKey()).toStringList();
    int number = 0;
    for (const QString &path : recent) {
        ++number;
        const QString text = number < 10
            ? QStringLiteral("&%1 %2").arg(number).arg(QFileInfo(path).fileName())
            : QFileInfo(path).fileName();
        QAction *action = m_recent->addAction(text, this, [this, path] { openFile(path); });
        action->setToolTip(QDir::toNativeSeparators(path));
    }
    m_recent->setEnabled(!recent.isEmpty());
}

QString SheetsWindow::message() const { return m_bar->text(); }

void SheetsWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.constFirst().isLocalFile())
        event->acceptProposedAction();
}

void SheetsWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.constFirst().isLocalFile())
        return;
    event->acceptProposedAction();
    openFile(urls.constFirst().toLocalFile());
}

void SheetsWindow::closeEvent(QCloseEvent *event)
{
    m_cancel->store(true);
    QMainWindow::closeEvent(event);
}

} // namespace sheets

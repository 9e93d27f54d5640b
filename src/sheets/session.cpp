// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session.h"

#include "output.h"
#include "printqueue.h"
#include "wording.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

namespace sheets {

namespace {

    // Carries requests to two threads, one for laying out and saving and one for the print server,
    // and passes their answers on as signals. Each opening, preview and save takes a number from
    // one counter and a copy of the settings; finished() compares the number that comes back with
    // those remembered, to tell a save, an opening and the newest layout from one overtaken. The
    // layout last shown stays in m_shown, which print() works from. Printing goes run by run:
    // sendNext() queues one, submitted() moves on, pauses or ends, and resume() goes on after a
    // pause.
    bool isPassword(const std::optional<impose::Failure> &failure)
    {
        return failure &&
            (failure->kind == impose::Failure::Kind::NeedsPassword ||
             failure->kind == impose::Failure::Kind::WrongPassword);
    }

    // A cancelled request may come back as an outcome of that kind or as a failure that says so;
    // both count.
    bool isCancelled(const Outcome &outcome)
    {
        return outcome.kind == Outcome::Kind::Cancelled ||
            (outcome.failure && outcome.failure->kind == impose::Failure::Kind::Cancelled);
    }

} // namespace

Session::Session(QObject *parent) : QObject(parent)
{
    m_thread = new QThread(this);
    // Made without a parent, since an object with one cannot be moved to another thread. It is
    // deleted as its thread finishes instead.
    m_worker = new Worker;
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &Worker::finished, this, &Session::finished);
    connect(m_worker, &Worker::progress, this, [this](int request, int percent) {
        // Progress of a request that a newer one has replaced is dropped, or the percentage would
        // jump between the two.
        if (request == m_latest || request == m_saveRequest)
            emit progressed(percent);
    });
    m_thread->start();
    m_cancel = std::make_shared<std::atomic_bool>(false);

    m_printThread = new QThread(this);
    m_queue = new PrintQueue;
    m_queue->moveToThread(m_printThread);
    connect(m_printThread, &QThread::finished, m_queue, &QObject::deleteLater);
    connect(m_queue, &PrintQueue::submitted, this, &Session::submitted);
    connect(m_queue, &PrintQueue::refused, this, [this](const print::PrintFailure &failure) {
        // The reason goes out first, then stopPrinting() ends the job with the runs that did get
        // through.
        emit printFailed(failure);
        stopPrinting(false);
    });
    connect(m_queue, &PrintQueue::printersFound, this, &Session::printersFound);
    connect(m_queue, &PrintQueue::printersUnavailable, this, &Session::printersUnavailable);
    m_printThread->start();
}

Session::~Session()
{
    // The flag lets a layout under way stop early. Both threads are told to quit before either is
    // waited for, so they wind down side by side. A save is given no flag, so one that is running
    // is waited for.
    m_cancel->store(true);
    m_thread->quit();
    m_printThread->quit();
    m_thread->wait();
    m_printThread->wait();
}

Worker::Flag Session::freshFlag()
{
    // The old flag stays raised for the request that holds it, and the new request gets one of its
    // own. Lowering a single shared flag again could let the old request miss it.
    m_cancel->store(true);
    m_cancel = std::make_shared<std::atomic_bool>(false);
    return m_cancel;
}

// Counts the requests not yet answered and tells only of the first: a preview asked for while
// another runs takes the count from 1 to 2 without a second signal. Each call needs one ended(),
// which finished() makes.
void Session::started()
{
    if (m_waiting++ == 0)
        emit busyChanged(true);
    emit progressed(0);
}

void Session::ended()
{
    m_waiting = std::max(0, m_waiting - 1);
    if (m_waiting == 0)
        emit busyChanged(false);
}

void Session::open(const QString &path) { requestOpen(path, std::nullopt); }

void Session::openWithPassword(const QString &path, const QByteArray &password)
{
    requestOpen(path, password);
}

// Only forgets the path, as when no password is given; it raises no flag.
void Session::cancelOpening() { m_opening.clear(); }

void Session::requestOpen(const QString &path, const std::optional<QByteArray> &password)
{
    // Kept until the document is open or has failed for good, so that finished() can name it when
    // it asks for a password.
    m_opening = path;
    m_openingHadPassword = password.has_value();
    const int request = m_latest = m_openRequest = ++m_requests;
    const Worker::Flag cancelled = freshFlag();
    const impose::Settings settings = m_settings;
    started();
    Worker *worker = m_worker;
    QMetaObject::invokeMethod(
        worker,
        [worker, request, path, password, settings, cancelled] {
            worker->open(request, path, password, settings, cancelled);
        },
        Qt::QueuedConnection);
}

void Session::setSettings(const impose::Settings &settings)
{
    m_settings = settings;
    requestPreview();
}

void Session::requestPreview()
{
    // While a document is still opening the preview is asked for all the same: it queues behind
    // the opening in the worker.
    if (m_input.isEmpty() && m_opening.isEmpty())
        return;
    const int request = m_latest = ++m_requests;
    const Worker::Flag cancelled = freshFlag();
    const impose::Settings settings = m_settings;
    started();
    Worker *worker = m_worker;
    QMetaObject::invokeMethod(
        worker,
        [worker, request, settings, cancelled] { worker->preview(request, settings, cancelled); },
        Qt::QueuedConnection);
}

void Session::save(const QString &path)
{
    // Neither m_latest nor the flag is touched, so a save does not overtake the preview, and
    // settings changed meanwhile do not cancel the save.
    const int request = m_saveRequest = ++m_requests;
    const impose::Settings settings = m_settings;
    started();
    Worker *worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker, request, path, settings] { worker->save(request, path, settings); },
        Qt::QueuedConnection);
}

namespace {

    // Every file a save wrote: the sheets', then the cover's and the case's.
    QStringList savedFiles(const impose::Result &result)
    {
        QStringList files;
        for (const impose::WrittenFile &file : result.files)
            files << file.path;
        for (const QString &extra : { result.coverFile, result.caseFile }) {
            if (!extra.isEmpty())
                files << extra;
        }
        return files;
    }

} // namespace

void Session::finished(const Outcome &outcome)
{
    // Answered before the busy state ends, so that a watcher of busyChanged sees it done.
    const auto done = qScopeGuard([this] { ended(); });
    if (outcome.request == m_saveRequest) {
        if (outcome.kind == Outcome::Kind::Saved) {
            emit saved(savedFiles(outcome.result), outcome.strayParts);
        } else if (outcome.failure) {
            emit failed(*outcome.failure);
        }
        return;
    }
    // An opening is answered even where newer changes came since: a failure to open, a
    // password to ask for, or which document is now open.
    if (outcome.request == m_openRequest) {
        m_openRequest = 0;
        if (outcome.kind == Outcome::Kind::Failed) {
            if (isPassword(outcome.failure)) {
                emit needsPassword(m_opening, m_openingHadPassword);
                return;
            }
            m_opening.clear();
            if (outcome.failure)
                emit failed(*outcome.failure);
            return;
        }
    }
    const bool laidOut =
        outcome.kind == Outcome::Kind::Opened || outcome.kind == Outcome::Kind::Previewed;
    // The first layout to bring a new document announces it, be it the opening's own or that of a
    // preview queued after it.
    if (laidOut && !outcome.input.isEmpty() && outcome.input != m_input) {
        m_input = outcome.input;
        m_opening.clear();
        emit opened(m_input, outcome.result.findings);
    }
    // Only the newest request may change what is shown. If an opening is request 5 and a changed
    // setting makes a preview 6, outcome 5 can still announce the document, but only 6 gets past
    // here.
    if (outcome.request != m_latest || isCancelled(outcome))
        return;
    if (laidOut && !outcome.failure) {
        m_shown = outcome;
        emit shown(outcome);
    } else if (outcome.failure) {
        // A refused layout clears the one before it, so that print() cannot send sheets that no
        // longer match the settings.
        m_shown = {};
        emit refused(*outcome.failure);
    }
}

void Session::print(const QString &printer, int copies, const print::Choice &choice)
{
    // Settings are taken from the layout shown, not from m_settings, which may already be ahead of
    // it.
    const Outcome &sheets = m_shown;
    if (sheets.sheets.isEmpty() || isPrinting())
        return;
    const print::Job job = print::jobFor(
        printer, QFileInfo(m_input).fileName(), sheets.sheets, sheets.result.paperWidth,
        sheets.result.paperHeight,
        print::sidesFor(sheets.settings.duplex, sheets.settings.binding.fold), copies);
    QList<std::pair<print::Job, print::Run>> runs;
    for (const print::Run &run :
         print::runsOf(sheets.result.plan.blocks, sheets.settings.duplex,
                       sheets.settings.reverseBacks, choice, sheets.result.cutting.parts))
        runs.append({ job, run });
    // The whole book takes its cover and its case along, each a job of its own.
    const impose::Duplex duplex = sheets.settings.duplex;
    if (choice.kind == print::Choice::Kind::All && sheets.result.cover) {
        const impose::CoverSheet &cover = *sheets.result.cover;
        const bool inside = !cover.layout.inside.isEmpty();
        const print::Job coverJob = print::jobFor(
            printer, Wording::coverTitle(QFileInfo(m_input).fileName()), sheets.cover,
            cover.paperWidth, cover.paperHeight, print::coverSides(duplex, inside), copies);
        for (const print::Run &run : print::coverRuns(duplex, inside))
            runs.append({ coverJob, run });
    }
    if (choice.kind == print::Choice::Kind::All && sheets.result.caseTemplate) {
        const impose::CaseTemplate &layout = *sheets.result.caseTemplate;
        // One copy, one-sided, whatever was asked for the sheets: it is a template, not a part of
        // each book.
        runs.append({ print::jobFor(printer, Wording::caseTitle(QFileInfo(m_input).fileName()),
                                    sheets.caseTemplate, layout.paperWidth, layout.paperHeight,
                                    print::Sides::OneSided, 1),
                      print::Run {} });
    }
    if (!runs.isEmpty())
        sendRuns(runs);
}

// Needs no open document: the sheet is written in memory from the current settings.
void Session::printTestSheet(const QString &printer, int copies, const impose::Paper &paper,
                             const impose::TestSheetText &text)
{
    if (isPrinting())
        return;
    // Turned as the book's sheets are: its scales read the shift for them.
    const impose::PrintedSheet sheet =
        impose::turnedPaper(paper, m_settings.binding, m_settings.up);
    const double width = sheet.width;
    const double height = sheet.height;
    impose::MemoryOutput memory;
    impose::writeTestSheet(width, height, text, memory);
    const print::Job job =
        print::jobFor(printer, Wording::testSheetTitle(), memory.documents().constFirst(), width,
                      height, print::sidesFor(m_settings.duplex), copies);
    QList<std::pair<print::Job, print::Run>> runs;
    for (const print::Run &run : print::testSheetRuns(m_settings.duplex))
        runs.append({ job, run });
    sendRuns(runs);
}

// The list must hold at least one run, as sendNext() reads the first without checking.
void Session::sendRuns(const QList<std::pair<print::Job, print::Run>> &runs)
{
    m_runs = runs;
    m_nextRun = 0;
    m_sent.clear();
    sendNext();
}

void Session::sendNext()
{
    const auto &[queued, run] = m_runs.at(m_nextRun);
    // A copy, so the queued job keeps its own title for the runs that follow.
    print::Job job = queued;
    job.pageRanges = run.pages;
    job.title = Wording::jobTitle(queued.title, run);
    PrintQueue *queue = m_queue;
    QMetaObject::invokeMethod(
        queue, [queue, job] { queue->submit(job); }, Qt::QueuedConnection);
}

void Session::submitted(int id)
{
    // An answer that arrives after printing was stopped is left out.
    if (!isPrinting())
        return;
    m_sent << id;
    // The index moves on before the pause, so resume() finds the next run ready. With two runs and
    // a pause after the first, it stands at 1 while waiting; the second answer makes it 2, the
    // size of the list, and printing ends as whole.
    const print::Run &run = m_runs.at(m_nextRun++).second;
    if (run.pauses) {
        emit printPaused(run, id);
        return;
    }
    if (m_nextRun < m_runs.size())
        sendNext();
    else
        stopPrinting(true);
}

void Session::resume(bool goOn)
{
    if (!isPrinting())
        return;
    // A pause after the last run leaves nothing to send, so going on ends the printing as whole;
    // declining ends it as not whole.
    if (goOn && m_nextRun < m_runs.size())
        sendNext();
    else
        stopPrinting(goOn);
}

void Session::stopPrinting(bool whole)
{
    // The state is cleared before the signal, so whoever receives it can start printing again at
    // once. The job numbers go out even when printing broke off, as those jobs were already
    // submitted.
    const QList<int> sent = m_sent;
    m_runs.clear();
    m_sent.clear();
    m_nextRun = 0;
    emit printed(sent, whole);
}

// Shares the queue's thread with the jobs, so it is answered after those sent before it.
void Session::findPrinters()
{
    PrintQueue *queue = m_queue;
    QMetaObject::invokeMethod(
        queue, [queue] { queue->findPrinters(); }, Qt::QueuedConnection);
}

} // namespace sheets

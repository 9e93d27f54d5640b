// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The document open in Lagomat Sheets and the work on it, without a window: the worker
// thread that parses it once and lays it out again for each change, the requests and
// their cancelling, the password asked again, saving, and printing in runs through a
// print server on a thread of its own. The window only shows and asks; the tests drive a
// session alone.

#include "printing.h"
#include "runs.h"
#include "testsheet.h"
#include "worker.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <utility>

class QThread;

namespace sheets {

class PrintQueue;

class Session : public QObject
{
    Q_OBJECT

public:
    explicit Session(QObject *parent = nullptr);
    ~Session() override;
    Q_DISABLE_COPY_MOVE(Session)

    // Opens `path` and lays it out; the document open so far stays open if it cannot be.
    // A protected one asks for its password by needsPassword.
    void open(const QString &path);
    // The answer to needsPassword.
    void openWithPassword(const QString &path, const QByteArray &password);
    // No password given: the opening ends, the document open so far stays.
    void cancelOpening();
    // Lays the open document out again; older work is cancelled.
    void setSettings(const impose::Settings &settings);
    // Writes the sheets of the current settings to `path`, as the command line writes them.
    void save(const QString &path);

    // Sends the sheets shown, in their runs; by hand, after each run that pauses, asks by
    // printPaused and waits for resume().
    void print(const QString &printer, int copies, const print::Choice &choice = {});
    // Sends the duplex test sheet on `paper`, turned as the sheets are, in its runs.
    void printTestSheet(const QString &printer, int copies, const impose::Paper &paper,
                        const impose::TestSheetText &text);
    // After printPaused: go on with the next run, or send nothing more.
    void resume(bool goOn);
    // The print server's printers, by printersFound or printersUnavailable.
    void findPrinters();

    bool isBusy() const { return m_waiting > 0; }
    bool isPrinting() const { return !m_runs.isEmpty(); }
    QString document() const { return m_input; }
    const impose::Settings &settings() const { return m_settings; }
    // The sheets shown last, and what made them; empty before the first.
    const Outcome &shownSheets() const { return m_shown; }

signals:
    // A document other than the one open is now open.
    void opened(const QString &path, const impose::Findings &findings);
    // The latest settings laid out: the sheets to show.
    void shown(const sheets::Outcome &outcome);
    // The latest settings make no sheets of the document: why.
    void refused(const impose::Failure &failure);
    // Opening or saving failed; what was open stays open.
    void failed(const impose::Failure &failure);
    // A protected document; `wrong` where the password given did not open it.
    void needsPassword(const QString &path, bool wrong);
    void saved(const QStringList &files, const QStringList &strayParts);
    void busyChanged(bool busy);
    void progressed(int percent);
    // A run was sent as job `job`; the person acts, then resume().
    void printPaused(const print::Run &run, int job);
    // Jobs sent, and whether the run went to its end.
    void printed(const QList<int> &jobs, bool whole);
    void printFailed(const print::PrintFailure &failure);
    void printersFound(const QList<print::Destination> &printers);
    void printersUnavailable(const print::PrintFailure &failure);

private:
    void requestOpen(const QString &path, const std::optional<QByteArray> &password);
    void requestPreview();
    Worker::Flag freshFlag();
    void started();
    void ended();
    void finished(const Outcome &outcome);
    // Each run of its job, one after another, pausing where a run says.
    void sendRuns(const QList<std::pair<print::Job, print::Run>> &runs);
    void sendNext();
    void submitted(int id);
    void stopPrinting(bool whole);

    QThread *m_thread = nullptr;
    Worker *m_worker = nullptr; // on m_thread, deleted when it ends
    QThread *m_printThread = nullptr;
    PrintQueue *m_queue = nullptr; // on m_printThread, deleted when it ends

    impose::Settings m_settings;
    int m_requests = 0;
    int m_latest = 0; // the open or preview whose outcome is shown
    int m_saveRequest = 0;
    int m_openRequest = 0; // the opening not yet answered
    int m_waiting = 0;
    Worker::Flag m_cancel;
    QString m_opening; // asked to open, not yet open
    bool m_openingHadPassword = false;
    QString m_input; // the open document
    Outcome m_shown;

    // A print run under way: the job, its runs, the next to send, the jobs sent.
    QList<std::pair<print::Job, print::Run>> m_runs;
    int m_nextRun = 0;
    QList<int> m_sent;
};

} // namespace sheets

Q_DECLARE_METATYPE(print::Run)
Q_DECLARE_METATYPE(impose::Failure)

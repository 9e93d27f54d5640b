// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lagomat Sheets: open a PDF, set the sheets and the binder's options, see every side as
// it will print, save.

#include "printing.h"
#include "settingspanel.h"
#include "worker.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>

#include <optional>

class QAction;
class QBuffer;
class QLabel;
class QListWidget;
class QMenu;
class QPdfDocument;
class QPdfView;
class QProgressBar;
class QThread;

namespace sheets {

class MessageBar;
class PrintDialog;

class SheetsWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit SheetsWindow(QWidget *parent = nullptr);
    ~SheetsWindow() override;
    Q_DISABLE_COPY_MOVE(SheetsWindow)

    // Opens `path`; the document open so far stays open if it cannot be.
    void openFile(const QString &path);
    // Writes the sheets to `path` with the current settings.
    void saveTo(const QString &path);

    // For the tests and the benchmark: what the window shows.
    bool isBusy() const { return m_waiting > 0; }
    QString document() const { return m_input; }
    QString message() const;
    QStringList summary() const { return m_summaryParagraphs; }
    QStringList sideLabels() const { return m_labels; }
    QByteArray shownSheets() const { return m_sheets; }
    SettingsPanel *settingsPanel() const { return m_panel; }
    QPdfView *preview() const { return m_view; }

signals:
    // The sides of the latest settings are on screen, or the latest work has ended.
    void previewShown();
    void saved(const QStringList &files);
    // Jobs sent to the printer, and whether the run went to its end.
    void printed(const QList<int> &jobs, bool whole);
    void workDone();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void buildCentre();
    void settingsChanged();
    void restoreDefaults();
    void openDialog();
    void save();
    void saveAsDialog();
    void requestOpen(const QString &path, const std::optional<QByteArray> &password);
    void requestPreview();
    Worker::Flag freshFlag();
    void finished(const Outcome &outcome);
    void opened(const Outcome &outcome);
    void openFailed(const Outcome &outcome);
    void showSheets(const Outcome &outcome);
    void showNoSheets(const QString &why);
    void showSaved(const Outcome &outcome);
    void fillSides(const Outcome &outcome);
    void pageChanged(int page);
    void sideChosen();
    void workStarted();
    void workEnded();
    void addRecent(const QString &path);
    void fillRecent();
    void zoomBy(double factor);
    void printSheets();
    void printTestSheet();
    // One job per run; after each run with a question, the person continues or stops.
    struct Run
    {
        QString pages; // page ranges, empty for all
        QString what; // added to the job's name
        QString question; // asked once the run is sent; empty: none
    };
    QList<int> sendRuns(const print::Job &sheets, const QList<Run> &runs);
    // The job as the print dialog and the settings set it, both sides.
    static print::Job jobFor(const PrintDialog &dialog, const QString &title,
                             const QByteArray &document, double width, double height,
                             impose::Duplex duplex);
    void updateActions();

    SettingsPanel *m_panel = nullptr;
    QLabel *m_summary = nullptr;
    MessageBar *m_bar = nullptr;
    QLabel *m_sideLabel = nullptr;
    QPdfView *m_view = nullptr;
    QListWidget *m_sides = nullptr;
    QProgressBar *m_progress = nullptr;
    QMenu *m_recent = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    QAction *m_printAction = nullptr;
    QList<QAction *> m_viewActions;

    QThread *m_thread = nullptr;
    Worker *m_worker = nullptr; // on m_thread, deleted when it ends
    int m_requests = 0;
    int m_latest = 0; // the open or preview whose outcome is shown
    int m_saveRequest = 0;
    int m_openRequest = 0; // the opening not yet answered
    int m_waiting = 0;
    Worker::Flag m_cancel;
    QString m_opening; // asked to open, not yet open
    bool m_openingHadPassword = false;

    QString m_input; // the open document
    QString m_savePath; // where Save writes it, once chosen
    QByteArray m_sheets;
    QPdfDocument *m_document = nullptr;
    QBuffer *m_buffer = nullptr;
    QStringList m_labels;
    impose::Settings m_shownSettings; // what the sheets shown were made with
    impose::Result m_shownResult;
    QList<int> m_rows; // each side's row in the list
    QStringList m_summaryParagraphs;
    int m_keepPage = 0;
};

} // namespace sheets

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lagomat Sheets: open a PDF, set the sheets and the binder's options, see every side as
// it will print, save. The window builds, shows and asks; its session does the work.

#include "layout.h"
#include "printing.h"
#include "session.h"
#include "settingspanel.h"
#include "sidepreview.h"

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
class QSplitter;
class QStackedWidget;

namespace sheets {

class BookView;
class MessageBar;

class SheetsWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit SheetsWindow(QWidget *parent = nullptr);
    ~SheetsWindow() override = default;
    Q_DISABLE_COPY_MOVE(SheetsWindow)

    // Opens `path`; the document open so far stays open if it cannot be.
    void openFile(const QString &path);
    // Writes the sheets to `path` with the current settings.
    void saveTo(const QString &path);

    // For the tests and the benchmark: what the window shows.
    bool isBusy() const { return m_session.isBusy(); }
    QString document() const { return m_session.document(); }
    QString message() const;
    QStringList summary() const { return m_summaryParagraphs; }
    QStringList sideLabels() const { return m_labels; }
    QByteArray shownSheets() const { return m_session.shownSheets().sheets; }
    SettingsPanel *settingsPanel() const { return m_panel; }
    SidePreview *preview() const { return m_view; }
    BookView *bookView() const { return m_book; }
    bool showsBook() const;
    Session &session() { return m_session; }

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
    void connectSession();
    void restoreSettings();
    void restoreLayout();
    void settingsChanged();
    void restoreDefaults();
    void undoDefaults();
    void endUndo();
    void openDialog();
    void save();
    void saveAsDialog();
    void opened(const QString &path, const impose::Findings &findings);
    void failed(const impose::Failure &failure);
    void askPassword(const QString &path, bool wrong);
    void showSheets(const Outcome &outcome);
    void showNoSheets(const impose::Failure &failure);
    void showSaved(const QStringList &written, const QStringList &strayParts);
    void fillSides(const Outcome &outcome);
    void keepShownSide();
    void pageChanged(int page);
    void sideChosen();
    void fillRecent();
    void zoomBy(double factor);
    void showBook(bool shown);
    void showKeys();
    void openGuide();
    // Printing: the printers are looked for first, then the dialog asks where to.
    void printSheets();
    void printTestSheet();
    void choosePrinter(const QList<print::Destination> &printers,
                       const std::optional<print::PrintFailure> &unavailable);
    void printOn(const QString &printer, int copies, const print::Choice &choice);
    void printWaiting(const Outcome &outcome);
    void askAfterRun(const print::Run &run);
    void showPrinted(const QList<int> &jobs, bool whole);
    void updateActions();

    Session m_session;
    SettingsPanel *m_panel = nullptr;
    QLabel *m_summary = nullptr;
    MessageBar *m_bar = nullptr;
    QLabel *m_sideLabel = nullptr;
    SidePreview *m_view = nullptr;
    BookView *m_book = nullptr;
    QStackedWidget *m_stack = nullptr; // the sheets, or the book read back from them
    QListWidget *m_sides = nullptr;
    QSplitter *m_splitter = nullptr; // the settings beside the sheets
    QSplitter *m_previewRow = nullptr; // the list of sides beside the preview
    QProgressBar *m_progress = nullptr;
    QMenu *m_recent = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    QAction *m_printAction = nullptr;
    QList<QAction *> m_viewActions;
    QAction *m_bookAction = nullptr;
    QAction *m_guidesAction = nullptr;
    QAction *m_undoDefaults = nullptr;
    impose::Settings m_beforeDefaults; // what Restore defaults replaced

    // The sheets shown, loaded again into the one document for each layout.
    QPdfDocument *m_document = nullptr;
    QBuffer *m_buffer = nullptr;
    QString m_savePath; // where Save writes, once chosen
    QStringList m_labels;
    QList<int> m_rows; // each side's row in the list
    QStringList m_summaryParagraphs;
    QList<impose::Side> m_order; // the sides shown, in print order
    // The side to show again once the sheets are laid out anew; none: the first.
    std::optional<impose::Side> m_keep;
    bool m_outOfDate = false; // the sheets shown are of settings since changed
    bool m_testSheet = false; // the printers are looked for to print the test sheet
    QString m_printer; // the one printed on last; empty: the default
    // Sheets to print once they are made again with the printer's own back shift.
    struct Waiting
    {
        QString printer;
        int copies = 1;
        print::Choice choice;
        impose::BackShift shift;
    };
    std::optional<Waiting> m_waiting;
};

} // namespace sheets

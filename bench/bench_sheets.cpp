// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lagomat Sheets against lagomat-impose, in one run: from opening a document to its first
// side painted, and from changing an option to the new first side painted, each against
// the time lagomat-impose takes for the whole document; and the longest the window's
// event loop went without turning, seen by a timer that should fire every 10 ms.

#include "bookview.h"
#include "fixtures.h"
#include "sheetswindow.h"

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPdfPageRenderer>
#include <QPdfView>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr int rounds = 3;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Seconds lagomat-impose takes for the whole document, written to a file.
double imposeSeconds(const QString &impose, const QString &input, const QString &output)
{
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.start(impose, { QStringLiteral("-q"), input, QStringLiteral("-o"), output });
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        std::fprintf(stderr, "bench_sheets: lagomat-impose failed on %s\n", qPrintable(input));
        std::exit(1);
    }
    return double(clock.nsecsElapsed()) / 1e9;
}

// Counts the time until the preview next paints a side it has rendered, and the longest
// pause of the event loop meanwhile.
class Watch : public QObject
{
    Q_OBJECT

public:
    explicit Watch(sheets::SheetsWindow &window, QObject *parent = nullptr)
        : QObject(parent), m_window(window)
    {
        m_heartbeat.setInterval(10);
        connect(&m_heartbeat, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longestPause = std::max(m_longestPause, now - m_lastBeat);
            m_lastBeat = now;
        });
        window.preview()->viewport()->installEventFilter(this);
    }

    // Seconds from `start` until a rendered side is painted; the longest pause in ms.
    std::pair<double, double> time(const std::function<void()> &start)
    {
        // The view renders on a thread of its own and paints the image once it is there.
        auto *renderer = m_window.preview()->findChild<QPdfPageRenderer *>();
        m_shown = false;
        m_rendered = false;
        m_painted = false;
        // Only a side rendered from the new sheets counts.
        const QMetaObject::Connection shown = connect(
            &m_window, &sheets::SheetsWindow::previewShown, this, [this] { m_shown = true; });
        const QMetaObject::Connection rendered = renderer == nullptr
            ? QMetaObject::Connection()
            : connect(renderer, &QPdfPageRenderer::pageRendered, this,
                      [this] { m_rendered = m_shown; });
        m_clock.start();
        m_lastBeat = 0;
        m_longestPause = 0;
        m_heartbeat.start();
        start();
        if (!QTest::qWaitFor([this] { return m_painted; }, 600000)) {
            std::fprintf(stderr, "bench_sheets: no side was painted in ten minutes\n");
            std::exit(1);
        }
        m_heartbeat.stop();
        disconnect(rendered);
        disconnect(shown);
        return { double(m_paintedAt) / 1e9, double(m_longestPause) / 1e6 };
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_rendered && !m_painted) {
            m_painted = true;
            m_paintedAt = m_clock.nsecsElapsed();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    sheets::SheetsWindow &m_window;
    QTimer m_heartbeat;
    QElapsedTimer m_clock;
    qint64 m_lastBeat = 0;
    qint64 m_longestPause = 0;
    qint64 m_paintedAt = 0;
    bool m_shown = false;
    bool m_rendered = false;
    bool m_painted = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Lagomat"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_sheets"));
    QSettings().clear();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: bench_sheets LAGOMAT_IMPOSE DATA_FOLDER\n");
        return 2;
    }
    const QDir data(args.at(2));
    if (!data.mkpath(QStringLiteral(".")))
        return 1;
    // The documents of the imposer's benchmark, made once and kept.
    const std::array<std::pair<const char *, QString>, 2> cases { {
        { "4095 small pages", data.filePath(QStringLiteral("pages-4095.pdf")) },
        { "text in embedded fonts", data.filePath(QStringLiteral("text-600.pdf")) },
    } };
    if (!QFileInfo::exists(cases[0].second) && !fixtures::writeNumbered(cases[0].second, 4095))
        return 1;
    if (!QFileInfo::exists(cases[1].second) && !fixtures::writeText(cases[1].second, 600))
        return 1;

    std::printf("%-24s %9s %9s %7s %9s %7s %9s\n", "document", "impose s", "open s", "ratio",
                "change s", "ratio", "pause ms");
    double worst = 0;
    double longestPause = 0;
    double worstBook = 0;
    for (const auto &entry : cases) {
        // Named, not bound: a lambda below takes the input.
        const char *name = entry.first;
        const QString &input = entry.second;
        std::vector<double> impose;
        std::vector<double> open;
        std::vector<double> change;
        std::vector<double> firstSide;
        std::vector<double> firstSpread;
        for (int round = 0; round < rounds; ++round) {
            impose.push_back(
                imposeSeconds(args.at(1), input, data.filePath(QStringLiteral("imposed.pdf"))));
            sheets::SheetsWindow window;
            window.resize(1200, 800);
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                return 1;
            Watch watch(window);
            const auto [opened, openPause] = watch.time([&] { window.openFile(input); });
            auto *gutter = window.findChild<QDoubleSpinBox *>(QStringLiteral("gutter"));
            const auto [changed, changePause] =
                watch.time([gutter, round] { gutter->setValue(2 + round); });
            open.push_back(opened);
            change.push_back(changed);
            // The book's first spread against the first side, each rendered afresh from
            // the sheets shown: the side at the size the preview paints it.
            const QSize viewport = window.preview()->viewport()->size();
            QElapsedTimer clock;
            clock.start();
            const QImage side =
                window.preview()->document()->render(0,
                                                     window.preview()
                                                         ->document()
                                                         ->pagePointSize(0)
                                                         .scaled(viewport, Qt::KeepAspectRatio)
                                                         .toSize());
            const double sideSeconds = double(clock.nsecsElapsed()) / 1e9;
            sheets::BookModel *book = window.bookView()->model();
            book->setPageHeight(book->pageHeight()); // its rendered sides forgotten
            clock.restart();
            const QImage spread = book->spread(0, book->pageHeight());
            const double spreadSeconds = double(clock.nsecsElapsed()) / 1e9;
            if (side.isNull() || spread.isNull())
                return 1;
            firstSide.push_back(sideSeconds);
            firstSpread.push_back(spreadSeconds);
            longestPause = std::max({ longestPause, openPause, changePause });
        }
        const double floor = median(impose);
        const double openRatio = median(open) / floor;
        const double changeRatio = median(change) / floor;
        worst = std::max({ worst, openRatio, changeRatio });
        std::printf("%-24s %9.3f %9.3f %6.2fx %9.3f %6.2fx\n", name, floor, median(open), openRatio,
                    median(change), changeRatio);
        const double bookRatio = median(firstSpread) / median(firstSide);
        worstBook = std::max(worstBook, bookRatio);
        std::printf("%-24s first side %.1f ms, the book's first spread %.1f ms: %.2fx\n", "",
                    1000 * median(firstSide), 1000 * median(firstSpread), bookRatio);
    }
    std::printf("worst: %.2fx the imposer's time (bound 1.5x); the event loop paused at most "
                "%.0f ms (bound 50 ms); the book's first spread %.2fx the first side (bound "
                "1.5x)\n",
                worst, longestPause, worstBook);
    return 0;
}

#include "bench_sheets.moc"

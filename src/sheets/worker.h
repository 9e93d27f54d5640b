// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The imposing work of the window, on a thread of its own: the PDF library holds one
// parsed document there and lays it out again for every change, so the window never
// waits for it.

#include "imposer.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace sheets {

// What one request came to.
struct Outcome
{
    enum class Kind {
        Opened, // a new document, parsed and laid out
        Previewed, // the open document laid out again
        Saved,
        Failed,
        Cancelled, // a newer request came first
    };
    Kind kind = Kind::Failed;
    int request = 0;
    QString input; // the document's path
    int pageCount = 0;
    QByteArray sheets; // the imposed sheets, one document, for the preview
    QByteArray cover; // with a cover and a case, their documents, to print
    QByteArray caseTemplate;
    impose::Result result;
    impose::Settings settings; // what the sheets were made with
    QStringList strayParts; // saved split: older files numbered like these
    std::optional<impose::Failure> failure;
};

// Lives on its own thread; every call comes queued from the window, and every outcome
// goes back as a signal.
class Worker : public QObject
{
    Q_OBJECT

public:
    using Flag = std::shared_ptr<std::atomic_bool>;

    explicit Worker(QObject *parent = nullptr);
    ~Worker() override;
    Q_DISABLE_COPY_MOVE(Worker)

    // Reads `path` and lays it out; the document open so far stays open if this fails.
    void open(int request, const QString &path, const std::optional<QByteArray> &password,
              const impose::Settings &settings, const Flag &cancelled);
    // The open document with other settings.
    void preview(int request, const impose::Settings &settings, const Flag &cancelled);
    // The open document written to `path` (numbered after it with split), as the
    // command line writes it.
    void save(int request, const QString &path, const impose::Settings &settings);

signals:
    void progress(int request, int percent);
    void finished(const sheets::Outcome &outcome);

private:
    template<typename Work>
    void answer(int request, Work work);
    std::function<void(int)> reporter(int request);
    Outcome layOut(int request, Outcome::Kind kind, const impose::Settings &settings,
                   const Flag &cancelled);

    std::unique_ptr<impose::Source> m_source;
    QString m_input;
};

} // namespace sheets

Q_DECLARE_METATYPE(sheets::Outcome)

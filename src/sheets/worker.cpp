// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worker.h"

#include "wording.h"

namespace sheets {

namespace {

    Outcome failed(int request, const impose::Failure &failure)
    {
        Outcome outcome;
        outcome.request = request;
        outcome.kind = failure.kind == impose::Failure::Kind::Cancelled ? Outcome::Kind::Cancelled
                                                                        : Outcome::Kind::Failed;
        outcome.failure = failure;
        return outcome;
    }

} // namespace

Worker::Worker(QObject *parent) : QObject(parent) { }

Worker::~Worker() = default;

// The imposer reports often; the window hears of each new percentage once.
std::function<void(int)> Worker::reporter(int request)
{
    return [this, request, reported = -1](int percent) mutable {
        if (percent == reported)
            return;
        reported = percent;
        emit progress(request, percent);
    };
}

Outcome Worker::layOut(int request, Outcome::Kind kind, const impose::Settings &settings,
                       const Flag &cancelled)
{
    // The preview shows every sheet in one document, whatever the files will be.
    impose::Settings shown = settings;
    shown.split = false;
    impose::MemoryOutput memory;
    impose::Control control;
    control.cancelled = cancelled.get();
    control.progress = reporter(request);
    control.caseWords = Wording::caseWords();
    Outcome outcome;
    outcome.kind = kind;
    outcome.request = request;
    outcome.input = m_input;
    outcome.pageCount = m_source->pageCount();
    outcome.settings = settings;
    outcome.result = impose::impose(*m_source, shown, memory, control);
    const QList<QByteArray> &documents = memory.documents();
    outcome.sheets = documents.constFirst();
    qsizetype next = 1;
    if (outcome.result.cover)
        outcome.cover = documents.at(next++);
    if (outcome.result.caseTemplate)
        outcome.caseTemplate = documents.at(next);
    return outcome;
}

// Runs `work`, which emits its own outcome; a failure is this request's outcome. The
// library throws only Failure.
template<typename Work>
void Worker::answer(int request, Work work)
{
    try {
        work();
    } catch (const impose::Failure &failure) {
        emit finished(failed(request, failure));
    }
}

void Worker::open(int request, const QString &path, const std::optional<QByteArray> &password,
                  const impose::Settings &settings, const Flag &cancelled)
{
    // A change made meanwhile cancels the layout, never the opening: the document opens.
    bool opened = false;
    answer(request, [&] {
        m_source = impose::Source::open(path, password);
        m_input = path;
        opened = true;
    });
    if (!opened)
        return;
    // Opened, even where the settings cannot make sheets of it: the window shows why.
    try {
        emit finished(layOut(request, Outcome::Kind::Opened, settings, cancelled));
    } catch (const impose::Failure &failure) {
        // Opened all the same, cancelled or not: the window learns which document is open.
        Outcome outcome = failed(request, failure);
        outcome.kind = Outcome::Kind::Opened;
        outcome.input = m_input;
        outcome.pageCount = m_source->pageCount();
        outcome.settings = settings;
        outcome.result.findings = m_source->findings();
        emit finished(outcome);
    }
}

void Worker::preview(int request, const impose::Settings &settings, const Flag &cancelled)
{
    // Every request is answered, so that the window knows when the work is done.
    if (!m_source) {
        emit finished(failed(request, { impose::Failure::Kind::Cancelled, QString() }));
        return;
    }
    answer(request, [&] {
        if (cancelled->load())
            throw impose::Failure(impose::Failure::Kind::Cancelled, m_input);
        emit finished(layOut(request, Outcome::Kind::Previewed, settings, cancelled));
    });
}

void Worker::save(int request, const QString &path, const impose::Settings &settings)
{
    if (!m_source) {
        emit finished(failed(request, { impose::Failure::Kind::Cancelled, path }));
        return;
    }
    answer(request, [&] {
        impose::FileOutput output(path, m_input);
        Outcome outcome;
        outcome.kind = Outcome::Kind::Saved;
        outcome.request = request;
        outcome.input = m_input;
        outcome.pageCount = m_source->pageCount();
        outcome.settings = settings;
        impose::Control control;
        control.progress = reporter(request);
        control.caseWords = Wording::caseWords();
        outcome.result = impose::impose(*m_source, settings, output, control);
        outcome.strayParts = output.strayParts();
        emit finished(outcome);
    });
}

} // namespace sheets

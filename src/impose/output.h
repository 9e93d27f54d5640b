// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the imposed documents go: files, standard output, or memory. One document, or one
// a block with split; they appear all together or not at all.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <vector>

namespace impose {

// Takes a document's bytes. A write never throws, since the PDF library finishes its
// writing in destructors; a failure is kept until `finish`, which throws it.
class ByteSink
{
public:
    ByteSink() = default;
    virtual ~ByteSink() = default;
    Q_DISABLE_COPY_MOVE(ByteSink)

    virtual void write(const unsigned char *data, size_t size) = 0;
    // `length` bytes of the file `fd` from `offset`, as `write` would take them; throws
    // Failure Unreadable where the file gives fewer.
    virtual void copy(int fd, qint64 offset, qint64 length);
    virtual void finish() = 0;
};

class Output
{
public:
    Output() = default;
    virtual ~Output() = default;
    Q_DISABLE_COPY_MOVE(Output)

    // Before anything is written: there will be `parts` documents, and after them one for
    // each of `extras`, named after the output with that word. Throws Failure where they
    // cannot be written at all.
    virtual void prepare(int parts, bool split, const QStringList &extras) = 0;
    // Where part `part` goes, to be written and then finished. Throws Failure.
    virtual ByteSink &begin(int part) = 0;
    // Every part written: they take their places. Throws Failure, and then none does.
    virtual void commit() = 0;
    // The name each part is known by; empty in memory.
    virtual QString name(int part) const = 0;
};

// Removes every hidden file of this process's outputs that has not yet taken its place:
// safe in a signal handler, for a program stopped by a signal that must leave nothing.
void removeTemporaries() noexcept;

// From now on, SIGINT, SIGTERM and SIGHUP remove those files, then end the program as the
// signal would have.
void removeTemporariesWhenStopped();

// "book.pdf" -> "book-booklet.pdf", beside it.
QString defaultOutput(const QString &input);

// "book-booklet.pdf" -> "book-booklet-01.pdf" for the first of up to 99 files.
QString numberedOutput(const QString &output, int number, int count);

// The names of the files that `parts` documents go to: the output itself, or with split,
// one numbered file a block.
QStringList partNames(const QString &output, int parts, bool split);

// "book-booklet.pdf" with "cover" -> "book-booklet-cover.pdf", beside it.
QString extraOutput(const QString &output, const QString &word);

// Files at `path` (split: numbered after it; each extra named after it). A regular file is written
// beside its place under a hidden name, synced, and renamed over it only when every part is
// complete, with the old file's mode and owner; a device, a fifo or a socket is written straight
// into;
// "-" is standard output. `input` is the document read, which is never written over.
class FileOutput : public Output
{
public:
    FileOutput(QString path, QString input);
    ~FileOutput() override;
    Q_DISABLE_COPY_MOVE(FileOutput)

    void prepare(int parts, bool split, const QStringList &extras) override;
    ByteSink &begin(int part) override;
    void commit() override;
    QString name(int part) const override;

    // After a split: files beside the parts, numbered after the same name, that this run
    // did not write, such as the later blocks of an earlier, longer split.
    QStringList strayParts() const;

    class Target;

private:
    QString m_path;
    QString m_input;
    bool m_split = false;
    std::vector<std::unique_ptr<Target>> m_targets;
};

// Every part written to `files` and kept in `memory` as well: the sheets printed are the
// ones imposed, whatever the file is, a device or a fifo.
class TeeOutput : public Output
{
public:
    TeeOutput(Output &files, Output &memory) : m_files(files), m_memory(memory) { }

    void prepare(int parts, bool split, const QStringList &extras) override;
    ByteSink &begin(int part) override;
    void commit() override;
    QString name(int part) const override { return m_files.name(part); }

private:
    class Sink;
    Output &m_files;
    Output &m_memory;
    std::vector<std::unique_ptr<ByteSink>> m_sinks;
};

// Every part as bytes in memory, for a preview or a print job.
class MemoryOutput : public Output
{
public:
    MemoryOutput() = default;

    void prepare(int parts, bool split, const QStringList &extras) override;
    ByteSink &begin(int part) override;
    void commit() override { }
    QString name(int part) const override;

    const QList<QByteArray> &documents() const { return m_documents; }

private:
    class Sink;
    QList<QByteArray> m_documents;
    std::vector<std::unique_ptr<ByteSink>> m_sinks;
};

} // namespace impose

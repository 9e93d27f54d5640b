// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "output.h"

#include "failure.h"
#include "filename.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace impose {

namespace {

    using Kind = Failure::Kind;

    std::optional<struct stat> statusOf(const QString &path)
    {
        struct stat status = {};
        if (::stat(localFileName(path).constData(), &status) != 0)
            return std::nullopt;
        return status;
    }

    Failure writeFailure(const QString &path, int error)
    {
        return { error == ENOSPC || error == EDQUOT ? Kind::NoSpace : Kind::CannotWrite, path,
                 error };
    }

    // The folder a name lies in, as it was given: relative names stay relative, so that a
    // working folder deeper than the system can name still works.
    QString folderOf(const QString &path)
    {
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return QStringLiteral(".");
        return slash == 0 ? QStringLiteral("/") : path.left(slash);
    }

    QString fileNameOf(const QString &path)
    {
        return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    }

    // A link is written through, as an editor would, followed by its own text: never by
    // the working folder's full name. Nothing where it leads nowhere.
    std::optional<QString> resolved(const QString &path)
    {
        QString at = path;
        for (int hops = 0; hops < 40; ++hops) {
            const QByteArray name = localFileName(at);
            struct stat link = {};
            if (::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
                return at;
            std::array<char, PATH_MAX> target {};
            const ssize_t length = ::readlink(name.constData(), target.data(), target.size());
            if (length <= 0 || size_t(length) >= target.size())
                return std::nullopt;
            const QString to = fileNameFromLocal(QByteArray(target.data(), qsizetype(length)));
            at = to.startsWith(QLatin1Char('/')) ? to : folderOf(at) + QLatin1Char('/') + to;
            struct stat status = {};
            if (::stat(localFileName(at).constData(), &status) != 0 && errno == ENOENT &&
                ::lstat(localFileName(at).constData(), &status) != 0)
                return std::nullopt;
        }
        return std::nullopt;
    }

    // Bytes to a descriptor in large writes; the first error stops the writing and is
    // kept for `finish`.
    class DescriptorSink : public ByteSink
    {
    public:
        DescriptorSink() : m_buffer(size_t(bufferSize)) { }

        void attach(int fd, QString shownName)
        {
            m_fd = fd;
            m_name = std::move(shownName);
        }

        void write(const unsigned char *data, size_t size) override
        {
            if (m_error != 0)
                return;
            // qpdf writes a few bytes at a time: they are gathered. What is larger than the
            // buffer goes as it is, not copied.
            if (size > m_buffer.size() - m_used) {
                flush();
                if (size >= m_buffer.size()) {
                    put(QByteArrayView(data, qsizetype(size)));
                    return;
                }
            }
            const QByteArrayView bytes(data, qsizetype(size));
            std::copy(bytes.begin(), bytes.end(), m_buffer.begin() + qsizetype(m_used));
            m_used += size;
        }

        // The kernel copies from file to file, without the bytes passing through here.
        void copy(int fd, qint64 offset, qint64 length) override
        {
            flush();
            while (length > 0 && m_error == 0) {
                loff_t from = offset;
                const ssize_t copied =
                    ::copy_file_range(fd, &from, m_fd, nullptr, size_t(length), 0);
                if (copied < 0 && errno == EINTR)
                    continue;
                if (copied < 0) {
                    // Not between these two files: through memory, as any sink.
                    ByteSink::copy(fd, offset, length);
                    return;
                }
                if (copied == 0)
                    throw Failure(Failure::Kind::Unreadable, QString(), 0);
                offset += copied;
                length -= copied;
            }
        }

        void finish() override
        {
            flush();
            if (m_error != 0)
                throw writeFailure(m_name, m_error);
        }

        int fd() const { return m_fd; }

        // Closes the descriptor; a failure there is a failure to write.
        void close()
        {
            const int fd = std::exchange(m_fd, -1);
            if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
                throw writeFailure(m_name, errno);
        }

    private:
        void flush()
        {
            put(QByteArrayView(m_buffer.data(), qsizetype(m_used)));
            m_used = 0;
        }

        void put(QByteArrayView bytes)
        {
            qsizetype done = 0;
            while (done < bytes.size() && m_error == 0) {
                const QByteArrayView rest = bytes.sliced(done);
                const ssize_t written = ::write(m_fd, rest.data(), size_t(rest.size()));
                if (written < 0 && errno != EINTR)
                    m_error = errno;
                if (written > 0)
                    done += written;
            }
        }

        static constexpr qsizetype bufferSize = qsizetype(1) << 18;
        int m_fd = -1;
        QString m_name;
        int m_error = 0;
        std::vector<char> m_buffer;
        size_t m_used = 0;
    };

    // The hidden files of this process that a signal must not leave behind: a list that
    // only grows, each entry emptied when its file is renamed or removed, so that a signal
    // handler can walk it without a lock.
    struct Named
    {
        std::atomic<const char *> path { nullptr };
        Named *next = nullptr;
    };
    std::atomic<Named *> &namedFiles()
    {
        static std::atomic<Named *> head { nullptr };
        return head;
    }

    // A hidden file's name kept where a signal handler finds it, for as long as it lives.
    class Registered
    {
    public:
        Registered() = default;
        ~Registered() { clear(); }
        Q_DISABLE_COPY_MOVE(Registered)

        void set(const QString &name)
        {
            clear();
            m_bytes = localFileName(name);
            for (Named *entry = namedFiles().load(); entry != nullptr; entry = entry->next) {
                const char *empty = nullptr;
                if (entry->path.compare_exchange_strong(empty, m_bytes.constData())) {
                    m_entry = entry;
                    return;
                }
            }
            auto *entry = new Named; // never freed: the list lives as long as the process
            entry->path = m_bytes.constData();
            entry->next = namedFiles().load();
            while (!namedFiles().compare_exchange_weak(entry->next, entry)) { }
            m_entry = entry;
        }

        void clear()
        {
            if (m_entry != nullptr)
                m_entry->path = nullptr;
            m_entry = nullptr;
            m_bytes.clear();
        }

        bool isEmpty() const { return m_entry == nullptr; }
        const QByteArray &bytes() const { return m_bytes; }

    private:
        QByteArray m_bytes;
        Named *m_entry = nullptr;
    };

    // Holds back the signals that end a program while the new files take their places, so
    // that a stop never leaves some parts new and others old.
    class SignalsHeld
    {
    public:
        SignalsHeld()
        {
            sigset_t ending;
            sigemptyset(&ending);
            for (const int signal : { SIGINT, SIGTERM, SIGHUP })
                sigaddset(&ending, signal);
            pthread_sigmask(SIG_BLOCK, &ending, &m_before);
        }
        ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_before, nullptr); }
        Q_DISABLE_COPY_MOVE(SignalsHeld)

    private:
        sigset_t m_before {};
    };

    // The name's first bytes, whole characters only: a hidden name beside the longest
    // name a system takes must still fit.
    QString shortened(const QString &name, qsizetype bytes)
    {
        QString kept = name;
        while (localFileName(kept).size() > bytes)
            kept.chop(kept.size() >= 2 && kept.at(kept.size() - 1).isLowSurrogate() ? 2 : 1);
        return kept;
    }

    // A hidden name beside `target` for `make`, which returns -1 with errno EEXIST where
    // that name is taken; its result, or -1 with errno set.
    template<typename Make>
    int makeBeside(const QString &target, QString &name, const Make &make)
    {
        const QString base = shortened(fileNameOf(target), 200);
        for (int attempt = 0; attempt < 100; ++attempt) {
            name = folderOf(target) + QLatin1String("/.") + base + QLatin1Char('.') +
                QString::number(QRandomGenerator::global()->generate() % 0x1000000, 36);
            const int result = make(name);
            if (result >= 0 || errno != EEXIST)
                return result;
        }
        return -1;
    }

    // A new file beside `target`, made with the mode new files get here (the umask's): an
    // unnamed one where the system makes them, so that nothing is left if the program is
    // stopped before it is complete; else one under a hidden name, in `temporary` before
    // it exists, so that a signal never misses it.
    int createBeside(const QString &target, Registered &temporary)
    {
        temporary.clear();
        // It is named through /proc once complete, so only where /proc is there.
        static const bool canName = ::access("/proc/self/fd", X_OK) == 0;
        const int unnamed = canName ? openFile(folderOf(target), O_TMPFILE | O_WRONLY, 0666) : -1;
        if (unnamed >= 0)
            return unnamed;
        QString name;
        return makeBeside(target, name, [&temporary](const QString &candidate) {
            // Made and known together: a signal between them would miss the file.
            const SignalsHeld held;
            const int fd = openFile(candidate, O_WRONLY | O_CREAT | O_EXCL, 0666);
            if (fd >= 0)
                temporary.set(candidate);
            return fd;
        });
    }

    // Gives the complete unnamed file at `fd` a hidden name beside `target`, in
    // `temporary` before it exists.
    bool nameBeside(int fd, const QString &target, Registered &temporary)
    {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        QString name;
        return makeBeside(target, name, [&self, &temporary](const QString &candidate) {
                   const SignalsHeld held;
                   const int linked =
                       ::linkat(AT_FDCWD, self.constData(), AT_FDCWD,
                                localFileName(candidate).constData(), AT_SYMLINK_FOLLOW);
                   if (linked == 0)
                       temporary.set(candidate);
                   return linked;
               }) == 0;
    }

    // The owner and group of the file replaced, where this user may give them; else the
    // new file stays this user's, which is what it was allowed to write.
    bool keepOwner(int fd, const struct stat &old)
    {
        return ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
            ::fchown(fd, uid_t(-1), old.st_gid) == 0;
    }

} // namespace

void removeTemporaries() noexcept
{
    for (Named *entry = namedFiles().load(); entry != nullptr; entry = entry->next) {
        const char *path = entry->path.exchange(nullptr);
        if (path != nullptr)
            ::unlink(path);
    }
}

namespace {

    extern "C" void stoppedWriting(int signal)
    {
        removeTemporaries();
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }

} // namespace

void removeTemporariesWhenStopped()
{
    for (const int signal : { SIGINT, SIGTERM, SIGHUP }) {
        // A signal the program was started to ignore, as a background job ignores Ctrl+C,
        // stays ignored.
        struct sigaction before = {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        struct sigaction action = {};
        action.sa_handler = stoppedWriting;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

// One file of the output. A file to be replaced is written unnamed where the system can,
// finished on the disk with the old one's owner, given a hidden name and closed as soon
// as its bytes are written, so that a split into thousands of blocks never holds more
// than one open.
class FileOutput::Target : public DescriptorSink
{
public:
    enum class Kind { Replaced, Through, StandardOutput };

    Target(Kind targetKind, QString path) : kind(targetKind), shown(std::move(path)) { }
    ~Target() override
    {
        if (kind != Kind::StandardOutput && fd() >= 0)
            ::close(fd());
        if (!temporary.isEmpty())
            ::unlink(temporary.bytes().constData());
        // Only a commit that failed half way leaves an old file under its hidden name, and
        // it put that back already; what is left is ours to remove.
        if (!kept.isEmpty())
            ::rename(kept.bytes().constData(), localFileName(target).constData());
    }
    Q_DISABLE_COPY_MOVE(Target)

    void begin(int fd) { attach(fd, shown); }

    // The old file moved aside under a hidden name, so that it can come back.
    bool keepOld()
    {
        QString name;
        const QByteArray at = localFileName(target);
        return makeBeside(target, name, [this, &at](const QString &candidate) {
                   const QByteArray to = localFileName(candidate);
                   // Moved only onto a free name.
                   struct stat taken = {};
                   if (::lstat(to.constData(), &taken) == 0) {
                       errno = EEXIST;
                       return -1;
                   }
                   const int moved = ::rename(at.constData(), to.constData());
                   if (moved == 0)
                       kept.set(candidate);
                   return moved;
               }) == 0;
    }

    // The new file in its place.
    bool takePlace()
    {
        if (::rename(temporary.bytes().constData(), localFileName(target).constData()) != 0)
            return false;
        temporary.clear();
        committed = true;
        return true;
    }

    // Undoes the commit: the old file back at its place, or the new one gone where there
    // was none; the new file given up where it never took its place.
    void putBack()
    {
        const QByteArray name = localFileName(target);
        if (committed && kept.isEmpty() && !old)
            ::unlink(name.constData());
        if (!kept.isEmpty() && ::rename(kept.bytes().constData(), name.constData()) == 0)
            kept.clear();
        if (!temporary.isEmpty())
            ::unlink(temporary.bytes().constData());
        temporary.clear();
        committed = false;
    }

    // The old file, no longer needed.
    void forgetKept()
    {
        if (!kept.isEmpty())
            ::unlink(kept.bytes().constData());
        kept.clear();
    }

    void finish() override
    {
        DescriptorSink::finish();
        if (kind == Kind::StandardOutput)
            return;
        if (kind == Kind::Replaced) {
            if (old)
                keepOwner(fd(), *old);
            if (::fsync(fd()) != 0)
                throw writeFailure(target, errno);
            if (temporary.isEmpty() && !nameBeside(fd(), target, temporary))
                throw Failure(Failure::Kind::CannotCreate, target, errno);
        }
        close();
    }

    Kind kind;
    QString shown; // as the user named it
    QString target; // where a replaced file lands, links followed
    Registered temporary; // the new file's hidden name, once it has one
    std::optional<struct stat> old; // the file replaced, if there is one
    Registered kept; // the old file's hidden name while the new files take their places
    bool committed = false;
};

FileOutput::FileOutput(QString path, QString input)
    : m_path(std::move(path)), m_input(std::move(input))
{
}

FileOutput::~FileOutput() = default;

namespace {

    // Where one part goes: standard output, a device, fifo or socket written into, or a
    // regular file to be replaced once every part is complete.
    std::unique_ptr<FileOutput::Target> targetFor(const QString &name,
                                                  const std::optional<struct stat> &input)
    {
        using Target = FileOutput::Target;
        if (name == QLatin1String("-")) {
            if (::isatty(STDOUT_FILENO) != 0)
                throw Failure(Failure::Kind::OutputIsTerminal, name);
            auto target = std::make_unique<Target>(Target::Kind::StandardOutput, name);
            target->attach(STDOUT_FILENO, name);
            return target;
        }
        // "book/" names a folder, never a file to make.
        if (name.endsWith(QLatin1Char('/'))) {
            if (statusOf(name))
                throw Failure(Failure::Kind::OutputIsFolder, name);
            throw Failure(Failure::Kind::FolderMissing, name, 0, detail::Folder { name });
        }
        const std::optional<QString> followed = resolved(name);
        if (!followed)
            throw Failure(Failure::Kind::OutputIsDanglingLink, name);
        const std::optional<struct stat> status = statusOf(name);
        if (status && S_ISDIR(status->st_mode))
            throw Failure(Failure::Kind::OutputIsFolder, name);
        if (status && input && status->st_dev == input->st_dev && status->st_ino == input->st_ino)
            throw Failure(Failure::Kind::OutputIsInput, name);
        if (status && !S_ISREG(status->st_mode)) {
            // A device, a fifo or a socket is no file to replace: the document goes into it.
            auto target = std::make_unique<Target>(Target::Kind::Through, name);
            const int fd = openFile(name, O_WRONLY | O_NOCTTY);
            if (fd < 0)
                throw writeFailure(name, errno);
            target->attach(fd, name);
            if (::isatty(fd) != 0)
                throw Failure(Failure::Kind::OutputIsTerminal, name);
            return target;
        }
        auto target = std::make_unique<Target>(Target::Kind::Replaced, name);
        target->target = *followed;
        target->old = status;
        return target;
    }

} // namespace

void FileOutput::prepare(int parts, bool split, const QStringList &extras)
{
    m_targets.clear();
    m_split = split;
    const std::optional<struct stat> input =
        m_input == QLatin1String("-") ? std::nullopt : statusOf(m_input);
    QStringList names = partNames(m_path, parts, split);
    for (const QString &word : extras)
        names.append(extraOutput(m_path, word));
    for (const QString &name : std::as_const(names))
        m_targets.push_back(targetFor(name, input));
}

ByteSink &FileOutput::begin(int part)
{
    Target &target = *m_targets.at(size_t(part));
    if (target.kind != Target::Kind::Replaced)
        return target;
    const QString folder = folderOf(target.target);
    const std::optional<struct stat> folderStatus = statusOf(folder);
    if (!folderStatus || !S_ISDIR(folderStatus->st_mode)) {
        throw Failure(Failure::Kind::FolderMissing, target.target, 0,
                      detail::Folder { folder, folderStatus.has_value() });
    }
    const int fd = createBeside(target.target, target.temporary);
    if (fd < 0)
        throw Failure(Failure::Kind::CannotCreate, target.target, errno);
    target.begin(fd);
    // A private file stays private, before a byte of it is written.
    if (target.old)
        ::fchmod(fd, target.old->st_mode & 07777);
    return target;
}

void FileOutput::commit()
{
    // Every file is on the disk, each synced as it was finished, before the first takes
    // its place. Each old file moves aside under a hidden name until the last new one is in
    // place, so that a failed rename puts every old file back: never a mix of old and new.
    std::vector<Target *> replaced;
    for (const auto &target : m_targets) {
        if (target->kind == Target::Kind::Replaced)
            replaced.push_back(target.get());
    }
    const SignalsHeld held;
    const auto undo = [&replaced](int error, const QString &file) {
        for (Target *target : replaced)
            target->putBack();
        return writeFailure(file, error);
    };
    // One file alone replaces its old one in a single rename.
    for (Target *target : replaced) {
        if (replaced.size() > 1 && target->old && !target->keepOld())
            throw undo(errno, target->target);
    }
    QStringList folders;
    for (Target *target : replaced) {
        if (!target->takePlace())
            throw undo(errno, target->target);
        const QString folder = folderOf(target->target);
        if (!folders.contains(folder))
            folders.append(folder);
    }
    for (Target *target : replaced)
        target->forgetKept();
    // The new names on the disk too.
    for (const QString &folder : folders) {
        const int fd = openFile(folder, O_RDONLY);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
}

QString FileOutput::name(int part) const { return m_targets.at(size_t(part))->shown; }

QStringList FileOutput::strayParts() const
{
    if (!m_split || m_targets.empty())
        return {};
    QString base = QFileInfo(m_path).fileName();
    if (base.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        base.chop(4);
    const QRegularExpression numbered(QLatin1Char('^') + QRegularExpression::escape(base) +
                                      QLatin1String("-\\d+\\.pdf$"));
    const QDir folder = QFileInfo(m_path).dir();
    QStringList written;
    for (const auto &target : m_targets)
        written.append(QFileInfo(target->shown).fileName());
    QStringList stray;
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
        if (numbered.match(name).hasMatch() && !written.contains(name))
            stray.append(folder.path() == QLatin1String(".") ? name : folder.filePath(name));
    }
    return stray;
}

void ByteSink::copy(int fd, qint64 offset, qint64 length)
{
    constexpr qint64 chunk = qint64(1) << 20;
    std::vector<unsigned char> buffer(size_t(std::min(chunk, length)));
    while (length > 0) {
        errno = 0;
        const qint64 got = readAt(fd, buffer.data(), std::min(chunk, length), offset);
        if (got <= 0)
            throw Failure(Failure::Kind::Unreadable, QString(), errno);
        write(buffer.data(), size_t(got));
        offset += got;
        length -= got;
    }
}

class TeeOutput::Sink : public ByteSink
{
public:
    Sink(ByteSink &first, ByteSink &second) : m_first(first), m_second(second) { }
    void write(const unsigned char *data, size_t size) override
    {
        m_first.write(data, size);
        m_second.write(data, size);
    }
    void finish() override
    {
        m_first.finish();
        m_second.finish();
    }

private:
    ByteSink &m_first;
    ByteSink &m_second;
};

void TeeOutput::prepare(int parts, bool split, const QStringList &extras)
{
    m_sinks.clear();
    m_files.prepare(parts, split, extras);
    m_memory.prepare(parts, split, extras);
}

ByteSink &TeeOutput::begin(int part)
{
    m_sinks.push_back(std::make_unique<Sink>(m_files.begin(part), m_memory.begin(part)));
    return *m_sinks.back();
}

void TeeOutput::commit()
{
    m_files.commit();
    m_memory.commit();
}

class MemoryOutput::Sink : public ByteSink
{
public:
    explicit Sink(QByteArray &bytes) : m_bytes(bytes) { }
    void write(const unsigned char *data, size_t size) override
    {
        m_bytes.append(QByteArrayView(data, qsizetype(size)));
    }
    void finish() override { }

private:
    QByteArray &m_bytes;
};

void MemoryOutput::prepare(int parts, bool /*split*/, const QStringList &extras)
{
    m_sinks.clear();
    m_documents = QList<QByteArray>(parts + extras.size());
}

ByteSink &MemoryOutput::begin(int part)
{
    m_documents[part].clear();
    m_sinks.push_back(std::make_unique<Sink>(m_documents[part]));
    return *m_sinks.back();
}

QString MemoryOutput::name(int /*part*/) const { return {}; }

QString defaultOutput(const QString &input)
{
    const QFileInfo info(input);
    QString name = info.fileName();
    if (name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        name.chop(4);
    name += QLatin1String("-booklet.pdf");
    return info.path() == QLatin1String(".") ? name : info.dir().filePath(name);
}

QString numberedOutput(const QString &output, int number, int count)
{
    QString base = output;
    if (base.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        base.chop(4);
    const int digits = std::max(2, int(QString::number(count).size()));
    return base + QLatin1Char('-') +
        QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0')) + QLatin1String(".pdf");
}

QStringList partNames(const QString &output, int parts, bool split)
{
    if (!split)
        return { output };
    QStringList names;
    for (int part = 0; part < parts; ++part)
        names.append(numberedOutput(output, part + 1, parts));
    return names;
}

QString extraOutput(const QString &output, const QString &word)
{
    QString base = output;
    if (base.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QLatin1Char('-') + word + QLatin1String(".pdf");
}

} // namespace impose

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
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

    // The path from the root, by its text alone: QFileInfo would take the name through
    // Qt's codec, which loses bytes that are not UTF-8.
    QString absolute(const QString &path)
    {
        if (path.startsWith(QLatin1Char('/')))
            return QDir::cleanPath(path);
        std::array<char, PATH_MAX> here {};
        const QString folder = ::getcwd(here.data(), here.size()) != nullptr
            ? fileNameFromLocal(QByteArray(here.data()))
            : QString();
        return QDir::cleanPath(folder + QLatin1Char('/') + path);
    }

    QString folderOf(const QString &absolutePath)
    {
        return absolutePath.left(
            std::max(qsizetype(1), absolutePath.lastIndexOf(QLatin1Char('/'))));
    }

    QString fileNameOf(const QString &path)
    {
        return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    }

    // A link is written through, as an editor would.
    QString resolved(const QString &path)
    {
        const QByteArray name = localFileName(path);
        struct stat link = {};
        std::array<char, PATH_MAX> real {};
        if (::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode) &&
            ::realpath(name.constData(), real.data()) != nullptr)
            return fileNameFromLocal(QByteArray(real.data()));
        return absolute(path);
    }

    // Bytes to a descriptor in large writes; the first error stops the writing and is
    // kept for `finish`.
    class DescriptorSink : public ByteSink
    {
    public:
        DescriptorSink() { m_buffer.reserve(bufferSize); }

        void attach(int fd, QString shownName)
        {
            m_fd = fd;
            m_name = std::move(shownName);
        }

        void write(const unsigned char *data, size_t size) override
        {
            if (m_error != 0)
                return;
            m_buffer.append(QByteArrayView(data, qsizetype(size)));
            if (m_buffer.size() >= bufferSize)
                flush();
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
            qsizetype done = 0;
            while (done < m_buffer.size() && m_error == 0) {
                const QByteArrayView rest = QByteArrayView(m_buffer).sliced(done);
                const ssize_t written = ::write(m_fd, rest.data(), size_t(rest.size()));
                if (written < 0 && errno != EINTR)
                    m_error = errno;
                if (written > 0)
                    done += written;
            }
            m_buffer.clear();
        }

        static constexpr qsizetype bufferSize = qsizetype(1) << 18;
        int m_fd = -1;
        QString m_name;
        int m_error = 0;
        QByteArray m_buffer;
    };

    // A hidden name beside `target` for `make`, which returns -1 with errno EEXIST where
    // that name is taken; its result, or -1 with errno set.
    template<typename Make>
    int makeBeside(const QString &target, QString &name, const Make &make)
    {
        // Short enough for the system whatever the name's own length.
        const QString base = fileNameOf(target).left(200);
        for (int attempt = 0; attempt < 100; ++attempt) {
            name = folderOf(target) + QLatin1String("/.") + base + QLatin1Char('.') +
                QString::number(QRandomGenerator::global()->generate() % 0x1000000, 36);
            const int result = make(name);
            if (result >= 0 || errno != EEXIST)
                return result;
        }
        return -1;
    }

    // A new file beside `target`, made with the mode new files get here (the umask's).
    int createBeside(const QString &target, QString &temporary)
    {
        return makeBeside(target, temporary, [](const QString &name) {
            return openFile(name, O_WRONLY | O_CREAT | O_EXCL, 0666);
        });
    }

    // A second name beside `target` for the file now there, to put it back by.
    bool keepBeside(const QString &target, QString &kept)
    {
        const QByteArray old = localFileName(target);
        const bool linked = makeBeside(target, kept, [&old](const QString &name) {
                                return ::link(old.constData(), localFileName(name).constData());
                            }) == 0;
        if (!linked)
            kept.clear();
        return linked;
    }

    // The owner and group of the file replaced, where this user may give them; else the
    // new file stays this user's, which is what it was allowed to write.
    bool keepOwner(int fd, const struct stat &old)
    {
        return ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
            ::fchown(fd, uid_t(-1), old.st_gid) == 0;
    }

} // namespace

// One file of the output. A file to be replaced is finished on the disk, with the old
// one's owner, and closed as soon as its bytes are written, so that a split into
// thousands of blocks never holds more than one open.
class FileOutput::Target : public DescriptorSink
{
public:
    enum class Kind { Replaced, Through, StandardOutput };

    Target(Kind targetKind, QString path) : kind(targetKind), shown(std::move(path)) { }
    ~Target() override
    {
        if (kind != Kind::StandardOutput && fd() >= 0)
            ::close(fd());
        if (!temporary.isEmpty() && !committed)
            ::unlink(localFileName(temporary).constData());
        forgetKept();
    }
    Q_DISABLE_COPY_MOVE(Target)

    // Undoes a rename: the old file back at its place, or the new one gone where there
    // was none.
    void putBack()
    {
        const QByteArray name = localFileName(target);
        if (!kept.isEmpty()) {
            if (::rename(localFileName(kept).constData(), name.constData()) == 0)
                kept.clear();
        } else if (!old) {
            ::unlink(name.constData());
        }
        committed = false;
        temporary.clear();
    }

    // The new file given up before it took its place.
    void discard()
    {
        if (!temporary.isEmpty())
            ::unlink(localFileName(temporary).constData());
        temporary.clear();
        forgetKept();
    }

    void forgetKept()
    {
        if (!kept.isEmpty())
            ::unlink(localFileName(kept).constData());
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
        }
        close();
    }

    Kind kind;
    QString shown; // as the user named it
    QString target; // where a replaced file lands, links followed
    QString temporary;
    std::optional<struct stat> old; // the file replaced, if there is one
    QString kept; // a second name for it while the new files take their places
    bool committed = false;
};

FileOutput::FileOutput(QString path, QString input)
    : m_path(std::move(path)), m_input(std::move(input))
{
}

FileOutput::~FileOutput() = default;

void FileOutput::prepare(int parts, bool split)
{
    m_targets.clear();
    m_split = split;
    const std::optional<struct stat> input =
        m_input == QLatin1String("-") ? std::nullopt : statusOf(m_input);
    for (const QString &name : partNames(m_path, parts, split)) {
        if (name == QLatin1String("-")) {
            if (::isatty(STDOUT_FILENO) != 0)
                throw Failure(Failure::Kind::OutputIsTerminal, name);
            auto target = std::make_unique<Target>(Target::Kind::StandardOutput, name);
            target->attach(STDOUT_FILENO, name);
            m_targets.push_back(std::move(target));
            continue;
        }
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
            m_targets.push_back(std::move(target));
            continue;
        }
        auto target = std::make_unique<Target>(Target::Kind::Replaced, name);
        target->target = resolved(name);
        target->old = status;
        m_targets.push_back(std::move(target));
    }
}

ByteSink &FileOutput::begin(int part)
{
    Target &target = *m_targets.at(size_t(part));
    if (target.kind != Target::Kind::Replaced)
        return target;
    const QString folder = folderOf(target.target);
    const std::optional<struct stat> folderStatus = statusOf(folder);
    if (!folderStatus || !S_ISDIR(folderStatus->st_mode)) {
        throw Failure(Failure::Kind::FolderMissing, target.target, 0, detail::Folder { folder });
    }
    const int fd = createBeside(target.target, target.temporary);
    if (fd < 0) {
        const int error = errno;
        target.temporary.clear();
        throw Failure(Failure::Kind::CannotCreate, target.target, error);
    }
    target.attach(fd, target.shown);
    // A private file stays private, before a byte of it is written.
    if (target.old)
        ::fchmod(fd, target.old->st_mode & 07777);
    return target;
}

void FileOutput::commit()
{
    // Every file is on the disk, each synced as it was finished, before the first takes
    // its place. Each old file keeps a second name until the last new one is in place, so
    // that a failed rename puts every old file back: never a mix of old and new.
    std::vector<Target *> replaced;
    for (const auto &target : m_targets) {
        if (target->kind == Target::Kind::Replaced)
            replaced.push_back(target.get());
    }
    // One file alone replaces its old one in a single rename.
    for (Target *target : replaced) {
        if (replaced.size() > 1 && target->old)
            keepBeside(target->target, target->kept);
    }
    QStringList folders;
    for (size_t i = 0; i < replaced.size(); ++i) {
        Target &target = *replaced.at(i);
        if (::rename(localFileName(target.temporary).constData(),
                     localFileName(target.target).constData()) != 0) {
            const int error = errno;
            // The renamed ones back, the others given up.
            for (size_t j = 0; j < replaced.size(); ++j)
                j < i ? replaced.at(j)->putBack() : replaced.at(j)->discard();
            throw writeFailure(target.target, error);
        }
        target.committed = true;
        const QString folder = folderOf(target.target);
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

void MemoryOutput::prepare(int parts, bool /*split*/)
{
    m_sinks.clear();
    m_documents = QList<QByteArray>(parts);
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

} // namespace impose

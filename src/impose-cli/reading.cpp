// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading.h"

#include "failure.h"
#include "filename.h"
#include "messages.h"
#include "terminal.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QByteArray readPassword(const QString &path)
{
    // Never blocks on a fifo without a writer, never reads a device without end.
    const int fd = impose::openFile(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        throw impose::Failure(impose::Failure::Kind::Unreadable, path, errno);
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    struct stat status = {};
    if (::fstat(fd, &status) != 0)
        throw impose::Failure(impose::Failure::Kind::Unreadable, path, errno);
    if (!S_ISREG(status.st_mode))
        throw impose::Failure(impose::Failure::Kind::NotAFile, path);
    // A password is a line: a few KiB are more than any.
    QByteArray start(mostPassword, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < start.size()) {
        const ssize_t read = ::read(fd, &start[got], size_t(start.size() - got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            throw impose::Failure(impose::Failure::Kind::Unreadable, path, errno);
        if (read == 0)
            break;
        got += read;
    }
    start.truncate(got);
    QByteArray line = start.left(start.indexOf('\n'));
    while (line.endsWith('\r'))
        line.chop(1);
    // Editors on some systems begin a UTF-8 file with a byte-order mark.
    if (line.startsWith("\xEF\xBB\xBF"))
        line.remove(0, 3);
    return line;
}

std::unique_ptr<impose::Source> openSource(const QString &input,
                                           const std::optional<QByteArray> &password)
{
    if (input != QLatin1String("-"))
        return impose::Source::open(input, password);
    // Read as any file is: a folder, or a descriptor left closed, is said for what it is.
    struct stat status = {};
    if (::fstat(STDIN_FILENO, &status) == 0 && S_ISDIR(status.st_mode))
        throw impose::Failure(impose::Failure::Kind::IsFolder, input);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): fcntl(2) is variadic in C.
    const int mode = ::fcntl(STDIN_FILENO, F_GETFL);
    if (mode < 0 || (mode & O_ACCMODE) == O_WRONLY)
        throw impose::Failure(impose::Failure::Kind::Unreadable, input, EBADF);
    QFile in;
    if (!in.open(STDIN_FILENO, QIODevice::ReadOnly))
        throw impose::Failure(impose::Failure::Kind::Unreadable, input, EBADF);
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        throw impose::Failure(impose::Failure::Kind::Unreadable, input, EIO);
    return impose::Source::fromBytes(bytes, input, password);
}

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading.h"

#include "failure.h"
#include "filename.h"
#include "messages.h"
#include "terminal.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

std::optional<QByteArray> readPassword(const QString &path)
{
    const int fd = impose::openFile(path, O_RDONLY);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        terminal::complain(cannotReadPasswordFile(path, errno));
        return std::nullopt;
    }
    QByteArray line = file.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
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
    QFile in;
    if (!in.open(STDIN_FILENO, QIODevice::ReadOnly))
        throw impose::Failure(impose::Failure::Kind::Unreadable, input, EBADF);
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        throw impose::Failure(impose::Failure::Kind::Unreadable, input, EIO);
    return impose::Source::fromBytes(bytes, input, password);
}

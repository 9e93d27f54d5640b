// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminal.h"

#include "filename.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace terminal {

namespace {

    // The first error in writing what the user must read: the run then fails.
    int &firstLostWrite()
    {
        static int error = 0;
        return error;
    }

    // Zero in `firstLostWrite()` means nothing was lost, so a failure that left errno at 0 is kept
    // as EIO. Later errors don't replace the first.
    void lose(int error)
    {
        if (firstLostWrite() == 0)
            firstLostWrite() = error != 0 ? error : EIO;
    }

    // What Ctrl+C says, ready before the handler may need it: a handler may only write.
    std::array<char, 512> &stopLine()
    {
        static std::array<char, 512> line {};
        return line;
    }
    size_t &stopLength()
    {
        static size_t length = 0;
        return length;
    }

    // Runs at any moment, even inside stdio or malloc, so it calls only write(2) and _exit(2),
    // which are async-signal-safe. `_exit` flushes no stdio buffers; 130 is 128 + SIGINT (2).
    extern "C" void stopped(int /*signal*/)
    {
        [[maybe_unused]] const ssize_t written =
            ::write(STDERR_FILENO, stopLine().data(), stopLength());
        ::_exit(130);
    }

} // namespace

void reserveStandardDescriptors()
{
    // Going upwards matters: open(2) gives the lowest free number, so with 0 and 2 closed, each
    // gap is filled in turn by its own descriptor.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): fcntl(2) is variadic in C.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened =
            impose::openFile(QStringLiteral("/dev/null"), fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

void put(FILE *stream, const QByteArray &bytes)
{
    // A full count may only mean that the bytes reached stdio's buffer; `delivered()` flushes to
    // find the errors that come later.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) != size_t(bytes.size()))
        lose(errno);
}

namespace {

    void allButLocaleSwitch(QtMsgType type, const QMessageLogContext &context,
                            const QString &message)
    {
        if (message.startsWith(QLatin1String("Detected locale ")) &&
            message.contains(QLatin1String("which is not UTF-8")))
            return;
        // Written directly rather than through `put()`, so a Qt message that can't be written
        // doesn't make the run fail.
        const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    }

} // namespace

QuietLocaleSwitch::QuietLocaleSwitch() { qInstallMessageHandler(allButLocaleSwitch); }

// Null brings back Qt's default handler, not one installed before this object.
QuietLocaleSwitch::~QuietLocaleSwitch() { qInstallMessageHandler(nullptr); }

void say(FILE *stream, const QString &line) { put(stream, impose::localFileName(line) + '\n'); }

void complain(const QString &line) { say(stderr, QStringLiteral("lagomat-impose: ") + line); }

bool delivered(FILE *stream)
{
    if (std::fflush(stream) != 0)
        lose(errno);
    // The error is shared by all streams: a line lost on standard error makes this false for
    // standard output too.
    return firstLostWrite() == 0;
}

int lostWrite() { return firstLostWrite(); }

void StandardOutput::write(const QString &piece) { put(stdout, piece.toUtf8()); }

bool canAsk() { return ::isatty(STDIN_FILENO) != 0; }

StopOnInterrupt::StopOnInterrupt(const QString &said)
{
    const QByteArray line = "\nlagomat-impose: " + impose::localFileName(said) + '\n';
    // A longer message is cut to the 512 bytes, its final newline with it.
    stopLength() = std::min(size_t(line.size()), stopLine().size());
    std::copy_n(line.constData(), stopLength(), stopLine().begin());
    // Installed last, once text and length are complete, since the signal may come straight away.
    m_before = std::signal(SIGINT, terminal::stopped);
}

StopOnInterrupt::~StopOnInterrupt() { std::signal(SIGINT, m_before); }

bool ask(const QString &question)
{
    say(stderr, question);
    std::fflush(stderr);
    std::array<char, 256> line {};
    // What is typed is dropped; an empty line counts as Enter.
    return std::fgets(line.data(), int(line.size()), stdin) != nullptr;
}

} // namespace terminal

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filename.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace impose {

namespace {

    // Converts file names between the system's bytes and QString without loss, and opens and reads
    // files by them. fileNameFromLocal tries decodeOne at each position and keeps a byte it
    // refuses as this base plus the byte; localFileName turns those units back and encodes the
    // rest as UTF-8. The two must agree on the range of escapes for a name to survive the round
    // trip.
    constexpr char16_t escapeBase = 0xDC00;

    // The code point of the UTF-8 sequence at `at`, and its length; 0 for an invalid one.
    int decodeOne(const QByteArray &bytes, qsizetype at, char32_t &point)
    {
        const auto byte = [&bytes](qsizetype i) { return uchar(bytes.at(i)); };
        const uchar lead = byte(at);
        if (lead < 0x80) {
            point = lead;
            return 1;
        }
        int length = 0;
        char32_t smallest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1F;
            // The least value that needs this length; C0 AF would give 0x2F and is refused for it.
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07;
            smallest = 0x10000;
        } else {
            return 0;
        }
        if (at + length > bytes.size())
            return 0;
        for (int i = 1; i < length; ++i) {
            if ((byte(at + i) & 0xC0) != 0x80)
                return 0;
            // Each further byte adds six bits: C3 A9 gives 3, then 0xE9.
            point = (point << 6) | (byte(at + i) & 0x3F);
        }
        // Overlong forms, surrogates and points past Unicode are no UTF-8.
        if (point < smallest || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
            return 0;
        // Refusing surrogates also keeps ED B2 80, which would decode to U+DC80, from passing for
        // an escaped byte 0x80.
        return length;
    }

} // namespace

QString fileNameFromLocal(const QByteArray &bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t point = 0;
        const int length = decodeOne(bytes, at, point);
        if (length == 0) {
            // Takes one byte only, so decoding resumes at the next: 41 FF 42 becomes A, U+DCFF, B.
            // Bytes below 0x80 always decode, so escapes start at U+DC80.
            name.append(QChar(char16_t(escapeBase + uchar(bytes.at(at)))));
            ++at;
            continue;
        }
        if (point > 0xFFFF) {
            const std::array<char32_t, 1> one { point };
            name.append(QString::fromUcs4(one.data(), 1));
        } else {
            name.append(QChar(char16_t(point)));
        }
        at += length;
    }
    return name;
}

QByteArray localFileName(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype from = 0;
    // Goes one past the end so that the last run of ordinary text is written as well.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        const bool end = i == name.size();
        const char16_t unit = end ? 0 : name.at(i).unicode();
        // After a high surrogate the unit is half of a real character: U+1F480 is D83D DC80, and
        // its second half must not become a byte.
        const bool escaped = !end && unit >= escapeBase + 0x80 && unit <= escapeBase + 0xFF &&
            (i == 0 || !name.at(i - 1).isHighSurrogate());
        if (!end && !escaped)
            continue;
        bytes += QStringView(name).mid(from, i - from).toUtf8();
        if (escaped)
            bytes += char(unit - escapeBase);
        from = i + 1;
    }
    return bytes;
}

int openFile(const QString &name, int flags, unsigned mode)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): open(2) takes its mode that way.
    return ::open(localFileName(name).constData(), flags | O_CLOEXEC, mode);
}

// pread leaves the descriptor's own position alone. An interrupted call is repeated, and a short
// one goes on from where it stopped.
qint64 readAt(int fd, void *into, qint64 length, qint64 offset)
{
    char *bytes = static_cast<char *>(into);
    qint64 done = 0;
    while (done < length) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): the caller's buffer.
        const ssize_t got = ::pread(fd, bytes + done, size_t(length - done), offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

} // namespace impose

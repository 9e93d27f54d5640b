// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A file as qpdf reads it: through a descriptor held open, a few blocks of it kept in
// memory. qpdf's own file source seeks a C stream for every few bytes it tokenises, which
// costs a system call each time; holding the whole file instead costs its size in memory.

#include <QtGlobal>
#include <qpdf/InputSource.hh>

#include <array>
#include <string>
#include <vector>

namespace impose {

class FileInput : public InputSource
{
public:
    // Reads `size` bytes of `fd`, which stays open and the caller's.
    FileInput(int fd, qint64 size, std::string name);
    ~FileInput() override = default;
    Q_DISABLE_COPY_MOVE(FileInput)

    qpdf_offset_t findAndSkipNextEOL() override;
    std::string const &getName() const override { return m_name; }
    qpdf_offset_t tell() override { return m_position; }
    void seek(qpdf_offset_t offset, int whence) override;
    void rewind() override { m_position = 0; }
    size_t read(char *into, size_t length) override;
    void unreadCh(char ch) override;

private:
    static constexpr qint64 blockSize = qint64(1) << 16;
    static constexpr size_t blockCount = 8;
    struct Block
    {
        qint64 start = -1;
        std::vector<char> bytes;
        quint64 used = 0; // when last read, for keeping the most recent
    };
    // The block holding `offset`, read where none does; null past the end or where the
    // file cannot be read there.
    const Block *blockAt(qint64 offset);

    int m_fd;
    qint64 m_size;
    std::string m_name;
    qint64 m_position = 0;
    quint64 m_clock = 0;
    std::array<Block, blockCount> m_blocks;
};

} // namespace impose

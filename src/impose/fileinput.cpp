// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileinput.h"

#include "filename.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace impose {

// Serves qpdf's reads from a descriptor through a small cache of aligned blocks. Small reads and
// the search for line ends go through blockAt, which fills the least recently used block when none
// holds the offset; large reads go straight to the file. The position is kept here and each read
// names its own offset. The descriptor is not closed here, so it must outlive this object.
FileInput::FileInput(int fd, qint64 size, std::string name)
    : m_fd(fd), m_size(size), m_name(std::move(name))
{
}

// The pointer holds only until the next call, which may refill that block.
const FileInput::Block *FileInput::blockAt(qint64 offset)
{
    if (offset < 0 || offset >= m_size)
        return nullptr;
    // Blocks start at multiples of their size: offset 70000 falls in the one from 65536.
    const qint64 start = offset - offset % blockSize;
    Block *oldest = &m_blocks.front();
    for (Block &block : m_blocks) {
        if (block.start == start) {
            block.used = ++m_clock;
            return &block;
        }
        // Blocks never filled have `used` at 0 and so are taken first.
        if (block.used < oldest->used)
            oldest = &block;
    }
    oldest->bytes.resize(size_t(std::min(blockSize, m_size - start)));
    const qint64 got = readAt(m_fd, oldest->bytes.data(), qint64(oldest->bytes.size()), start);
    oldest->bytes.resize(size_t(got));
    // After a failed read, -1 matches no offset, so the block is not taken for a cached one.
    oldest->start = got > 0 ? start : -1;
    oldest->used = ++m_clock;
    // A short read may end before `offset`, which then counts as unreadable.
    return offset < start + got ? oldest : nullptr;
}

qpdf_offset_t FileInput::findAndSkipNextEOL()
{
    // The offset of the next line end; the position after it and every line end after it.
    const auto isEnd = [](char c) { return c == '\r' || c == '\n'; };
    qint64 found = -1;
    while (const Block *block = blockAt(m_position)) {
        auto from = block->bytes.begin() + (m_position - block->start);
        const auto to = block->bytes.end();
        if (found < 0) {
            const auto end = std::find_if(from, to, isEnd);
            m_position += end - from;
            // No line end in this block: the position now stands at its end, and the next turn
            // fetches the following block.
            if (end == to)
                continue;
            found = m_position;
            from = end;
        }
        const auto past = std::find_if_not(from, to, isEnd);
        m_position += past - from;
        // A run that reaches the block's end may go on in the next, as when \r and \n fall on
        // either side of the boundary.
        if (past != to)
            return found;
    }
    if (found >= 0)
        return found;
    last_offset = m_size;
    m_position = m_size;
    return m_size;
}

void FileInput::seek(qpdf_offset_t offset, int whence)
{
    qint64 base = 0;
    switch (whence) {
    case SEEK_SET:
        break;
    case SEEK_CUR:
        base = m_position;
        break;
    case SEEK_END:
        base = m_size;
        break;
    default:
        throw std::logic_error("FileInput: invalid whence");
    }
    // Tests for overflow without doing the sum. A position past the end is accepted; read() then
    // returns 0.
    if ((offset > 0 && base > std::numeric_limits<qint64>::max() - offset) || base + offset < 0)
        throw std::runtime_error(m_name + ": seek outside the file");
    m_position = base + offset;
}

size_t FileInput::read(char *into, size_t length)
{
    last_offset = m_position;
    if (m_position >= m_size || length == 0)
        return 0;
    const qint64 wanted = std::min(qint64(length), m_size - m_position);
    // Stream data is read at once, past the blocks.
    if (wanted >= blockSize) {
        const qint64 got = readAt(m_fd, into, wanted, m_position);
        m_position += got;
        return size_t(got);
    }
    qint64 done = 0;
    while (done < wanted) {
        const Block *block = blockAt(m_position);
        if (block == nullptr)
            break;
        const qint64 from = m_position - block->start;
        // A read may span blocks: 10 bytes from 65530 take 6 from the first and 4 from the next.
        const qint64 piece = std::min(wanted - done, qint64(block->bytes.size()) - from);
        const auto first = block->bytes.begin() + from;
        // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): qpdf's buffer.
        std::copy(first, first + piece, into + done);
        done += piece;
        m_position += piece;
    }
    return size_t(done);
}

void FileInput::unreadCh(char /*ch*/)
{
    // The character is still in the file, so stepping back is enough.
    if (m_position > 0)
        --m_position;
}

} // namespace impose

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// File names as the system keeps them: bytes, which need not be UTF-8. A byte that is not
// part of valid UTF-8 stands in a QString as the lone surrogate U+DC80 + (byte - 0x80),
// and goes back to the system as that byte, so that every name opens as it was given.
// Qt's own decodeName() would turn such bytes into U+FFFD and lose them.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace impose {

QString fileNameFromLocal(const QByteArray &bytes);
QByteArray localFileName(const QString &name);

// open(2) on the name's own bytes; the descriptor closes on exec.
int openFile(const QString &name, int flags, unsigned mode = 0);

// pread(2) of `length` bytes of `fd` at `offset` into `into`, again until all are read:
// fewer at the file's end or on an error, whose errno is left.
qint64 readAt(int fd, void *into, qint64 length, qint64 offset);

} // namespace impose

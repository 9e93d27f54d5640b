// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What lagomat-impose reads: the document, from a file or standard input, and the password
// for it.

#include "source.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// The most of a password file that is read: its first line must be within it.
constexpr qsizetype mostPassword = 4096;

// The first line of the file, without its line end; nothing is ever printed of it. Only a
// regular file is read. Throws impose::Failure.
QByteArray readPassword(const QString &path);

// The document at `input`, "-" for standard input. Throws impose::Failure.
std::unique_ptr<impose::Source> openSource(const QString &input,
                                           const std::optional<QByteArray> &password);

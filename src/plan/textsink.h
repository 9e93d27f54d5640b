// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QString;

namespace plan {

// Where the report goes: the window's view, or a string in the tests. A sink is handed on
// by reference; copying one would slice it.
class TextSink
{
public:
    TextSink() = default;
    virtual ~TextSink() = default;
    Q_DISABLE_COPY_MOVE(TextSink)

    virtual void write(const QString &piece) = 0;
};

} // namespace plan

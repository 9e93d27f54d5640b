// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A line above the preview that says what went wrong or what to check, in the window
// itself rather than in a dialog that stops the work.

#include <QFrame>
#include <QString>

class QLabel;

namespace sheets {

class MessageBar : public QFrame
{
    Q_OBJECT

public:
    enum class Level { Warning, Error };

    explicit MessageBar(QWidget *parent = nullptr);

    void showMessage(Level level, const QString &text);
    void clear();
    QString text() const;
    Level level() const { return m_level; }

private:
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
    Level m_level = Level::Warning;
};

} // namespace sheets

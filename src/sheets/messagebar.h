// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A line above the preview that says what went wrong or what to check, in the window
// itself rather than in a dialog that stops the work.

#include <QFrame>
#include <QString>

class QAction;
class QLabel;
class QToolButton;

namespace sheets {

class MessageBar : public QFrame
{
    Q_OBJECT

public:
    enum class Level { Information, Warning, Error };

    explicit MessageBar(QWidget *parent = nullptr);

    // With `action`, a button beside the text offers it, such as Undo.
    void showMessage(Level level, const QString &text, QAction *action = nullptr);
    void clear();
    QString text() const;
    Level level() const { return m_level; }
    QAction *action() const { return m_action; }

private:
    QLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
    QToolButton *m_offer = nullptr;
    QAction *m_action = nullptr;
    Level m_level = Level::Warning;
};

} // namespace sheets

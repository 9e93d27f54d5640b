// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewsink.h"

#include <QTextEdit>

ViewSink::ViewSink(QTextEdit *view) : m_view(view) { }

void ViewSink::write(const QString &piece) { m_text += piece; }

// The gathered text is kept, so a second commit() shows the earlier pieces again.
void ViewSink::commit() { m_view->setPlainText(m_text); }

// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "textsink.h"

#include <QString>

class QTextEdit;

// Gathers the report and puts it into the window's output view in one go: a single
// setPlainText is many times faster than inserting thousands of pieces one by one.
class ViewSink : public plan::TextSink
{
public:
    explicit ViewSink(QTextEdit *view);
    void write(const QString &piece) override;
    // Replaces the view's content with everything written so far, shown from the top.
    void commit();

private:
    QTextEdit *m_view;
    QString m_text;
};

#pragma once

#include "textsink.h"

class QTextEdit;

// Puts the report into the window's output view.
class ViewSink : public plan::TextSink
{
public:
    explicit ViewSink(QTextEdit *view);
    void write(const QString &piece) override;

private:
    QTextEdit *m_view;
};

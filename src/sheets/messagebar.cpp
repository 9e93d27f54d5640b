// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagebar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace sheets {

// Shows one message at a time, with an icon for its level and, when one is given, an action on a
// button. The bar starts hidden: showMessage() fills it and brings it up, a later call replaces
// what was there, and clear(), which the close button also calls, empties and hides it.
MessageBar::MessageBar(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::AlternateBase);
    auto *layout = new QHBoxLayout(this);
    m_icon = new QLabel(this);
    m_text = new QLabel(this);
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_offer = new QToolButton(this);
    m_offer->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_offer->setVisible(false);
    auto *close = new QToolButton(this);
    close->setAutoRaise(true);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setAccessibleName(tr("Close the message"));
    close->setToolTip(tr("Close the message"));
    connect(close, &QToolButton::clicked, this, &MessageBar::clear);
    layout->addWidget(m_icon);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_offer, 0, Qt::AlignTop);
    layout->addWidget(close, 0, Qt::AlignTop);
    setAccessibleName(tr("Message"));
    setVisible(false);
}

void MessageBar::showMessage(Level level, const QString &text, QAction *action)
{
    m_level = level;
    m_action = action;
    // The button takes its text and enabled state from the action and triggers it. Without an
    // action it keeps the last one it had, so hiding it is what withdraws the offer.
    if (action != nullptr)
        m_offer->setDefaultAction(action);
    m_offer->setVisible(action != nullptr);
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const QStyle::StandardPixmap pixmap = level == Level::Error ? QStyle::SP_MessageBoxCritical
        : level == Level::Warning                               ? QStyle::SP_MessageBoxWarning
                                                                : QStyle::SP_MessageBoxInformation;
    m_icon->setPixmap(style()->standardIcon(pixmap).pixmap(size, size));
    m_text->setText(text);
    m_text->setAccessibleName(text);
    setVisible(true);
}

// The level is left as it was, so level() still gives that of the last message.
void MessageBar::clear()
{
    m_action = nullptr;
    m_offer->setVisible(false);
    m_text->clear();
    setVisible(false);
}

// Visibility decides, not the label: the text is also empty while a parent of the bar is hidden.
QString MessageBar::text() const { return isVisible() ? m_text->text() : QString(); }

} // namespace sheets

// SPDX-License-Identifier: MIT
#include "ui/LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    // Only these attributes are set; face, size and the rest come from the form.
    QFont underlined;
    underlined.setUnderline(true);
    setFont(underlined);
    // The link colour is the form's, for the scheme in force (ui/scheme/).
    setForegroundRole(QPalette::Link);
    setFocusPolicy(Qt::StrongFocus);
    setTextFormat(Qt::PlainText);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit activated();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit activated();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    QStyleOption option;
    option.initFrom(this);
    // Shown once the keyboard moves the focus, as the style shows it on other controls.
    if (!hasFocus() || !(option.state & QStyle::State_KeyboardFocusChange)) {
        QLabel::paintEvent(event);
        return;
    }
    // The label is exactly as tall as its text, so a line round it would
    // touch the letters: the mark is the link reversed, its colour under the
    // text in the ground's colour, as far apart as the link is from the ground.
    QPainter painter(this);
    painter.fillRect(rect(), option.palette.color(foregroundRole()));
    option.palette.setColor(foregroundRole(), option.palette.color(backgroundRole()));
    style()->drawItemText(&painter, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          option.palette, isEnabled(), text(), foregroundRole());
}

// SPDX-License-Identifier: MIT
#include "ui/window/LinkLabel.h"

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
    // The link colour is the form's, for the scheme in force (ui/look/ColourScheme).
    setForegroundRole(QPalette::Link);
    setFocusPolicy(Qt::StrongFocus);
    setTextFormat(Qt::PlainText);
}

void LinkLabel::activate()
{
    emit activated();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // The release comes to the widget that had the press: one per click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        activate();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!isRepeat(*event))
            activate();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::keyReleaseEvent(QKeyEvent* event)
{
    lastRelease = {event->key(), event->timestamp()};
    QLabel::keyReleaseEvent(event);
}

bool LinkLabel::isRepeat(const QKeyEvent& press) const
{
    // X11 repeats a held key as a release and a press of the same time. Qt
    // 6.4's xcb plugin marks the pair a repeat only when the press has already
    // arrived as it handles the release, and while the window paints it mostly
    // has not (seen under Xvfb): the time tells it then. Re-test on a new Qt
    // by holding Return on a link under X11 with only isAutoRepeat() here.
    return press.isAutoRepeat() || (press.timestamp() != 0 && press.key() == lastRelease.key &&
                                    press.timestamp() == lastRelease.time);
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

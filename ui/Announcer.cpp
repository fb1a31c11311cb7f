// SPDX-License-Identifier: MIT
#include "Announcer.h"

Announcer::Announcer(QWidget* parent) : QWidget(parent), quiet(this)
{
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    quiet.setSingleShot(true);
    quiet.setInterval(QuietMs);
    connect(&quiet, &QTimer::timeout, this, &Announcer::sayPending);
}

void Announcer::setMessage(const QString& message)
{
    if (message == current)
        return;
    current = message;
    if (current.isEmpty()) {
        spoken.clear(); // the same message coming back later is news again
        hide();
    } else if (!quiet.isActive()) {
        sayPending();
    }
}

void Announcer::userIsBrowsing()
{
    quiet.start();
}

void Announcer::sayPending()
{
    if (current.isEmpty() || current == spoken)
        return;
    spoken = current;
    sayNow(current);
}

void Announcer::sayNow(const QString& text)
{
    // A screen reader speaks a notification when it appears, not when its text changes.
    hide();
    setAccessibleName(text);
    show();
}

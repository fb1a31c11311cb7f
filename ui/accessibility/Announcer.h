// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

class QComboBox;

// Qt 6.4 has no announcement event. Its Windows bridge turns a value change of
// text into a notification (UiaRaiseNotificationEvent); elsewhere a widget of
// no size with the Notification role, shown afresh with the text as its name,
// is spoken. Delete with Qt 6.4.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && !defined(Q_OS_WIN)
#define KELVARO_NOTIFICATION_WIDGET
#endif

#ifdef KELVARO_NOTIFICATION_WIDGET
class NotificationWidget : public QWidget
{
  public:
    explicit NotificationWidget(QWidget* parent);
    void say(const QString& text);
};
#endif

// Says to a screen reader what it would not find by itself: the news of the
// window (a result or a red note) once each time it changes, and the item a
// closed list moves to. News that comes while the user moves through a list is
// held until the list has been still for a second, so passing values are not
// read out. The window looks the same.
class Announcer : public QObject
{
    Q_OBJECT

  public:
    // Speaks for the window of `parent`.
    explicit Announcer(QWidget* parent);

    // The news the window shows now; empty when there is none. The same news
    // again says nothing; after an empty one it is news again.
    void setMessage(const QString& message);
    // Moving through this list holds the news; each item the arrow keys reach
    // while it is closed is said with the list's name.
    void followList(QComboBox* list);

    static constexpr int QuietMs = 1000;

  private:
    // An item passed by an arrow key is stale at the next: it may cut short
    // what is being said. News waits its turn.
    enum class Interrupt { No, Yes };

    void sayPending();
    void say(const QString& text, Interrupt interrupt);

#ifdef KELVARO_NOTIFICATION_WIDGET
    NotificationWidget* notification;
#endif
    QString current;
    QString spoken;
    QTimer quiet;
};

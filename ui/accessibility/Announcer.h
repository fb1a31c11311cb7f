// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstddef>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QTabWidget;

// Qt 6.4 has no announcement event: a widget of no size with the Notification
// role, shown afresh with the text as its name, is spoken. Qt for Windows is
// 6.8. Delete with Qt 6.4.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#define KELVARO_NOTIFICATION_WIDGET
#endif

#ifdef KELVARO_NOTIFICATION_WIDGET
class NotificationWidget : public QWidget
{
  public:
    explicit NotificationWidget(QWidget* parent);
    void say(const QString& text);
};

// A screen reader reads a notification's name when it comes to its event,
// which on a busy machine may be after the next news: each news has a widget
// of its own, not renamed until two more have been said.
class NotificationWidgets
{
  public:
    explicit NotificationWidgets(QWidget* parent);
    void say(const QString& text);
    void hide();

  private:
    std::array<NotificationWidget*, 3> widgets;
    std::size_t next = 0;
};
#endif

// Says to a screen reader what it would not find by itself: the news of the
// window (a result or a red note) once each time it changes, and the item a
// closed list moves to. News waits until the entries rest: while keys keep
// coming within a second (typing, moving through a list, choosing, switching
// pages) nothing is said, so passing values are not read out and what the
// screen reader says of the key (the digit, the item, the page) is not cut
// short. Then the news the window shows is said once. The window looks the same.
class Announcer : public QObject
{
    Q_OBJECT

  public:
    // Speaks for the window of `parent`.
    explicit Announcer(QWidget* parent);

    // The news the window shows now, after a recalculation; empty when there
    // is none. The same news again says nothing; after an empty one it is news again.
    void setMessage(const QString& message);
    // Changes to these entries hold the news. Follow the pages before the
    // recalculation that a page switch runs at once, so that its news waits too.
    void followEntry(QLineEdit* edit);
    void followChoice(QAbstractButton* button);
    void followPages(QTabWidget* pages);
    // As an entry, and each item the arrow keys reach while the list is
    // closed is said with the list's name.
    void followList(QComboBox* list);

    static constexpr int QuietMs = 1000;

  private:
    // An item passed by an arrow key is stale at the next: it may cut short
    // what is being said. News waits its turn.
    enum class Interrupt { No, Yes };

    void hold();
    void sayPending();
    void say(const QString& text, Interrupt interrupt);

#ifdef KELVARO_NOTIFICATION_WIDGET
    NotificationWidgets notification;
#endif
    QString current;
    QString spoken;
    QTimer quiet;
    // An entry changed since the last recalculation: what the window shows is older.
    bool changedSinceCycle = false;
};

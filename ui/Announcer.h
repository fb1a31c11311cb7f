// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

// Says a message to a screen reader once, as a notification: a widget of no
// size, shown afresh for each message, so the window looks the same.
// A message that comes while the user moves through a list is held until the
// list has been still for a second, so passing values are not read out.
class Announcer : public QWidget
{
    Q_OBJECT

  public:
    explicit Announcer(QWidget* parent);

    // The message the window shows now; empty when there is nothing to say.
    // The same message again says nothing.
    void setMessage(const QString& message);
    // The user has just moved through a list.
    void userIsBrowsing();
    // Says something now, whatever the message.
    void sayNow(const QString& text);

    static constexpr int QuietMs = 1000;

  private:
    void sayPending();

    QString current;
    QString spoken;
    QTimer quiet;
};

// SPDX-License-Identifier: MIT
#pragma once

#include <QStatusBar>

class QLabel;

// The window's status bar: one line of text ("text") that stays, on the
// desktop's panel colour, which sets it off from the white client area. Tips
// that menus and controls show in a status bar pass it by: the line is a
// label of its own, which no temporary message clears.
class StatusLine : public QStatusBar
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

  public:
    explicit StatusLine(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

  private:
    QLabel* line;
};

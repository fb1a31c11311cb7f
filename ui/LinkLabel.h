// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A label that acts as a web link: it opens on a left click, Return, Enter or
// Space, shows a dotted mark while it has the keyboard focus, and tells
// assistive technology that it is a link.
class LinkLabel : public QLabel
{
    Q_OBJECT

  public:
    using QLabel::QLabel;

  signals:
    void activated();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

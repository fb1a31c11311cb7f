// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A label that acts as a web link: it looks like one (underlined, in the
// form's link colour, QPalette::Link), opens on a left click, Return, Enter or
// Space, and while it has the keyboard focus shows reversed: the text in the
// ground's colour on the link colour. Like a button it opens once per press: a
// held key's repeats do nothing. Its accessible interface (a link with a press
// action) is in accessibility/, which knows it by class name.
class LinkLabel : public QLabel
{
    Q_OBJECT

  public:
    explicit LinkLabel(QWidget* parent = nullptr);

  public slots:
    // Opens the link as a click does; its accessible press action calls it by name.
    void activate();

  signals:
    void activated();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool isRepeat(const QKeyEvent& press) const;

    struct KeyRelease
    {
        int key = 0;
        quint64 time = 0;
    };
    KeyRelease lastRelease;
};

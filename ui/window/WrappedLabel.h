// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QPixmap>

// A word-wrapped label whose lines are the font's Windows line pitch apart,
// as the form's heights were made for, each line centred in its pitch. Fonts
// that ask for their typographic metrics (Debian's Tahoma does) would
// otherwise set lines two or three pixels closer, descenders touching the
// next line.
// It paints from a picture of itself, drawn again only when its text, size,
// font, palette or scale change: the balloon's sentence moves ten times a
// second, and shaping the wrapped text anew each time cost more than the rest
// of the tick.
class WrappedLabel : public QLabel
{
    Q_OBJECT

  public:
    explicit WrappedLabel(QWidget* parent = nullptr);

    // Ascent plus descent from the face's OS/2 table, or Qt's line spacing
    // where that is more.
    static int linePitch(const QFont& font);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void redraw(qreal scale);

    QPixmap cache;
    QString cachedText;
};

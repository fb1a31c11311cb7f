// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A label that shows one of the program's pictures, named by its "picture"
// property (":/assets/chart.png"), in the file drawn for the label's screen
// scale and for the ground under it (light or dark, ui/look/ColourScheme). When either
// changes (a new colour scheme; the window moved to a screen of another
// scale, or its screen's scale changed) it takes the picture again; Qt redraws
// text by itself, but not a pixmap.
class PictureLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)

  public:
    using QLabel::QLabel;

    QString picture() const { return path; }
    void setPicture(const QString& picture);

    // The file drawn for the nearest scale the pictures come in, resampled to
    // size only when the scale is none of them.
    static QPixmap forScale(const QString& path, QSize size, qreal scale);

  protected:
    bool event(QEvent* event) override;

  private:
    void load();

    QString path;
    qreal loadedScale = 0;
    QString loadedFolder;
};

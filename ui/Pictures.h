// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

namespace kelvaro {

// A picture for a label of the given size at a screen scale: the file drawn
// for the nearest scale the pictures come in, resampled only when the screen's
// scale is none of them.
QPixmap PictureForScale(const QString& path, QSize size, qreal scale);

// Gives every label whose "picture" property names an image that picture at
// the window's scale, and again whenever that scale changes (the window moved
// to a screen of another scale, or its screen's scale changed).
void LoadPictures(QWidget* window);

} // namespace kelvaro

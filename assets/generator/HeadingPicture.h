// SPDX-License-Identifier: MIT
#pragma once

#include "assets/generator/PictureLook.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace kelvaro::assetgen {

// A step heading: a round badge with the step number, then the heading text.
QImage RenderHeading(QSize size, int step, const QString& text, qreal scale, const PictureLook& look);

} // namespace kelvaro::assetgen

// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

namespace kelvaro::assetgen {

enum class Background { White, Transparent };

// An image of logicalSize × scale pixels: white and 24-bit, or transparent
// with alpha. Everything is drawn in logical (1x) coordinates; the painter
// scales, so the 2x picture is drawn, not enlarged.
QImage MakeCanvas(QSize logicalSize, int scale, Background background);
void PreparePainter(QPainter& painter, int scale);

// The generator refuses to write a picture whose text does not fit.
void RequireInside(const QRectF& inner, const QRectF& outer, const QString& what);

} // namespace kelvaro::assetgen

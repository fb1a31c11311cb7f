// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

namespace kelvaro::assetgen {

// An image of logicalSize × scale pixels (rounded as Qt rounds a picture's
// size at that scale), filled with the ground: 24-bit for an opaque ground,
// with alpha for a transparent one.
// Everything is drawn in logical (1x) coordinates; the painter scales, so a
// picture for 150 % is drawn, not resampled.
QImage MakeCanvas(QSize logicalSize, qreal scale, const QColor& ground);
void PreparePainter(QPainter& painter, qreal scale);

// Fills the rectangle moved onto whole device pixels, at least one wide and
// high, so a thin line stays one crisp colour at a fractional scale.
void FillOnDevicePixels(QPainter& painter, const QRectF& rect, const QColor& colour);

// The device rows a line of text inks at this scale, relative to the row of
// its baseline, which QPainter rounds to the nearest row: the same wherever
// the line is drawn. Hinting and anti-aliasing make them differ from the
// font's metrics, so they are measured on a drawing.
struct InkRows
{
    int first;
    int last;
};
InkRows TextInkRows(const QFont& font, const QString& text, qreal scale);

// The generator refuses to write a picture whose text does not fit.
void RequireInside(const QRectF& inner, const QRectF& outer, const QString& what);

} // namespace kelvaro::assetgen

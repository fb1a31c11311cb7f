// SPDX-License-Identifier: MIT
#include "assets/generator/Canvas.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace kelvaro::assetgen {

// Provides the canvas, the scaled painter and the fit checks that pictures are drawn with.
// MakeCanvas multiplies the size by the scale and PreparePainter multiplies the coordinates, so
// both need the same scale for a drawing to fill its image. TextInkRows uses that pair on a
// scratch image to measure text, and a failed check throws std::runtime_error.
QImage MakeCanvas(QSize logicalSize, qreal scale, const QColor& ground)
{
    const bool alpha = ground.alpha() < 255;
    QImage image((QSizeF(logicalSize) * scale).toSize(),
                 alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(ground);
    return image;
}

void PreparePainter(QPainter& painter, qreal scale)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // This multiplies onto the painter's present transform, so a second call on the same painter
    // would scale twice.
    painter.scale(scale, scale);
}

void FillOnDevicePixels(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    const QRectF device = painter.transform().mapRect(rect);
    const double left = std::round(device.left());
    const double top = std::round(device.top());
    // Edges of 3.6 and 4.2 both round to 4; the minimum still fills column 4.
    const double right = std::max(left + 1.0, std::round(device.right()));
    const double bottom = std::max(top + 1.0, std::round(device.bottom()));
    painter.save();
    painter.resetTransform();
    painter.fillRect(QRectF(QPointF(left, top), QPointF(right, bottom)), colour);
    painter.restore();
}

InkRows TextInkRows(const QFont& font, const QString& text, qreal scale)
{
    const int em = font.pixelSize();
    const QSize room(int(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 2 * em, 4 * em);
    QImage image = MakeCanvas(room, scale, Qt::transparent);
    // Rounded first and divided by the scale when drawing, so the painter lands on this exact row:
    // em 9 at 1.25 gives 22.5, hence row 23, drawn at y 18.4.
    const int baselineRow = qRound(2 * em * scale);
    {
        QPainter painter(&image);
        PreparePainter(painter, scale);
        painter.setFont(font);
        painter.drawText(QPointF(em, baselineRow / scale), text);
    }
    std::optional<InkRows> rows;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) != 0; }))
            rows = InkRows{rows ? rows->first : y - baselineRow, y - baselineRow};
    }
    // Ink on the first or last row may have been cut off there, so its extent is not trusted; text
    // that leaves no ink throws as well.
    if (!rows || rows->first == -baselineRow || rows->last == image.height() - 1 - baselineRow)
        throw std::runtime_error("cannot measure the ink of '" + text.toStdString() + "'");
    return *rows;
}

void RequireInside(const QRectF& inner, const QRectF& outer, const QString& what)
{
    if (!outer.contains(inner)) {
        const auto describe = [](const QRectF& r) {
            return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        throw std::runtime_error(
            QStringLiteral("%1 at %2 leaves %3").arg(what, describe(inner), describe(outer)).toStdString());
    }
}

} // namespace kelvaro::assetgen

// SPDX-License-Identifier: MIT
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kelvaro::assetgen {

QImage MakeCanvas(QSize logicalSize, qreal scale, Background background)
{
    const bool alpha = background == Background::Transparent;
    QImage image((QSizeF(logicalSize) * scale).toSize(),
                 alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(alpha ? Qt::transparent : Qt::white);
    return image;
}

void PreparePainter(QPainter& painter, qreal scale)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(scale, scale);
}

void FillOnDevicePixels(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    const QRectF device = painter.transform().mapRect(rect);
    const double left = std::round(device.left());
    const double top = std::round(device.top());
    const double right = std::max(left + 1.0, std::round(device.right()));
    const double bottom = std::max(top + 1.0, std::round(device.bottom()));
    painter.save();
    painter.resetTransform();
    painter.fillRect(QRectF(QPointF(left, top), QPointF(right, bottom)), colour);
    painter.restore();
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

// SPDX-License-Identifier: MIT
#include "Canvas.h"

#include <stdexcept>

namespace kelvaro::assetgen {

QImage MakeCanvas(QSize logicalSize, int scale, Background background)
{
    const bool alpha = background == Background::Transparent;
    QImage image(logicalSize * scale, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(alpha ? Qt::transparent : Qt::white);
    return image;
}

void PreparePainter(QPainter& painter, int scale)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(scale, scale);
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

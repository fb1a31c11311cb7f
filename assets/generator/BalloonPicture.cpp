// SPDX-License-Identifier: MIT
#include "assets/generator/BalloonPicture.h"

#include "assets/generator/AlphaBlur.h"
#include "assets/generator/Canvas.h"
#include "design/BalloonGeometry.h"

#include <QPainterPath>

namespace kelvaro::assetgen {

namespace {

using namespace kelvaro::balloon_geometry;

constexpr QSize PictureSize{Width, Height};
constexpr int ShadowPeakAlpha = 84;

// The body's outline runs through the pixel centres of columns 6..182 and
// rows 7..55: symmetric about the middle between the two tail tips, so the
// mirrored body covers the same columns.
const QRectF Body(6.5, 7.5, 176.0, 48.0);
constexpr double CornerRadius = 7.0;

QPainterPath LeftOutline()
{
    QPainterPath body;
    body.addRoundedRect(Body, CornerRadius, CornerRadius);
    // The tail swallows the top-left corner and ends on the tip pixel.
    QPainterPath tail;
    tail.moveTo(LeftTip.x + 0.5, LeftTip.y + 0.5);
    tail.lineTo(27.0, 8.5);
    tail.lineTo(7.5, 22.0);
    tail.closeSubpath();
    return body.united(tail).simplified();
}

// Lies to the lower right of the body and stays off the rows above it.
QImage Shadow(qreal scale)
{
    QImage mask = MakeCanvas(PictureSize, scale, Qt::transparent);
    {
        QPainter painter(&mask);
        PreparePainter(painter, scale);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(Body.adjusted(-0.5, -0.5, 0.5, 0.5).translated(7.0, 6.0), CornerRadius,
                                CornerRadius);
    }
    BlurShadowMask(mask, qRound(2 * scale));
    QImage shadow = MakeCanvas(PictureSize, scale, Qt::transparent);
    QPainter painter(&shadow);
    painter.setOpacity(ShadowPeakAlpha / 255.0);
    painter.drawImage(0, 0, mask);
    return shadow;
}

// The body and tail of the left picture: either its drawing or an opaque
// silhouette of it.
QImage LeftBody(qreal scale, bool silhouette, const PictureLook& look)
{
    QImage image = MakeCanvas(PictureSize, scale, Qt::transparent);
    QPainter painter(&image);
    PreparePainter(painter, scale);
    const QPainterPath outline = LeftOutline();
    if (silhouette) {
        painter.fillPath(outline, Qt::black);
        return image;
    }
    painter.fillPath(outline, look.balloonFill);
    QPen pen(look.balloonOutline, 1.0);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(outline, pen);
    // The tip marks the anchor, so it is drawn solid whatever the anti-aliasing made of it.
    painter.fillRect(QRectF(LeftTip.x, LeftTip.y, 1.0, 1.0), look.balloonOutline);
    return image;
}

} // namespace

QImage RenderBalloon(TailCorner corner, qreal scale, const PictureLook& look)
{
    QImage body = LeftBody(scale, false, look);
    QImage silhouette = LeftBody(scale, true, look);
    QPoint offset(0, 0);
    if (corner == TailCorner::Right) {
        // Mirroring the pixels, not the outline, keeps the two pictures exact
        // mirror images; the shift moves the mirrored tip onto the right tip.
        body = body.mirrored(true, false);
        silhouette = silhouette.mirrored(true, false);
        offset = QPoint(qRound((RightTip.x - (Width - 1 - LeftTip.x)) * scale), 0);
    }

    QImage image = Shadow(scale);
    QPainter painter(&image);
    // Cut the shadow away under the body, so the body stays exactly its fill at
    // 80 % opacity instead of darkening where the shadow lies.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.drawImage(offset, silhouette);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(offset, body);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace kelvaro::assetgen

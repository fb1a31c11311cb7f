// SPDX-License-Identifier: MIT
#include "assets/generator/HeadingPicture.h"

#include "assets/generator/Canvas.h"
#include "assets/generator/Fonts.h"

#include <QFontMetricsF>

namespace kelvaro::assetgen {

namespace {

// Draws one step heading from left to right: the badge circle, the step number inside it, then the
// text. All three are placed about the same middle line of the picture. The text's ink box is
// worked out and handed to RequireInside before the text itself is drawn.
constexpr double TextLeft = 35.0;

} // namespace

QImage RenderHeading(QSize size, int step, const QString& text, qreal scale, const PictureLook& look)
{
    QImage image = MakeCanvas(size, scale, look.ground);
    QPainter painter(&image);
    PreparePainter(painter, scale);
    const double middle = size.height() / 2.0;

    painter.setPen(QPen(look.badgeRing, 2.0));
    painter.setBrush(look.badgeFill);
    painter.drawEllipse(QPointF(15.5, middle), 13.0, 13.0);

    const QFont numberFont = PictureFont(Face::Sans, 17, true);
    const QString number = QString::number(step);
    const QRectF numberInk = QFontMetricsF(numberFont).tightBoundingRect(number);
    painter.setFont(numberFont);
    painter.setPen(look.headingText);
    // tightBoundingRect is relative to the drawing origin, so subtracting its centre puts the
    // middle of the digit's ink, not of its advance box, on the badge's centre.
    painter.drawText(QPointF(15.5 - numberInk.center().x(), middle - numberInk.center().y()), number);

    const QFont textFont = PictureFont(Face::Sans, 19);
    const QFontMetricsF metrics(textFont);
    // Centres the capitals on the middle line, whatever descenders the text has.
    const double baseline = middle + metrics.capHeight() / 2.0;
    const QRectF ink = metrics.tightBoundingRect(text).translated(TextLeft, baseline);
    RequireInside(ink, QRectF(0, 1, size.width() - 1, size.height() - 2),
                  QStringLiteral("heading '%1'").arg(text));
    painter.setFont(textFont);
    painter.drawText(QPointF(TextLeft, baseline), text);
    return image;
}

} // namespace kelvaro::assetgen

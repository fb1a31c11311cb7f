// SPDX-License-Identifier: MIT
#include "assets/generator/IconPicture.h"

#include "assets/generator/Canvas.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>

namespace kelvaro::assetgen {

namespace {

// Paints the icon from back to front: tape, graduation marks and hook first, then the case and its
// hub, so the case covers the end where the tape starts. Lengths derive from the requested size,
// with lower limits that keep thin parts visible on small icons.
const QColor CaseLight(255, 226, 70);
const QColor CaseDeep(238, 172, 0);
const QColor CaseEdge(118, 84, 0);
const QColor Tape(255, 243, 160);
const QColor Mark(40, 40, 40);
const QColor Hub(70, 70, 72);
const QColor HubShine(150, 150, 155);

} // namespace

QImage RenderIcon(int size, qreal scale)
{
    QImage image = MakeCanvas(QSize(size, size), scale, Qt::transparent);
    QPainter painter(&image);
    PreparePainter(painter, scale);
    const double s = size;
    // Lines on whole pixels so the small sizes stay crisp.
    const double pen = std::max(1.0, std::round(s / 28.0));
    const double half = pen / 2.0;

    // The tape leaves the case along its bottom and runs to the right edge.
    const double caseDiameter = std::round(s * 0.64);
    const double caseTop = std::floor((s - caseDiameter) / 2.0);
    // Qt centres an outline on the shape's edge, so the box is inset by half a pen to stay on the
    // canvas. At size 64 the pen is 2 and the diameter 41, giving a box 39 wide at x 1, y 12.
    const QRectF caseBox(half, caseTop + half, caseDiameter - pen, caseDiameter - pen);
    const double tapeHeight = std::max(4.0, std::round(s * 0.28));
    const QRectF tape(caseBox.center().x(), caseBox.bottom() - tapeHeight + pen,
                      s - half - caseBox.center().x(), tapeHeight - pen);
    painter.setPen(QPen(CaseEdge, pen));
    painter.setBrush(Tape);
    painter.drawRect(tape);

    // Graduation marks along the tape's top edge, a long one every fifth.
    const double step = std::max(2.0, std::round(s / 8.0));
    const double markWidth = std::max(1.0, std::round(s / 64.0));
    const double inner = tapeHeight - 2.0 * pen;
    int index = 0;
    // Stops half a step short of the tape's end. At size 64 the marks stand at 40, 48 and 56, with
    // lengths 11, 6 and 6.
    for (double x = std::round(caseBox.right()); x < tape.right() - step / 2.0; x += step, ++index) {
        const double length = std::max(1.0, std::round(inner * (index % 5 == 0 ? 0.75 : 0.45)));
        painter.fillRect(QRectF(x, tape.top() + half, markWidth, length), Mark);
    }
    // The hook at the tape's end.
    const double hookWidth = std::max(1.0, std::round(s / 16.0));
    const double hookOverhang = std::round(s / 16.0);
    // At size 64 this spans y 30 to 56, four beyond the tape's outline above and below.
    painter.fillRect(
        QRectF(s - hookWidth, tape.top() - half - hookOverhang, hookWidth, tapeHeight + 2.0 * hookOverhang),
        Mark);

    QLinearGradient shade(caseBox.topLeft(), caseBox.bottomRight());
    shade.setColorAt(0.0, CaseLight);
    shade.setColorAt(1.0, CaseDeep);
    painter.setPen(QPen(CaseEdge, pen));
    painter.setBrush(shade);
    painter.drawEllipse(caseBox);

    const double hubRadius = std::max(1.5, s * 0.13);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Hub);
    painter.drawEllipse(caseBox.center(), hubRadius, hubRadius);
    // Below 32 the shine's radius would be under 1.5.
    if (s >= 32) {
        painter.setBrush(HubShine);
        painter.drawEllipse(caseBox.center() - QPointF(hubRadius, hubRadius) * 0.3, hubRadius * 0.35,
                            hubRadius * 0.35);
    }
    painter.end();
    // Gives the caller straight rather than premultiplied alpha.
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace kelvaro::assetgen

// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>
#include <array>

namespace kelvaro::assetgen {

// The colours one set of the window's pictures is drawn in, for the ground
// the form has in a colour scheme (design/SchemeGround.h). The chart's
// bands keep their order of hues in both: pale to red on light, dim to red on dark.
struct PictureLook
{
    QString folder; // under the assets directory, "" or ending in '/'
    QColor ground;
    // Headings
    QColor headingText;
    QColor badgeFill;
    QColor badgeRing;
    // Chart
    std::array<QColor, 4> bands;
    QColor chartText;
    QColor frame;
    QColor grid;
    QColor guide;
    // Balloons
    QColor balloonFill;
    QColor balloonOutline;
};

const PictureLook& LightLook();
const PictureLook& DarkLook();

} // namespace kelvaro::assetgen

// SPDX-License-Identifier: MIT
#include "assets/generator/PictureLook.h"

#include "design/SchemeGround.h"

namespace kelvaro::assetgen {

namespace {

QColor Ground(scheme::Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace

const PictureLook& LightLook()
{
    static const PictureLook look{
        QString::fromLatin1(scheme::LightPictureFolder),
        Ground(scheme::LightGround),
        QColor(53, 69, 93),
        QColor(221, 229, 239),
        QColor(128, 147, 175),
        {QColor(255, 255, 255), QColor(248, 244, 147), QColor(252, 214, 144), QColor(245, 157, 146)},
        QColor(0, 0, 0),
        QColor(72, 72, 72),
        QColor(178, 178, 178),
        QColor(0, 0, 0, 46),
        QColor(255, 255, 255, 204),
        QColor(72, 67, 45),
    };
    return look;
}

// Every text at 4.5:1 or more on its band or ground; the balloon's body,
// under its 80 % opacity, dark enough for the form's light text.
const PictureLook& DarkLook()
{
    static const PictureLook look{
        QString::fromLatin1(scheme::DarkPictureFolder),
        Ground(scheme::DarkGround),
        QColor(205, 216, 235),
        QColor(48, 60, 80),
        QColor(128, 147, 175),
        {QColor(40, 42, 46), QColor(88, 84, 30), QColor(100, 72, 30), QColor(110, 48, 44)},
        QColor(235, 235, 235),
        QColor(175, 175, 175),
        QColor(92, 94, 98),
        QColor(255, 255, 255, 46),
        QColor(58, 60, 66, 204),
        QColor(190, 184, 160),
    };
    return look;
}

} // namespace kelvaro::assetgen

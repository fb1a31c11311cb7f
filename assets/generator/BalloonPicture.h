// SPDX-License-Identifier: MIT
#pragma once

#include "assets/generator/PictureLook.h"

#include <QImage>

namespace kelvaro::assetgen {

// Which top corner the balloon's tail leaves from. The tail tip is the
// balloon's anchor: LeftTip or RightTip of BalloonGeometry.h.
enum class TailCorner { Left, Right };

// A translucent white speech balloon of the size BalloonGeometry.h gives, its
// shadow always to the lower right; the right picture mirrors the left one's
// body and tail.
QImage RenderBalloon(TailCorner corner, qreal scale, const PictureLook& look);

} // namespace kelvaro::assetgen

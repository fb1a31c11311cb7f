// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace kelvaro::assetgen {

// Which top corner the balloon's tail leaves from. The tail tip is the
// balloon's anchor: pixel (1, 0) on the left picture, (187, 0) on the right.
enum class TailCorner { Left, Right };

// A translucent white speech balloon, 195 x 66, with its shadow always to the
// lower right; the right picture mirrors the left one's body and tail.
QImage RenderBalloon(TailCorner corner, qreal scale);

} // namespace kelvaro::assetgen

// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace kelvaro::assetgen {

// Softens a black shadow mask (premultiplied ARGB, colour all zero): three
// box blurs of the given radius approximate a Gaussian. Integer arithmetic,
// so the result is the same on every run.
void BlurShadowMask(QImage& mask, int radius);

} // namespace kelvaro::assetgen

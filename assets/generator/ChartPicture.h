// SPDX-License-Identifier: MIT
#pragma once

#include "assets/generator/PictureLook.h"

#include <QImage>

namespace kelvaro::assetgen {

// The BMI chart beside the entries: four BMI bands over weight and height,
// with kilogram/pound and metre/feet scales around the plot frame.
QImage RenderChart(qreal scale, const PictureLook& look);

} // namespace kelvaro::assetgen

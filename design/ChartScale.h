// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The chart picture's weight and height scales, which the balloon's anchor
// follows: 40 kg at x 28 and 340 px per 120 kg; 200 cm at y 33 and 265 px per
// 50 cm, the y axis pointing down. The plot covers 40..160 kg and 150..200 cm.
// The picture generator draws the chart to them.
namespace kelvaro::chart_scale {

inline constexpr std::int32_t LeftMargin = 28, TopMargin = 33;
inline constexpr std::int32_t WeightOrigin = 40, WeightSpan = 120, WeightPixels = 340;
inline constexpr std::int32_t HeightOrigin = 200, HeightSpan = 50, HeightPixels = 265;

} // namespace kelvaro::chart_scale

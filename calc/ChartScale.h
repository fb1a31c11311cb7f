// SPDX-License-Identifier: MIT
#pragma once

#include "calc/Wrap32.h"

#include <cstdint>

namespace kelvaro {

// The chart picture's weight and height scales, which the balloon's anchor
// follows: 40 kg at x 28 and 340 px per 120 kg; 200 cm at y 33 and 265 px per
// 50 cm, the y axis pointing down. The plot covers 40..160 kg and 150..200 cm.
namespace chart_scale {
inline constexpr std::int32_t LeftMargin = 28, TopMargin = 33;
inline constexpr std::int32_t WeightOrigin = 40, WeightSpan = 120, WeightPixels = 340;
inline constexpr std::int32_t HeightOrigin = 200, HeightSpan = 50, HeightPixels = 265;
} // namespace chart_scale

// Where on the chart, relative to its picture, a weight and height land.
struct ChartPoint
{
    std::int32_t x;
    std::int32_t y;
};

constexpr ChartPoint ChartAnchor(std::int32_t weightKg, std::int32_t heightCm)
{
    using namespace chart_scale;
    // C++ integer division truncates toward zero, as the mapping requires.
    const std::int32_t dx =
        Wrap32(std::int64_t{weightKg} - WeightOrigin) * std::int64_t{WeightPixels} / WeightSpan;
    const std::int32_t dy =
        Wrap32(std::int64_t{heightCm} - HeightOrigin) * std::int64_t{HeightPixels} / HeightSpan;
    return {Wrap32(std::int64_t{LeftMargin} + dx), Wrap32(std::int64_t{TopMargin} - dy)};
}

} // namespace kelvaro

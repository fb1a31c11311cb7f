// SPDX-License-Identifier: MIT
#pragma once

#include "calc/Wrap32.h"
#include "design/ChartScale.h"

#include <cstdint>

namespace kelvaro {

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

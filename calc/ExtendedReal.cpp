// SPDX-License-Identifier: MIT
#include "calc/ExtendedReal.h"

#include <limits>
#include <stdexcept>

namespace kelvaro {

std::int32_t Round(const Extended& value)
{
    // Anything that rounds into the 32-bit range lies strictly inside these
    // bounds; NaN fails both comparisons.
    constexpr std::int64_t Low = std::int64_t{std::numeric_limits<std::int32_t>::min()} - 1;
    constexpr std::int64_t High = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    if (!(value > Low && value < High))
        throw std::range_error("value out of the 32-bit range");

    const Extended below = floor(value);
    // Exact wherever it can decide a tie: the value's own bits below the point.
    const Extended fraction = value - below;
    std::int64_t rounded = below.convert_to<std::int64_t>();
    if (fraction > 0.5 || (fraction == 0.5 && rounded % 2 != 0))
        ++rounded;
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max())
        throw std::range_error("value out of the 32-bit range");
    return static_cast<std::int32_t>(rounded);
}

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#include "ExtendedReal.h"

#include <cmath>
#include <stdexcept>

namespace kelvaro {

std::int32_t Round(Extended value)
{
    constexpr Extended Limit = 4611686018427387904.0L; // 2^62, well inside long
    if (!(std::fabs(value) < Limit))
        throw std::range_error("value out of the 32-bit range");
    // lrint follows the current rounding mode: round to nearest, ties to even,
    // unless someone changed it; the program never does.
    const long rounded = std::lrint(value);
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max())
        throw std::range_error("value out of the 32-bit range");
    return static_cast<std::int32_t>(rounded);
}

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <limits>

namespace kelvaro {

// All real arithmetic of the calculation runs in the 80-bit x87 format; the
// results (rounding ties, the shown BMI digit) depend on its 64-bit significand.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double must be the 80-bit extended format with a 64-bit significand");
static_assert(std::numeric_limits<Extended>::is_iec559, "IEEE extended arithmetic required");

// Nearest 32-bit integer, an exact half going to the even neighbour; throws
// std::range_error when there is none.
std::int32_t Round(Extended value);

} // namespace kelvaro

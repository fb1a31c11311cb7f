// SPDX-License-Identifier: MIT
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cstdint>

namespace kelvaro {

// All real arithmetic of the calculation runs in the 80-bit extended format:
// a 64-bit significand, every operation rounded to nearest, ties to even. The
// results (rounding ties, the shown BMI digit) depend on it, so it is done in
// software, the same on every compiler and machine, whatever its long double.
using Extended = boost::multiprecision::cpp_bin_float_double_extended;

// The nearest extended value of a decimal constant such as "0.4535924".
inline Extended ExtendedConstant(const char* decimal)
{
    return Extended(decimal);
}

// Nearest 32-bit integer, an exact half going to the even neighbour; throws
// std::range_error when there is none.
std::int32_t Round(const Extended& value);

} // namespace kelvaro

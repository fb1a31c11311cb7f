// SPDX-License-Identifier: MIT
#pragma once

#include "ExtendedReal.h"

#include <string_view>

namespace kelvaro {

// The chart's bands, by BMI: below 18.5, 18.5 to 25, 25 to 30, above 30.
// Exact in binary: compared with an extended BMI without any rounding.
inline constexpr double UnderweightBelow = 18.5;
inline constexpr double OverweightFrom = 25;
inline constexpr double ObeseFrom = 30;

inline std::string_view BmiBandName(const Extended& bmi)
{
    if (bmi < UnderweightBelow)
        return "Underweight";
    if (bmi < OverweightFrom)
        return "Normal range";
    if (bmi < ObeseFrom)
        return "Overweight";
    return "Obese";
}

} // namespace kelvaro

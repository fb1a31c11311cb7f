// SPDX-License-Identifier: MIT
#pragma once

#include "ExtendedReal.h"

#include <string_view>

namespace kelvaro {

// The chart's bands, by BMI: below 18.5, 18.5 to 25, 25 to 30, above 30.
inline constexpr Extended UnderweightBelow = 18.5L;
inline constexpr Extended OverweightFrom = 25;
inline constexpr Extended ObeseFrom = 30;

constexpr std::string_view BmiBandName(Extended bmi)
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

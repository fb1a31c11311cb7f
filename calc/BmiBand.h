// SPDX-License-Identifier: MIT
#pragma once

#include "ExtendedReal.h"

#include <string_view>

namespace kelvaro {

// The chart's bands, by BMI: below 18.5, 18.5 to 25, 25 to 30, above 30.
inline const Extended UnderweightBelow = ExtendedConstant("18.5");
inline const Extended OverweightFrom = 25;
inline const Extended ObeseFrom = 30;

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

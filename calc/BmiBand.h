// SPDX-License-Identifier: MIT
#pragma once

#include "calc/ExtendedReal.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace kelvaro {

struct BmiBand
{
    double from; // lowest BMI of the band; exact in binary, so compared with an extended BMI without rounding
    std::string_view name;
};

// The bands the window names a result by and the chart colours, in rising BMI:
// below 18.5, 18.5 to 25, 25 to 30, from 30 on.
inline constexpr std::array<BmiBand, 4> BmiBands{{
    {0.0, "Underweight"},
    {18.5, "Normal range"},
    {25.0, "Overweight"},
    {30.0, "Obese"},
}};

inline std::string_view BmiBandName(const Extended& bmi)
{
    for (std::size_t i = 0; i + 1 < BmiBands.size(); ++i)
        if (bmi < BmiBands[i + 1].from)
            return BmiBands[i].name;
    return BmiBands.back().name;
}

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#pragma once

#include "calc/ExtendedReal.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro {

// The value in fixed notation with one decimal: first rounded to 18 significant
// digits (ties to even), then that digit string cut to one decimal, rounding up
// from a dropped 5. The separator is the user's (UTF-8).
std::string FormatOneDecimal(const Extended& value, std::string_view decimalSeparator);

// "Your Body Mass Index (BMI) is 22.9, and your BMR is 1696"
std::string ResultSentence(const Extended& bmi, std::int32_t bmr, std::string_view decimalSeparator);

} // namespace kelvaro

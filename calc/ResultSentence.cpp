// SPDX-License-Identifier: MIT
#include "calc/ResultSentence.h"

#include <algorithm>
#include <cstdlib>
#include <ios>
#include <string>
#include <string_view>

namespace kelvaro {

namespace {

constexpr int SignificantDigits = 18;

// Digit string and decimal exponent of the value rounded to 18 significant
// digits: value = 0.d1d2...d18 x 10^pointPos. Boost rounds exactly, ties to
// even, and never looks at the C locale.
struct Decimal
{
    std::string digits;
    int pointPos = 0;
};

Decimal toDecimal(const Extended& magnitude)
{
    const std::string text = magnitude.str(SignificantDigits - 1, std::ios_base::scientific); // d.ddd...e+XX
    Decimal decimal;
    const auto e = text.find('e');
    for (char c : std::string_view(text).substr(0, e))
        if (c != '.')
            decimal.digits += c;
    decimal.pointPos = std::atoi(text.c_str() + e + 1) + 1;
    return decimal;
}

} // namespace

std::string FormatOneDecimal(const Extended& value, std::string_view decimalSeparator)
{
    if (!isfinite(value))
        return isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");

    const bool negative = signbit(value) && value != 0;
    Decimal decimal = toDecimal(abs(value));

    // Lay the digits out around the point: integer part, then at least two decimals.
    std::string whole, fraction;
    if (decimal.pointPos <= 0) {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-decimal.pointPos), '0') + decimal.digits;
    } else {
        const auto split =
            std::min<std::size_t>(static_cast<std::size_t>(decimal.pointPos), decimal.digits.size());
        whole = decimal.digits.substr(0, split);
        whole.append(static_cast<std::size_t>(decimal.pointPos) - split, '0');
        fraction = decimal.digits.substr(split);
    }
    fraction.append(2, '0');

    // One decimal, half up on the digit string.
    std::string kept = whole + fraction[0];
    if (fraction[1] >= '5') {
        auto i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    const bool allZero = kept.find_first_not_of('0') == std::string::npos;

    std::string out = (negative && !allZero) ? "-" : "";
    out.append(kept, 0, kept.size() - 1);
    out += decimalSeparator;
    out += kept.back();
    return out;
}

std::string ResultSentence(const Extended& bmi, std::int32_t bmr, std::string_view decimalSeparator)
{
    return "Your Body Mass Index (BMI) is " + FormatOneDecimal(bmi, decimalSeparator) + ", and your BMR is " +
           std::to_string(bmr);
}

} // namespace kelvaro

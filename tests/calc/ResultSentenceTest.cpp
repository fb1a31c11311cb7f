// SPDX-License-Identifier: MIT
#include "calc/ResultSentence.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using kelvaro::Extended;
using kelvaro::FormatOneDecimal;

Extended quotient(int numerator, int denominator)
{
    return Extended(numerator) / Extended(denominator);
}

TEST(ResultSentence, ReadsAsTheWindowShowsIt)
{
    EXPECT_EQ(kelvaro::ResultSentence(quotient(700000, 175 * 175), 1696, "."),
              "Your Body Mass Index (BMI) is 22.9, and your BMR is 1696");
}

TEST(ResultSentence, UsesTheSeparatorItIsGiven)
{
    EXPECT_EQ(kelvaro::ResultSentence(quotient(700000, 175 * 175), 1696, ","),
              "Your Body Mass Index (BMI) is 22,9, and your BMR is 1696");
    // Some locales use a separator of more than one byte (U+066B, Arabic decimal separator).
    EXPECT_EQ(FormatOneDecimal(quotient(410000, 40000), "\xD9\xAB"), "10\xD9\xAB"
                                                                     "3");
}

struct Fixed
{
    Extended value;
    const char* text;
};

class OneDecimal : public ::testing::TestWithParam<Fixed>
{
};

TEST_P(OneDecimal, Text)
{
    EXPECT_EQ(FormatOneDecimal(GetParam().value, "."), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, OneDecimal,
    ::testing::Values(
        // exact halves go up, where halves-to-even would not
        Fixed{quotient(410000, 40000), "10.3"}, Fixed{quotient(800000, 25600), "31.3"},
        Fixed{quotient(480000, 25600), "18.8"}, Fixed{quotient(430000, 40000), "10.8"},
        // trailing zero kept; the ends of the BMI range
        Fixed{quotient(600000, 165 * 165), "22.0"}, Fixed{quotient(400000, 40000), "10.0"},
        Fixed{quotient(1600000, 22500), "71.1"},
        // the first stage: 18 significant digits turn ...4999999999999999999 into a half
        Fixed{Extended("0.24999999999999999999"), "0.3"}, Fixed{Extended("0.2499999999999999"), "0.2"},
        // ... and an exact half of the 18th digit goes to the even one
        Fixed{Extended("1000000000000000005"), "1000000000000000000.0"},
        Fixed{Extended("1000000000000000015"), "1000000000000000020.0"},
        // carries, small and large values, signs
        Fixed{Extended("9.96"), "10.0"}, Fixed{Extended("99.95"), "100.0"}, Fixed{Extended("0.05"), "0.1"},
        Fixed{Extended("0.04"), "0.0"}, Fixed{Extended(0), "0.0"}, Fixed{-Extended(0), "0.0"},
        Fixed{Extended("-0.04"), "0.0"}, Fixed{Extended("-1.25"), "-1.3"},
        Fixed{Extended(123456789), "123456789.0"}, Fixed{Extended("1e20"), "100000000000000000000.0"}));

} // namespace

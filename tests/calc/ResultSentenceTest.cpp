// SPDX-License-Identifier: MIT
#include "ResultSentence.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using kelvaro::FormatOneDecimal;

TEST(ResultSentence, ReadsAsTheWindowShowsIt)
{
    EXPECT_EQ(kelvaro::ResultSentence(700000.0L / (175 * 175), 1696, "."),
              "Your Body Mass Index (BMI) is 22.9, and your BMR is 1696");
}

TEST(ResultSentence, UsesTheSeparatorItIsGiven)
{
    EXPECT_EQ(kelvaro::ResultSentence(700000.0L / (175 * 175), 1696, ","),
              "Your Body Mass Index (BMI) is 22,9, and your BMR is 1696");
    // Some locales use a separator of more than one byte (U+066B, Arabic decimal separator).
    EXPECT_EQ(FormatOneDecimal(10.25L, "\xD9\xAB"), "10\xD9\xAB"
                                                    "3");
}

struct Fixed
{
    long double value;
    const char* text;
};

class OneDecimal : public ::testing::TestWithParam<Fixed>
{
};

TEST_P(OneDecimal, Text)
{
    EXPECT_EQ(FormatOneDecimal(GetParam().value, "."), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, OneDecimal,
                         ::testing::Values(
                             // exact halves go up, where halves-to-even would not
                             Fixed{410000.0L / 40000, "10.3"}, Fixed{800000.0L / 25600, "31.3"},
                             Fixed{480000.0L / 25600, "18.8"}, Fixed{430000.0L / 40000, "10.8"},
                             // trailing zero kept; the ends of the BMI range
                             Fixed{600000.0L / (165 * 165), "22.0"}, Fixed{400000.0L / 40000, "10.0"},
                             Fixed{1600000.0L / 22500, "71.1"},
                             // the first stage: 18 significant digits turn ...4999999999999999999 into a half
                             Fixed{0.24999999999999999999L, "0.3"}, Fixed{0.2499999999999999L, "0.2"},
                             // carries, small and large values, signs
                             Fixed{9.96L, "10.0"}, Fixed{99.95L, "100.0"}, Fixed{0.05L, "0.1"},
                             Fixed{0.04L, "0.0"}, Fixed{0.0L, "0.0"}, Fixed{-0.0L, "0.0"},
                             Fixed{-0.04L, "0.0"}, Fixed{-1.25L, "-1.3"}, Fixed{123456789.0L, "123456789.0"},
                             Fixed{1e20L, "100000000000000000000.0"}));

} // namespace

// SPDX-License-Identifier: MIT
#include "calc/BmiBand.h"

#include <boost/math/special_functions/next.hpp>
#include <gtest/gtest.h>
#include <string_view>

namespace {

using kelvaro::Extended;

struct Case
{
    Extended bmi;
    std::string_view band;
};

// A bound reached exactly, as 74 kg at 200 cm reaches 18.5, belongs to the
// band above it; the next extended value below it still to the band below.
TEST(BmiBand, EachBoundStartsItsBand)
{
    const auto below = [](double bound) { return boost::math::float_prior(Extended(bound)); };
    const Case cases[] = {
        {Extended(400000) / (200 * 200), "Underweight"},
        {below(18.5), "Underweight"},
        {Extended(740000) / (200 * 200), "Normal range"},
        {Extended(700000) / (175 * 175), "Normal range"},
        {below(25.0), "Normal range"},
        {Extended(1000000) / (200 * 200), "Overweight"},
        {below(30.0), "Overweight"},
        {Extended(1200000) / (200 * 200), "Obese"},
        {Extended(1600000) / (150 * 150), "Obese"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kelvaro::BmiBandName(c.bmi), c.band) << c.bmi.str(25);
}

} // namespace

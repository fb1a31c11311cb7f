// SPDX-License-Identifier: MIT
#include "calc/BodyIndices.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using boost::multiprecision::cpp_int;
using kelvaro::Extended;
using kelvaro::TfrmMainState;

struct Case
{
    bool male;
    int kg, cm, age;
    int bmr;
};

// The stored BMI must be kg x 10000 / cm^2 rounded to a 64-bit significand,
// ties to even: checked in exact integers, apart from any division.
void expectNearestQuotient(const Extended& value, int numerator, int denominator)
{
    int exponent = 0;
    const Extended fraction = frexp(value, &exponent); // value = fraction x 2^exponent, fraction in [1/2, 1)
    const cpp_int significand = ldexp(fraction, 64).convert_to<cpp_int>();
    ASSERT_EQ(msb(significand), 63u);
    // value = significand / 2^shift; the error below is in units of 1 / (2^shift x denominator).
    const int shift = 64 - exponent;
    ASSERT_GT(shift, 0);
    const cpp_int error = significand * denominator - (cpp_int(numerator) << shift);
    const cpp_int twice = abs(error) * 2;
    EXPECT_LE(twice, denominator) << "not the nearest value";
    if (twice == denominator) {
        EXPECT_EQ(significand % 2, 0) << "a tie not resolved to even";
    }
}

class BodyIndices : public ::testing::TestWithParam<Case>
{
};

TEST_P(BodyIndices, BmrRoundsHalvesToEvenAndBmiIsTheNearestQuotient)
{
    const Case c = GetParam();
    TfrmMainState state;
    state.FWeightKg = c.kg;
    state.FHeightCm = c.cm;
    kelvaro::ComputeIndices(state, c.age, c.male);
    EXPECT_EQ(state.FBMR, c.bmr);
    expectNearestQuotient(state.FBMI, c.kg * 10000, c.cm * c.cm);
}

INSTANTIATE_TEST_SUITE_P(Figures, BodyIndices,
                         ::testing::Values(Case{true, 70, 175, 30, 1696}, Case{false, 70, 175, 30, 1501},
                                           Case{false, 60, 165, 30, 1387}, Case{true, 68, 170, 30, 1644},
                                           // exact halves
                                           Case{true, 45, 150, 0, 1432}, Case{true, 61, 150, 4, 1624},
                                           Case{false, 40, 150, 5, 1286},
                                           // the ends of the range
                                           Case{true, 40, 150, 150, 344}, Case{true, 160, 200, 0, 3258}));

// Quotients that are exact in binary come out exactly.
TEST(BodyIndices, ExactQuotientsStayExact)
{
    for (const auto& [kg, cm, bmi] :
         {std::tuple{41, 200, 10.25}, {80, 160, 31.25}, {40, 200, 10.0}, {48, 160, 18.75}}) {
        TfrmMainState state;
        state.FWeightKg = kg;
        state.FHeightCm = cm;
        kelvaro::ComputeIndices(state, 30, true);
        EXPECT_EQ(state.FBMI, bmi) << kg << " kg " << cm << " cm";
    }
}

} // namespace

// SPDX-License-Identifier: MIT
// A second, independent implementation of the arithmetic: where the hardware's
// long double is the 80-bit x87 format, every result of the accepted domain
// must equal what x87 computes, bit for bit.
#include "calc/BodyIndices.h"
#include "calc/TabCalculation.h"
#include "tests/support/FakeCycleView.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using kelvaro::Extended;
using kelvaro::TfrmMainState;
using kelvaro::testing::FakeCycleView;

constexpr bool LongDoubleIsX87 =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::is_iec559;

// x87 rounding to an integer: the hardware's own ties to even.
long x87Round(long double value)
{
    return std::lrint(value);
}

std::string x87Digits(long double value)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 17);
    return {buffer, result.ptr};
}

class X87CrossCheck : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (!LongDoubleIsX87)
            GTEST_SKIP() << "long double here has a " << std::numeric_limits<long double>::digits
                         << "-bit significand, not the x87 format: nothing to compare with";
    }
};

TEST_F(X87CrossCheck, BmiAndBmrOverTheWholeDomain)
{
    for (int kg = 40; kg <= 160; ++kg) {
        for (int cm = 150; cm <= 200; ++cm) {
            TfrmMainState state;
            state.FWeightKg = kg;
            state.FHeightCm = cm;
            kelvaro::ComputeIndices(state, 0, true);
            const long double bmi = static_cast<long double>(kg * 10000) / static_cast<long double>(cm * cm);
            ASSERT_EQ(state.FBMI, Extended(bmi)) << kg << " kg " << cm << " cm";
            // The 18 digits the sentence is cut from, against libstdc++'s own conversion.
            ASSERT_EQ(state.FBMI.str(17, std::ios_base::scientific), x87Digits(bmi))
                << kg << " kg " << cm << " cm";

            for (int age = 0; age <= 150; ++age) {
                const long double man = ((kg * 13.7L + 66) + static_cast<long double>(cm * 5)) - age * 6.8L;
                const long double woman = ((kg * 9.6L + 655) + cm * 1.8L) - age * 4.7L;
                kelvaro::ComputeIndices(state, age, true);
                ASSERT_EQ(state.FBMR, x87Round(man))
                    << "man " << kg << " kg " << cm << " cm " << age << " years";
                kelvaro::ComputeIndices(state, age, false);
                ASSERT_EQ(state.FBMR, x87Round(woman))
                    << "woman " << kg << " kg " << cm << " cm " << age << " years";
            }
        }
    }
}

TEST_F(X87CrossCheck, EnglishConversions)
{
    FakeCycleView view;
    TfrmMainState state;
    // Kilograms are stored before their range check, so every pound value shows its conversion.
    for (int pounds = 0; pounds <= 1000; ++pounds) {
        view.english("30", std::to_string(pounds), 5, 0);
        kelvaro::CalculateEnglish(state, view);
        ASSERT_EQ(state.FWeightKg, x87Round(pounds * 0.4535924L)) << pounds << " lb";
    }
    view.english("30", "150", 0, 0);
    for (int feet = 0; feet <= 7; ++feet) {
        for (int inches = 0; inches <= 11; ++inches) {
            view.feetIndex = feet;
            view.inchIndex = inches;
            kelvaro::CalculateEnglish(state, view);
            const long double feetCm = (feet + 1) * 30.48L;
            const long double inchCm = inches * 2.54L;
            ASSERT_EQ(state.FHeightCm, x87Round(feetCm + inchCm)) << feet + 1 << "' " << inches << "''";
        }
    }
}

} // namespace

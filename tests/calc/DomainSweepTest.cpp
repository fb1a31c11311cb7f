// SPDX-License-Identifier: MIT
// Every accepted metric entry, checked against exact integer arithmetic.
#include "calc/RecalculationCycle.h"
#include "tests/support/FakeCycleView.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

using kelvaro::TfrmMainState;
using kelvaro::testing::FakeCycleView;

// BMI to one decimal, exact halves up, from the exact quotient.
std::string expectedBmi(std::int64_t kg, std::int64_t cm)
{
    const std::int64_t numerator = kg * 100000, denominator = cm * cm;
    std::int64_t tenths = numerator / denominator;
    if (2 * (numerator % denominator) >= denominator)
        ++tenths;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Harris-Benedict in tenths of a kcal: every coefficient has one decimal.
std::int64_t bmrTenths(bool male, std::int64_t kg, std::int64_t cm, std::int64_t age)
{
    return male ? 137 * kg + 660 + 50 * cm - 68 * age : 96 * kg + 6550 + 18 * cm - 47 * age;
}

// The sentence's BMR must be the exact value rounded to nearest. An exact half
// is decided by the extended rounding of the products, so either neighbour is
// possible there; the tie cases that matter are pinned in BodyIndicesTest.
bool bmrMatches(std::int64_t shown, std::int64_t tenths)
{
    const std::int64_t whole = tenths / 10, rest = tenths % 10; // tenths > 0 over the domain
    if (rest == 5)
        return shown == whole || shown == whole + 1;
    return shown == (rest > 5 ? whole + 1 : whole);
}

// FNV-1a, to fold every sentence of the sweep into one number.
void digest(std::uint64_t& hash, const std::string& text)
{
    for (const unsigned char c : text)
        hash = (hash ^ c) * 0x100000001b3u;
}

TEST(DomainSweep, EverySentenceMatchesExactArithmetic)
{
    FakeCycleView view;
    TfrmMainState state;
    int halves = 0;
    std::uint64_t sentences = 0xcbf29ce484222325u;
    for (const bool male : {false, true}) {
        for (int kg = 40; kg <= 160; ++kg) {
            for (int cm = 150; cm <= 200; ++cm) {
                const std::string bmi = expectedBmi(kg, cm);
                for (int age = 0; age <= 150; ++age) {
                    view.metric(std::to_string(age), std::to_string(kg), std::to_string(cm), male);
                    tmCalculateTimer(state, view);
                    ASSERT_TRUE(state.FShowResult) << kg << " kg " << cm << " cm " << age;
                    const auto tenths = bmrTenths(male, kg, cm, age);
                    halves += tenths % 10 == 5;
                    ASSERT_GE(state.FBMR, 344);
                    ASSERT_LE(state.FBMR, 3258);
                    ASSERT_TRUE(bmrMatches(state.FBMR, tenths))
                        << (male ? "man " : "woman ") << kg << " kg " << cm << " cm " << age << " years";
                    ASSERT_EQ(view.caption, "Your Body Mass Index (BMI) is " + bmi + ", and your BMR is " +
                                                std::to_string(state.FBMR))
                        << (male ? "man " : "woman ") << kg << " kg " << cm << " cm " << age << " years";
                    digest(sentences, view.caption);
                    // The balloon tip stays on the chart's plot.
                    ASSERT_GE(state.FBalloonX, 289 + 28);
                    ASSERT_LE(state.FBalloonX, 289 + 368);
                    ASSERT_GE(state.FBalloonY, 45 + 33);
                    ASSERT_LE(state.FBalloonY, 45 + 298);
                }
            }
        }
    }
    EXPECT_GT(halves, 0); // the sweep did reach the ties it claims to check
    // Where a BMR is an exact half, the check above allows either neighbour; which
    // one the extended rounding gives is pinned here, for every sentence at once,
    // as x87 arithmetic gives them: every machine must show the same.
    EXPECT_EQ(sentences, 0x368c18fc4bb8cb45u) << std::hex << sentences;
}

} // namespace

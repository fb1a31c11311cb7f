// SPDX-License-Identifier: MIT
// Every accepted metric entry, checked against exact integer arithmetic.
#include "calc/RecalculationCycle.h"
#include "tests/calc/DomainSweepTies.h"
#include "tests/support/FakeCycleView.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using kelvaro::TfrmMainState;
using kelvaro::testing::FakeCycleView;
using kelvaro::testing::kTieRoundsUp;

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
// possible there; which one x87 arithmetic gives is pinned in kTieRoundsUp,
// and every machine must show the same.
bool bmrMatches(std::int64_t shown, std::int64_t tenths)
{
    const std::int64_t whole = tenths / 10, rest = tenths % 10; // tenths > 0 over the domain
    if (rest == 5)
        return shown == whole || shown == whole + 1;
    return shown == (rest > 5 ? whole + 1 : whole);
}

// Whether the tie at bit `index` of a row of kTieRoundsUp rounds up.
bool tableRoundsUp(std::string_view row, std::size_t index)
{
    if (index / 4 >= row.size())
        return false;
    const char digit = row[index / 4];
    const int value = digit <= '9' ? digit - '0' : digit - 'a' + 10;
    return (value >> (3 - index % 4)) & 1;
}

// A row as kTieRoundsUp writes it, to paste there once a change is meant.
std::string hexRow(const std::vector<bool>& bits)
{
    std::string row;
    for (std::size_t i = 0; i < bits.size(); i += 4) {
        int value = 0;
        for (std::size_t b = i; b < i + 4; ++b)
            value = value * 2 + (b < bits.size() && bits[b]);
        row += "0123456789abcdef"[value];
    }
    return row;
}

TEST(DomainSweep, EverySentenceMatchesExactArithmetic)
{
    FakeCycleView view;
    TfrmMainState state;
    int halves = 0, tiesDiffering = 0;
    const char* const* table = kTieRoundsUp;
    for (const bool male : {false, true}) {
        for (int kg = 40; kg <= 160; ++kg, ++table) {
            std::vector<bool> roundsUp; // the row this slice gives now
            for (int cm = 150; cm <= 200; ++cm) {
                const std::string bmi = expectedBmi(kg, cm);
                for (int age = 0; age <= 150; ++age) {
                    view.metric(std::to_string(age), std::to_string(kg), std::to_string(cm), male);
                    tmCalculateTimer(state, view);
                    const auto entry = [&] {
                        return (male ? "man " : "woman ") + std::to_string(kg) + " kg " + std::to_string(cm) +
                               " cm " + std::to_string(age) + " years";
                    };
                    ASSERT_TRUE(state.FShowResult) << entry();
                    const auto tenths = bmrTenths(male, kg, cm, age);
                    ASSERT_GE(state.FBMR, 344);
                    ASSERT_LE(state.FBMR, 3258);
                    ASSERT_TRUE(bmrMatches(state.FBMR, tenths)) << entry();
                    ASSERT_EQ(view.caption, "Your Body Mass Index (BMI) is " + bmi + ", and your BMR is " +
                                                std::to_string(state.FBMR))
                        << entry();
                    if (tenths % 10 == 5) {
                        ++halves;
                        const bool up = state.FBMR == tenths / 10 + 1;
                        if (up != tableRoundsUp(*table, roundsUp.size()) && tiesDiffering++ == 0)
                            ADD_FAILURE()
                                << entry() << ", an exact half of " << tenths / 10 << ".5: the sentence is \""
                                << view.caption << "\", x87 rounds it " << (up ? "down" : "up");
                        roundsUp.push_back(up);
                    }
                    // The balloon tip stays on the chart's plot.
                    ASSERT_GE(state.FBalloonX, 289 + 28);
                    ASSERT_LE(state.FBalloonX, 289 + 368);
                    ASSERT_GE(state.FBalloonY, 45 + 33);
                    ASSERT_LE(state.FBalloonY, 45 + 298);
                }
            }
            EXPECT_EQ(hexRow(roundsUp), *table) << "the row of " << (male ? "men " : "women ") << kg << " kg";
        }
    }
    EXPECT_GT(halves, 0); // the sweep did reach the ties it claims to check
    EXPECT_EQ(tiesDiffering, 0) << "exact halves rounded otherwise than x87 arithmetic does";
}

} // namespace

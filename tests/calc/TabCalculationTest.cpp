// SPDX-License-Identifier: MIT
#include "calc/TabCalculation.h"

#include "calc/EntryInteger.h"
#include "tests/support/FakeCycleView.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using kelvaro::CalculateEnglish;
using kelvaro::CalculateMetric;
using kelvaro::EConvertError;
using kelvaro::TfrmMainState;
using kelvaro::testing::FakeCycleView;

// Drives CalculateEnglish and CalculateMetric through a fake view and checks their return value,
// the figures left in the state and the errors they let through. Both take age, then weight, then
// height, and stop at the first value out of range, returning false; unreadable text throws
// instead. Weight and height are stored before their range checks, so the tests can read a refused
// value from the state.
TEST(CalculateEnglish, HeightsOfEveryFeetAndInchPair)
{
    // Centimetres for 4', 5' and 6' at 0..11 inches.
    const int table[3][12] = {{122, 124, 127, 130, 132, 135, 137, 140, 142, 145, 147, 150},
                              {152, 155, 157, 160, 163, 165, 168, 170, 173, 175, 178, 180},
                              {183, 185, 188, 190, 193, 196, 198, 201, 203, 206, 208, 211}};
    // The index counts from zero: 0 is 1 foot, so the table's rows for 4, 5 and 6 feet belong to
    // indices 3 to 5.
    for (int feet = 0; feet < 7; ++feet) {
        for (int inches = 0; inches < 12; ++inches) {
            FakeCycleView view;
            view.english("30", "150", feet, inches);
            TfrmMainState state;
            const bool ok = CalculateEnglish(state, view);
            if (feet >= 3 && feet <= 5) {
                EXPECT_EQ(state.FHeightCm, table[feet - 3][inches]) << feet + 1 << "'" << inches;
            }
            // The range applies to the rounded height: 4'11" is 149.86 cm, stored as 150 and
            // accepted, while 6'7" is 200.66 cm, stored as 201 and refused.
            EXPECT_EQ(ok, state.FHeightCm >= 150 && state.FHeightCm <= 200) << feet + 1 << "'" << inches;
        }
    }
}

struct PoundCase
{
    const char* pounds;
    // Expected in the state even where ok is false.
    int kg;
    bool ok;
};

class EnglishWeight : public ::testing::TestWithParam<PoundCase>
{
};

TEST_P(EnglishWeight, ConvertedThenChecked)
{
    FakeCycleView view;
    // Index 4 with 7 inches is 5'7", or 170 cm, well inside the range, so only the weight can
    // decide the result.
    view.english("30", GetParam().pounds, 4, 7);
    TfrmMainState state;
    EXPECT_EQ(CalculateEnglish(state, view), GetParam().ok);
    EXPECT_EQ(state.FWeightKg, GetParam().kg);
}

// The check sees whole kilograms: 88 lb is 39.92 kg and passes as 40, and 353 lb is 160.12 kg and
// passes as 160. One pound further out, 87 lb rounds to 39 and 354 lb to 161, and both fail.
INSTANTIATE_TEST_SUITE_P(Boundaries, EnglishWeight,
                         ::testing::Values(PoundCase{"87", 39, false}, PoundCase{"88", 40, true},
                                           PoundCase{"89", 40, true}, PoundCase{"150", 68, true},
                                           PoundCase{"353", 160, true}, PoundCase{"354", 161, false},
                                           PoundCase{"0", 0, false}, PoundCase{"-150", -68, false},
                                           PoundCase{"2147483647", 974082261, false}));

struct MetricCase
{
    const char* age;
    const char* kg;
    const char* cm;
    bool ok;
};

class MetricRanges : public ::testing::TestWithParam<MetricCase>
{
};

TEST_P(MetricRanges, BothEndsIncluded)
{
    FakeCycleView view;
    view.metric(GetParam().age, GetParam().kg, GetParam().cm);
    TfrmMainState state;
    EXPECT_EQ(CalculateMetric(state, view), GetParam().ok)
        << GetParam().age << " " << GetParam().kg << " " << GetParam().cm;
}

// Each row but the last puts one entry at or just past a limit and keeps the other two valid, so a
// failure points to one check. The last row shows that hex entries work here too: $1E, 0x46 and
// X0AF are 30, 70 and 175.
INSTANTIATE_TEST_SUITE_P(
    Ends, MetricRanges,
    ::testing::Values(MetricCase{"0", "70", "175", true}, MetricCase{"150", "70", "175", true},
                      MetricCase{"-1", "70", "175", false}, MetricCase{"151", "70", "175", false},
                      MetricCase{"-0", "70", "175", true}, MetricCase{"30", "40", "175", true},
                      MetricCase{"30", "160", "175", true}, MetricCase{"30", "39", "175", false},
                      MetricCase{"30", "161", "175", false}, MetricCase{"30", "70", "150", true},
                      MetricCase{"30", "70", "200", true}, MetricCase{"30", "70", "149", false},
                      MetricCase{"30", "70", "201", false}, MetricCase{"$1E", "0x46", "X0AF", true}));

TEST(TabCalculation, AConversionErrorOnlyWhereTheEntryIsRead)
{
    FakeCycleView view;
    // An age out of range stops before the weight text is read.
    view.metric("151", "heavy", "175");
    TfrmMainState state;
    EXPECT_FALSE(CalculateMetric(state, view));
    // The unreadable weight must not throw here either, which shows that the English tab also
    // checks the age first.
    view.english("151", "heavy", -1, -1);
    EXPECT_FALSE(CalculateEnglish(state, view));

    view.metric("30", "heavy", "175");
    EXPECT_THROW(CalculateMetric(state, view), EConvertError);
    view.metric("30", "70", "");
    EXPECT_THROW(CalculateMetric(state, view), EConvertError);
    // The trailing space alone makes the weight unreadable.
    view.english("30", "150 ", 4, 7);
    EXPECT_THROW(CalculateEnglish(state, view), EConvertError);
}

TEST(TabCalculation, StoresWeightAndHeightAsSoonAsKnown)
{
    FakeCycleView view;
    TfrmMainState state;
    view.metric("30", "70", "201");
    EXPECT_FALSE(CalculateMetric(state, view));
    EXPECT_EQ(state.FWeightKg, 70);
    EXPECT_EQ(state.FHeightCm, 201);

    // The same state is used again on purpose: 39 kg is refused before the height is read, so
    // FHeightCm keeps the 201 of the first call rather than taking 175.
    view.metric("30", "39", "175");
    EXPECT_FALSE(CalculateMetric(state, view));
    EXPECT_EQ(state.FWeightKg, 39);
    EXPECT_EQ(state.FHeightCm, 201);
}

TEST(CalculateEnglish, FailsWithoutFeetOrInches)
{
    // An index of -1 means that nothing is chosen. One missing choice is enough to fail.
    for (const auto& [feet, inches] : {std::pair{-1, 7}, std::pair{4, -1}, std::pair{-1, -1}}) {
        FakeCycleView view;
        view.english("30", "150", feet, inches, true);
        TfrmMainState state;
        EXPECT_FALSE(CalculateEnglish(state, view)) << feet << " " << inches;
        // The weight, 150 lb as 68 kg, is already stored when the height fails.
        EXPECT_EQ(state.FWeightKg, 68);
    }
}

TEST(TabCalculation, SexComesFromTheTabsOwnButton)
{
    FakeCycleView view;
    TfrmMainState state;
    view.english("30", "150", 4, 7, true);
    // The other tab's button is set to the opposite sex, so reading the wrong one would change the
    // BMR: for the metric entries below, 1501 instead of 1696.
    view.metricMale = false;
    ASSERT_TRUE(CalculateEnglish(state, view));
    EXPECT_EQ(state.FBMR, 1644);

    view.metric("30", "70", "175", true);
    view.englishMale = false;
    ASSERT_TRUE(CalculateMetric(state, view));
    EXPECT_EQ(state.FBMR, 1696);
}

} // namespace

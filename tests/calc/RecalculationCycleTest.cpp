// SPDX-License-Identifier: MIT
#include "calc/RecalculationCycle.h"

#include "tests/support/FakeCycleView.h"

#include <gtest/gtest.h>

namespace {

using kelvaro::TfrmMainState;
using kelvaro::tmCalculateTimer;
using kelvaro::testing::FakeCycleView;

// Runs whole ticks of tmCalculateTimer against a fake view and checks what reaches the caption,
// the two notes and the state. A good entry sets FShowResult, the sentence and the balloon's
// anchor; a failed one clears FShowResult, shows both notes and leaves the rest as the last good
// tick wrote it.
TEST(RecalculationCycle, SuccessWritesTheSentenceAndHidesBothNotes)
{
    FakeCycleView view;
    view.metric("30", "70", "175", true);
    // Both notes start visible, so finding them hidden proves that the tick hid them.
    view.englishNoteVisible = view.metricNoteVisible = true;
    TfrmMainState state;
    tmCalculateTimer(state, view);

    EXPECT_TRUE(state.FShowResult);
    EXPECT_EQ(view.caption, "Your Body Mass Index (BMI) is 22.9, and your BMR is 1696");
    EXPECT_FALSE(view.englishNoteVisible);
    EXPECT_FALSE(view.metricNoteVisible);
}

TEST(RecalculationCycle, EveryFailureShowsBothNotesAndKeepsTheSentence)
{
    struct Entries
    {
        const char *age, *kg, *cm;
    };
    // Unreadable text and numbers out of range must end alike, though the first raises a
    // conversion error and the second does not.
    for (const Entries e : {Entries{"", "", ""}, Entries{"30", "70kg", "175"}, Entries{"30", "70", "201"},
                            Entries{"151", "x", "y"}}) {
        FakeCycleView view;
        view.metric("30", "70", "175");
        TfrmMainState state;
        tmCalculateTimer(state, view);
        ASSERT_TRUE(state.FShowResult);
        // Copied before the failing tick, which runs on the same view and state.
        const auto sentence = view.caption;
        const auto x = state.FBalloonX, y = state.FBalloonY;

        view.metric(e.age, e.kg, e.cm);
        tmCalculateTimer(state, view);
        EXPECT_FALSE(state.FShowResult) << e.age << "|" << e.kg << "|" << e.cm;
        EXPECT_TRUE(view.englishNoteVisible);
        EXPECT_TRUE(view.metricNoteVisible);
        EXPECT_EQ(view.caption, sentence);
        EXPECT_EQ(state.FBalloonX, x);
        EXPECT_EQ(state.FBalloonY, y);
    }
}

TEST(RecalculationCycle, TabIndexChoosesTheTab)
{
    FakeCycleView view;
    view.english("30", "150", 4, 7, true); // valid English entries
    // With the metric age empty, only the English tab can succeed, so FShowResult tells which tab
    // was read.
    view.texts[kelvaro::EditBox::edtmAge] = "";
    TfrmMainState state;

    for (const int tab : {1, 2, -1}) { // anything but 0 is the metric tab
        view.tabIndex = tab;
        tmCalculateTimer(state, view);
        EXPECT_FALSE(state.FShowResult) << tab;
    }
    view.tabIndex = 0;
    tmCalculateTimer(state, view);
    EXPECT_TRUE(state.FShowResult);
    // 150 lb becomes 68 kg and 5'7" becomes 170 cm: 680000 / 28900 = 23.53, and the BMR of 1643.6
    // rounds to 1644.
    EXPECT_EQ(view.caption, "Your Body Mass Index (BMI) is 23.5, and your BMR is 1644");
}

TEST(RecalculationCycle, ExceptionsFromTheViewAreSwallowed)
{
    struct ThrowingView : FakeCycleView
    {
        // The entries are valid, so the failure comes from this call. It is not an EConvertError,
        // so the cycle must catch more than conversion errors.
        std::string DecimalSeparator() const override { throw std::bad_alloc(); }
    } view;
    view.metric("30", "70", "175");
    TfrmMainState state;
    tmCalculateTimer(state, view);
    EXPECT_FALSE(state.FShowResult);
    EXPECT_TRUE(view.metricNoteVisible);
}

struct AnchorCase
{
    int kg, cm, x, y;
};

class Anchor : public ::testing::TestWithParam<AnchorCase>
{
};

TEST_P(Anchor, TruncatesTowardZeroFromTheChartsCorner)
{
    FakeCycleView view;
    view.metric("30", std::to_string(GetParam().kg), std::to_string(GetParam().cm));
    TfrmMainState state;
    tmCalculateTimer(state, view);
    ASSERT_TRUE(state.FShowResult);
    EXPECT_EQ(state.FBalloonX, GetParam().x);
    EXPECT_EQ(state.FBalloonY, GetParam().y);
}

// The expected offsets fit 28 + (kg - 40) x 340 / 120 across and 33 + (200 - cm) x 265 / 50 down,
// from a corner at 289, 45. At 175 cm the offset is 165.5, cut to 165, so y is 210; rounding up
// would give 211.
INSTANTIATE_TEST_SUITE_P(Examples, Anchor,
                         ::testing::Values(AnchorCase{40, 200, 317, 78}, AnchorCase{160, 150, 657, 343},
                                           AnchorCase{41, 199, 319, 83}, AnchorCase{70, 175, 402, 210},
                                           AnchorCase{104, 175, 498, 210}, AnchorCase{105, 175, 501, 210}));

// At 40 kg and 200 cm the offsets are whole, 28 and 33, so only the chart's position matters: 10 +
// 28 = 38 and -5 + 33 = 28.
TEST(RecalculationCycle, AnchorFollowsTheChartsPosition)
{
    FakeCycleView view;
    view.metric("30", "40", "200");
    view.tableLeft = 10;
    view.tableTop = -5;
    TfrmMainState state;
    tmCalculateTimer(state, view);
    EXPECT_EQ(state.FBalloonX, 38);
    EXPECT_EQ(state.FBalloonY, 28);
}

} // namespace

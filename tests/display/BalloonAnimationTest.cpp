// SPDX-License-Identifier: MIT
#include "display/BalloonAnimation.h"

#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace {

using kelvaro::BalloonPart;
using kelvaro::TfrmMainState;
using kelvaro::tmAnimationTimer;

// Steps tmAnimationTimer tick by tick over a fake view that keeps three widgets as plain numbers,
// then checks where they stand and which are visible. shown() builds a state with a result and an
// anchor, and tip() turns the visible picture back into the point its tail touches. FBounceIndex
// in the state carries the bounce from tick to tick, so tests that follow the motion keep one
// state throughout.
struct Geometry
{
    int left = 0, top = 0;
    bool visible = false;
};

// The three widgets as plain values.
struct FakeBalloonView : kelvaro::BalloonView
{
    std::map<BalloonPart, Geometry> parts{{BalloonPart::imgBaloonLeft, {391, 196}},
                                          {BalloonPart::imgBaloonRight, {391, 124}},
                                          {BalloonPart::lblText, {420, 209}}};
    // Counts calls to SetLeft and SetTop, so that even a write of an unchanged position is
    // noticed.
    int moves = 0;

    int Left(BalloonPart p) const override { return parts.at(p).left; }
    int Top(BalloonPart p) const override { return parts.at(p).top; }
    void SetLeft(BalloonPart p, int v) override { parts[p].left = v, ++moves; }
    void SetTop(BalloonPart p, int v) override { parts[p].top = v, ++moves; }
    void SetVisible(BalloonPart p, bool v) override { parts[p].visible = v; }
    // Together with ClientWidth this sets where the balloon changes sides. The cases below fit x +
    // 195 < 715 - 20: 499 gives 694 and keeps the left tail, 500 gives 695 and takes the right
    // one.
    int imgBaloonLeftWidth() const override { return 195; }
    int ClientWidth() const override { return 715; }

    const Geometry& operator[](BalloonPart p) const { return parts.at(p); }
};

// FBounceIndex and FHoldStill keep their defaults, so the first tick of such a state is a level
// one.
TfrmMainState shown(int x, int y)
{
    TfrmMainState state;
    state.FShowResult = true;
    state.FBalloonX = x;
    state.FBalloonY = y;
    return state;
}

// The window point the visible balloon's tail tip lands on.
std::pair<int, int> tip(const FakeBalloonView& view)
{
    // The left picture is asked first, so visibility needs its own checks: with both visible this
    // reports the left one, with neither the right one.
    if (view[BalloonPart::imgBaloonLeft].visible)
        return {view[BalloonPart::imgBaloonLeft].left + 1, view[BalloonPart::imgBaloonLeft].top};
    // The right picture stands at x - 186, so its tip is at x - 186 + 187 = x + 1, the same point
    // as the left picture's. Changing sides therefore does not move the tip.
    return {view[BalloonPart::imgBaloonRight].left + 187, view[BalloonPart::imgBaloonRight].top};
}

TEST(BalloonAnimation, LeftTailWhileItFitsRightTailAfter)
{
    struct Case
    {
        int x;
        bool left;
        int textLeft;
    };
    // 104 kg puts the anchor at 498, 105 kg at 501: 498 + 195 < 695 but 501 + 195 is not.
    for (const Case c : {Case{498, true, 528}, Case{499, true, 529}, Case{500, false, 334},
                         Case{501, false, 335}, Case{317, true, 347}, Case{657, false, 491}}) {
        // A new view and state for each case keep the tick level, so the text's top is 210 + 13 =
        // 223.
        FakeBalloonView view;
        TfrmMainState state = shown(c.x, 210);
        tmAnimationTimer(state, view);
        EXPECT_EQ(view[BalloonPart::imgBaloonLeft].visible, c.left) << c.x;
        EXPECT_EQ(view[BalloonPart::imgBaloonRight].visible, !c.left) << c.x;
        EXPECT_TRUE(view[BalloonPart::lblText].visible);
        EXPECT_EQ(view[BalloonPart::lblText].left, c.textLeft) << c.x;
        EXPECT_EQ(view[BalloonPart::lblText].top, 223) << c.x;
        EXPECT_EQ(tip(view), std::pair(c.x + 1, 210)) << c.x;
        // Both pictures move on every shown tick, the hidden one too.
        EXPECT_EQ(view[BalloonPart::imgBaloonLeft].left, c.x);
        EXPECT_EQ(view[BalloonPart::imgBaloonRight].left, c.x - 186);
        EXPECT_EQ(view[BalloonPart::imgBaloonRight].top, 210);
    }
}

TEST(BalloonAnimation, OnePictureShowsAsTheAnchorCrossesSides)
{
    FakeBalloonView view;
    // Both pictures start visible: a tick leaves one, whichever side it was on.
    view.parts[BalloonPart::imgBaloonLeft].visible = view.parts[BalloonPart::imgBaloonRight].visible = true;
    TfrmMainState state = shown(400, 100);
    for (const auto& [x, left] :
         {std::pair(400, true), std::pair(657, false), std::pair(317, true), std::pair(501, false)}) {
        // The view is carried over, so the picture shown on the previous tick has to be hidden,
        // not merely left alone.
        state.FBalloonX = x;
        tmAnimationTimer(state, view);
        EXPECT_EQ(view[BalloonPart::imgBaloonLeft].visible, left) << x;
        EXPECT_EQ(view[BalloonPart::imgBaloonRight].visible, !left) << x;
        EXPECT_TRUE(view[BalloonPart::lblText].visible) << x;
    }
}

TEST(BalloonAnimation, BouncesZeroUpZeroDownAndTheTextFollows)
{
    FakeBalloonView view;
    TfrmMainState state = shown(501, 343);
    // Tops grow downwards, so -1 is a pixel up. The cycle has four steps, and the two extra ticks
    // show it starting again.
    const int expected[] = {0, -1, 0, 1, 0, -1};
    for (const int dy : expected) {
        tmAnimationTimer(state, view);
        EXPECT_EQ(tip(view), std::pair(502, 343 + dy));
        EXPECT_EQ(view[BalloonPart::lblText].top, 343 + dy + 13);
    }
    // Six ticks through a cycle of four leave the index at 2.
    EXPECT_EQ(state.FBounceIndex, 2);
}

TEST(BalloonAnimation, HoldsStillAtTheAnchorWhileMotionIsReduced)
{
    struct Tick
    {
        bool hold;
        int x;
        int dy;
    };
    // Switched on while up a pixel, held through what would be level and down
    // while the balloon changes sides, then bobbing again where the cycle is.
    const Tick ticks[] = {{false, 400, 0}, {false, 400, -1}, {true, 400, 0}, {true, 600, 0},
                          {true, 600, 0},  {false, 600, -1}, {false, 400, 0}};
    FakeBalloonView view;
    TfrmMainState state = shown(400, 210);
    int n = 0;
    for (const Tick t : ticks) {
        state.FHoldStill = t.hold;
        state.FBalloonX = t.x;
        tmAnimationTimer(state, view);
        EXPECT_EQ(tip(view), std::pair(t.x + 1, 210 + t.dy)) << "tick " << n;
        // Of the two anchors used, only 400 leaves room for the left tail: 400 + 195 is below 695,
        // 600 + 195 is not.
        EXPECT_EQ(view[BalloonPart::imgBaloonLeft].visible, t.x == 400) << "tick " << n;
        EXPECT_EQ(view[BalloonPart::lblText].top, 210 + t.dy + 13) << "tick " << n;
        ++n;
    }
}

TEST(BalloonAnimation, HiddenTicksHideAllAndKeepTheBounce)
{
    FakeBalloonView view;
    TfrmMainState state = shown(400, 100);
    tmAnimationTimer(state, view);
    tmAnimationTimer(state, view); // now at index 2
    const auto before = view.parts;

    state.FShowResult = false;
    // The two shown ticks above have already moved the widgets, so the count starts afresh.
    view.moves = 0;
    // Five is not a multiple of the cycle's four steps, so an index that went on counting would
    // end at 3 and be caught.
    for (int i = 0; i < 5; ++i)
        tmAnimationTimer(state, view);
    EXPECT_EQ(state.FBounceIndex, 2);
    EXPECT_EQ(view.moves, 0);
    for (const auto part : {BalloonPart::imgBaloonLeft, BalloonPart::imgBaloonRight, BalloonPart::lblText}) {
        EXPECT_FALSE(view[part].visible);
        EXPECT_EQ(view[part].left, before.at(part).left);
    }

    // A later success resumes where the bounce stopped: index 2 is level, then down.
    state.FShowResult = true;
    tmAnimationTimer(state, view);
    EXPECT_EQ(tip(view), std::pair(401, 100));
    tmAnimationTimer(state, view);
    EXPECT_EQ(tip(view), std::pair(401, 101));
    // Indices 2 and 3 have been used, and the index wraps to 0.
    EXPECT_EQ(state.FBounceIndex, 0);
}

} // namespace

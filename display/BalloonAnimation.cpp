// SPDX-License-Identifier: MIT
#include "BalloonAnimation.h"

namespace kelvaro {

namespace {

// Where each picture's tail tip and text area sit relative to its top-left corner.
constexpr int RightTipX = 186;
constexpr int LeftTextX = 30, RightTextX = 20, TextY = 13;
constexpr int RightMargin = 20;

} // namespace

void tmAnimationTimer(TfrmMainState& state, BalloonView& view)
{
    using enum BalloonPart;
    if (!state.FShowResult) {
        view.SetVisible(imgBaloonLeft, false);
        view.SetVisible(imgBaloonRight, false);
        view.SetVisible(lblText, false);
        return;
    }

    // The index only ever comes from this function, but a bad one must not read out of bounds.
    const int dy = BounceOffsets[static_cast<unsigned>(state.FBounceIndex) % BounceOffsets.size()];
    view.SetLeft(imgBaloonLeft, state.FBalloonX);
    view.SetTop(imgBaloonLeft, state.FBalloonY + dy);
    view.SetLeft(imgBaloonRight, state.FBalloonX - RightTipX);
    view.SetTop(imgBaloonRight, state.FBalloonY + dy);

    if (state.FBalloonX + view.imgBaloonLeftWidth() < view.ClientWidth() - RightMargin) {
        view.SetVisible(imgBaloonRight, false);
        view.SetVisible(imgBaloonLeft, true);
        view.SetLeft(lblText, view.Left(imgBaloonLeft) + LeftTextX);
        view.SetTop(lblText, view.Top(imgBaloonLeft) + TextY);
    } else {
        view.SetVisible(imgBaloonRight, true);
        view.SetVisible(imgBaloonLeft, false);
        view.SetLeft(lblText, view.Left(imgBaloonRight) + RightTextX);
        view.SetTop(lblText, view.Top(imgBaloonRight) + TextY);
    }
    view.SetVisible(lblText, true);

    state.FBounceIndex = state.FBounceIndex >= 3 ? 0 : state.FBounceIndex + 1;
}

} // namespace kelvaro

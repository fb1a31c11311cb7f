// SPDX-License-Identifier: MIT
#include "display/BalloonAnimation.h"

#include "design/BalloonGeometry.h"

namespace kelvaro {

namespace {

using namespace balloon_geometry;

// The left picture's corner sits on the anchor; the right one moves left until both tips meet.
constexpr int RightPictureShift = RightTip.x - LeftTip.x;
// The left-tailed balloon is used while it ends this far inside the window.
constexpr int RightMargin = 20;
// After the last offset the bounce starts again.
constexpr int LastBounce = static_cast<int>(BounceOffsets.size()) - 1;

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
    const int dy = state.FHoldStill
                       ? 0
                       : BounceOffsets[static_cast<unsigned>(state.FBounceIndex) % BounceOffsets.size()];
    view.SetLeft(imgBaloonLeft, state.FBalloonX);
    view.SetTop(imgBaloonLeft, state.FBalloonY + dy);
    view.SetLeft(imgBaloonRight, state.FBalloonX - RightPictureShift);
    view.SetTop(imgBaloonRight, state.FBalloonY + dy);

    if (state.FBalloonX + view.imgBaloonLeftWidth() < view.ClientWidth() - RightMargin) {
        view.SetVisible(imgBaloonRight, false);
        view.SetVisible(imgBaloonLeft, true);
        view.SetLeft(lblText, view.Left(imgBaloonLeft) + LeftText.x);
        view.SetTop(lblText, view.Top(imgBaloonLeft) + LeftText.y);
    } else {
        view.SetVisible(imgBaloonRight, true);
        view.SetVisible(imgBaloonLeft, false);
        view.SetLeft(lblText, view.Left(imgBaloonRight) + RightText.x);
        view.SetTop(lblText, view.Top(imgBaloonRight) + RightText.y);
    }
    view.SetVisible(lblText, true);

    state.FBounceIndex = state.FBounceIndex >= LastBounce ? 0 : state.FBounceIndex + 1;
}

} // namespace kelvaro

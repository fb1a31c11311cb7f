// SPDX-License-Identifier: MIT
#pragma once

#include "calc/FormState.h"
#include "display/BalloonView.h"

#include <array>
#include <chrono>

namespace kelvaro {

// How often tmAnimation runs the tick: one bob takes BounceOffsets.size() ticks.
inline constexpr std::chrono::milliseconds tmAnimationInterval{100};

// One bob of the balloon: level, up a pixel, level, down a pixel.
inline constexpr std::array<int, 4> BounceOffsets = {0, -1, 0, 1};

// One animation tick: places the left- or right-tailed balloon so that its tip
// is at the anchor, moves the sentence into it and advances the bounce (held
// level while FHoldStill); hides all three while there is no result.
void tmAnimationTimer(TfrmMainState& state, BalloonView& view);

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#pragma once

#include "calc/EntryView.h"
#include "calc/FormState.h"

#include <chrono>

namespace kelvaro {

// How often tmCalculate runs the cycle.
inline constexpr std::chrono::milliseconds tmCalculateInterval{1000};

// One recalculation of the visible tab: on success the sentence goes into
// lblText, the balloon anchor is set and the red notes hidden; on any failure
// the red notes are shown. Never throws.
void tmCalculateTimer(TfrmMainState& state, CycleView& view) noexcept;

} // namespace kelvaro

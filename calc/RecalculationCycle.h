// SPDX-License-Identifier: MIT
#pragma once

#include "calc/EntryView.h"
#include "calc/FormState.h"

namespace kelvaro {

// One recalculation of the visible tab: on success the sentence goes into
// lblText, the balloon anchor is set and the red notes hidden; on any failure
// the red notes are shown. Never throws.
void tmCalculateTimer(TfrmMainState& state, CycleView& view) noexcept;

} // namespace kelvaro

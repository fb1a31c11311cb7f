// SPDX-License-Identifier: MIT
#pragma once

#include "EntryView.h"
#include "FormState.h"

namespace kelvaro {

// One recalculation of the visible tab: on success the sentence goes into
// lblText, the balloon anchor is set and the red notes hidden; on any failure
// the red notes are shown. Never throws.
void tmCalculateTimer(TfrmMainState& state, CycleView& view) noexcept;

// Where on the chart, relative to its picture, a weight and height land.
struct ChartPoint
{
    std::int32_t x;
    std::int32_t y;
};
ChartPoint ChartAnchor(std::int32_t weightKg, std::int32_t heightCm);

} // namespace kelvaro

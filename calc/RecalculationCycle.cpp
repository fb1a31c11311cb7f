// SPDX-License-Identifier: MIT
#include "RecalculationCycle.h"

#include "ResultSentence.h"
#include "TabCalculation.h"

#include <stdexcept>

namespace kelvaro {

namespace {

// The chart's plot: 40 kg at x 28 over 340 px for 120 kg; 200 cm at y 33 over 265 px for 50 cm.
constexpr std::int32_t LeftMargin = 28, TopMargin = 33;
constexpr std::int32_t WeightOrigin = 40, WeightSpan = 120, WeightPixels = 340;
constexpr std::int32_t HeightOrigin = 200, HeightSpan = 50, HeightPixels = 265;

// Wrapping 32-bit arithmetic: the inputs are range-checked, but this keeps any
// value free of undefined behaviour.
std::int32_t wrap(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

} // namespace

ChartPoint ChartAnchor(std::int32_t weightKg, std::int32_t heightCm)
{
    // C++ integer division truncates toward zero, as the mapping requires.
    const std::int32_t dx =
        wrap(std::int64_t{weightKg} - WeightOrigin) * std::int64_t{WeightPixels} / WeightSpan;
    const std::int32_t dy =
        wrap(std::int64_t{heightCm} - HeightOrigin) * std::int64_t{HeightPixels} / HeightSpan;
    return {wrap(std::int64_t{LeftMargin} + dx), wrap(std::int64_t{TopMargin} - dy)};
}

void tmCalculateTimer(TfrmMainState& state, CycleView& view) noexcept
{
    state.FShowResult = false;
    try {
        const bool ok = view.TabIndex() == 0 ? CalculateEnglish(state, view) : CalculateMetric(state, view);
        if (!ok)
            throw std::runtime_error("");
        view.SetlblTextCaption(ResultSentence(state.FBMI, state.FBMR, view.DecimalSeparator()));
        const ChartPoint anchor = ChartAnchor(state.FWeightKg, state.FHeightCm);
        state.FBalloonX = wrap(std::int64_t{view.imgTableLeft()} + anchor.x);
        state.FBalloonY = wrap(std::int64_t{view.imgTableTop()} + anchor.y);
        state.FShowResult = true;
        view.SetVisible(ErrorNote::lblErrorMetric, false);
        view.SetVisible(ErrorNote::lblErrorEnglish, false);
    } catch (...) {
        // Whatever failed, the user sees the same thing: both notes, no balloon.
        try {
            view.SetVisible(ErrorNote::lblErrorMetric, true);
            view.SetVisible(ErrorNote::lblErrorEnglish, true);
        } catch (...) {
        }
    }
}

} // namespace kelvaro

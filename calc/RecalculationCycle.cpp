// SPDX-License-Identifier: MIT
#include "calc/RecalculationCycle.h"

#include "calc/ChartAnchor.h"
#include "calc/ResultSentence.h"
#include "calc/TabCalculation.h"
#include "calc/Wrap32.h"

#include <stdexcept>

namespace kelvaro {

void tmCalculateTimer(TfrmMainState& state, CycleView& view) noexcept
{
    state.FShowResult = false;
    try {
        const bool ok =
            view.TabIndex() == EnglishTabIndex ? CalculateEnglish(state, view) : CalculateMetric(state, view);
        if (!ok) // a failed range check ends the run in the one handler below, like every other failure
            throw std::runtime_error("");
        view.SetlblTextCaption(ResultSentence(state.FBMI, state.FBMR, view.DecimalSeparator()));
        const ChartPoint anchor = ChartAnchor(state.FWeightKg, state.FHeightCm);
        state.FBalloonX = Wrap32(std::int64_t{view.imgTableLeft()} + anchor.x);
        state.FBalloonY = Wrap32(std::int64_t{view.imgTableTop()} + anchor.y);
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

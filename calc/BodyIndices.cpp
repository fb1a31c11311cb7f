// SPDX-License-Identifier: MIT
#include "BodyIndices.h"

namespace kelvaro {

void ComputeIndices(TfrmMainState& state, std::int32_t age, bool male)
{
    const std::int32_t w = state.FWeightKg;
    const std::int32_t h = state.FHeightCm;
    // Integer products, a real quotient.
    state.FBMI = static_cast<Extended>(w * 10000) / static_cast<Extended>(h * h);
    // The grouping fixes where the extended rounding happens, and so the ties.
    const Extended bmr = male ? ((w * 13.7L + 66) + static_cast<Extended>(h * 5)) - age * 6.8L
                              : ((w * 9.6L + 655) + h * 1.8L) - age * 4.7L;
    state.FBMR = Round(bmr);
}

} // namespace kelvaro

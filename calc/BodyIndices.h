// SPDX-License-Identifier: MIT
#pragma once

#include "calc/FormState.h"

namespace kelvaro {

// Stores FBMI and FBMR (Harris-Benedict) from FWeightKg, FHeightCm, age and sex.
void ComputeIndices(TfrmMainState& state, std::int32_t age, bool male);

} // namespace kelvaro

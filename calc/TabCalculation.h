// SPDX-License-Identifier: MIT
#pragma once

#include "calc/EntryView.h"
#include "calc/FormState.h"

namespace kelvaro {

// Read one tab's entries, check their ranges and compute the indices.
// Return false on a failed range check; throw EConvertError on an entry that is
// not an integer. FWeightKg and FHeightCm are stored as soon as they are known.
bool CalculateEnglish(TfrmMainState& state, const EntryView& view);
bool CalculateMetric(TfrmMainState& state, const EntryView& view);

} // namespace kelvaro

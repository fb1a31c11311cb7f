// SPDX-License-Identifier: MIT
#pragma once

#include "calc/ExtendedReal.h"

#include <cstdint>

namespace kelvaro {

// The main window's calculation and balloon state. The recalculation cycle
// writes it once a second; the balloon tick reads it ten times a second. Both
// run on the GUI thread, one at a time, so it needs no lock.
struct TfrmMainState
{
    bool FShowResult = false;   // a valid result is to be shown
    std::int32_t FBalloonX = 0; // balloon anchor, window client pixels
    std::int32_t FBalloonY = 0;
    std::int32_t FBounceIndex = 0; // 0..3, into BounceOffsets
    bool FHoldStill = false;       // the desktop asks for less motion: no bounce
    Extended FBMI = 0;             // unrounded
    std::int32_t FBMR = 0;
    std::int32_t FWeightKg = 0;
    std::int32_t FHeightCm = 0;
};

} // namespace kelvaro

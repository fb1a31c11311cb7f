// SPDX-License-Identifier: MIT
#include "calc/BodyIndices.h"

#include "calc/Wrap32.h"

namespace kelvaro {

namespace {

// Harris-Benedict coefficients; 66 and 655 are exact.
const Extended ManPerKg = ExtendedConstant("13.7");
const Extended ManPerYear = ExtendedConstant("6.8");
const Extended WomanPerKg = ExtendedConstant("9.6");
const Extended WomanPerCm = ExtendedConstant("1.8");
const Extended WomanPerYear = ExtendedConstant("4.7");

// A 32-bit integer product, wrapping rather than overflowing.
Extended product(std::int32_t a, std::int32_t b)
{
    return Extended(Wrap32(std::int64_t{a} * b));
}

} // namespace

void ComputeIndices(TfrmMainState& state, std::int32_t age, bool male)
{
    const std::int32_t w = state.FWeightKg;
    const std::int32_t h = state.FHeightCm;
    // Integer products, a real quotient.
    state.FBMI = product(w, 10000) / product(h, h);
    // The grouping fixes where the extended rounding happens, and so the ties.
    const Extended bmr =
        male ? ((Extended(w) * ManPerKg + 66) + product(h, 5)) - Extended(age) * ManPerYear
             : ((Extended(w) * WomanPerKg + 655) + Extended(h) * WomanPerCm) - Extended(age) * WomanPerYear;
    state.FBMR = Round(bmr);
}

} // namespace kelvaro

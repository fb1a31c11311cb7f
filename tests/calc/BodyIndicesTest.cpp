// SPDX-License-Identifier: MIT
#include "BodyIndices.h"

#include <gtest/gtest.h>

namespace {

using kelvaro::TfrmMainState;

struct Case
{
    bool male;
    int kg, cm, age;
    int bmr;
};

class BodyIndices : public ::testing::TestWithParam<Case>
{
};

TEST_P(BodyIndices, BmrRoundsHalvesToEven)
{
    const Case c = GetParam();
    TfrmMainState state;
    state.FWeightKg = c.kg;
    state.FHeightCm = c.cm;
    kelvaro::ComputeIndices(state, c.age, c.male);
    EXPECT_EQ(state.FBMR, c.bmr);
    EXPECT_EQ(state.FBMI, static_cast<long double>(c.kg * 10000) / static_cast<long double>(c.cm * c.cm));
}

INSTANTIATE_TEST_SUITE_P(Figures, BodyIndices,
                         ::testing::Values(Case{true, 70, 175, 30, 1696}, Case{false, 70, 175, 30, 1501},
                                           Case{false, 60, 165, 30, 1387}, Case{true, 68, 170, 30, 1644},
                                           // exact halves
                                           Case{true, 45, 150, 0, 1432}, Case{true, 61, 150, 4, 1624},
                                           Case{false, 40, 150, 5, 1286},
                                           // the ends of the range
                                           Case{true, 40, 150, 150, 344}, Case{true, 160, 200, 0, 3258}));

} // namespace

// SPDX-License-Identifier: MIT
#include "calc/TabCalculation.h"

#include "calc/BodyIndices.h"
#include "calc/EntryInteger.h"
#include "calc/Wrap32.h"

namespace kelvaro {

namespace {

// Wider than the notes' "1 to 100" on purpose: every age that ever gave a result still does.
constexpr std::int32_t MinAge = 0, MaxAge = 150;
constexpr std::int32_t MinWeightKg = 40, MaxWeightKg = 160;
constexpr std::int32_t MinHeightCm = 150, MaxHeightCm = 200;

// Seven digits, as results always used; rounds apart from the exact 0.45359237 only from 3577 lb on.
const Extended KgPerPound = ExtendedConstant("0.4535924");
const Extended CmPerFoot = ExtendedConstant("30.48");
const Extended CmPerInch = ExtendedConstant("2.54");

bool inRange(std::int32_t value, std::int32_t low, std::int32_t high)
{
    return value >= low && value <= high;
}

} // namespace

bool CalculateEnglish(TfrmMainState& state, const EntryView& view)
{
    const std::int32_t age = ReadEntryInteger(view.Text(EditBox::edteAge));
    if (!inRange(age, MinAge, MaxAge))
        return false;

    const std::int32_t pounds = ReadEntryInteger(view.Text(EditBox::edteWeight));
    state.FWeightKg = Round(Extended(pounds) * KgPerPound);
    if (!inRange(state.FWeightKg, MinWeightKg, MaxWeightKg))
        return false;

    const int feetIndex = view.ItemIndex(HeightList::cbHeightFeet);
    if (feetIndex < 0)
        return false;
    const int inchIndex = view.ItemIndex(HeightList::cbHeightInches);
    if (inchIndex < 0)
        return false;

    // Each product is rounded to extended on its own before the sum.
    const std::int32_t feet = Wrap32(std::int64_t{feetIndex} + 1);
    const Extended feetCm = Extended(feet) * CmPerFoot;
    const Extended inchCm = Extended(inchIndex) * CmPerInch;
    state.FHeightCm = Round(feetCm + inchCm);
    if (!inRange(state.FHeightCm, MinHeightCm, MaxHeightCm))
        return false;

    ComputeIndices(state, age, view.Checked(MaleButton::rbeMale));
    return true;
}

bool CalculateMetric(TfrmMainState& state, const EntryView& view)
{
    const std::int32_t age = ReadEntryInteger(view.Text(EditBox::edtmAge));
    if (!inRange(age, MinAge, MaxAge))
        return false;

    state.FWeightKg = ReadEntryInteger(view.Text(EditBox::edtmWeight));
    if (!inRange(state.FWeightKg, MinWeightKg, MaxWeightKg))
        return false;

    state.FHeightCm = ReadEntryInteger(view.Text(EditBox::edtmHeight));
    if (!inRange(state.FHeightCm, MinHeightCm, MaxHeightCm))
        return false;

    ComputeIndices(state, age, view.Checked(MaleButton::rbmMale));
    return true;
}

} // namespace kelvaro

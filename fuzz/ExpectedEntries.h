// SPDX-License-Identifier: MIT
#pragma once

#include "fuzz/ReferenceEntryInteger.h"
#include "tests/support/FakeCycleView.h"

#include <cstdint>
#include <optional>

namespace kelvaro::fuzz {

struct Entries
{
    std::int32_t weightKg;
    std::int32_t heightCm;
};

namespace detail {

// numerator / denominator to the nearest integer, a half to even; both positive.
inline std::int64_t DivideRounded(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t quotient = numerator / denominator, twice = 2 * (numerator % denominator);
    return quotient + (twice > denominator || (twice == denominator && quotient % 2 != 0));
}

} // namespace detail

// The whole kilograms and centimetres of a tab whose entries pass every check,
// or nothing; worked out in exact decimal fractions rather than extended reals.
// On the English tab only 59..78 inches in all (4'11'' to 6'6'') give 150..200
// cm, and only 88..353 lb give 40..160 kg; no pound count lands on a half, and
// 75 inches (190.5) goes to 190.
inline std::optional<Entries> ExpectedEntries(const testing::FakeCycleView& view, bool english)
{
    const auto entry = [&view](EditBox box, std::int32_t low,
                               std::int32_t high) -> std::optional<std::int32_t> {
        const auto value = ReferenceEntryInteger(view.Text(box));
        return value && *value >= low && *value <= high ? value : std::nullopt;
    };

    if (!english) {
        const auto age = entry(EditBox::edtmAge, 0, 150), kg = entry(EditBox::edtmWeight, 40, 160),
                   cm = entry(EditBox::edtmHeight, 150, 200);
        return age && kg && cm ? std::optional(Entries{*kg, *cm}) : std::nullopt;
    }

    const auto age = entry(EditBox::edteAge, 0, 150), pounds = entry(EditBox::edteWeight, 88, 353);
    if (!age || !pounds || view.feetIndex < 0 || view.inchIndex < 0)
        return std::nullopt;
    const std::int64_t inches = (std::int64_t{view.feetIndex} + 1) * 12 + view.inchIndex;
    if (inches < 59 || inches > 78)
        return std::nullopt;
    return Entries{
        static_cast<std::int32_t>(detail::DivideRounded(*pounds * std::int64_t{4535924}, 10000000)),
        static_cast<std::int32_t>(detail::DivideRounded(inches * 254, 100))};
}

} // namespace kelvaro::fuzz

// SPDX-License-Identifier: MIT
#pragma once

#include "tests/support/FakeCycleView.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>

namespace kelvaro::fuzz {

// The fake controls, plus a label that can refuse its caption the way a
// failing allocation would.
struct FuzzCycleView : testing::FakeCycleView
{
    bool captionFails = false;

    void SetlblTextCaption(std::string_view text) override
    {
        if (captionFails)
            throw std::bad_alloc();
        FakeCycleView::SetlblTextCaption(text);
    }
};

struct CycleInput
{
    FuzzCycleView view;
    int runs = 1;
};

namespace detail {

// Optional sign and decimal digits, wrapping modulo 2^32 so that every int is
// reachable; reading stops at the first other byte.
inline int WrappingInt(std::string_view token)
{
    const bool negative = token.starts_with('-');
    if (negative || token.starts_with('+'))
        token.remove_prefix(1);
    std::uint32_t value = 0;
    for (const char c : token) {
        if (c < '0' || c > '9')
            break;
        value = value * 10u + static_cast<std::uint32_t>(c - '0');
    }
    return static_cast<int>(negative ? 0u - value : value);
}

// The text up to the next "\n" or the end; the rest is left in data.
inline std::string_view NextLine(std::string_view& data)
{
    const auto end = data.find('\n');
    const std::string_view line = data.substr(0, end);
    data.remove_prefix(end == std::string_view::npos ? data.size() : end + 1);
    return line;
}

} // namespace detail

// See fuzz_recalculation_cycle.cpp for the format.
inline CycleInput ParseCycleInput(std::string_view data)
{
    int header[4] = {};
    std::string_view line = detail::NextLine(data);
    for (int& field : header) {
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        const auto end = std::min(line.find(' '), line.size());
        field = detail::WrappingInt(line.substr(0, end));
        line.remove_prefix(end);
    }
    const auto flags = static_cast<unsigned>(header[3]);

    CycleInput input;
    FuzzCycleView& view = input.view;
    view.tabIndex = header[0];
    view.feetIndex = header[1];
    view.inchIndex = header[2];
    view.englishMale = flags & 1u;
    view.metricMale = flags & 2u;
    view.englishNoteVisible = view.metricNoteVisible = flags & 4u;
    constexpr std::string_view separators[] = {".", ",", "\u066B", "."};
    view.separator = separators[(flags >> 3) & 3u];
    input.runs = 1 + static_cast<int>((flags >> 5) & 3u);
    view.captionFails = flags & 128u;

    for (const EditBox box :
         {EditBox::edteAge, EditBox::edteWeight, EditBox::edtmAge, EditBox::edtmWeight, EditBox::edtmHeight})
        view.texts[box] = std::string(detail::NextLine(data));
    return input;
}

} // namespace kelvaro::fuzz

// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvaro::fuzz {

// The entry reading rule once more, by another route: whole-string checks and
// std::from_chars instead of a digit loop, as a second opinion for the fuzzers.
// The digit-by-digit limits come down to this: a hex number has at most eight
// significant digits and wraps to 32 bits; a decimal one must fit the result.
inline std::optional<std::int32_t> ReferenceEntryInteger(std::string_view text)
{
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = text.substr(start);

    const bool negative = rest.front() == '-';
    if (negative || rest.front() == '+')
        rest.remove_prefix(1);

    int base = 10;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        base = 16;
        rest.remove_prefix(1);
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        rest.remove_prefix(2);
    }
    if (rest.empty())
        return std::nullopt;

    // Unsigned: from_chars takes no sign then, so "+-1" and "$-1" stay invalid.
    std::uint64_t magnitude = 0;
    const char* end = rest.data() + rest.size();
    const auto [stop, error] = std::from_chars(rest.data(), end, magnitude, base);
    if (error != std::errc{} || stop != end)
        return std::nullopt;

    if (base == 16) {
        const auto leadingZeros = std::min(rest.find_first_not_of('0'), rest.size());
        if (rest.size() - leadingZeros > 8)
            return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    if (magnitude > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace kelvaro::fuzz

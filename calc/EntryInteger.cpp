// SPDX-License-Identifier: MIT
#include "calc/EntryInteger.h"

#include <optional>
#include <string>

namespace kelvaro {

namespace {

std::optional<std::uint32_t> hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<std::uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<std::uint32_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<std::uint32_t>(c - 'A' + 10);
    return std::nullopt;
}

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of the digits after the sign, or nothing when the text is invalid.
// Computed in unsigned so that a hex value can wrap without undefined behaviour.
std::optional<std::uint32_t> readMagnitude(std::string_view rest, bool negative)
{
    const bool hex =
        !rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X' ||
                          (rest.size() > 1 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')));
    if (hex) {
        // Drops two characters for "0x" and one for "$" or "x"; a prefix with no digits after it
        // is invalid.
        rest.remove_prefix(rest[0] == '0' ? 2 : 1);
        if (rest.empty())
            return std::nullopt;
        std::uint32_t value = 0;
        for (char c : rest) {
            const auto digit = hexDigit(c);
            // Above this bound, another digit would push bits out of the 32. "$FFFFFFFF" passes,
            // "$100000000" does not, and leading zeros cost nothing.
            if (!digit || value > 0x0FFFFFFFu)
                return std::nullopt;
            value = value * 16u + *digit;
        }
        return value;
    }

    if (rest.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : rest) {
        // Checked before multiplying: the largest value let through becomes at most 2147483649,
        // which still fits unsigned, and the exact limit is tested after the loop.
        if (!isDecimalDigit(c) || value > 214748364u)
            return std::nullopt;
        value = value * 10u + static_cast<std::uint32_t>(c - '0');
    }
    // The negative range reaches one further, so "-2147483648" is valid and "2147483648" is not.
    const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
    if (value > limit)
        return std::nullopt;
    return value;
}

} // namespace

// Quotes at most the first 64 bytes of the text, which bounds the message's length.
EConvertError::EConvertError(std::string_view text)
    : std::runtime_error(
          std::string(text.substr(0, 64)).insert(0, 1, '\'').append("' is not a valid integer value"))
{
}

std::int32_t ReadEntryInteger(std::string_view text)
{
    std::string_view rest = text;
    // Only leading spaces are skipped; a trailing one reaches the digit loop and makes the text
    // invalid.
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    const auto magnitude = readMagnitude(rest, negative);
    if (!magnitude)
        throw EConvertError(text);
    // Negates modulo 2^32, which also covers 2147483648, a magnitude with no positive int32_t.
    // "-$1" gives 0xFFFFFFFF and so -1, the same as "$FFFFFFFF".
    const std::uint32_t value = negative ? 0u - *magnitude : *magnitude;
    return static_cast<std::int32_t>(value); // modular since C++20
}

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace kelvaro {

// Raised for an entry text that is not an integer.
class EConvertError : public std::runtime_error
{
  public:
    explicit EConvertError(std::string_view text);
};

// Reads the whole text of an edit box (UTF-8) as a 32-bit integer: leading
// spaces, one sign, decimal digits or a "$", "x", "X", "0x", "0X" hex prefix.
// Hex values wrap to 32 bits. Throws EConvertError for anything else.
std::int32_t ReadEntryInteger(std::string_view text);

} // namespace kelvaro

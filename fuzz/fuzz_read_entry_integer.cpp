// SPDX-License-Identifier: MIT
// Input: the raw bytes are the whole text of one edit box.
//
// Checks, besides no crash and no undefined behaviour: ReadEntryInteger agrees
// with the reference reading, and anything it accepts prints back in decimal
// to the same value; a byte outside " +-$xX0-9a-fA-F" is always rejected, and
// up to nine plain digits always read as their decimal value. Leading spaces
// change nothing; a trailing space spoils any text.
#include "calc/EntryInteger.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ReferenceEntryInteger.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::optional<std::int32_t> read(std::string_view text)
{
    try {
        return kelvaro::ReadEntryInteger(text);
    } catch (const kelvaro::EConvertError&) {
        return std::nullopt;
    }
}

bool onlyAcceptedBytes(std::string_view text)
{
    return text.find_first_not_of(" +-$xX0123456789abcdefABCDEF") == std::string_view::npos;
}

std::optional<std::int64_t> plainDecimal(std::string_view text)
{
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = read(text);

    FUZZ_CHECK(value == kelvaro::fuzz::ReferenceEntryInteger(text));
    if (!onlyAcceptedBytes(text))
        FUZZ_CHECK(!value);
    if (const auto decimal = plainDecimal(text))
        FUZZ_CHECK(value == decimal);
    if (value)
        FUZZ_CHECK(read(std::to_string(*value)) == value);

    const std::string owned(text);
    FUZZ_CHECK(read(" " + owned) == value);
    FUZZ_CHECK(!read(owned + " "));
    return 0;
}

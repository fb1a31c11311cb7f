// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace kelvaro {

// The low 32 bits of a wider integer, as a 32-bit machine word wraps. Entries
// are range-checked, but this keeps any value free of undefined behaviour.
constexpr std::int32_t Wrap32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <cstdlib>

namespace kelvaro::fuzz {

[[noreturn]] inline void CheckFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort(); // libFuzzer keeps the input that got here
}

} // namespace kelvaro::fuzz

// An assert that stays on in every build and names the broken property.
#define FUZZ_CHECK(...)                                                                                      \
    ((__VA_ARGS__) ? void(0) : kelvaro::fuzz::CheckFailed(#__VA_ARGS__, __FILE__, __LINE__))

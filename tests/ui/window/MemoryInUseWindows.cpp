// SPDX-License-Identifier: MIT
#include "tests/ui/window/MemoryInUse.h"

#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

long MemoryInUseKiB()
{
    PROCESS_MEMORY_COUNTERS counters{};
    // The structure carries its own size, which must be set before the call.
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    // Whole KiB, rounded down: 10000 bytes give 9.
    return static_cast<long>(counters.WorkingSetSize / 1024);
}

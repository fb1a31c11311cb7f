// SPDX-License-Identifier: MIT
#pragma once

// The memory the process holds, in KiB, or -1 when the system does not say:
// on Linux what malloc has handed out and not had back (MemoryInUse.cpp), the
// working set on Windows (MemoryInUseWindows.cpp).
long MemoryInUseKiB();

// SPDX-License-Identifier: MIT
#pragma once

// The process's resident memory in KiB, or -1 when the system does not say:
// from /proc on Linux (ResidentMemory.cpp), the working set on Windows
// (ResidentMemoryWindows.cpp).
long ResidentKiB();

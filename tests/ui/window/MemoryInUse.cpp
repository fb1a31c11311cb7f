// SPDX-License-Identifier: MIT
#include "tests/ui/window/MemoryInUse.h"

#include <malloc.h>

// Not the resident size: under qemu-user that is the emulator's, and grows
// with the code it translates as the soak reaches new paths (4.6 MiB on
// arm64, with the heap flat). Malloc's own count is the program's on any host.
long MemoryInUseKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

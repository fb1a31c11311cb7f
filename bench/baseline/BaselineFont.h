// SPDX-License-Identifier: MIT
#pragma once

namespace bench {

// Registers Tahoma the way Kelvaro does when the system has none, so both
// windows lay out and render the same face.
void RegisterTahoma();

} // namespace bench

// SPDX-License-Identifier: MIT
#pragma once

namespace kelvaro {

// The window is laid out for Tahoma's metrics. Registers Debian's metric-
// compatible Tahoma when the system has none, else maps it to a close sans.
// Call once after the application object exists.
void EnsureTahoma();

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#pragma once

namespace kelvaro {

// The window is laid out for Tahoma's metrics. On Linux, registers Debian's
// metric-compatible Tahoma (fonts-wine) when the system has none, else maps it
// to a close sans (TahomaFont.cpp); Windows has its own (TahomaFontWindows.cpp).
// Call once after the application object exists.
void EnsureTahoma();

} // namespace kelvaro

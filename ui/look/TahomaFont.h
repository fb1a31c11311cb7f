// SPDX-License-Identifier: MIT
#pragma once

namespace kelvaro {

// The window is laid out in pixels for Tahoma 8: every text of the
// application, menus and open lists included, is set in it (SetUpApplication).
inline constexpr char FormFontFamily[] = "Tahoma";
inline constexpr int FormFontPointSize = 8;

// On Linux, registers Debian's metric-compatible Tahoma (fonts-wine) when the
// system has none, else maps it to a close sans (TahomaFont.cpp); Windows has
// its own (TahomaFontWindows.cpp). Call once after the application object
// exists.
void EnsureTahoma();

// Windows: Qt 6.8 measures text through DirectWrite, whose Tahoma 8 sets
// lines wider than the GDI one the window is laid out for; the windows
// platform is asked for GDI's, unless QT_QPA_PLATFORM says otherwise. Nothing
// elsewhere. Call before the application object exists.
void UseFormFontEngine();

} // namespace kelvaro

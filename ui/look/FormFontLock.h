// SPDX-License-Identifier: MIT
#pragma once

namespace kelvaro {

// Makes the form's font (TahomaFont.h) the application's, menus and open lists
// included; KeepFormFont makes it so again whenever something replaces it: a
// platform theme may set its own font after start-up (qt6ct does), and the
// window is laid out in pixels for this one. A desktop asks for larger text
// through its scale instead (Xft.dpi, the screen's scale factor), which scales
// the whole window. Call after the style is set, and again after any later
// change of style: a new style gives menus and lists the platform's fonts again.
void LockFormFont();

// Puts the form's font back if the application's is another now. Called at
// every application font change by the look's one application-wide event
// filter, DesktopScheme's.
void KeepFormFont();

} // namespace kelvaro

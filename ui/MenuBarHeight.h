// SPDX-License-Identifier: MIT
#pragma once

class QMenuBar;

namespace kelvaro {

// The form lies under a menu bar 16 pixels high, 547 client pixels in all: the
// bar Fusion draws in Tahoma 8 with Debian's Tahoma. Where the style or the
// font gives the bar another height, as Windows' own style does (the font's
// full Windows height plus 5 and a line, 19 pixels), its items are made the
// height that fits, their text centred in them as before; a bar 16 pixels high
// already is left as it is.
constexpr int MenuBarHeight = 16;
void FitMenuBar(QMenuBar* bar);

} // namespace kelvaro

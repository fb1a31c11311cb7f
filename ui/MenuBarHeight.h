// SPDX-License-Identifier: MIT
#pragma once

class QMenuBar;

namespace kelvaro {

// The form lies under a menu bar 16 pixels high, 547 client pixels in all: the
// bar Fusion draws in Tahoma 8 with Debian's Tahoma. A style that makes its
// items taller, as Windows' own does (the font's full Windows height plus 5, 19
// pixels), gets them cut to fit, their text centred in them as before; a bar
// that fits already is left as it is.
constexpr int MenuBarHeight = 16;
void FitMenuBar(QMenuBar* bar);

} // namespace kelvaro

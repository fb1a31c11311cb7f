// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace kelvaro {

// Places a window of fixed size, before it first shows, in the middle of its
// screen's available area, or at its top-left where it is larger. The window
// manager adds its frame only once the window is mapped; if that frame, title
// bar included, then starts off the screen, the window moves once so that it
// starts on it, the frame centred where it fits.
void PlaceOnScreen(QWidget* window);

} // namespace kelvaro

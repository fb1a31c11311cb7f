// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace kelvaro {

// Qt shows focus marks only after a key has moved the focus, as Windows does,
// and clears its note of that when a window is activated. Linux desktops mark
// the focused control from the start: there the window's first activation
// turns the marks on, until a mouse click moves the focus.
void MarkFocusFromTheStart(QWidget* window);

} // namespace kelvaro

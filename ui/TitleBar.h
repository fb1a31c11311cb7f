// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace kelvaro {

// On Wayland a compositor without server-side decorations (GNOME, weston)
// leaves the title bar to the program, and Qt's own offers maximise and
// resize edges that this fixed-size window cannot use. Instead the window
// asks Qt for no frame and carries this bar above the menu: icon, title,
// minimise and close; dragging it moves the window.
void AddTitleBar(QWidget* window);

} // namespace kelvaro

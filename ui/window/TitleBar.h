// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace kelvaro {

// On Wayland a compositor without server-side decorations (GNOME, weston)
// leaves the title bar to the program, and Qt's own (Qt 6.4 and 6.8 alike)
// offers maximise and resize edges whatever the window's flags say, which this
// fixed-size window cannot use; its public API has no way to change that.
// Instead the window asks Qt for no frame and carries this bar above the menu:
// icon, title, minimise and close; dragging it moves the window. It can go
// once Qt's Wayland decoration honours Qt::WindowMaximizeButtonHint.
void AddTitleBar(QWidget* window);

} // namespace kelvaro

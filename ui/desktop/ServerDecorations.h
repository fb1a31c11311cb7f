// SPDX-License-Identifier: MIT
#pragma once

namespace kelvaro {

// Whether the Wayland compositor offers to draw windows' frames itself: it
// announces the xdg-decoration protocol (zxdg_decoration_manager_v1, as KWin
// and the wlroots compositors do), and Qt's Wayland plugin (Qt 6.4 and 6.8
// alike) then asks it for its frame for every window that does not ask to go
// without. GNOME's mutter and weston announce no such thing and leave the frame
// to the program. Asked of the compositor that WAYLAND_DISPLAY names, as Qt
// finds it, on a short connection of its own: Qt 6.4 has no public way to its
// own connection (from Qt 6.5 QNativeInterface::QWaylandApplication gives it).
// False when no compositor answers, and in a build without libwayland-client.
bool CompositorDecoratesWindows();

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#pragma once

namespace kelvaro {

// GNOME's org.gnome.desktop.interface text-scaling-factor through GSettings,
// which reads dconf's database file itself: no D-Bus round trip at start. 1
// where GNOME's schemas are not installed, and in a build without GIO.
double GnomeTextScalingFactor();

} // namespace kelvaro

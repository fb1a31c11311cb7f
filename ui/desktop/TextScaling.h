// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <optional>

namespace kelvaro {

// GNOME's "Large Text" (org.gnome.desktop.interface text-scaling-factor) in a
// Wayland session, where Qt 6.4 and 6.8 alike leave it unapplied. The form is
// laid out for its own font, so the request is met as a desktop scale is: the
// whole window grows, sharp, as Xft.dpi already makes it under X11 (GNOME
// raises Xft.dpi by the same factor there). Qt reads its scale once, as the
// QApplication starts: call before it, with main()'s arguments.
void ScaleForDesktopText(int argc, char* argv[]);

// The scale ScaleForDesktopText set for the desktop's text size, or 1.
double AppliedTextScale();

// Once the QApplication exists: programs started from here on (the browser a
// link opens) must not inherit a scale that was set for this window alone.
void ForgetTextScaleForChildren();

// The platform plugin Qt will try first, by the rules of Qt 6.4 and 6.8:
// -platform, else QT_QPA_PLATFORM, else "wayland" when the session is
// Wayland's (WAYLAND_DISPLAY or XDG_SESSION_TYPE); empty for Qt's default.
QByteArray QtPlatformToTry(int argc, char* argv[]);

// The window's scale for a desktop's text-scaling factor: larger text only,
// up to GNOME's largest (3); smaller text would leave the form's pictures
// below their smallest drawing.
std::optional<double> WindowScaleForText(double textScalingFactor);

} // namespace kelvaro

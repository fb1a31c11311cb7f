// SPDX-License-Identifier: MIT
#pragma once

#include "ui/desktop/SchemeHints.h"

#include <QColor>
#include <QPalette>
#include <QString>

// Every colour of the window, for each scheme the desktop may ask for. The
// application's palette colours the controls, menus, lists and status bar;
// the form's palette over it gives the form and its pages their ground, the
// links their colour (QPalette::Link) and the red notes theirs
// (QPalette::BrightText); the pictures come from the folder drawn for the
// ground they sit on.
namespace kelvaro {

enum class ColourScheme { Light, Dark, HighContrast };

// The scheme for these hints and the desktop's own palette. A dark or
// high-contrast palette counts as the desktop asking for it: the window is
// never half the desktop's dark and half the form's white.
ColourScheme ChooseScheme(SchemeHints hints, const QPalette& desktop);

// The application's palette for Dark; Light and HighContrast keep the desktop's own.
QPalette DarkPalette();

// What the form sets over the application's palette.
QPalette FormPalette(ColourScheme scheme, const QPalette& application);

// The pictures' folder under :/assets/ for a widget on this palette's ground.
QString PictureFolder(const QPalette& palette);

// The WCAG contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#include "ui/look/ColourScheme.h"

#include "design/SchemeGround.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace kelvaro {

namespace {

QColor FromRgb(scheme::Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The designed colours: the light look is the form's own design; the dark
// one keeps every text at 4.5:1 or more on its ground.
const QColor LightLink(102, 0, 221);
const QColor LightNote(255, 0, 0);
const QColor DarkLink(190, 165, 255);
// 5.5:1 on the page: Tahoma 8's thin strokes blend into the ground at 1x, and
// so most of the note's ink still reads at 4.7:1 (4.5:1 designed read at 3.9).
const QColor DarkNote(255, 156, 146);

const QColor DarkPanel(45, 46, 50);   // menus, status bar, buttons
const QColor DarkField(20, 21, 23);   // entries and lists
const QColor DarkText(232, 232, 232); // on every dark ground
const QColor DarkDisabled(140, 140, 140);
const QColor DarkHighlight(52, 101, 180); // white text on it: 6.3:1

// A desktop palette at pure black on white, or the reverse (21:1), is a
// high-contrast one; ordinary light palettes stay below (Fusion's 18:1, and
// Adwaita's black on #faf9f8 from Qt 6.8's gtk3 theme, 19.9:1).
// Windows says so itself (SPI_GETHIGHCONTRAST), and its ordinary palette is
// black on white: there the palette says nothing of high contrast.
constexpr double HighContrastRatio = 20.5;

bool IsHighContrast(const QPalette& palette)
{
#ifdef Q_OS_WIN
    Q_UNUSED(palette);
    return false;
#else
    return ContrastRatio(palette.color(QPalette::Window), palette.color(QPalette::WindowText)) >=
           HighContrastRatio;
#endif
}

double Luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

bool IsDark(const QPalette& palette)
{
    return Luminance(palette.color(QPalette::Window)) < Luminance(palette.color(QPalette::WindowText));
}

// The desktop's link colour where it reads on the ground, else its text colour.
QColor ReadableLink(const QPalette& palette)
{
    const QColor ground = palette.color(QPalette::Window);
    const QColor link = palette.color(QPalette::Link);
    return ContrastRatio(link, ground) >= 4.5 ? link : palette.color(QPalette::WindowText);
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double one = Luminance(first);
    const double other = Luminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

ColourScheme ChooseScheme(SchemeHints hints, const QPalette& desktop)
{
    if (hints.highContrast || IsHighContrast(desktop))
        return ColourScheme::HighContrast;
    // A dark palette is dark wherever it comes from: on Windows, system colours
    // set dark without High Contrast (as Wine's colour schemes do) would
    // otherwise put their light text on the light form.
    if (hints.prefersDark || IsDark(desktop))
        return ColourScheme::Dark;
    return ColourScheme::Light;
}

QPalette DarkPalette()
{
    QPalette dark(DarkText, DarkPanel, DarkPanel.lighter(130), QColor(12, 12, 13), DarkPanel.darker(120),
                  DarkText, Qt::white, DarkField, FromRgb(scheme::DarkGround));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::ButtonText, DarkText);
    dark.setColor(QPalette::AlternateBase, DarkPanel);
    dark.setColor(QPalette::ToolTipBase, DarkPanel);
    dark.setColor(QPalette::ToolTipText, DarkText);
    dark.setColor(QPalette::PlaceholderText, DarkDisabled);
    dark.setColor(QPalette::Highlight, DarkHighlight);
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, DarkLink);
    dark.setColor(QPalette::LinkVisited, DarkLink);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        dark.setColor(QPalette::Disabled, role, DarkDisabled);
    dark.setColor(QPalette::Disabled, QPalette::Highlight, DarkPanel);
    return dark;
}

QPalette FormPalette(ColourScheme scheme, const QPalette& application)
{
    QPalette form;
    switch (scheme) {
    case ColourScheme::Light:
        form.setColor(QPalette::Window, FromRgb(scheme::LightGround));
        form.setColor(QPalette::Link, LightLink);
        form.setColor(QPalette::BrightText, LightNote);
        break;
    case ColourScheme::Dark:
        form.setColor(QPalette::Window, FromRgb(scheme::DarkGround));
        form.setColor(QPalette::Link, DarkLink);
        form.setColor(QPalette::BrightText, DarkNote);
        break;
    case ColourScheme::HighContrast:
        // The system's own colours: no designed colour may lower a contrast.
        form.setColor(QPalette::Link, ReadableLink(application));
        form.setColor(QPalette::BrightText, application.color(QPalette::WindowText));
        break;
    }
    return form;
}

QString PictureFolder(const QPalette& palette)
{
    return QString::fromLatin1(IsDark(palette) ? scheme::DarkPictureFolder : scheme::LightPictureFolder);
}

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#include "ui/desktop/SettingsPortal.h"
#include "ui/desktop/SettingsSources.h"

#include <QStringList>
#include <array>

namespace kelvaro {

namespace {

using Report = DesktopSettings::Report;
using ColorScheme = DesktopSettings::ColorScheme;
using ContrastPreference = DesktopSettings::ContrastPreference;
using MotionPreference = DesktopSettings::MotionPreference;

constexpr const char* Appearance = "org.freedesktop.appearance";
// Debian 12's portal has no contrast key of its own; GNOME keeps it here.
constexpr const char* GnomeA11y = "org.gnome.desktop.a11y.interface";
constexpr const char* Gnome = "org.gnome.desktop.interface";
constexpr const char* Kde = "org.kde.kdeglobals.KDE";

Report Contrast(bool high)
{
    return {{}, high ? ContrastPreference::HighContrast : ContrastPreference::NoPreference, {}};
}

Report Motion(bool reduced)
{
    return {{}, {}, reduced ? MotionPreference::ReducedMotion : MotionPreference::NoPreference};
}

struct PortalSetting
{
    const char* nameSpace;
    const char* key;
    Report (*read)(const QVariant& value);
};

const std::array<PortalSetting, 6> portalSettings = {{
    // 0: no preference, 1: prefers dark, 2: prefers light.
    {Appearance, "color-scheme",
     [](const QVariant& v) {
         const uint preference = v.toUInt();
         return Report{preference == 1   ? ColorScheme::Dark
                       : preference == 2 ? ColorScheme::Light
                                         : ColorScheme::Unknown,
                       {},
                       {}};
     }},
    // 0: no preference, 1: high.
    {Appearance, "contrast", [](const QVariant& v) { return Contrast(v.toUInt() == 1); }},
    {GnomeA11y, "high-contrast", [](const QVariant& v) { return Contrast(v.toBool()); }},
    // 0: no preference, 1: reduced motion (portals newer than Debian 12's 1.16).
    {Appearance, "reduced-motion", [](const QVariant& v) { return Motion(v.toUInt() == 1); }},
    {Gnome, "enable-animations", [](const QVariant& v) { return Motion(!v.toBool()); }},
    // Plasma's animation speed slider at "Instant". KDE's backend may hand
    // kdeglobals' entries over as text: the number inside counts.
    {Kde, "AnimationDurationFactor",
     [](const QVariant& v) {
         bool ok = false;
         const double factor = v.toDouble(&ok);
         return Motion(ok && factor == 0);
     }},
}};

} // namespace

void ReportPortalSetting(DesktopSettings& home, const QString& nameSpace, const QString& key,
                         const QVariant& value)
{
    // Each key is a source of its own: GNOME's contrast and the portal's may disagree.
    for (const PortalSetting& setting : portalSettings)
        if (nameSpace == QLatin1String(setting.nameSpace) && key == QLatin1String(setting.key))
            home.report(nameSpace + QLatin1Char(' ') + key, setting.read(value));
}

void FollowPortalSettings(DesktopSettings& home)
{
    SettingsPortal& portal = SettingsPortal::instance();
    QObject::connect(&portal, &SettingsPortal::settingChanged, &home,
                     [&home](const QString& nameSpace, const QString& key, const QVariant& value) {
                         ReportPortalSetting(home, nameSpace, key, value);
                     });
    QStringList namespaces;
    for (const PortalSetting& setting : portalSettings)
        if (!namespaces.contains(QLatin1String(setting.nameSpace)))
            namespaces.append(QLatin1String(setting.nameSpace));
    portal.watch(namespaces);
}

} // namespace kelvaro

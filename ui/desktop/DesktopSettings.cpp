// SPDX-License-Identifier: MIT
#include "ui/desktop/DesktopSettings.h"

#include "ui/desktop/SettingsSources.h"
#include "ui/desktop/TextScaling.h"

#include <QCoreApplication>
#include <tuple>

DesktopSettings::DesktopSettings(QObject* parent) : QObject(parent) {}

DesktopSettings& DesktopSettings::instance()
{
    // Parented to the application, so it goes with it; made after it exists.
    static DesktopSettings* home = [] {
        auto* made = new DesktopSettings(QCoreApplication::instance());
        kelvaro::FollowQtSettings(*made);
        kelvaro::FollowPortalSettings(*made);
#ifdef Q_OS_WIN
        kelvaro::FollowWindowsSettings(*made);
#endif
        return made;
    }();
    return *home;
}

double DesktopSettings::textScale() const
{
    return kelvaro::AppliedTextScale();
}

void DesktopSettings::report(const QString& source, const Report& said)
{
    Report& known = reports[source];
    if (said.colorScheme)
        known.colorScheme = said.colorScheme;
    if (said.contrast)
        known.contrast = said.contrast;
    if (said.motion)
        known.motion = said.motion;

    // The precedence: any one source asking for dark, high contrast or less
    // motion is enough; light is taken only where no source asks for dark.
    ColorScheme newScheme = ColorScheme::Unknown;
    ContrastPreference newContrast = ContrastPreference::NoPreference;
    MotionPreference newMotion = MotionPreference::NoPreference;
    for (const Report& each : std::as_const(reports)) {
        if (each.colorScheme == ColorScheme::Dark ||
            (each.colorScheme == ColorScheme::Light && newScheme == ColorScheme::Unknown))
            newScheme = *each.colorScheme;
        if (each.contrast == ContrastPreference::HighContrast)
            newContrast = ContrastPreference::HighContrast;
        if (each.motion == MotionPreference::ReducedMotion)
            newMotion = MotionPreference::ReducedMotion;
    }
    if (std::tie(newScheme, newContrast, newMotion) == std::tie(scheme, contrast, motion))
        return;
    std::tie(scheme, contrast, motion) = std::tie(newScheme, newContrast, newMotion);
    emit changed();
}

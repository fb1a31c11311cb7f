// SPDX-License-Identifier: MIT
#include "ui/desktop/TextScaling.h"

#include "ui/desktop/GnomeTextScaling.h"

#include <QByteArray>
#include <QDir>
#include <QLibraryInfo>
#include <QtGlobal>
#include <cmath>
#include <cstring>

namespace kelvaro {

namespace {

constexpr const char* ScaleVariable = "QT_SCALE_FACTOR";
bool scaleSetHere = false;
// Kept past ForgetTextScaleForChildren: the window stays at this scale.
double appliedScale = 1;

// Where Qt's Wayland plugin is missing, Qt falls back to XWayland, where
// GNOME's Xft.dpi already carries the text size.
bool QtStartsOnWayland(int argc, char* argv[])
{
    if (!QtPlatformToTry(argc, argv).startsWith("wayland"))
        return false;
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("*qwayland*")}, QDir::Files).isEmpty();
}

} // namespace

QByteArray QtPlatformToTry(int argc, char* argv[])
{
    QByteArray platform;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            platform = argv[i + 1];
    }
    if (platform.isEmpty())
        platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() &&
        (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland"))
        platform = "wayland";
    // Of a list, the first is tried first.
    return platform.split(';').constFirst();
}

std::optional<double> WindowScaleForText(double textScalingFactor)
{
    constexpr double Largest = 3;
    // A factor that only rounds away from 1 is no request for larger text.
    if (!(textScalingFactor > 1.001))
        return std::nullopt;
    return std::fmin(textScalingFactor, Largest);
}

void ScaleForDesktopText(int argc, char* argv[])
{
    // A scale the user chose for Qt stands, and only Wayland leaves the factor unapplied.
    if (qEnvironmentVariableIsSet(ScaleVariable) || !QtStartsOnWayland(argc, argv))
        return;
    const std::optional<double> scale = WindowScaleForText(GnomeTextScalingFactor());
    if (!scale)
        return;
    qputenv(ScaleVariable, QByteArray::number(*scale));
    scaleSetHere = true;
    appliedScale = *scale;
}

double AppliedTextScale()
{
    return appliedScale;
}

void ForgetTextScaleForChildren()
{
    if (scaleSetHere)
        qunsetenv(ScaleVariable);
    scaleSetHere = false;
}

} // namespace kelvaro

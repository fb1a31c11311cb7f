// SPDX-License-Identifier: MIT
#include "ui/desktop/ReducedMotion.h"

#include "ui/desktop/SettingsPortal.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

namespace {

struct MotionSetting
{
    const char* nameSpace;
    const char* key;
    bool (*asksForLess)(const QVariant& value);
};

// KDE's backend may hand kdeglobals' entries over as text: the number inside counts.
bool isZero(const QVariant& value)
{
    bool ok = false;
    const double factor = value.toDouble(&ok);
    return ok && factor == 0;
}

const std::array<MotionSetting, 3> motionSettings = {{
    // 0: no preference, 1: reduced motion (portals newer than Debian 12's 1.16).
    {"org.freedesktop.appearance", "reduced-motion", [](const QVariant& v) { return v.toUInt() == 1; }},
    {"org.gnome.desktop.interface", "enable-animations", [](const QVariant& v) { return !v.toBool(); }},
    // Plasma's animation speed slider at "Instant".
    {"org.kde.kdeglobals.KDE", "AnimationDurationFactor", isZero},
}};

} // namespace

ReducedMotion::ReducedMotion(QObject* parent) : QObject(parent)
{
    SettingsPortal& portal = SettingsPortal::instance();
    connect(&portal, &SettingsPortal::settingChanged, this, &ReducedMotion::portalSetting);
    QStringList namespaces;
    for (const MotionSetting& setting : motionSettings)
        namespaces.append(QLatin1String(setting.nameSpace));
    portal.watch(namespaces);
    followWindows();
}

ReducedMotion& ReducedMotion::instance()
{
    // Parented to the application, so it goes with it; made after it exists.
    static auto* motion = new ReducedMotion(QCoreApplication::instance());
    return *motion;
}

void ReducedMotion::portalSetting(const QString& nameSpace, const QString& key, const QVariant& value)
{
    for (const MotionSetting& setting : motionSettings) {
        if (nameSpace == QLatin1String(setting.nameSpace) && key == QLatin1String(setting.key))
            setAsking(nameSpace + QLatin1Char(' ') + key, setting.asksForLess(value));
    }
}

void ReducedMotion::setAsking(const QString& source, bool asks)
{
    const bool before = reduced();
    if (asks)
        asking.insert(source);
    else
        asking.remove(source);
    if (reduced() != before)
        emit changed(reduced());
}

#ifndef Q_OS_WIN
void ReducedMotion::followWindows() {}
#endif

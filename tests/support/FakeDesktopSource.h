// SPDX-License-Identifier: MIT
#pragma once

#include "ui/desktop/DesktopSettings.h"

#include <QList>
#include <QObject>
#include <utility>

// A source of the test's own: it reports to a home what a desktop's source
// would, under its own name, beside whatever the real sources say.
class FakeDesktopSource
{
  public:
    explicit FakeDesktopSource(DesktopSettings& home = DesktopSettings::instance(),
                               QString name = QStringLiteral("test"))
        : home(home), name(std::move(name))
    {
    }

    void setColorScheme(DesktopSettings::ColorScheme scheme) { home.report(name, {scheme, {}, {}}); }
    void setHighContrast(bool high)
    {
        using Contrast = DesktopSettings::ContrastPreference;
        home.report(name, {{}, high ? Contrast::HighContrast : Contrast::NoPreference, {}});
    }
    void setReducedMotion(bool reduced)
    {
        using Motion = DesktopSettings::MotionPreference;
        home.report(name, {{}, {}, reduced ? Motion::ReducedMotion : Motion::NoPreference});
    }

  private:
    DesktopSettings& home;
    QString name;
};

// Whether motion is reduced after each of the home's changes that turned it:
// changes of the other settings are left out.
class MotionTurns : public QObject
{
  public:
    explicit MotionTurns(const DesktopSettings& home) : reduced(isReduced(home))
    {
        connect(&home, &DesktopSettings::changed, this, [this, &home] {
            if (isReduced(home) != std::exchange(reduced, isReduced(home)))
                turns.append(reduced);
        });
    }

    QList<bool> turns;

  private:
    static bool isReduced(const DesktopSettings& home)
    {
        return home.motionPreference() == DesktopSettings::MotionPreference::ReducedMotion;
    }
    bool reduced;
};

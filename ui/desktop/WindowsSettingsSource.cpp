// SPDX-License-Identifier: MIT
#include "ui/desktop/SettingsSources.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <windows.h>

namespace kelvaro {

namespace {

DesktopSettings::Report WindowsReport()
{
    DesktopSettings::Report report;
    // High Contrast also sets the system colours, which Qt's palette carries.
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof(contrast);
    const bool high = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) &&
                      (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
    report.contrast = high ? DesktopSettings::ContrastPreference::HighContrast
                           : DesktopSettings::ContrastPreference::NoPreference;
    // "Show animations in Windows" (Settings, Accessibility, Visual effects).
    BOOL shown = TRUE;
    const bool still = SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &shown, 0) && shown == FALSE;
    report.motion = still ? DesktopSettings::MotionPreference::ReducedMotion
                          : DesktopSettings::MotionPreference::NoPreference;
    return report;
}

// A broadcast need not name the setting: all are read again, which is cheap.
// A child of the home; a filter removes itself from the application when it goes.
class SettingChangeFilter : public QObject, public QAbstractNativeEventFilter
{
  public:
    explicit SettingChangeFilter(DesktopSettings& home) : QObject(&home), home(home) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType == "windows_generic_MSG" &&
            static_cast<const MSG*>(message)->message == WM_SETTINGCHANGE)
            home.report(QStringLiteral("Windows"), WindowsReport());
        return false;
    }

  private:
    DesktopSettings& home;
};

} // namespace

void FollowWindowsSettings(DesktopSettings& home)
{
    home.report(QStringLiteral("Windows"), WindowsReport());
    QCoreApplication::instance()->installNativeEventFilter(new SettingChangeFilter(home));
}

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#include "ui/desktop/WindowsSettingChange.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <utility>
#include <windows.h>

namespace kelvaro {

namespace {

// A child of its owner; a filter removes itself from the application when it goes.
class SettingChangeFilter : public QObject, public QAbstractNativeEventFilter
{
  public:
    SettingChangeFilter(std::function<void()> changed, QObject* owner) : QObject(owner), changed(std::move(changed))
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType == "windows_generic_MSG" && static_cast<const MSG*>(message)->message == WM_SETTINGCHANGE)
            changed();
        return false;
    }

  private:
    std::function<void()> changed;
};

} // namespace

void FollowWindowsSettingChanges(QObject* owner, std::function<void()> changed)
{
    QCoreApplication::instance()->installNativeEventFilter(new SettingChangeFilter(std::move(changed), owner));
}

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#include "ui/desktop/ReducedMotion.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QObject>
#include <functional>
#include <utility>
#include <windows.h>

namespace {

// "Show animations in Windows" (Settings, Accessibility, Visual effects).
bool animationsShown()
{
    BOOL shown = TRUE;
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &shown, 0))
        return true;
    return shown != FALSE;
}

// Windows tells every top-level window when a system parameter changes. A
// child of its follower, and a filter removes itself from the application when
// it goes.
class AnimationSettingFilter : public QObject, public QAbstractNativeEventFilter
{
  public:
    AnimationSettingFilter(std::function<void()> changed, QObject* parent)
        : QObject(parent), changed(std::move(changed))
    {
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const auto* msg = static_cast<const MSG*>(message);
        // Read again on any change: a broadcast need not name the parameter, and reading is cheap.
        if (msg->message == WM_SETTINGCHANGE)
            changed();
        return false;
    }

  private:
    std::function<void()> changed;
};

} // namespace

void ReducedMotion::followWindows()
{
    const QString source = QStringLiteral("SPI_GETCLIENTAREAANIMATION");
    setAsking(source, !animationsShown());
    QCoreApplication::instance()->installNativeEventFilter(
        new AnimationSettingFilter([this, source] { setAsking(source, !animationsShown()); }, this));
}

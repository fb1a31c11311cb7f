// SPDX-License-Identifier: MIT
#include "ui/desktop/ReducedMotion.h"

#include "ui/desktop/WindowsSettingChange.h"

#include <windows.h>

namespace {

// "Show animations in Windows" (Settings, Accessibility, Visual effects).
bool animationsShown()
{
    BOOL shown = TRUE;
    // A failed query counts as animations shown, so it adds no request for less motion.
    if (!SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &shown, 0))
        return true;
    return shown != FALSE;
}

} // namespace

void ReducedMotion::followWindows()
{
    // Both calls use this one key, so a later answer replaces the earlier one in the set.
    const QString source = QStringLiteral("SPI_GETCLIENTAREAANIMATION");
    setAsking(source, !animationsShown());
    kelvaro::FollowWindowsSettingChanges(this, [this, source] { setAsking(source, !animationsShown()); });
}

// SPDX-License-Identifier: MIT
#include "ui/ApplicationSetUp.h"

#include "assets/ApplicationIcon.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/desktop/TextScaling.h"
#include "ui/look/DesktopScheme.h"
#include "ui/look/FormFontLock.h"
#include "ui/look/FormStyle.h"
#include "ui/look/TahomaFont.h"

#include <QApplication>

namespace kelvaro {

void SetUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Kelvaro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kelvaro"));
    QApplication::setDesktopFileName(QStringLiteral(KELVARO_APP_ID));
    QApplication::setWindowIcon(ApplicationIcon());
    ForgetTextScaleForChildren();
    EnsureTahoma();
#ifdef Q_OS_WIN
    // Qt 6.8 picks windows11 on Windows 11: the window keeps the look it is
    // drawn for on every Windows.
    QApplication::setStyle(new FormStyle(QStringLiteral("windowsvista")));
#else
    QApplication::setStyle(new FormStyle);
#endif
    // The colour scheme's palette over the style's, followed from here on.
    DesktopScheme::instance();
    // After the style: a new style gives menus and lists the platform theme's
    // fonts again, and an application font replaces them all.
    LockFormFont();
    InstallAccessibility();
}

} // namespace kelvaro

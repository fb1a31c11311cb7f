// SPDX-License-Identifier: MIT
#include "ApplicationSetUp.h"

#include "AccessibleInterfaces.h"
#include "ApplicationIcon.h"
#include "FormStyle.h"
#include "TahomaFont.h"

#include <QApplication>
#include <QFont>

namespace kelvaro {

void SetUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Kelvaro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kelvaro"));
    QApplication::setDesktopFileName(QStringLiteral(KELVARO_APP_ID));
    QApplication::setWindowIcon(ApplicationIcon());
    EnsureTahoma();
    QApplication::setFont(QFont(QString::fromLatin1(FormFontFamily), FormFontPointSize));
    QApplication::setStyle(new FormStyle);
    InstallAccessibleInterfaces();
}

} // namespace kelvaro

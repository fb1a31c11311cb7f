// SPDX-License-Identifier: MIT
#include "ui/desktop/SystemSchemeHints.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <windows.h>

namespace kelvaro {

SchemeHints SystemSchemeHints()
{
    SchemeHints hints;
    // High Contrast also sets the system colours, which Qt's palette carries.
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof(contrast);
    if (SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0))
        hints.highContrast = (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
    // Settings, Personalisation, Colours: "Choose your default app mode".
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    hints.prefersDark = QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#else
    // Qt 6.4 reads it only for the window frame. Delete with Qt 6.4.
    DWORD lightApps = 1;
    DWORD size = sizeof(lightApps);
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &lightApps, &size) == ERROR_SUCCESS)
        hints.prefersDark = lightApps == 0;
#endif
    return hints;
}

} // namespace kelvaro

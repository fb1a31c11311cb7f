// SPDX-License-Identifier: MIT
#include "ui/scheme/SystemSchemeHints.h"

#include <QSettings>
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
    // Qt 6.4 darkens only the frame for it; Qt 6.5 reads it as colorScheme() too.
    const QSettings personalize(
        QStringLiteral(
            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    hints.prefersDark = personalize.value(QStringLiteral("AppsUseLightTheme"), 1).toInt() == 0;
    return hints;
}

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#include "ui/scheme/SystemSchemeHints.h"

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
    // Dark apps (AppsUseLightTheme) are not followed yet: see ChooseScheme.
    return hints;
}

} // namespace kelvaro

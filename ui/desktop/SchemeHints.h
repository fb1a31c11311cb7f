// SPDX-License-Identifier: MIT
#pragma once

namespace kelvaro {

// What the desktop says beside its palette: a preference for dark (the
// Settings portal, Windows' AppsUseLightTheme, Qt's own reading) and a wish
// for high contrast (the portal, Windows' High Contrast).
struct SchemeHints
{
    bool prefersDark = false;
    bool highContrast = false;
};

} // namespace kelvaro

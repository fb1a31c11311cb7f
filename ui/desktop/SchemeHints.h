// SPDX-License-Identifier: MIT
#pragma once

namespace kelvaro {

// What the desktop says beside its palette, as DesktopSettings holds it: a
// preference for dark and a wish for high contrast.
struct SchemeHints
{
    bool prefersDark = false;
    bool highContrast = false;
};

} // namespace kelvaro

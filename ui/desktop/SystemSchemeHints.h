// SPDX-License-Identifier: MIT
#pragma once

#include "ui/desktop/SchemeHints.h"

namespace kelvaro {

// What the system says at once, without D-Bus: Windows' own settings, or
// Qt's reading of the desktop's preference where Qt has one.
SchemeHints SystemSchemeHints();

} // namespace kelvaro

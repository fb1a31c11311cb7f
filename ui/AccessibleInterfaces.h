// SPDX-License-Identifier: MIT
#pragma once

namespace kelvaro {

// Tells assistive technology what the window's own widgets are where Qt's
// defaults fall short: links are links, the announcer is a notification, and a
// drop-down list keeps its name once a value is chosen.
// Call before the window's widgets exist: Qt keeps the first interface it makes.
void InstallAccessibleInterfaces();

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace kelvaro {

// The tape-measure icon at every drawn size, for the window and the task bar.
QIcon ApplicationIcon();

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kelvaro {

// The maker's site root, scheme and host without a trailing slash (a build setting).
QString WebAddress();

// Hands the address to the desktop's browser and goes on; the outcome is not ours to report.
void OpenAddress(const QString& address);

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#include "ApplicationIcon.h"

namespace kelvaro {

QIcon ApplicationIcon()
{
    QIcon icon;
    // addFile also picks up the @2x pictures on a high-density screen.
    for (const int size : {16, 24, 32, 48, 256})
        icon.addFile(QStringLiteral(":/assets/icon/kelvaro-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace kelvaro

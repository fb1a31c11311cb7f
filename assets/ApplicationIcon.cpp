// SPDX-License-Identifier: MIT
#include "assets/ApplicationIcon.h"

#include "assets/IconSizes.h"

namespace kelvaro {

QIcon ApplicationIcon()
{
    QIcon icon;
    // addFile also picks up the @2x pictures on a high-density screen. With a size given it
    // decodes nothing until asked.
    for (const int size : WindowIconSizes)
        icon.addFile(QStringLiteral(":/assets/icon/kelvaro-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace kelvaro

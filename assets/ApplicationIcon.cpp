// SPDX-License-Identifier: MIT
#include "ApplicationIcon.h"

namespace kelvaro {

QIcon ApplicationIcon()
{
    QIcon icon;
    // addFile also picks up the @2x pictures on a high-density screen. With a size given it
    // decodes nothing until asked. The 256 px picture is for the installed icon theme: X would
    // be sent every size of the window icon, so it stays out of it.
    for (const int size : {16, 24, 32, 48})
        icon.addFile(QStringLiteral(":/assets/icon/kelvaro-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#include "WebLinks.h"

#include <QDesktopServices>
#include <QUrl>

namespace kelvaro {

// Supplies the site root fixed at build time and hands addresses to the desktop to open.
QString WebAddress()
{
    return QStringLiteral(KELVARO_WEB_ADDRESS);
}

void OpenAddress(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

} // namespace kelvaro

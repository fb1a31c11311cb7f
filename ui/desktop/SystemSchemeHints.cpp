// SPDX-License-Identifier: MIT
#include "ui/desktop/SystemSchemeHints.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace kelvaro {

SchemeHints SystemSchemeHints()
{
    SchemeHints hints;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    hints.prefersDark = QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#endif
    // Qt 6.4 knows no preference of its own: the Settings portal tells it.
    return hints;
}

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#include "ui/look/TahomaFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace kelvaro {

void EnsureTahoma()
{
    const QString family = QString::fromLatin1(FormFontFamily);
    if (QFontDatabase::hasFamily(family))
        return;
    const QString dir = QStringLiteral(KELVARO_TAHOMA_DIR);
    // The window uses no bold text, so the bold face is not needed.
    if (QFontDatabase::addApplicationFont(dir + QStringLiteral("/tahoma.ttf")) < 0) {
        // Narrow sans faces first: a wide one would clip the fixed-size captions.
        QFont::insertSubstitutions(family,
                                   {QStringLiteral("DejaVu Sans Condensed"),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    }
}

void UseFormFontEngine() {}

} // namespace kelvaro

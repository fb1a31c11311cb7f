// SPDX-License-Identifier: MIT
// Windows: Tahoma is one of the system's own fonts, so nothing is loaded.
#include "ui/look/TahomaFont.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace kelvaro {

void EnsureTahoma()
{
    const QString family = QString::fromLatin1(FormFontFamily);
    if (QFontDatabase::hasFamily(family))
        return;
    // Every Windows since 2000 has it; without it, a sans face of the system's
    // own, the narrow one first, rather than whatever the font mapper picks.
    QFont::insertSubstitutions(family, {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Segoe UI"),
                                        QStringLiteral("Arial")});
}

void UseFormFontEngine()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray(KELVARO_WINDOWS_PLATFORM));
}

} // namespace kelvaro

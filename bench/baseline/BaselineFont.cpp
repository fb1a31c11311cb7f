// SPDX-License-Identifier: MIT
#include "bench/baseline/BaselineFont.h"

#include <QFontDatabase>

namespace bench {

// Loads the font file from a directory fixed at build time, unless Tahoma is already installed.
void RegisterTahoma()
{
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        QFontDatabase::addApplicationFont(QStringLiteral(KELVARO_TAHOMA_DIR "/tahoma.ttf"));
}

} // namespace bench

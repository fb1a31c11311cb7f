// SPDX-License-Identifier: MIT
#include "LinePitch.h"

#include <QFontMetrics>
#include <QRawFont>
#include <QtEndian>
#include <algorithm>

namespace kelvaro {

namespace {

// usWinAscent and usWinDescent in the OS/2 table, in font units.
constexpr qsizetype WinAscentOffset = 74;
constexpr qsizetype WinDescentOffset = 76;

} // namespace

int LinePitch(const QFont& font)
{
    const QFontMetrics metrics(font);
    // A font's leading can be negative, which makes lineSpacing() less than height().
    int pitch = std::max(metrics.lineSpacing(), metrics.height());
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    // The descent's two bytes must lie within the table; a missing or short one leaves Qt's pitch
    // as it is.
    if (os2.size() >= WinDescentOffset + 2 && raw.unitsPerEm() > 0) {
        const auto* table = reinterpret_cast<const uchar*>(os2.constData());
        const qreal perUnit = raw.pixelSize() / raw.unitsPerEm();
        // Ascent and descent are rounded separately: at 16 pixels and 2048 units, 2000 and 450
        // give 16 + 4 = 20, where their sum would round to 19.
        const int ascent = qRound(qFromBigEndian<quint16>(table + WinAscentOffset) * perUnit);
        const int descent = qRound(qFromBigEndian<quint16>(table + WinDescentOffset) * perUnit);
        pitch = std::max(pitch, ascent + descent);
    }
    return pitch;
}

} // namespace kelvaro

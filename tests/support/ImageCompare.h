// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <cstdlib>

// Equal but for a step of one in any channel: another processor's raster
// engine may round a blended or premultiplied channel the other way, while a
// picture drawn or resampled differently is off by far more.
inline bool WithinOneStep(const QImage& first, const QImage& second)
{
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            for (const int shift : {0, 8, 16, 24})
                if (std::abs(int((p[x] >> shift) & 0xffu) - int((q[x] >> shift) & 0xffu)) > 1)
                    return false;
    }
    return true;
}

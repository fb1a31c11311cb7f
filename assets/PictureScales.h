// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <array>

namespace kelvaro {

// The screen scales the window's pictures are drawn for, beside the 1x file:
// every step a desktop offers up to 200 %, so none has to be resampled.
inline constexpr std::array<double, 4> PictureScales{1.25, 1.5, 1.75, 2.0};

// "chart.png" at 1.5 -> "chart@1.5x.png"; at 1 the path itself.
inline QString ScaledPicturePath(const QString& path, double scale)
{
    if (scale == 1.0)
        return path;
    QString scaled = path;
    return scaled.insert(scaled.lastIndexOf(QLatin1Char('.')),
                         QStringLiteral("@%1x").arg(QString::number(scale, 'g', 3)));
}

} // namespace kelvaro

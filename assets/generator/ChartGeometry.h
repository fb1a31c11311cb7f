// SPDX-License-Identifier: MIT
#pragma once

#include "calc/ChartAnchor.h"

#include <QRect>
#include <QRegion>
#include <QSize>
#include <array>

namespace kelvaro::assetgen::chart {

inline constexpr QSize PictureSize{400, 333};

// The dark grey frame, inclusive pixel columns and rows.
inline constexpr int FrameLeft = 28;
inline constexpr int FrameRight = 371;
inline constexpr int FrameTop = 32;
inline constexpr int FrameBottom = 311;
inline constexpr QRect PlotInterior{FrameLeft + 1, FrameTop + 1, FrameRight - FrameLeft - 1,
                                    FrameBottom - FrameTop - 1};

// Where the window puts the balloon tip, before its integer divisions: the
// bands follow this mapping so the tip always sits on its own BMI's colour.
constexpr double XForKg(double kg)
{
    using namespace kelvaro::chart_scale;
    return LeftMargin + (kg - WeightOrigin) * WeightPixels / WeightSpan;
}
constexpr double YForCm(double cm)
{
    using namespace kelvaro::chart_scale;
    return TopMargin + (HeightOrigin - cm) * HeightPixels / HeightSpan;
}
constexpr double CmForY(double y)
{
    using namespace kelvaro::chart_scale;
    return HeightOrigin - (y - TopMargin) * HeightSpan / HeightPixels;
}

// The grid runs on its own, slightly wider scale: 28.5 px per 10 kg and
// about 53.4 px per 10 cm, so 160 kg and 1.5 m lie 2-3 px past the mapping.
constexpr double GridXForKg(double kg)
{
    return 28.5 + (kg - 40.0) * 2.85;
}

// Grid columns for 40, 50, ... 160 kg; the first and last are the frame.
inline constexpr std::array<int, 13> KgGridColumns{28,  57,  86,  114, 143, 171, 200,
                                                   228, 257, 285, 314, 342, 371};
// Grid rows for 2.0, 1.9, ... 1.5 m. 2.0 m is the frame's top edge, and 1.9 m
// sits one row below the window's row for 190 cm so it never covers a tip.
inline constexpr std::array<int, 6> MetreGridRows{32, 87, 140, 193, 247, 300};

// Every pixel a balloon tip can point at (whole kg and cm, the tip pixel and
// the one left of it). No guide line covers them, so a tip sits on the colour
// of its band unless it is on a grid line.
QRegion AnchorPixels();

} // namespace kelvaro::assetgen::chart

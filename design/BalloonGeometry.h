// SPDX-License-Identifier: MIT
#pragma once

// The two balloon pictures as the animation places them: the same size, the
// tail tip at the top-left corner of one and the top-right of the other, and
// where the sentence sits inside each. The picture generator draws to these.
namespace kelvaro::balloon_geometry {

struct Pixel
{
    int x;
    int y;
};

inline constexpr int Width = 195, Height = 66;

// The pixel each tail ends on; both land on the window pixel one right of the anchor.
inline constexpr Pixel LeftTip{1, 0}, RightTip{187, 0};

// The sentence label's top-left corner.
inline constexpr Pixel LeftText{30, 13}, RightText{20, 13};

} // namespace kelvaro::balloon_geometry

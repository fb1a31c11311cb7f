// SPDX-License-Identifier: MIT
#pragma once

// The ground the form and its pictures are drawn on in each designed scheme,
// and the folder under assets/ of the pictures drawn for it. Plain values, so
// the picture generator draws on exactly the form's colour.
namespace kelvaro::scheme {

struct Rgb
{
    int red;
    int green;
    int blue;
};

inline constexpr Rgb LightGround{255, 255, 255};
inline constexpr Rgb DarkGround{31, 32, 35};

// Relative to the assets directory: "" holds the light pictures.
inline constexpr const char* LightPictureFolder = "";
inline constexpr const char* DarkPictureFolder = "dark/";

} // namespace kelvaro::scheme

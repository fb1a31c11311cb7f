// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace kelvaro {

// Gives every label whose "picture" property names an image that image, at the
// label's size in device-independent pixels, taken from the "@2x" file where
// the screen's scale calls for it so the window stays sharp.
void LoadPictures(QWidget* root);

} // namespace kelvaro

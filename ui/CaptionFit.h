// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace kelvaro {

// The form's one-line captions have fixed pixel widths taken from Tahoma as
// another platform renders it, a few per cent narrower than FreeType's. Rather
// than clip a caption's last letters, tighten that caption's letter spacing
// just enough for it to fit. Labels that wrap are left alone.
void FitCaptions(QWidget* root);

} // namespace kelvaro

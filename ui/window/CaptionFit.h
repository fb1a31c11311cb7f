// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace kelvaro {

// The form's one-line captions have pixel widths taken from Tahoma as another
// platform renders it, a few per cent narrower than FreeType's. A caption that
// does not fit grows to the right, as an auto-sized label does, up to the next
// control beside it or its parent's edge; only where that is too little is its
// letter spacing tightened, and never beyond what still reads cleanly.
// Labels that wrap are left alone.
void FitCaptions(QWidget* root);

} // namespace kelvaro

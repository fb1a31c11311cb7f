// SPDX-License-Identifier: MIT
#pragma once

class QLabel;

namespace kelvaro {

// Paints a label from a picture of itself, drawn again only when its text,
// size, font or scale change; wrapped text at the font's line pitch. The
// balloon's sentence moves ten times a second; shaping the wrapped text anew
// each time cost more than the rest of the tick.
void CacheLabelPainting(QLabel* label);

} // namespace kelvaro

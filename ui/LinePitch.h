// SPDX-License-Identifier: MIT
#pragma once

class QFont;

namespace kelvaro {

// The distance between the baselines of wrapped lines in this font, as the
// form's heights were made for: the face's Windows ascent plus descent. Fonts
// that ask for their typographic metrics (Debian's Tahoma does) would otherwise
// set lines two or three pixels closer, descenders touching the next line.
int LinePitch(const QFont& font);

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#pragma once

class QLabel;
class QPainter;

namespace kelvaro {

// Draws a word-wrapped label's text as QLabel would, but with its lines
// LinePitch() apart, each line centred in its pitch.
void DrawWrappedText(QPainter& painter, const QLabel& label);

} // namespace kelvaro

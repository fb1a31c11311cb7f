// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QComboBox;
class QLabel;

namespace kelvaro {

// Feet and inches written as marks ("5'", "11''") in words ("5 feet",
// "11 inches"): screen readers read the marks as nothing at their usual
// punctuation levels. Other text is left as it is.
QString UnitsInWords(const QString& text);

// What the screen reader hears of these in words; what the eye sees keeps its marks.
// A list's items, in the open list and as the list's value:
void SayUnitsInWords(QComboBox* list);
// A label's name:
void SayUnitsInWords(QLabel* label);

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QComboBox;

namespace kelvaro {

// A drop-down list that cannot be edited, as Qt presents it, the open list its
// one child, but named by its own name: on Linux Qt names such a list after its
// current item, and the AT-SPI bridge of Qt 6.4 and 6.8 sends that name again
// with each new item, so "Height, feet" would reach a screen reader as "5'".
// The item is the list's value instead, said as the open list says it (its
// accessible text where it has one): its Value text, its text, where Orca 43
// reads it, and from Qt 6.8 its "valuetext" attribute, where Orca 48 looks
// first. Qt's own interface for a list is private: this one gives the same
// children through QComboBox::view().
QAccessibleInterface* NewAccessibleList(QComboBox* list);

} // namespace kelvaro

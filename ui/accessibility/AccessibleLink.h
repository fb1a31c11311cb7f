// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QLabel;

namespace kelvaro {

// A LinkLabel as a link: named after its text unless it has a name of its own,
// and pressed by the "press" action as by a click (its activate slot).
QAccessibleInterface* NewAccessibleLink(QLabel* link);

} // namespace kelvaro

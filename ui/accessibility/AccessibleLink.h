// SPDX-License-Identifier: MIT
#pragma once

class LinkLabel;
class QAccessibleInterface;

namespace kelvaro {

// A LinkLabel as a link: named after its text unless it has a name of its own,
// and pressed by the "press" action as by a click.
QAccessibleInterface* NewAccessibleLink(LinkLabel* link);

} // namespace kelvaro

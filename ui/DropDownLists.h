// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace kelvaro {

// Gives the items of every drop-down list whose "itemHeight" property is set
// that height in its open list.
void SetListItemHeights(QWidget* root);

} // namespace kelvaro

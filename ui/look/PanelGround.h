// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace kelvaro {

// The status bar and the drop-down lists are controls of their own, drawn on
// the application's ground (the desktop's colours), not the form's: from when
// they are made and at every change of colour scheme.
void FollowPanelGround(QWidget* widget);

} // namespace kelvaro

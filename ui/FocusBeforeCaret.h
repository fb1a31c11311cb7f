// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace kelvaro {

// When Tab enters an edit box, Qt 6.4 reports the box's caret and selection
// before the focus itself, and a screen reader then takes the box for already
// focused and stays silent. Here those two reports are left out while the box
// takes the focus; the caret and text are there to be asked for as before.
void ReportFocusBeforeCaret(QWidget* root);

} // namespace kelvaro

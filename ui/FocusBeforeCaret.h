// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace kelvaro {

// Qt 6.4 reports an edit box's caret and selection before the focus itself when
// Tab enters it, and a screen reader then takes the box for already focused and
// stays silent. With assistive technology listening, the box here learns of a
// Tab focus one turn of the event loop later, after the focus has been reported.
void ReportFocusBeforeCaret(QWidget* root);

} // namespace kelvaro

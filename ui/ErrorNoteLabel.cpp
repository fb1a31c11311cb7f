// SPDX-License-Identifier: MIT
#include "ui/ErrorNoteLabel.h"

ErrorNoteLabel::ErrorNoteLabel(QWidget* parent) : WrappedLabel(parent)
{
    // The note's colour is the form's, for the scheme in force (ui/scheme/).
    setForegroundRole(QPalette::BrightText);
}

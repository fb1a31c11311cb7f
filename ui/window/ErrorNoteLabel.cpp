// SPDX-License-Identifier: MIT
#include "ui/window/ErrorNoteLabel.h"

ErrorNoteLabel::ErrorNoteLabel(QWidget* parent) : WrappedLabel(parent)
{
    // The note's colour is the form's, for the scheme in force (ui/look/ColourScheme).
    setForegroundRole(QPalette::BrightText);
}

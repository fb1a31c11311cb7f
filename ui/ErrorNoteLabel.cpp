// SPDX-License-Identifier: MIT
#include "ui/ErrorNoteLabel.h"

ErrorNoteLabel::ErrorNoteLabel(QWidget* parent) : WrappedLabel(parent)
{
    // Only the text colour is set; everything else still comes from the page.
    QPalette red;
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    setPalette(red);
}

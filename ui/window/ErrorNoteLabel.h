// SPDX-License-Identifier: MIT
#pragma once

#include "ui/window/WrappedLabel.h"

// A page's note that asks for valid entries: wrapped text in the notes'
// colour (red in the light look), which the form's palette carries as BrightText.
class ErrorNoteLabel : public WrappedLabel
{
    Q_OBJECT

  public:
    explicit ErrorNoteLabel(QWidget* parent = nullptr);
};

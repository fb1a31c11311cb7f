// SPDX-License-Identifier: MIT
#pragma once

#include "ui/WrappedLabel.h"

// A page's note that asks for valid entries: wrapped text in red.
class ErrorNoteLabel : public WrappedLabel
{
    Q_OBJECT

  public:
    explicit ErrorNoteLabel(QWidget* parent = nullptr);
};

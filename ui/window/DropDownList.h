// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>

// A drop-down list whose open list shows its items at the height the form
// gives them ("itemHeight"; 0 leaves it to the style).
// Where the open list goes (below the list, not over it) is the application
// style's word: FormStyle.
class DropDownList : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)

  public:
    explicit DropDownList(QWidget* parent = nullptr);

    int itemHeight() const { return height; }
    void setItemHeight(int itemHeight);

  private:
    void applyItemHeight(int first, int last);

    int height = 0;
};

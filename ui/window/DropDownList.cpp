// SPDX-License-Identifier: MIT
#include "ui/window/DropDownList.h"

#include "ui/look/PanelGround.h"

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent)
{
    // Drawn in the desktop's colours, as a control of its own, not in the page's white.
    kelvaro::FollowPanelGround(this);
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { applyItemHeight(first, last); });
}

void DropDownList::setItemHeight(int itemHeight)
{
    height = itemHeight;
    applyItemHeight(0, count() - 1);
}

// The list's delegate takes an item's size hint before asking the style.
void DropDownList::applyItemHeight(int first, int last)
{
    const QVariant hint = height > 0 ? QVariant(QSize(0, height)) : QVariant();
    for (int i = first; i <= last; ++i)
        setItemData(i, hint, Qt::SizeHintRole);
}

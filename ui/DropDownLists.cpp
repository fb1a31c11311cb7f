// SPDX-License-Identifier: MIT
#include "DropDownLists.h"

#include <QComboBox>

namespace kelvaro {

void SetListItemHeights(QWidget* root)
{
    for (QComboBox* list : root->findChildren<QComboBox*>()) {
        const int height = list->property("itemHeight").toInt();
        if (height <= 0)
            continue;
        // The list's delegate takes a size hint from the item before asking the style.
        for (int i = 0; i < list->count(); ++i)
            list->setItemData(i, QSize(0, height), Qt::SizeHintRole);
    }
}

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#include "Pictures.h"

#include <QIcon>
#include <QLabel>

namespace kelvaro {

void LoadPictures(QWidget* root)
{
    const qreal scale = root->devicePixelRatioF();
    for (QLabel* label : root->findChildren<QLabel*>()) {
        const QString path = label->property("picture").toString();
        if (path.isEmpty())
            continue;
        // QIcon finds the "@2x" sibling of the file by itself and scales from the larger one.
        label->setPixmap(QIcon(path).pixmap(label->size(), scale));
    }
}

} // namespace kelvaro

// SPDX-License-Identifier: MIT
#include "Pictures.h"

#include "PictureScales.h"

#include <QLabel>
#include <cmath>

namespace kelvaro {

QPixmap PictureForScale(const QString& path, QSize size, qreal scale)
{
    double drawnFor = 1.0;
    for (const double candidate : PictureScales)
        if (std::abs(candidate - scale) < std::abs(drawnFor - scale))
            drawnFor = candidate;
    QPixmap picture(ScaledPicturePath(path, drawnFor));
    if (qFuzzyCompare(drawnFor, scale)) {
        picture.setDevicePixelRatio(scale);
        return picture;
    }
    QPixmap resampled =
        picture.scaled((QSizeF(size) * scale).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    resampled.setDevicePixelRatio(scale);
    return resampled;
}

void LoadPictures(QWidget* root)
{
    const qreal scale = root->devicePixelRatioF();
    for (QLabel* label : root->findChildren<QLabel*>()) {
        const QString path = label->property("picture").toString();
        if (!path.isEmpty())
            label->setPixmap(PictureForScale(path, label->size(), scale));
    }
}

} // namespace kelvaro

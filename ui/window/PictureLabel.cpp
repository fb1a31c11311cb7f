// SPDX-License-Identifier: MIT
#include "ui/window/PictureLabel.h"

#include "assets/PictureScales.h"
#include "ui/look/ColourScheme.h"

#include <QEvent>
#include <QFileInfo>
#include <cmath>

// Shows a picture chosen for the widget's scale and palette, and loads it again when either calls
// for another. load records the scale and folder it used, and event compares against them, so a
// notice without a real difference loads nothing. forScale takes the file drawn for the nearest
// scale and resamples it only when the scales differ.
QPixmap PictureLabel::forScale(const QString& path, QSize size, qreal scale)
{
    double drawnFor = 1.0;
    // Only a strictly nearer scale wins, so a tie keeps the earlier choice: at 1.5, a candidate of
    // 2.0 does not replace 1.0.
    for (const double candidate : kelvaro::PictureScales)
        if (std::abs(candidate - scale) < std::abs(drawnFor - scale))
            drawnFor = candidate;
    QPixmap picture(kelvaro::ScaledPicturePath(path, drawnFor));
    if (qFuzzyCompare(drawnFor, scale)) {
        picture.setDevicePixelRatio(scale);
        return picture;
    }
    // A 100 by 40 label at scale 1.25 gets 125 by 50 device pixels, which the ratio set below
    // shows as 100 by 40 again.
    QPixmap resampled =
        picture.scaled((QSizeF(size) * scale).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    resampled.setDevicePixelRatio(scale);
    return resampled;
}

void PictureLabel::setPicture(const QString& picture)
{
    path = picture;
    load();
}

void PictureLabel::load()
{
    loadedScale = devicePixelRatioF();
    loadedFolder = kelvaro::PictureFolder(palette());
    const QFileInfo file(path);
    const QString drawn = file.path() + QLatin1Char('/') + loadedFolder + file.fileName();
    // The label's size is read at this moment, and a later resize alone does not load the picture
    // again.
    setPixmap(path.isEmpty() ? QPixmap() : forScale(drawn, size(), loadedScale));
}

bool PictureLabel::event(QEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    const bool newScale = event->type() == QEvent::DevicePixelRatioChange;
#else
    // Qt 6.4 (Debian 12) tells widgets of a new scale only through a new
    // screen. Delete with Qt 6.4.
    const bool newScale = event->type() == QEvent::ScreenChangeInternal;
#endif
    if ((newScale && !qFuzzyCompare(devicePixelRatioF(), loadedScale)) ||
        (event->type() == QEvent::PaletteChange && kelvaro::PictureFolder(palette()) != loadedFolder))
        load();
    return QLabel::event(event);
}

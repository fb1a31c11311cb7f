// SPDX-License-Identifier: MIT
#include "ui/PictureLabel.h"

#include "assets/PictureScales.h"

#include <QEvent>
#include <cmath>

// Keeps a label's pixmap matched to the scale of the screen it is on. setPicture stores the path
// and calls load, which asks forScale for a pixmap and records the scale it was made for; event
// calls load again once the label's scale differs from that record.
QPixmap PictureLabel::forScale(const QString& path, QSize size, qreal scale)
{
    double drawnFor = 1.0;
    for (const double candidate : kelvaro::PictureScales)
        if (std::abs(candidate - scale) < std::abs(drawnFor - scale))
            drawnFor = candidate;
    QPixmap picture(kelvaro::ScaledPicturePath(path, drawnFor));
    if (qFuzzyCompare(drawnFor, scale)) {
        picture.setDevicePixelRatio(scale);
        return picture;
    }
    // A 20 by 10 label at scale 1.3 gets 26 by 13 pixels; the ratio set below brings it back to 20
    // by 10.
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
    setPixmap(path.isEmpty() ? QPixmap() : forScale(path, size(), loadedScale));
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
    // Compared because a change of screen can leave the scale as it was.
    if (newScale && !qFuzzyCompare(devicePixelRatioF(), loadedScale))
        load();
    return QLabel::event(event);
}

// SPDX-License-Identifier: MIT
#include "Pictures.h"

#include "PictureScales.h"

#include <QEvent>
#include <QLabel>
#include <cmath>

namespace kelvaro {

// Gives a window's labels their pictures and renews them when the screen scale changes.
// LoadPictures fills the labels once, then attaches a PictureScaleFollower, which filters the
// window's events and runs TakePictures again when the scale really differs. PictureForScale does
// the choosing and, if need be, the resampling for each label.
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

namespace {

void TakePictures(QWidget* window, qreal scale)
{
    // The search reaches nested children too. A label without the property gives an empty path and
    // keeps what it shows.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QString path = label->property("picture").toString();
        if (!path.isEmpty())
            label->setPixmap(PictureForScale(path, label->size(), scale));
    }
}

// Qt redraws the text at a new scale by itself; the pictures are taken again here.
class PictureScaleFollower : public QObject
{
  public:
    PictureScaleFollower(QWidget* window, qreal scale) : QObject(window), window(window), scale(scale)
    {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A new screen can have the same scale as the old one; comparing with the stored scale
        // avoids a needless reload.
        if (watched == window && announcesNewScale(event->type()) && !qFuzzyCompare(window->devicePixelRatioF(), scale)) {
            scale = window->devicePixelRatioF();
            TakePictures(window, scale);
        }
        return false;
    }

  private:
    static bool announcesNewScale(QEvent::Type type)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        return type == QEvent::DevicePixelRatioChange;
#else
        // Qt 6.4 (Debian 12) tells widgets of a new scale only through a new
        // screen. This branch can go with Qt 6.4.
        return type == QEvent::ScreenChangeInternal;
#endif
    }

    QWidget* window;
    qreal scale;
};

} // namespace

void LoadPictures(QWidget* window)
{
    const qreal scale = window->devicePixelRatioF();
    TakePictures(window, scale);
    // The window owns the follower as its child and deletes it; a second call would attach a
    // second one.
    new PictureScaleFollower(window, scale);
}

} // namespace kelvaro

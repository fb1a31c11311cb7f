// SPDX-License-Identifier: MIT
#include "ui/window/WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace kelvaro {

namespace {

// Where a frame (or a window without one) of this size goes on this area:
// centred, and from its top-left corner where it is larger.
QPoint PlaceFor(const QSize& size, const QRect& available)
{
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available);
    return {std::max(centred.left(), available.left()), std::max(centred.top(), available.top())};
}

// Looks at the frame once the window is on the screen with it.
class FrameCheck : public QObject
{
  public:
    explicit FrameCheck(QWidget* window) : QObject(window), window(window)
    {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The first paint comes after the window is mapped, so after the frame is known.
        if (watched != window || event->type() != QEvent::Paint)
            return false;
        const QScreen* screen = window->screen();
        const QRect frame = window->frameGeometry();
        if (screen != nullptr && !screen->availableGeometry().contains(frame.topLeft()))
            window->move(PlaceFor(frame.size(), screen->availableGeometry()));
        deleteLater();
        window->removeEventFilter(this);
        return false;
    }

  private:
    QWidget* window;
};

} // namespace

void PlaceOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QPoint place = PlaceFor(window->size(), available);
    if (place == QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), available).topLeft())
        window->setGeometry(QRect(place, window->size()));
    else
        // Larger than the screen: title bar and menu stay in reach (move places the frame).
        window->move(place);
    new FrameCheck(window);
}

} // namespace kelvaro

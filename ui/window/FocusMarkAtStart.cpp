// SPDX-License-Identifier: MIT
#include "ui/window/FocusMarkAtStart.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace kelvaro {

namespace {

// Waits for the window's first activation, then turns on its keyboard focus marks and repaints the
// focused widget. The filter is the window's child and removes itself once used; on Windows none
// is installed.
class FirstActivation : public QObject
{
  public:
    explicit FirstActivation(QWidget* window) : QObject(window), window(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window && event->type() == QEvent::WindowActivate) {
            // After Qt has given the focus back with the activation, which clears the note.
            QTimer::singleShot(0, window, [window = window] {
                window->setAttribute(Qt::WA_KeyboardFocusChange);
                if (QWidget* focused = window->focusWidget())
                    focused->update();
            });
            // Deferred because the filter is still running its own event handler. The timer's
            // lambda holds a copy of the window pointer, not this object, so it still works after
            // the filter is gone.
            deleteLater();
        }
        return false;
    }

  private:
    QWidget* window;
};

} // namespace

void MarkFocusFromTheStart([[maybe_unused]] QWidget* window)
{
#ifndef Q_OS_WIN
    window->installEventFilter(new FirstActivation(window));
#endif
}

} // namespace kelvaro

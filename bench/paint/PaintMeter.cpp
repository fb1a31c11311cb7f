// SPDX-License-Identifier: MIT
#include "bench/paint/PaintMeter.h"

#include <QApplication>
#include <QPaintEvent>
#include <QWidget>

namespace bench {

PaintMeter::PaintMeter(QWidget* window) : window_(window)
{
    // Filtering at the application reaches every widget, including those created later, without a
    // filter on each.
    qApp->installEventFilter(this);
}

PaintMeter::~PaintMeter()
{
    qApp->removeEventFilter(this);
}

qint64 PaintMeter::take()
{
    qint64 area = 0;
    // The rectangles of a QRegion do not overlap, so their areas can simply be added.
    for (const QRect& rect : painted_)
        area += qint64(rect.width()) * rect.height();
    painted_ = QRegion();
    return area;
}

bool PaintMeter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == window_)
            painted_ +=
                static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(window_, QPoint()));
    }
    // Never consumes the event, so the widget still paints.
    return false;
}

} // namespace bench

// SPDX-License-Identifier: MIT
#include "LabelPaintCache.h"

#include "WrappedText.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace kelvaro {

namespace {

// Takes over a label's paint events and answers them from a pixmap. A font, palette or style
// change drops the pixmap, and the next paint redraws it if it is missing or no longer matches the
// label's text, size or scale; otherwise the paint is a single copy. It is the label's child, so
// it goes when the label does.
class LabelPaintCache : public QObject
{
  public:
    explicit LabelPaintCache(QLabel* label) : QObject(label), label(label)
    {
        label->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != label)
            return false;
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            // Only dropped here, not redrawn: the event still has to reach the label, and several
            // changes in a row cost one redraw.
            cache = QPixmap();
            return false;
        case QEvent::Paint: {
            const qreal scale = label->devicePixelRatioF();
            if (cache.isNull() || text != label->text() || cache.deviceIndependentSize() != label->size() ||
                cache.devicePixelRatio() != scale)
                redraw(scale);
            QPainter(label).drawPixmap(0, 0, cache);
            // Stops the event, so QLabel does not draw its text a second time over the picture.
            return true;
        }
        default:
            return false;
        }
    }

  private:
    void redraw(qreal scale)
    {
        // Sized in device pixels: at scale 2 a label of 100 by 20 gets 200 by 40, and setting the
        // ratio lets the painting below keep to the label's own coordinates.
        cache = QPixmap(label->size() * scale);
        cache.setDevicePixelRatio(scale);
        // A new pixmap's contents are undefined; clear pixels let the ground behind the label show
        // through.
        cache.fill(Qt::transparent);
        // As QLabel draws plain text; the label holds no rich text, margin or indent.
        QPainter painter(&cache);
        painter.setFont(label->font());
        if (label->wordWrap()) {
            DrawWrappedText(painter, *label);
        } else {
            const int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
            label->style()->drawItemText(&painter, label->contentsRect(), flags, label->palette(),
                                         label->isEnabled(), label->text(), label->foregroundRole());
        }
        text = label->text();
    }

    QLabel* label;
    QPixmap cache;
    QString text;
};

} // namespace

void CacheLabelPainting(QLabel* label)
{
    new LabelPaintCache(label);
}

} // namespace kelvaro

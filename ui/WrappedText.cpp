// SPDX-License-Identifier: MIT
#include "WrappedText.h"

#include "LinePitch.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace kelvaro {

// Lays out a label's text, taken as plain text, and paints it with the caller's painter. The lines
// are broken first, because their number sets the block height that vertical alignment needs; only
// then does each line get its position. The pen is changed between save and restore, so the caller
// gets its painter back as it was.
void DrawWrappedText(QPainter& painter, const QLabel& label)
{
    const QRect room = label.contentsRect();
    QTextLayout layout(label.text(), label.font(), painter.device());
    QTextOption option(QStyle::visualAlignment(label.layoutDirection(), label.alignment()) &
                       Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);

    const int pitch = LinePitch(label.font());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(room.width());
    layout.endLayout();

    const int height = layout.lineCount() * pitch;
    int top = room.top();
    if (label.alignment() & Qt::AlignVCenter)
        top += (room.height() - height) / 2;
    else if (label.alignment() & Qt::AlignBottom)
        top += room.height() - height;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        const qreal halfLeading = qRound((pitch - line.ascent() - line.descent()) / 2.0);
        line.setPosition(QPointF(0, i * pitch + halfLeading));
    }
    painter.save();
    painter.setPen(label.palette().color(label.isEnabled() ? QPalette::Active : QPalette::Disabled,
                                         label.foregroundRole()));
    layout.draw(&painter, QPointF(room.left(), top));
    painter.restore();
}

} // namespace kelvaro

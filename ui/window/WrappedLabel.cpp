// SPDX-License-Identifier: MIT
#include "ui/window/WrappedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <QtEndian>
#include <algorithm>

namespace {

// usWinAscent and usWinDescent in the OS/2 table, in font units.
constexpr qsizetype WinAscentOffset = 74;
constexpr qsizetype WinDescentOffset = 76;

} // namespace

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
}

int WrappedLabel::linePitch(const QFont& font)
{
    const QFontMetrics metrics(font);
    // A font with negative leading has a line spacing below its height, so the larger is taken.
    int pitch = std::max(metrics.lineSpacing(), metrics.height());
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    // Both fields are two bytes long, so the table must reach byte 78. A font without the table
    // gives an empty array and keeps Qt's pitch.
    if (os2.size() >= WinDescentOffset + 2 && raw.unitsPerEm() > 0) {
        const auto* table = reinterpret_cast<const uchar*>(os2.constData());
        const qreal perUnit = raw.pixelSize() / raw.unitsPerEm();
        // Ascent and descent are rounded each on its own: at 10 pixels and 1000 units per em, 1040
        // and 240 give 10 + 2 = 12, where rounding the sum would give 13.
        const int ascent = qRound(qFromBigEndian<quint16>(table + WinAscentOffset) * perUnit);
        const int descent = qRound(qFromBigEndian<quint16>(table + WinDescentOffset) * perUnit);
        pitch = std::max(pitch, ascent + descent);
    }
    return pitch;
}

void WrappedLabel::changeEvent(QEvent* event)
{
    // paintEvent compares text, size and scale itself but cannot see these changes, so a null
    // picture forces the next paint to redraw.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange || event->type() == QEvent::EnabledChange)
        cache = QPixmap();
    QLabel::changeEvent(event);
}

void WrappedLabel::paintEvent(QPaintEvent*)
{
    const qreal scale = devicePixelRatioF();
    if (cache.isNull() || cachedText != text() || cache.deviceIndependentSize() != size() ||
        cache.devicePixelRatio() != scale)
        redraw(scale);
    QPainter(this).drawPixmap(0, 0, cache);
}

// Plain text only, as the form uses it: no rich text, margin or indent.
void WrappedLabel::redraw(qreal scale)
{
    // The picture is in device pixels, 300 by 60 for a 200 by 40 label at scale 1.5; with the
    // ratio set, the painting below still works in the label's own coordinates.
    cache = QPixmap(size() * scale);
    cache.setDevicePixelRatio(scale);
    // A new pixmap's contents are undefined, and the label's ground must show through around the
    // text.
    cache.fill(Qt::transparent);
    QPainter painter(&cache);
    painter.setFont(font());

    const QRect room = contentsRect();
    QTextLayout layout(text(), font(), painter.device());
    // Left and right swap here in a right-to-left layout. Only the horizontal part goes to the
    // text layout; the vertical part is worked out below.
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    // A line needs its width before the next is created, because the width decides where the next
    // one begins.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(room.width());
    layout.endLayout();

    const int pitch = linePitch(font());
    // Three lines at pitch 13 take 39 pixels; centred in a room of 60 they start 10 down. In a
    // room of 30 the offset is -4, so text too tall is cut at both ends.
    const int height = layout.lineCount() * pitch;
    int top = room.top();
    if (alignment() & Qt::AlignVCenter)
        top += (room.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += room.height() - height;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        // With pitch 15, ascent 10 and descent 3 this is 1, so the second line starts at 16.
        // Rounding keeps lines on whole label pixels.
        const qreal halfLeading = qRound((pitch - line.ascent() - line.descent()) / 2.0);
        line.setPosition(QPointF(0, i * pitch + halfLeading));
    }
    // The inactive colours are not used, so a window losing activation needs no new picture.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, QPointF(room.left(), top));
    cachedText = text();
}

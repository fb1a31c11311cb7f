// SPDX-License-Identifier: MIT
#include "ui/window/CaptionFit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace kelvaro {

namespace {

// Tighter than this, "cm" starts to read like "crn"; the caption is clipped a little instead.
constexpr qreal TightestSpacing = 95.0;

qreal captionWidth(const QLabel& label, const QFont& font)
{
    // The advance, or the ink where that reaches further (a glyph's right bearing can be negative).
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(label.text());
    if (metrics.minRightBearing() >= 0)
        return advance;
    return std::max(advance, metrics.tightBoundingRect(label.text()).right());
}

// How far the label may reach to the right: its parent's edge or the nearest
// sibling beside it, shown or not.
int roomToTheRight(const QLabel& label)
{
    const QRect own = label.geometry();
    int right = label.parentWidget()->contentsRect().right();
    for (const QWidget* sibling : label.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect other = sibling->geometry();
        if (sibling != &label && other.left() > own.left() && other.top() <= own.bottom() &&
            other.bottom() >= own.top())
            right = std::min(right, other.left() - 1);
    }
    return right - own.left() + 1;
}

} // namespace

void FitCaptions(QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->wordWrap() || label->text().isEmpty() || !label->parentWidget())
            continue;
        QFont font = label->font();
        const qreal natural = captionWidth(*label, font);
        if (natural <= label->contentsRect().width())
            continue;
        const int frame = label->width() - label->contentsRect().width();
        const int width = std::min(int(std::ceil(natural)) + frame, roomToTheRight(*label));
        label->resize(std::max(width, label->width()), label->height());
        const qreal room = label->contentsRect().width();
        if (natural <= room)
            continue;
        // Spacing scales the advances, so the first guess is close; then tighten in half per cents.
        qreal spacing = std::max(TightestSpacing, std::floor(200.0 * room / natural) / 2.0);
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
        while (captionWidth(*label, font) > room && spacing > TightestSpacing) {
            spacing -= 0.5;
            font.setLetterSpacing(QFont::PercentageSpacing, spacing);
        }
        label->setFont(font);
    }
}

} // namespace kelvaro

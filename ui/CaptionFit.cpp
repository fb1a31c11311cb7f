// SPDX-License-Identifier: MIT
#include "CaptionFit.h"

#include <QFontMetricsF>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace kelvaro {

namespace {

// Beyond this a caption would look squeezed; it is clipped a little instead.
constexpr qreal TightestSpacing = 88.0;

qreal captionWidth(const QLabel& label, const QFont& font)
{
    // The advance, or the ink where that reaches further (a glyph's right bearing can be negative).
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(label.text());
    if (metrics.minRightBearing() >= 0)
        return advance;
    return std::max(advance, metrics.tightBoundingRect(label.text()).right());
}

} // namespace

void FitCaptions(QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->wordWrap() || label->text().isEmpty())
            continue;
        const qreal room = label->contentsRect().width();
        QFont font = label->font();
        const qreal natural = captionWidth(*label, font);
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

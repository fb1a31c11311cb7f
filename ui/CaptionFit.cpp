// SPDX-License-Identifier: MIT
#include "CaptionFit.h"

#include <QFontMetricsF>
#include <QLabel>

#include <cmath>

namespace kelvaro {

namespace {

// Beyond this a caption would look squeezed; it is clipped a little instead.
constexpr qreal TightestSpacing = 88.0;

qreal captionWidth(const QLabel& label, const QFont& font)
{
    // The advance, or the ink where that reaches further (a glyph's right bearing can be negative).
    const QFontMetricsF metrics(font);
    return std::max(metrics.horizontalAdvance(label.text()), metrics.tightBoundingRect(label.text()).right());
}

} // namespace

void FitCaptions(QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const qreal room = label->contentsRect().width();
        QFont font = label->font();
        for (qreal spacing = 100.0; captionWidth(*label, font) > room && spacing > TightestSpacing;) {
            spacing -= 0.5;
            font.setLetterSpacing(QFont::PercentageSpacing, spacing);
        }
        if (font.letterSpacing() != label->font().letterSpacing())
            label->setFont(font);
    }
}

} // namespace kelvaro

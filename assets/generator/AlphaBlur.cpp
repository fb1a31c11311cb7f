// SPDX-License-Identifier: MIT
#include "assets/generator/AlphaBlur.h"

#include <vector>

namespace kelvaro::assetgen {

namespace {

// One box blur along a line of n alpha values spaced stride apart, treating
// everything outside the image as transparent.
void BoxBlurLine(uchar* first, int n, int stride, int radius, std::vector<int>& scratch)
{
    scratch.assign(std::size_t(n), 0);
    for (int i = 0; i < n; ++i)
        scratch[std::size_t(i)] = first[i * stride];
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = 0; i < radius && i < n; ++i)
        sum += scratch[std::size_t(i)];
    for (int i = 0; i < n; ++i) {
        if (i + radius < n)
            sum += scratch[std::size_t(i + radius)];
        if (i - radius - 1 >= 0)
            sum -= scratch[std::size_t(i - radius - 1)];
        first[i * stride] = uchar((sum + window / 2) / window);
    }
}

} // namespace

void BlurShadowMask(QImage& mask, int radius)
{
    Q_ASSERT(mask.format() == QImage::Format_ARGB32_Premultiplied);
    // Work on the alpha bytes alone; black premultiplied pixels carry nothing else.
    QImage alpha = mask.convertToFormat(QImage::Format_Alpha8);
    std::vector<int> scratch;
    const int width = alpha.width();
    const int height = alpha.height();
    const int stride = int(alpha.bytesPerLine());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            BoxBlurLine(alpha.scanLine(y), width, 1, radius, scratch);
        for (int x = 0; x < width; ++x)
            BoxBlurLine(alpha.bits() + x, height, stride, radius, scratch);
    }
    mask = alpha.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace kelvaro::assetgen

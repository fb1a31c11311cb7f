// SPDX-License-Identifier: MIT
#include "ChartGeometry.h"

#include <QList>
#include <set>

namespace kelvaro::assetgen::chart {

namespace {

int AnchorRow(int cm)
{
    return 33 - (cm - 200) * 265 / 50;
}

} // namespace

QRegion AnchorPixels()
{
    std::set<int> columns;
    for (int kg = 40; kg <= 160; ++kg) {
        const int x = 28 + (kg - 40) * 340 / 120;
        columns.insert(x);
        columns.insert(x + 1);
    }
    // setRects wants y-x banded rectangles: one band per anchor row,
    // neighbouring columns merged into runs.
    QList<QRect> rects;
    for (int cm = 200; cm >= 150; --cm) {
        const int y = AnchorRow(cm);
        for (auto it = columns.begin(); it != columns.end();) {
            const int first = *it;
            int last = first;
            while (++it != columns.end() && *it == last + 1)
                last = *it;
            rects.append(QRect(first, y, last - first + 1, 1));
        }
    }
    QRegion region;
    region.setRects(rects.constData(), int(rects.size()));
    return region;
}

} // namespace kelvaro::assetgen::chart

// SPDX-License-Identifier: MIT
#include "assets/generator/ChartGeometry.h"

#include "design/BalloonGeometry.h"

#include <QList>
#include <set>

namespace kelvaro::assetgen::chart {

namespace {

using namespace kelvaro::chart_scale;

int AnchorRow(int cm)
{
    return kelvaro::ChartAnchor(WeightOrigin, cm).y;
}

} // namespace

// Crosses one set of columns with every anchor row, taking x to depend on weight alone and y on
// height alone.
QRegion AnchorPixels()
{
    // Sorted and free of duplicates, as the run merging below needs.
    std::set<int> columns;
    for (int kg = WeightOrigin; kg <= WeightOrigin + WeightSpan; ++kg) {
        const int x = kelvaro::ChartAnchor(kg, HeightOrigin).x;
        columns.insert(x);
        columns.insert(x + kelvaro::balloon_geometry::LeftTip.x);
    }
    // setRects wants y-x banded rectangles: one band per anchor row,
    // neighbouring columns merged into runs.
    QList<QRect> rects;
    // Tallest first, so y grows from band to band.
    for (int cm = HeightOrigin; cm >= HeightOrigin - HeightSpan; --cm) {
        const int y = AnchorRow(cm);
        for (auto it = columns.begin(); it != columns.end();) {
            const int first = *it;
            int last = first;
            // Advances the outer loop's iterator too: columns 30, 31, 33 give a run of width 2,
            // then one of width 1.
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

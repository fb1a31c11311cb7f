// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <tuple>

// The balloon on a screenshot, found by the pictures it is drawn from rather
// than by a colour: the chart beneath it is dark in the dark scheme, and
// through the balloon's translucent body any colour may show. Both are drawn
// one to one, so where the balloon shows, the screen holds one designed set's
// balloon over the same set's chart, pixel for pixel but for the sentence.

struct PictureSet
{
    QImage chart;
    QImage balloon;
};

// Where the window draws the balloon, in client pixels: its top-left corner
// (bobbing a pixel up and down), the chart's beneath it, and its sentence's
// label within the balloon.
struct BalloonPlace
{
    QPoint balloon;
    QPoint chart;
    QRect sentence;
};

// For 70 kg at 175 cm, the end-to-end tests' entry: the left-tailed balloon on the anchor (402, 210).
inline const BalloonPlace At70kg175cm{QPoint(402, 210), QPoint(289, 45), QRect(30, 13, 137, 39)};

// The chart and the left-tailed balloon of each designed set, as committed under the assets folder.
inline QList<PictureSet> LeftBalloonSets(const QString& assets)
{
    QList<PictureSet> sets;
    for (const QString& folder : {QStringLiteral("/"), QStringLiteral("/dark/")})
        sets.append({QImage(assets + folder + "chart.png").convertToFormat(QImage::Format_RGB32),
                     QImage(assets + folder + "balloon-left.png")});
    return sets;
}

// Whether two colours differ by more than `step` in a channel.
inline bool Differ(QRgb first, QRgb second, int step)
{
    return std::abs(qRed(first) - qRed(second)) > step || std::abs(qGreen(first) - qGreen(second)) > step ||
           std::abs(qBlue(first) - qBlue(second)) > step;
}

// The balloon's area as it looks with the balloon's top-left corner at
// `balloonAt` on the chart at `chartAt`, drawn as the window draws them.
inline QImage BalloonOverChart(const PictureSet& set, QPoint balloonAt, QPoint chartAt)
{
    QImage area = set.chart.copy(QRect(balloonAt - chartAt, set.balloon.size()));
    QPainter painter(&area);
    painter.drawImage(0, 0, set.balloon);
    return area;
}

// The balloon's pixels, outside `except`, that the screen shows otherwise than
// `expected` at `corner`: none where it shows, but for a step of rounding.
inline int PixelsNotShown(const QImage& screen, const QImage& expected, const QImage& balloon, QPoint corner,
                          const QRect& except)
{
    int missing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            if (qAlpha(balloon.pixel(x, y)) == 0 || except.contains(x, y))
                continue;
            const QPoint at = corner + QPoint(x, y);
            missing += !screen.valid(at) || Differ(screen.pixel(at), expected.pixel(x, y), 1);
        }
    return missing;
}

// The pixels within `area` that the screen shows in another colour altogether
// than `expected` at `corner`: what is drawn over it there, such as text.
inline int PixelsDrawnOver(const QImage& screen, const QImage& expected, QPoint corner, const QRect& area)
{
    int drawn = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint at = corner + QPoint(x, y);
            drawn += screen.valid(at) && Differ(screen.pixel(at), expected.pixel(x, y), 32);
        }
    return drawn;
}

// What is missing of the balloon of one of `sets` at `place` in the client
// area at `client`, and of its sentence; nothing once both show.
inline QString MissingBalloon(const QImage& screen, const QList<PictureSet>& sets, QPoint client,
                              const BalloonPlace& place)
{
    if (screen.isNull())
        return QStringLiteral("no screenshot");
    const auto missingPicture = [](const PictureSet& set) {
        return set.chart.isNull() || set.balloon.isNull();
    };
    if (sets.isEmpty() || std::any_of(sets.cbegin(), sets.cend(), missingPicture))
        return QStringLiteral("no pictures to look for");
    const QPoint chartAt = client + place.chart;
    int fewest = INT_MAX;
    QImage shown;
    QPoint shownAt;
    for (const PictureSet& set : sets)
        for (const int dy : {-1, 0, 1}) {
            const QPoint at = client + place.balloon + QPoint(0, dy);
            QImage expected = BalloonOverChart(set, at, chartAt);
            const int missing = PixelsNotShown(screen, expected, set.balloon, at, place.sentence);
            if (missing < fewest)
                std::tie(fewest, shown, shownAt) = std::tuple(missing, std::move(expected), at);
        }
    if (fewest > 0)
        return QStringLiteral("no balloon at the anchor: %1 of its pixels are not shown, at best")
            .arg(fewest);
    const int text = PixelsDrawnOver(screen, shown, shownAt, place.sentence);
    return text > 100 ? QString()
                      : QStringLiteral("no sentence inside the balloon (%1 pixels drawn)").arg(text);
}

// Whether the balloon's area, a pixel above and below included, shows the
// chart of one of `sets` alone: the balloon and its sentence are hidden.
inline bool BalloonHidden(const QImage& screen, const QList<PictureSet>& sets, QPoint client,
                          const BalloonPlace& place)
{
    return !screen.isNull() && std::any_of(sets.cbegin(), sets.cend(), [&](const PictureSet& set) {
        const QRect area(client + place.balloon - QPoint(0, 1), set.balloon.size() + QSize(0, 2));
        const QImage chart = set.chart.copy(area.translated(-client - place.chart));
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                const QPoint at = area.topLeft() + QPoint(x, y);
                if (set.chart.isNull() || !screen.valid(at) || Differ(screen.pixel(at), chart.pixel(x, y), 1))
                    return false;
            }
        return true;
    });
}

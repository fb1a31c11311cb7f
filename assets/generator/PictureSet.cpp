// SPDX-License-Identifier: MIT
#include "assets/generator/PictureSet.h"

#include "assets/IconSizes.h"
#include "assets/PictureScales.h"
#include "assets/generator/BalloonPicture.h"
#include "assets/generator/ChartPicture.h"
#include "assets/generator/HeadingPicture.h"
#include "assets/generator/IconPicture.h"

namespace kelvaro::assetgen {

std::vector<Picture> AllPictures()
{
    // The window's pictures at every scale it picks from; the icon only at
    // 2x, for the desktop chooses its size in whole pixels.
    const std::vector<double> windowScales(PictureScales.begin(), PictureScales.end());
    std::vector<Picture> pictures{
        {QStringLiteral("chart.png"), RenderChart, windowScales},
        {QStringLiteral("balloon-left.png"),
         [](qreal scale) { return RenderBalloon(TailCorner::Left, scale); }, windowScales},
        {QStringLiteral("balloon-right.png"),
         [](qreal scale) { return RenderBalloon(TailCorner::Right, scale); }, windowScales},
    };
    struct Heading
    {
        const char* name;
        int width;
        int step;
        const char* text;
    };
    for (const Heading& h : {Heading{"heading-enter-your-data.png", 174, 1, "Enter Your Data"},
                             Heading{"heading-view-bmi-graph.png", 177, 2, "View BMI Graph"},
                             Heading{"heading-manage-your-weight.png", 225, 3, "Manage Your Weight"}}) {
        pictures.push_back({QString::fromLatin1(h.name),
                            [h](qreal scale) {
                                return RenderHeading(QSize(h.width, 31), h.step, QString::fromLatin1(h.text),
                                                     scale);
                            },
                            windowScales});
    }
    for (const int size : WindowIconSizes) {
        pictures.push_back({QStringLiteral("icon/kelvaro-%1.png").arg(size),
                            [size](qreal scale) { return RenderIcon(size, scale); },
                            {2.0}});
    }
    for (const int size : ThemeIconSizes) {
        pictures.push_back({QStringLiteral("icon/kelvaro-%1.png").arg(size),
                            [size](qreal scale) { return RenderIcon(size, scale); },
                            {}});
    }
    return pictures;
}

} // namespace kelvaro::assetgen

// SPDX-License-Identifier: MIT
#include "assets/generator/PictureSet.h"

#include "assets/IconSizes.h"
#include "assets/PictureScales.h"
#include "assets/generator/BalloonPicture.h"
#include "assets/generator/ChartPicture.h"
#include "assets/generator/HeadingPicture.h"
#include "assets/generator/IconPicture.h"

#include <utility>

namespace kelvaro::assetgen {

namespace {

// Builds the list of pictures, each a path paired with a closure that renders on demand, so
// nothing is drawn while the list is made. AllPictures goes through the light and dark looks,
// adding the chart, two balloons and the headings for each, then appends the icons, which depend
// on no look. The closures refer to the looks instead of copying them, which holds because both
// looks are function-local statics that live until the program ends.
void AddHeadings(std::vector<Picture>& pictures, const PictureLook& look, const std::vector<double>& scales)
{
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
        // h is copied into the closure because the braced list it refers to is gone after the
        // loop. look stays a reference, so a caller must pass one that outlives the pictures.
        pictures.push_back({look.folder + QString::fromLatin1(h.name),
                            [h, &look](qreal scale) {
                                return RenderHeading(QSize(h.width, 31), h.step, QString::fromLatin1(h.text),
                                                     scale, look);
                            },
                            scales});
    }
}

} // namespace

std::vector<Picture> AllPictures()
{
    // The window's pictures at every scale it picks from; the icon only at
    // 2x, for the desktop chooses its size in whole pixels.
    const std::vector<double> windowScales(PictureScales.begin(), PictureScales.end());
    // Each in a set for every scheme's ground.
    std::vector<Picture> pictures;
    // Pointers, because a braced list of PictureLook values would hold copies that die with the
    // loop while the closures still refer to them.
    for (const PictureLook* look : {&LightLook(), &DarkLook()}) {
        const QString folder = look->folder;
        pictures.push_back({folder + QStringLiteral("chart.png"),
                            [look](qreal scale) { return RenderChart(scale, *look); }, windowScales});
        for (const auto& [name, corner] : {std::pair{"balloon-left.png", TailCorner::Left},
                                           std::pair{"balloon-right.png", TailCorner::Right}}) {
            // corner is a structured binding, which a lambda may capture since C++20.
            pictures.push_back({folder + QString::fromLatin1(name),
                                [look, corner](qreal scale) { return RenderBalloon(corner, scale, *look); },
                                windowScales});
        }
        AddHeadings(pictures, *look, windowScales);
    }
    for (const int size : WindowIconSizes) {
        pictures.push_back({QStringLiteral("icon/kelvaro-%1.png").arg(size),
                            [size](qreal scale) { return RenderIcon(size, scale); },
                            {2.0}});
    }
    // With no scales listed, main writes these at 1x alone.
    for (const int size : ThemeIconSizes) {
        pictures.push_back({QStringLiteral("icon/kelvaro-%1.png").arg(size),
                            [size](qreal scale) { return RenderIcon(size, scale); },
                            {}});
    }
    return pictures;
}

} // namespace kelvaro::assetgen

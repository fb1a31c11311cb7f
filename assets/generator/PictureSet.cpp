// SPDX-License-Identifier: MIT
#include "PictureSet.h"

#include "BalloonPicture.h"
#include "ChartPicture.h"
#include "HeadingPicture.h"
#include "IconPicture.h"

namespace kelvaro::assetgen {

std::vector<Picture> AllPictures()
{
    std::vector<Picture> pictures{
        {QStringLiteral("chart.png"), RenderChart, true},
        {QStringLiteral("balloon-left.png"), [](int scale) { return RenderBalloon(TailCorner::Left, scale); },
         true},
        {QStringLiteral("balloon-right.png"),
         [](int scale) { return RenderBalloon(TailCorner::Right, scale); }, true},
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
                            [h](int scale) {
                                return RenderHeading(QSize(h.width, 31), h.step, QString::fromLatin1(h.text),
                                                     scale);
                            },
                            true});
    }
    for (const int size : {16, 24, 32, 48, 256}) {
        pictures.push_back({QStringLiteral("icon/kelvaro-%1.png").arg(size),
                            [size](int scale) { return RenderIcon(size, scale); }, size < 256});
    }
    return pictures;
}

QString DoubleSizePath(const QString& path)
{
    QString result = path;
    return result.insert(result.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
}

} // namespace kelvaro::assetgen

// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace kelvaro::assetgen {

struct Picture
{
    QString path; // relative to the assets directory, 1x name
    std::function<QImage(qreal scale)> render;
    std::vector<double> scales; // also written at these, as name@<scale>x.png
};

// Every picture the window uses, by its place in the assets directory.
std::vector<Picture> AllPictures();

} // namespace kelvaro::assetgen

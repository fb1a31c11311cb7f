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
    std::function<QImage(int scale)> render;
    bool hasDouble; // also written at scale 2 as name@2x.png
};

// Every picture the window uses, by its place in the assets directory.
std::vector<Picture> AllPictures();

// "icon/kelvaro-16.png" -> "icon/kelvaro-16@2x.png"
QString DoubleSizePath(const QString& path);

} // namespace kelvaro::assetgen

// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

namespace kelvaro::assetgen {

enum class Face {
    Sans,       // headings
    SansNarrow, // the chart, whose bands leave little room for their captions
};

// Registers Arimo (regular, bold) from the given directory by file, so the
// system's font substitution can never change a picture. Throws
// std::runtime_error when a file is missing or does not resolve to Arimo.
void LoadFonts(const QString& directory);

// A face at an exact pixel size, grey-scale anti-aliased and only vertically
// hinted, so small labels stay crisp and the same on every run.
QFont PictureFont(Face face, int pixelSize, bool bold = false);

} // namespace kelvaro::assetgen

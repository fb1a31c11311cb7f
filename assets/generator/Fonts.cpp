// SPDX-License-Identifier: MIT
#include "assets/generator/Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <stdexcept>

namespace kelvaro::assetgen {

namespace {

// Debian 12 and 13 ship the very same Arimo file (fonts-croscore), so both
// draw the same pictures; their Liberation Sans files differ, and 13 has no
// Liberation Sans Narrow.
const QString Family = QStringLiteral("Arimo");

// The narrow face is Arimo at Arial Narrow's share of Arial's width.
constexpr int NarrowStretch = 82;

void LoadFontFile(const QDir& directory, const char* file, bool bold)
{
    const QString path = directory.filePath(QString::fromLatin1(file));
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(Family))
        throw std::runtime_error("cannot load " + Family.toStdString() + " from " + path.toStdString());
    const QFontInfo info(PictureFont(Face::Sans, 12, bold));
    if (info.family() != Family || info.bold() != bold)
        throw std::runtime_error(Family.toStdString() + " resolves to " + info.family().toStdString());
}

} // namespace

void LoadFonts(const QString& directory)
{
    const QDir dir(directory);
    LoadFontFile(dir, "Arimo-Regular.ttf", false);
    LoadFontFile(dir, "Arimo-Bold.ttf", true);
}

QFont PictureFont(Face face, int pixelSize, bool bold)
{
    QFont font(Family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    if (face == Face::SansNarrow)
        font.setStretch(NarrowStretch);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    return font;
}

} // namespace kelvaro::assetgen

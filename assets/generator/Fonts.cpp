// SPDX-License-Identifier: MIT
#include "Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <stdexcept>

namespace kelvaro::assetgen {

namespace {

QString Family(Face face)
{
    return face == Face::Sans ? QStringLiteral("Liberation Sans") : QStringLiteral("Liberation Sans Narrow");
}

void LoadFontFile(const QDir& directory, const char* file, Face face, bool bold)
{
    const QString path = directory.filePath(QString::fromLatin1(file));
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(Family(face)))
        throw std::runtime_error("cannot load " + Family(face).toStdString() + " from " + path.toStdString());
    const QFontInfo info(PictureFont(face, 12, bold));
    if (info.family() != Family(face) || info.bold() != bold)
        throw std::runtime_error(Family(face).toStdString() + " resolves to " + info.family().toStdString());
}

} // namespace

void LoadFonts(const QString& directory)
{
    const QDir dir(directory);
    LoadFontFile(dir, "LiberationSans-Regular.ttf", Face::Sans, false);
    LoadFontFile(dir, "LiberationSans-Bold.ttf", Face::Sans, true);
    LoadFontFile(dir, "LiberationSansNarrow-Regular.ttf", Face::SansNarrow, false);
}

QFont PictureFont(Face face, int pixelSize, bool bold)
{
    QFont font(Family(face));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    return font;
}

} // namespace kelvaro::assetgen

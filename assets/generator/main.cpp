// SPDX-License-Identifier: MIT
// kelvaro_assetgen: draws every picture of the window into a directory.
// Run through the build's "assets" target, which writes into the source tree.
#include "assets/PictureScales.h"
#include "assets/generator/Fonts.h"
#include "assets/generator/PictureSet.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

// Loads the fonts, walks the list from AllPictures and writes each picture at 1x, then once more
// for every scale it lists. Save throws when a write fails; main catches that, prints the message
// and returns 1, so the files written up to then stay on disk.
void Save(const QImage& image, const QString& path)
{
    // Picture paths can hold subfolders such as icon/, and QImageWriter creates no directories.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "png");
    if (!writer.write(image))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 writer.errorString().toStdString());
}

} // namespace

int main(int argc, char* argv[])
{
    // Drawing needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads the platform variable while this object is built, so it has to be set before. Fonts
    // in turn need the application object.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws Kelvaro's pictures."));
    parser.addHelpOption();
    const QCommandLineOption fonts(QStringLiteral("font-dir"),
                                   QStringLiteral("Directory holding the Arimo files."),
                                   QStringLiteral("dir"), QStringLiteral(KELVARO_ARIMO_DIR));
    parser.addOption(fonts);
    parser.addPositionalArgument(QStringLiteral("output"),
                                 QStringLiteral("Directory to write the pictures into."));
    parser.process(app);
    // showHelp ends the process, here with exit code 2, so front() below has an element to return.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    try {
        // Comes before the first render call, since the pictures contain text.
        kelvaro::assetgen::LoadFonts(parser.value(fonts));
        const QDir output(parser.positionalArguments().front());
        for (const auto& picture : kelvaro::assetgen::AllPictures()) {
            Save(picture.render(1), output.filePath(picture.path));
            for (const double scale : picture.scales)
                Save(picture.render(scale), output.filePath(kelvaro::ScaledPicturePath(picture.path, scale)));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvaro_assetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}

// picgen: paints every picture of the game listed in the manifest.
// Usage: picgen <pictures.manifest> <art folder> <output folder>
// Writes <output>/<Screen>/<ControlName>.png.
#include "art_source.h"
#include "render.h"

#include <QDir>
#include <filesystem>
#include <iostream>

// Exit codes: 2 for a wrong argument count, 1 for any error thrown while reading or rendering, 0
// when every picture is written.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: picgen <manifest> <art folder> <output folder>\n";
        return 2;
    }
    try {
        const auto entries = readManifest(argv[1]);
        const std::filesystem::path artDir = argv[2];
        // The palette must be the file palette.txt inside the art folder.
        const Palette palette = readPalette((artDir / "palette.txt").string());
        std::map<std::string, ArtBlock> blocks;
        // Every .art file in the folder adds its blocks to one shared map; other files are
        // skipped.
        for (const auto& file : std::filesystem::directory_iterator(artDir))
            if (file.path().extension() == ".art") readArtFile(file.path().string(), blocks);
        Renderer renderer(palette, blocks);
        for (const auto& entry : entries) {
            const QString folder = QString::fromStdString(std::string(argv[3]) + "/" + entry.screen);
            // mkpath creates the screen folder and any missing parents, and does nothing if it
            // already exists.
            QDir().mkpath(folder);
            const QImage image = renderer.render(entry);
            const QString file = folder + "/" + QString::fromStdString(entry.name) + ".png";
            // A failed save throws, so the run stops at the first unwritable picture.
            if (!image.save(file, "PNG")) throw std::runtime_error("cannot write " + file.toStdString());
        }
    } catch (const std::exception& e) {
        std::cerr << "picgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

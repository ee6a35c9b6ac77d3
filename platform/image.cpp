/*
 * Does the pixel work for Image and reads and writes picture files through Qt's QImage, plus a
 * cached lookup of the picture a screen's control carries. A file is converted to ARGB32, copied
 * row by row into a shared Image and marked opaque when every alpha byte is 0xFF, which lets blit
 * take its row-copy path. findPicture keys its cache by data folder, screen and name and stores
 * misses as nullptr too, so a missing picture is searched for and reported once per key.
 */
#include "image.h"

#include "files.h"
#include "report.h"

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <map>

namespace platform {

Image::Image(int w, int h, std::uint32_t fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

void Image::fill(std::uint32_t colour) {
    std::fill(pixels.begin(), pixels.end(), colour);
}

void Image::markIfOpaque() {
    opaque = std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return (p >> 24) == 0xFF; });
}

void Image::blit(const Image& src, int x, int y) {
    // Clipping to destination columns x0..x1 and rows y0..y1: a 10-pixel-wide source at x = -3 on
    // a 100-wide image gives x0 = 0, x1 = 7, and reading starts at source column 3.
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width, x + src.width), y1 = std::min(height, y + src.height);
    for (int dy = y0; dy < y1; ++dy) {
        const std::uint32_t* s = &src.pixels[static_cast<std::size_t>(dy - y) * src.width + (x0 - x)];
        std::uint32_t* d = &pixels[static_cast<std::size_t>(dy) * width + x0];
        if (src.opaque) {
            // The max(0, ...) keeps the count at zero when the source lies wholly left or right of
            // this image, where x1 falls below x0.
            std::copy(s, s + std::max(0, x1 - x0), d);
            continue;
        }
        for (int dx = x0; dx < x1; ++dx, ++s, ++d) {
            // Alpha 0 leaves the destination pixel untouched.
            std::uint32_t a = *s >> 24;
            if (a == 255) {
                *d = *s;
            } else if (a != 0) {
                auto mix = [&](int shift) {
                    std::uint32_t sc = (*s >> shift) & 0xFF, dc = (*d >> shift) & 0xFF;
                    // Per-channel blend: source 200 over 100 at alpha 128 gives (25600 + 12700) /
                    // 255 = 150; the result's alpha is then forced to 0xFF.
                    return ((sc * a + dc * (255 - a)) / 255) << shift;
                };
                *d = 0xFF000000u | mix(16) | mix(8) | mix(0);
            }
        }
    }
}

ImagePtr loadImageFile(const std::string& path) {
    QImage q;
    if (!q.load(QString::fromStdString(path))) return nullptr;
    // Converting to ARGB32 makes each scanline hold 32-bit 0xAARRGGBB words, the same layout as
    // Image::pixels.
    q = q.convertToFormat(QImage::Format_ARGB32);
    auto img = std::make_shared<Image>(q.width(), q.height());
    for (int y = 0; y < q.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(q.constScanLine(y));
        std::copy(line, line + q.width(), &img->pixels[static_cast<std::size_t>(y) * q.width()]);
    }
    img->markIfOpaque();
    return img;
}

bool saveImageFile(const Image& image, const std::string& path) {
    // The QImage wraps the image's own pixel buffer; Qt picks the file format from the path's
    // suffix.
    QImage q(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height, image.width * 4,
             QImage::Format_ARGB32);
    return q.save(QString::fromStdString(path));
}

ImagePtr findPicture(const std::string& screen, const std::string& name) {
    static std::map<std::string, ImagePtr> cache;
    // The data folder is part of the key, so a change of data folder does not reuse pictures found
    // in the old one.
    std::string key = dataFolder() + "|" + screen + "|" + name;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::string file = name + ".png";
    DataFile found = findDataFile("pictures/" + screen, file);
    // The common folder is tried only when the screen's own folder gave no path at all.
    if (found.path.empty()) found = findDataFile("pictures/common", file);
    ImagePtr img = found.regular ? loadImageFile(found.path) : nullptr;
    // The control then shows nothing: the player should hear why.
    if (!img) {
        const char* why = found.path.empty() ? " not found"
                          : found.regular    ? " cannot be read"
                                             : " is damaged";
        reportOnce("picture " + name + " of " + screen + why);
    }
    // A failure is cached as nullptr as well, so it is neither searched for nor reported again.
    cache[key] = img;
    return img;
}

} // namespace platform

#pragma once
// A picture as plain pixels (0xAARRGGBB), and the game's picture library.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // row-major, width * height
    // Every pixel is opaque, so blit copies the picture row by row. Set by markIfOpaque() (a
    // picture read from its file is marked); a changed image must be marked again.
    bool opaque = false;

    Image() = default;
    Image(int w, int h, std::uint32_t fill = 0xFF000000u);
    bool empty() const { return width <= 0 || height <= 0; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // Copies src whole at (x, y), clipped to this image; transparent source pixels keep
    // what is underneath, half-transparent ones are blended.
    void blit(const Image& src, int x, int y);
    void fill(std::uint32_t colour);
    void markIfOpaque();
};

using ImagePtr = std::shared_ptr<const Image>;

// Finds the picture a screen's control carries: pictures/<screen>/<name>.png, then
// pictures/common/<name>.png, names matched without regard to case. Each file is read
// once. A picture that cannot be found gives nullptr (the control then shows nothing), and
// is reported once.
ImagePtr findPicture(const std::string& screen, const std::string& name);

// Reads a PNG file; nullptr when it cannot be read.
ImagePtr loadImageFile(const std::string& path);
bool saveImageFile(const Image& image, const std::string& path);

} // namespace platform

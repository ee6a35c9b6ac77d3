#pragma once
// Plain value types shared by the whole platform layer.
#include <cstdint>
#include <string>

namespace platform {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// Colours are 0xAARRGGBB.
using Color = std::uint32_t;
constexpr Color kBlack = 0xFF000000u;
constexpr Color kWhite = 0xFFFFFFFFu;
constexpr Color kButtonFace = 0xFFF0F0F0u;
constexpr Color kWindowText = 0xFF000000u;

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class Align { Left, Right, Center };

} // namespace platform

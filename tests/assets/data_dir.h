// Finding the game's data files the way the game does: names matched without
// regard to case, a screen's own picture folder first, then the common one.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace assets_test {

// The path comes from the VARNHOLM_DATA_DIR macro, which the build has to define for this header
// to compile.
inline std::filesystem::path dataDir() {
    return VARNHOLM_DATA_DIR;
}

// Takes its argument by value and lowers it byte by byte. Each char goes through unsigned char,
// since std::tolower is undefined for negative values other than EOF.
inline std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Returns the first directory entry whose name matches when case is ignored. A missing folder or
// no match gives nullopt. If two entries differ only in case, which one comes back depends on the
// unspecified iteration order.
inline std::optional<std::filesystem::path> findIgnoringCase(const std::filesystem::path& folder,
                                                             const std::string& name) {
    if (!std::filesystem::is_directory(folder)) return std::nullopt;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (lower(entry.path().filename().string()) == lower(name)) return entry.path();
    return std::nullopt;
}

// Adds ".png" to the control name. For example, ("Dalmuth", "imgbed") tries <data>/pictures/<the
// folder matching Dalmuth>/imgbed.png, then <data>/pictures/common/imgbed.png.
inline std::optional<std::filesystem::path> findPicture(const std::string& screen,
                                                        const std::string& control) {
    const auto pictures = dataDir() / "pictures";
    const auto screenFolder = findIgnoringCase(pictures, screen);
    if (screenFolder)
        if (auto found = findIgnoringCase(*screenFolder, control + ".png")) return found;
    return findIgnoringCase(pictures / "common", control + ".png");
}

inline std::optional<std::filesystem::path> findSound(const std::string& name) {
    return findIgnoringCase(dataDir() / "sounds", name);
}

// Reads the whole file. A file that cannot be opened yields an empty vector rather than an error.
inline std::vector<char> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ManifestLine {
    std::string screen, name;
    int width = 0, height = 0;
};

// Reads from the source tree, not the data folder. On each line, text from '#' onward is dropped,
// and the rest must give two words and two integers. "Dalmuth imgbed 32 32" makes one entry, lines
// that fall short are skipped, and a missing file gives an empty list.
inline std::vector<ManifestLine> readManifest() {
    std::ifstream in(std::filesystem::path(VARNHOLM_SOURCE_DIR) / "assets" / "pictures.manifest");
    std::vector<ManifestLine> lines;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        ManifestLine m;
        if (words >> m.screen >> m.name >> m.width >> m.height) lines.push_back(m);
    }
    return lines;
}

} // namespace assets_test

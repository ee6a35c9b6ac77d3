/*
 * Reads the picture generator's three text sources. Manifest lines give a screen, a control name
 * and a pixel size, and palette lines give a colour name and a hex colour. Art files hold "pic"
 * blocks whose command lines are kept as split words for later drawing. readArtFile adds into a
 * map the caller passes in, so calling it for several files gathers all blocks in one map and
 * catches a name repeated across files.
 */
#include "art_source.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Splits a line on white space after cutting it at the first '#', so '#' starts a comment anywhere
// in a line.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> result;
    std::istringstream in(line.substr(0, line.find('#')));
    for (std::string word; in >> word;)
        result.push_back(word);
    return result;
}

std::ifstream openOrThrow(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    return in;
}

} // namespace

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<ManifestEntry> readManifest(const std::string& path) {
    std::ifstream in = openOrThrow(path);
    std::vector<ManifestEntry> entries;
    for (std::string line; std::getline(in, line);) {
        const auto w = words(line);
        if (w.empty()) continue;
        // <Screen> <ControlName> <width> <height>
        if (w.size() != 4) throw std::runtime_error("bad manifest line: " + line);
        // std::stoi throws on a width or height that is not a number.
        entries.push_back({w[0], w[1], std::stoi(w[2]), std::stoi(w[3])});
    }
    return entries;
}

std::map<std::string, QColor> readPalette(const std::string& path) {
    std::ifstream in = openOrThrow(path);
    std::map<std::string, QColor> palette;
    for (std::string line; std::getline(in, line);) {
        // The palette does not use words(), since its colours themselves begin with '#'; here only
        // lines starting with '#' are comments.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, hex;
        fields >> name >> hex;
        if (name.empty()) continue;
        // #rrggbb or #rrggbbaa
        QColor colour(QString::fromStdString(hex.substr(0, 7)));
        if (hex.size() == 9) colour.setAlpha(std::stoi(hex.substr(7, 2), nullptr, 16));
        if (!colour.isValid()) throw std::runtime_error("bad palette colour: " + line);
        palette[name] = colour;
    }
    return palette;
}

void readArtFile(const std::string& path, std::map<std::string, ArtBlock>& blocks) {
    std::ifstream in = openOrThrow(path);
    ArtBlock* current = nullptr;
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        const auto w = words(line);
        if (w.empty()) continue;
        if (w[0] == "pic") {
            if (w.size() != 2)
                throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": pic needs one name");
            const std::string key = lowerCase(w[1]);
            // Keys are compared lower-cased, so "Door" and "door" count as the same picture even
            // when they are in different files.
            if (blocks.count(key))
                throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": " + w[1] + " drawn twice");
            // std::map does not move its elements on later inserts, so this pointer stays usable
            // while the block is filled.
            current = &blocks[key];
            current->key = w[1];
        } else if (w[0] == "end") {
            // After "end", commands throw until the next "pic"; a "pic" with no "end" before it
            // simply starts a new block.
            current = nullptr;
        } else if (current) {
            current->commands.push_back(w);
        } else {
            throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": command outside a pic block");
        }
    }
}

// Reading the picture sources: the manifest, the palette and the art blocks.
#pragma once

#include <QColor>
#include <map>
#include <string>
#include <vector>

struct ManifestEntry {
    std::string screen; // "common" or a form name
    std::string name;   // control name, as the screen spells it
    int width = 0;
    int height = 0;
};

// One command line of an art block, split on white space.
using ArtCommand = std::vector<std::string>;

struct ArtBlock {
    std::string key; // "name" or "name@Screen"
    std::vector<ArtCommand> commands;
};

std::vector<ManifestEntry> readManifest(const std::string& path);
std::map<std::string, QColor> readPalette(const std::string& path);

// Blocks are keyed by their lower-cased key.
void readArtFile(const std::string& path, std::map<std::string, ArtBlock>& blocks);

std::string lowerCase(std::string text);

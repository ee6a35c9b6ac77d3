/*
 * Helpers shared by the map tests: they give each picture name a fixed colour, load town screens
 * as a fresh visit or as a continued game, swap a screen's pictures for solid ones, read a view
 * cell's colour back from the drawn surface, and scan or rewrite the shared map in G.
 */
#include "map_fixture.h"

#include <memory>

std::uint32_t colourOf(const std::string& pictureName) {
    // FNV-1a over the name's bytes, so one name always yields the same colour.
    std::uint32_t h = 2166136261u;
    for (char c : pictureName)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    if (pictureName == "imgblack") return platform::kBlack;
    // Opaque alpha, and the low bit set in each channel, so no name but "imgblack" gives plain
    // black.
    return 0xFF000000u | (h & 0x00FFFFFFu) | 0x00010101u; // never plain black
}

void MapTest::SetUp() {
    HeadlessTest::SetUp();
    registerMapScreens();
    platform::registerScreen("Battle", [] { return std::make_unique<BattleStandIn>(); });
    platform::registerScreen("Status", [] { return std::make_unique<StatusStandIn>(); });
    G.CharType = "Knight";
    G.CharName = "Aster";
}

TownScreen& MapTest::enter(const std::string& name) {
    G.Location = name;
    TownScreen& t = town(name);
    t.load();
    return t;
}

TownScreen& MapTest::continueIn(const std::string& name) {
    G.Location = name;
    // Raised only around load, so the screen takes its continued-game path and later loads do not.
    G.LoadingGame = true;
    TownScreen& t = town(name);
    t.load();
    G.LoadingGame = false;
    return t;
}

void MapTest::usePlainPictures(TownScreen& t) {
    for (const auto& p : t.view.sources()) {
        const std::string& name = p->name();
        auto img = std::make_shared<platform::Image>(32, 32, colourOf(name));
        if (name == "ImgKLG" || name == "ImgKRG" || name == "ImgWLG" || name == "ImgWRG") {
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 16; ++x)
                    img->at(x, y) = 0x00000000u;
        }
        p->setPicture(img);
    }
}

std::uint32_t MapTest::cellColour(const platform::Form& f, int viewX, int viewY) const {
    // Cells are 32 pixels and the view is offset by 3; cell (0, 0) reads pixel (112, 112).
    return f.surface().at((viewX + 3) * 32 + 16, (viewY + 3) * 32 + 16);
}

void MapTest::clearMonsters() {
    for (std::string& row : G.Map) {
        for (char& c : row) {
            if (c >= 'a' && c <= 'z') c = 'A';
        }
    }
}

int MapTest::countLetters(const std::string& letters, int firstRow, int lastRow) {
    int n = 0;
    // Both row bounds are inclusive.
    for (int r = firstRow; r <= lastRow; ++r) {
        for (char c : mapRow(r)) {
            if (letters.find(c) != std::string::npos) ++n;
        }
    }
    return n;
}

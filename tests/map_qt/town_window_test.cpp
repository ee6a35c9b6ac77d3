// A town screen in a real window (offscreen): the view's pixels as the player sees them, and
// keys typed into the window.
#include "map/register_screens.h"
#include "map/town_screen.h"

#include "core/game_state.h"
#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/qt/run.h"
#include "platform/random.h"
#include "platform/screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace platform;

namespace {

std::uint32_t colourOf(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (char c : name)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return 0xFF000000u | (h & 0x00FFFFFFu) | 0x00010101u;
}

class QtTownTest : public ::testing::Test {
  protected:
    void SetUp() override {
        session = std::make_unique<QtSession>();
        resetGameState();
        seedRandom(11);
        G.CharType = "Wizard";
        registerMapScreens();
        G.Location = "Dalmuth";
        town = &screenAs<TownScreen>("Dalmuth");
        dispatch([&] { town->load(); });
        // Solid pictures of our own, and no monsters, so every cell is known.
        for (const auto& p : town->view.sources())
            p->setPicture(
                std::make_shared<Image>(32, 32, p->name() == "imgblack" ? kBlack : colourOf(p->name())));
        for (std::string& row : G.Map)
            for (char& c : row)
                if (c >= 'a' && c <= 'z') c = 'A';
        dispatch([&] { town->Draw_Position(); });
        session->processEvents();
    }
    void TearDown() override {
        clearScreens();
        session.reset();
    }
    std::uint32_t cellPixel(const Image& shot, int vx, int vy) {
        return shot.at((vx + 3) * 32 + 16, (vy + 3) * 32 + 16);
    }

    std::unique_ptr<QtSession> session;
    TownScreen* town = nullptr;
};

} // namespace

TEST_F(QtTownTest, TheWindowShowsTheViewAroundTheCharacter) {
    Image shot = session->grab(*town);
    ASSERT_EQ(shot.width, 643);
    ASSERT_EQ(shot.height, 518);
    for (int vy = -3; vy <= 3; ++vy) {
        for (int vx = -3; vx <= 3; ++vx) {
            if (vx == 0 && vy == 0) continue;
            char letter = cellAt(G.Char_Y + vy + 1, G.Char_X + vx + 1);
            std::uint32_t expected =
                (vx < 0 || vy < 0) ? kBlack : colourOf(town->view.pictureFor(letter)->name());
            EXPECT_EQ(cellPixel(shot, vx, vy), expected) << vx << ", " << vy << " '" << letter << "'";
        }
    }
    EXPECT_EQ(shot.at(96 + 16, 96 + 16), colourOf("ImgWRG"));
}

TEST_F(QtTownTest, KeysTypedIntoTheWindowMoveTheCharacter) {
    for (int r = 2; r <= 6; ++r)
        for (int c = 4; c <= 8; ++c)
            if (r >= 3) setCell(r, c, 'B');
    session->typeText(*town, "6");
    session->processEvents();
    EXPECT_EQ(G.Char_X, 4);
    Image shot = session->grab(*town);
    // The cell the character left now shows its ground, to the left of the character.
    EXPECT_EQ(cellPixel(shot, -1, 0), colourOf("Imggrass2"));
    EXPECT_EQ(shot.at(96 + 16, 96 + 16), colourOf("ImgWRG"));
    session->typeText(*town, "2");
    session->processEvents();
    EXPECT_EQ(G.Char_Y, 3);
}

// With the game's own pictures: each cell of the window's view is its letter's picture.
TEST_F(QtTownTest, TheGamesOwnPicturesFillTheView) {
    setDataFolder(VARNHOLM_DATA_DIR);
    dispatch([&] {
        town->unload();
        town->load();
    });
    G.Char_X = 10;
    G.Char_Y = 10;
    dispatch([&] { town->Draw_Position(); });
    session->processEvents();
    Image shot = session->grab(*town);
    int checked = 0;
    for (int vy = -3; vy <= 3; ++vy) {
        for (int vx = -3; vx <= 3; ++vx) {
            char letter = cellAt(G.Char_Y + vy + 1, G.Char_X + vx + 1);
            PictureBox* p = town->view.pictureFor(letter);
            if ((vx == 0 && vy == 0) || !p || !p->picture()) continue;
            const Image& picture = *p->picture();
            bool opaque = std::all_of(picture.pixels.begin(), picture.pixels.end(),
                                      [](std::uint32_t px) { return (px >> 24) == 0xFF; });
            if (!opaque) continue; // figures over whatever lay there before
            for (int y = 0; y < 32; y += 5)
                for (int x = 0; x < 32; x += 5)
                    ASSERT_EQ(shot.at((vx + 3) * 32 + x, (vy + 3) * 32 + y), picture.at(x, y))
                        << vx << ", " << vy << " '" << letter << "'";
            ++checked;
        }
    }
    EXPECT_GT(checked, 30);
}

// An item picture hidden at the build shows in the window when the quest shows it, and goes
// again when it is hidden.
TEST_F(QtTownTest, AnItemPictureShowsWhenItIsShown) {
    ASSERT_FALSE(town->items.empty());
    PictureBox& item = *town->items.front();
    item.setPicture(std::make_shared<Image>(50, 50, 0xFF123456u));
    const int x = item.left() + 25, y = item.top() + 25;
    EXPECT_NE(session->grab(*town).at(x, y), 0xFF123456u);
    dispatch([&] { item.setVisible(true); });
    session->processEvents();
    EXPECT_EQ(session->grab(*town).at(x, y), 0xFF123456u);
    dispatch([&] { item.setVisible(false); });
    session->processEvents();
    EXPECT_NE(session->grab(*town).at(x, y), 0xFF123456u);
}

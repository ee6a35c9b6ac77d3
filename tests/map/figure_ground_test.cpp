// Every figure of every map screen stands on the ground of its cell: the townsfolk, monsters,
// items, the grave and the vortex of a fresh and of a finished town, the figures that walk at
// each of their steps, the followers, the character, and the ending's cast. The pictures are
// the game's own.
#include "figure_ground_check.h"
#include "map_fixture.h"

#include "map/ending_village.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

// Whether all four corners of a picture are see-through: a figure's picture carries no ground.
bool cornersClear(const platform::Image& img) {
    const int w = img.width - 1, h = img.height - 1;
    const auto clear = [&](int x, int y) { return (img.at(x, y) >> 24) == 0; };
    return clear(0, 0) && clear(w, 0) && clear(0, h) && clear(w, h);
}

class FigureGroundTest : public MapTest {
  protected:
    // Draws views over the whole of the town's rows, twice, so that every cell is seen once off
    // the centre, and notes every figure that stands on another ground.
    void lookEverywhere(TownScreen& t) {
        const int rows = static_cast<int>(t.data().rows.size());
        const int columns = static_cast<int>(mapRow(1).size()) + 9; // Tyrolia's longer rows
        for (int shift : {0, 1}) {
            for (int row = 3 + shift; row < rows + 3; row += 7) {
                for (int column = 4 + shift; column < columns + 3; column += 7) {
                    G.Char_Y = row - 1;
                    G.Char_X = column - 1;
                    look(t);
                }
            }
        }
    }
    // The view drawn from the map as it is, and read back.
    void look(TownScreen& t) {
        t.Draw_Position();
        for (std::string& f : figureGroundFaults(t))
            faults.push_back(std::move(f));
    }
    // Puts the character two cells left of the cell, so the view shows it, and looks.
    void lookAt(TownScreen& t, int row, int column) {
        G.Char_Y = row - 1;
        G.Char_X = column - 3;
        look(t);
    }
    void expectNoFaults() {
        for (std::size_t i = 0; i < faults.size() && i < 20; ++i)
            ADD_FAILURE() << faults[i];
        EXPECT_EQ(faults.size(), 0u);
    }

    std::vector<std::string> faults;
};

} // namespace

// A fresh town with its monsters placed, and the same town finished: the grave in the mayor's
// house, the vortex on the start cell, the daughter at home. Osgaloth's guard at (15, 9) has
// three cells of road around him and five of grass in four letters: he stands on grass.
TEST_F(FigureGroundTest, EveryFigureOfAFreshAndOfAFinishedTown) {
    for (const TownData* data : allTowns()) {
        G.XenirSword = false;
        TownScreen& fresh = enter(data->name);
        lookEverywhere(fresh);
        fresh.unload();
        G.XenirSword = true;
        TownScreen& finished = enter(data->name);
        lookEverywhere(finished);
        finished.unload();
    }
    expectNoFaults();
}

// A figure where the rows hold no ground (an opened door, a wall, water: a follower led through a
// door, the developer's cell editor) stands on the ground shown most around it, grounds counted by
// their pictures: a door between two cells of a hall's floor and three of grass in three letters
// shows grass. Every such cell of every town at once, under the town's vortex.
TEST_F(FigureGroundTest, AFigureOnEveryCellWithoutGroundOfItsOwn) {
    for (const TownData* data : allTowns()) {
        TownScreen& t = enter(data->name);
        clearMonsters();
        for (std::size_t r = 0; r < data->rows.size(); ++r) {
            const std::string row = data->rows[r];
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (row[i] != 'Z' && data->ground.find(row[i]) == std::string::npos)
                    setCell(static_cast<int>(r), static_cast<int>(i) + 1, 'V');
            }
        }
        lookEverywhere(t);
        t.unload();
    }
    expectNoFaults();
}

// The wind token over Peromatica's dirt, the gate guard from the road through the doorway onto
// the palace floor, the thrown guard over the stone circle's floor and its black border.
TEST_F(FigureGroundTest, FiguresThatWalkAtEachStep) {
    TownScreen& peromatica = enter("Peromatica");
    clearMonsters();
    peromatica.startWindToken();
    platform::seedRandom(5);
    for (int tick = 0; tick < 60; ++tick) {
        platform::advance(150);
        lookAt(peromatica, peromatica.I_Y + 1, peromatica.I_X + 1);
    }
    peromatica.unload();

    TownScreen& tyrolia = enter("Tyrolia");
    clearMonsters();
    setCell(20, 22, 'R');
    tyrolia.I_X = 22;
    tyrolia.I_Y = 21;
    tyrolia.I_Previous = "A";
    tyrolia.tmrmover->setEnabled(true);
    for (int tick = 0; tick < 5; ++tick) {
        platform::advance(250);
        lookAt(tyrolia, tyrolia.I_Y, tyrolia.I_X);
    }
    tyrolia.unload();

    TownScreen& circle = enter("SCircle");
    circle.I_Previous = "E";
    circle.I_X = 23;
    circle.I_Y = 9;
    circle.Rotate = 1;
    circle.tmrmover->setEnabled(true);
    for (int tick = 0; tick < 7; ++tick) {
        platform::advance(250);
        lookAt(circle, 9, 24 + tick);
    }
    expectNoFaults();
}

// The followers of Palleth and Ogrin keep to the ground of the cells they are led over, and
// the character shows its own cell's ground around its sprite at every step, both ways.
TEST_F(FigureGroundTest, FollowersAndTheCharacterAtEachStep) {
    struct Escort {
        const char* town;
        const char* stage;
        int row, column; // the follower, above the character
        const char* walk;
    };
    const Escort escorts[] = {
        {"Palleth", "Bring to Door", 3, 7, "4422666822224444"},
        {"Ogrin", "Got Villager2", 31, 42, "4444888822226666"},
    };
    for (const Escort& e : escorts) {
        TownScreen& t = enter(e.town);
        clearMonsters();
        G.QuestItem = e.stage;
        char follower = '\0';
        for (const EscortStage& s : t.data().escorts) {
            if (G.QuestItem == s.stage) follower = s.letter;
        }
        ASSERT_NE(follower, '\0') << e.town;
        G.Char_Y = e.row;
        G.Char_X = e.column - 1;
        t.I_Previous = std::string(1, cellAt(e.row, e.column));
        setCell(e.row, e.column, follower);
        t.I_Y = static_cast<std::int16_t>(e.row);
        t.I_X = static_cast<std::int16_t>(e.column);
        for (char key : std::string(e.walk)) {
            t.typeKey(key, true);
            for (std::string& f : figureGroundFaults(t))
                faults.push_back(std::move(f));
        }
        t.unload();
    }
    expectNoFaults();
}

// The cast of the ending and every member of the parade on the village's grass.
TEST_F(FigureGroundTest, TheEndingsCastOnTheGrass) {
    EndingStandIn ending;
    ending.load();
    ending.village.writeVillage();
    const std::string parade = "abcdefghijklmnopqrstuvwxy";
    for (char member : parade) {
        setCell(4, 7, member);
        ending.village.Draw_Position();
        for (std::string& f : figureGroundFaults({ending, ending.village.view, EndingVillage::rows(), "A"}))
            faults.push_back(std::move(f));
    }
    expectNoFaults();
}

// The pictures of whatever stands on a cell (people, monsters, the follower and walking
// letters, the sign, the grave, the vortex) are see-through around the figure, so the view
// can stand them on any ground: a picture with a ground of its own would hide the cell's.
TEST_F(FigureGroundTest, ThePicturesOfFiguresCarryNoGround) {
    std::vector<std::pair<std::string, std::vector<LetterPicture>>> screens;
    for (const TownData* data : allTowns())
        screens.push_back({data->name, data->letters});
    screens.push_back({"Ending", EndingVillage::letters()});
    const std::string standing = "!@#$%^&";
    for (const auto& [screen, letters] : screens) {
        for (const LetterPicture& lp : letters) {
            const std::string name = lp.picture;
            const bool figure = std::islower(static_cast<unsigned char>(lp.letter)) ||
                                std::isdigit(static_cast<unsigned char>(lp.letter)) ||
                                standing.find(lp.letter) != std::string::npos || name == "imgvortex" ||
                                name == "imgrip" || name == "Imgsign" || name == "imgmtoken";
            if (!figure) continue;
            const platform::ImagePtr img = platform::findPicture(screen, name);
            ASSERT_TRUE(img) << screen << " " << name;
            EXPECT_TRUE(cornersClear(*img)) << screen << " '" << lp.letter << "' " << name;
        }
    }
}

// A figure with ground painted on any corner is caught, even with one corner left clear.
TEST_F(FigureGroundTest, AFigureWithGroundOnThreeCornersIsCaught) {
    platform::Image figure(32, 32, 0);
    figure.at(16, 16) = 0xFF804020u;
    EXPECT_TRUE(cornersClear(figure));
    const std::pair<int, int> painted[] = {{0, 0}, {31, 0}, {0, 31}};
    for (const auto& [x, y] : painted)
        figure.at(x, y) = 0xFF20A020u;
    EXPECT_FALSE(cornersClear(figure));
}

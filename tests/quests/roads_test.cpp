// Each town's quest played from arrival to its reward along its road (road.h), through the
// real screens: after every step the quest is checked (stage, item pictures, cells, the log's
// line, the fight, the followers), the game saved through the save screen, continued in a new
// run of the program and checked again, and the road goes on from the continued game.
#include "player.h"

#include "app/register_game_screens.h"
#include "core/game_state.h"
#include "core/quest_stages.h"
#include "core/screen_names.h"

#include "platform/app.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

namespace {

class RoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::useHeadless();
        platform::resetHeadless();
        platform::setDataFolder(VARNHOLM_DATA_DIR);
        platform::seedRandom(20021227);
        resetGameState();
        registerGameScreens();
        folder_ = std::filesystem::temp_directory_path() /
                  ("varnholm-road-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        platform::clearScreens();
        std::filesystem::remove_all(folder_);
    }

    // A new game of the class in the town, with no chance monster left. `strength` 0 leaves
    // the character as he is; else no fight is lost and none lasts long.
    TownScreen& arrive(const char* town, int strength, const char* charType = "Knight") {
        p.beginGame(charType, charType == std::string("Knight") ? "Aster" : "Mira");
        if (strength > 0) G.Strength = strength;
        G.GodMode = strength > 0;
        TownScreen& t = p.travelTo(town);
        for (std::string& row : G.Map) {
            for (char& c : row) {
                if (c >= 'a' && c <= 'u') c = 'A';
            }
        }
        t.Draw_Position();
        return t;
    }

    // Saved and continued after every step; the continued game is as unbeatable as the first.
    RoadPlay chain(std::vector<RoadHook> hooks = {}) {
        const bool god = G.GodMode;
        return {.saveFolder = folder_.string(), .hooks = std::move(hooks), .afterContinue = [god] {
                    G.GodMode = god;
                }};
    }

    // The status sheet shows the talismans held from its next tick on.
    static bool onTheStatusSheet(const char* picture) {
        platform::advance(1000);
        return platform::screen(screens::Status).picture(picture).visible();
    }

    // Out through the vortex the award wrote on the start cell.
    void leaveByTheVortex() {
        p.walkTo(4, 4);
        p.leaveTown();
        EXPECT_EQ(G.QuestItem, stages::NotBegun);
    }

    static int standing(char letter) {
        int n = 0;
        for (const std::string& row : G.Map)
            n += static_cast<int>(std::count(row.begin(), row.end(), letter));
        return n;
    }

    // Runs the test's body; what the player throws fails the test with its message.
    template <typename Body> void play(Body body) {
        try {
            body();
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
    }

    Player p;
    std::filesystem::path folder_;
};

} // namespace

TEST_F(RoadTest, Dalmuth) {
    play([&] {
        arrive("Dalmuth", 0);
        EXPECT_EQ(cellAt(3, 4), 'C') << "no way out before the award";
        // No talk of the road opens a box.
        int boxesBefore = 0;
        std::vector<RoadHook> noBox;
        for (const RoadStep& s : dalmuthRoad().steps)
            noBox.push_back(
                {s.name, [&boxesBefore] { boxesBefore = Player::boxesShown(); },
                 [&boxesBefore, name = s.name] { EXPECT_EQ(Player::boxesShown(), boxesBefore) << name; }});
        RoadPlay how = chain(noBox);
        how.check = [](const RoadStep&) {
            EXPECT_EQ(G.PendantOfChanneling, G.QuestItem == stages::dalmuth::Done);
        };
        p.playRoad(dalmuthRoad(), how);
        EXPECT_TRUE(onTheStatusSheet("imgpendant"));
    });
}

TEST_F(RoadTest, Osgaloth) {
    play([&] {
        arrive("Osgaloth", 5000);
        p.playRoad(osgalothRoad(), chain());
        EXPECT_TRUE(G.SheathOfKingAster);
    });
}

TEST_F(RoadTest, Ogrin) {
    play([&] {
        arrive("Ogrin", 0);
        EXPECT_EQ(G.Strength, 0);
        EXPECT_EQ(cellAt(3, 4), 'A') << "no way out before the award";
        RoadPlay how = chain({{"the weight man trains", {}, [] { EXPECT_EQ(G.Strength, 6); }},
                              // The dragon against a Knight made strong for it, who cannot die.
                              {"the dragon beaten",
                               [this] {
                                   G.Strength = 2000;
                                   G.GodMode = true;
                                   p.watchEachKey([] {
                                       if (Player::onView(screens::Battle)) {
                                           EXPECT_EQ(G.EnemyName, "Dragon");
                                       }
                                   });
                               },
                               [this] { p.watchEachKey({}); }}});
        how.afterContinue = [] { G.GodMode = G.Strength >= 2000; };
        how.check = [](const RoadStep&) { EXPECT_EQ(G.DragonStone, G.QuestItem == stages::ogrin::Done); };
        p.playRoad(ogrinRoad(), how);
        EXPECT_TRUE(onTheStatusSheet("imgstone"));
        leaveByTheVortex();
    });
}

TEST_F(RoadTest, Tyrolia) {
    play([&] {
        arrive("Tyrolia", 5000);
        p.playRoad(tyroliaRoad(), chain());
        EXPECT_TRUE(G.RingOfValor);
    });
}

TEST_F(RoadTest, Peromatica) {
    play([&] {
        arrive("Peromatica", 20000);
        auto token = [] { return platform::screenAs<TownScreen>("Peromatica").tmrmover->on(); };
        p.playRoad(peromaticaRoad(),
                   chain({// The bone's skeleton comes as the veteran, the commander without a word.
                          {"the bone's skeleton", {}, [] { EXPECT_EQ(G.EnemyName, ""); }},
                          {"the wind token runs", {}, [&] { EXPECT_TRUE(token()); }},
                          {"the wind token caught", {}, [&] {
                               EXPECT_FALSE(token());
                               EXPECT_EQ(standing('Q'), 0);
                           }}}));
        EXPECT_TRUE(G.CrystalStaff);
        leaveByTheVortex();
    });
}

TEST_F(RoadTest, Palleth) {
    play([&] {
        arrive("Palleth", 20000);
        // The fights give armor and weapon points of their own; the shirt and the sword give 50.
        std::int32_t before = 0;
        p.playRoad(pallethRoad(),
                   chain({{"the young fighter follows",
                           {},
                           [] {
                               auto& t = platform::screenAs<TownScreen>("Palleth");
                               EXPECT_EQ(t.I_X, 7);
                               EXPECT_EQ(t.I_Y, 3);
                               EXPECT_EQ(t.I_Previous, "D");
                           }},
                          {"the young fighter kicks the door in", {}, [] { EXPECT_EQ(G.Char_X + 1, 25); }},
                          {"Erxmenter's shirt", [&] { before = G.ArmorStrength; },
                           [&] { EXPECT_EQ(G.ArmorStrength, before + 50); }},
                          {"the second knight's sword", [&] { before = G.WeaponPower; },
                           [&] { EXPECT_EQ(G.WeaponPower, before + 50); }},
                          {"the undead squad", {}, [] {
                               EXPECT_EQ(G.Char_X + 1, 23) << "pushed right, below the guard again";
                           }}}));
        EXPECT_TRUE(G.GoldenGloves);
        leaveByTheVortex();
    });
}

// Each town's road played on from arrival to the reward with no save between its steps, so
// that each step's checks see the game as play left it, not as a continued game restores it
// (a continued game may show pictures that play has yet to show).
struct PlayedOn {
    const Road& (*road)();
    int strength;
};

void PrintTo(const PlayedOn& played, std::ostream* out) {
    *out << played.road().town;
}

class RoadPlayedOn : public RoadTest, public ::testing::WithParamInterface<PlayedOn> {};

TEST_P(RoadPlayedOn, FromArrivalToTheReward) {
    const Road& road = GetParam().road();
    play([&] {
        arrive(road.town, GetParam().strength);
        // Ogrin's dragon against a Knight made strong for it, who cannot die.
        std::vector<RoadHook> hooks;
        if (&road == &ogrinRoad())
            hooks.push_back({"the dragon beaten", [] {
                                 G.Strength = 2000;
                                 G.GodMode = true;
                             }});
        p.playRoad(road, {.hooks = hooks});
        EXPECT_NE(G.QuestItem, stages::NotBegun);
        const bool rewards[] = {G.PendantOfChanneling, G.SheathOfKingAster, G.CrystalStaff,
                                G.GoldenGloves,        G.DragonStone,       G.RingOfValor};
        EXPECT_EQ(std::count(std::begin(rewards), std::end(rewards), true), 1) << "the town's talisman";
    });
}

INSTANTIATE_TEST_SUITE_P(EachTown, RoadPlayedOn,
                         ::testing::Values(PlayedOn{dalmuthRoad, 0}, PlayedOn{osgalothRoad, 5000},
                                           PlayedOn{ogrinRoad, 0}, PlayedOn{tyroliaRoad, 5000},
                                           PlayedOn{peromaticaRoad, 20000}, PlayedOn{pallethRoad, 20000}),
                         [](const auto& info) { return std::string(info.param.road().town); });

// Every talisman held, a hundred enemies killed, a few levels and Death Fairies. The gate
// counter is not saved: the continued circle counts the gates it finds open, so the next gate
// asks for the next talisman. Then the warp, and Polyform in the form that answers the class.
class StoneCircleRoad : public RoadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StoneCircleRoad, ThroughTheGatesToTheEnding) {
    const std::string charType = GetParam();
    play([&] {
        arrive(screens::SCircle, 2000, charType.c_str());
        G.PendantOfChanneling = G.SheathOfKingAster = G.CrystalStaff = true;
        G.GoldenGloves = G.DragonStone = G.RingOfValor = true;
        G.EnemiesKilled = 100;
        G.Level = 3;
        RoadPlay how = chain();
        how.check = [](const RoadStep& step) {
            int opened = 0; // the gates of the road up to this step
            for (const RoadStep& s : stoneCircleRoad().steps) {
                opened += std::string(s.name).rfind("the gate of", 0) == 0 ? 1 : 0;
                if (&s == &step) break;
            }
            EXPECT_EQ(platform::screenAs<TownScreen>(screens::SCircle).STalismans, opened) << step.name;
            const bool held[] = {G.PendantOfChanneling, G.SheathOfKingAster, G.CrystalStaff,
                                 G.GoldenGloves,        G.DragonStone,       G.RingOfValor};
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(held[k], k >= opened) << kGates[k].talisman;
            EXPECT_EQ(G.XenirSword, G.QuestItem == stages::scircle::GotXenirSword);
        };
        p.playRoad(stoneCircleRoad(), how);
        EXPECT_EQ(G.Char_Y + 1, 10) << "back on the vortex after Eretharr";
        EXPECT_EQ(G.Char_X + 1, 11);
        EXPECT_EQ(G.Level, 2);
        EXPECT_EQ(G.DeathFairies, 0);

        p.walkTo(6, 14);
        p.keys("8"); // into the ring of stones
        EXPECT_EQ(Player::lastLine(),
                  "You realize you have stepped into the an ancient realm bounded by Stones. "
                  "This must be the vortex to Polyform!");
        // Polyform as the fight begins: the form that answers the class, and the Xenir Sword.
        bool warped = false;
        p.watchEachKey([&] {
            if (!Player::onView(screens::Battle)) return;
            warped = true;
            EXPECT_EQ(
                Player::lastLine(),
                "You warp to Polyform's lair to rid the world of the High Dark Wizard once and for all.");
            platform::advance(1); // the set-up
            const Battle& b = platform::screenAs<Battle>(screens::Battle);
            EXPECT_EQ(b.imgload.assetName(), charType == "Knight" ? "imgkpolyform" : "imgwpolyform");
            EXPECT_TRUE(b.cmdxenir.visible());
        });
        p.talk(); // the warp: Polyform, fought to the final victory
        p.watchEachKey({});
        EXPECT_TRUE(warped);
        EXPECT_EQ(G.QuestItem, stages::scircle::Polyform);
        EXPECT_EQ(G.EnemyName, charType == "Knight" ? "KPolyform" : "WPolyform");
        EXPECT_FALSE(platform::loadedScreen(screens::SCircle));
        EXPECT_FALSE(platform::loadedScreen(screens::Battle));
        EXPECT_FALSE(platform::loadedScreen(screens::Status));
        EXPECT_TRUE(platform::loadedScreen(screens::Ending));
    });
}

INSTANTIATE_TEST_SUITE_P(EachClass, StoneCircleRoad, ::testing::Values("Knight", "Wizard"),
                         [](const auto& info) { return std::string(info.param); });

// The weightlifter walks into the hall behind the character, into the inn's corner at
// (5, 22), whose other ways are the innkeeper, a wall and the old villager at home: he takes
// the one way out, and the step back onto him swaps the two, in play and in a game saved
// there with the follower on the map, which continues with him following, and the hall's
// floor where he stood.
class OgrinsFollower : public RoadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OgrinsFollower, InTheHallsDeadEndSwapsPlaces) {
    const bool continued = GetParam();
    play([&] {
        arrive("Ogrin", 0);
        p.playRoad(ogrinRoad(), {.until = "the weight man follows"});
        p.walkTo(5, 22);
        EXPECT_EQ(cellAt(6, 22), '6');
        EXPECT_EQ(cellAt(5, 21), '4');
        EXPECT_EQ(cellAt(4, 22), '9');
        if (continued) {
            p.saveAndContinue((folder_ / "follower.vrh").string());
            EXPECT_EQ(cellAt(6, 22), '6');
        }
        p.walkTo(6, 22); // onto him: one key, "2"
        EXPECT_EQ(G.Char_Y + 1, 6);
        EXPECT_EQ(G.Char_X + 1, 22);
        EXPECT_EQ(cellAt(5, 22), '6');
        EXPECT_EQ(cellAt(6, 22), 'R') << "he leaves the floor the hall shows there, not grass";
        EXPECT_EQ(standing('6'), 1);
        // And home with the man.
        p.playRoad(ogrinRoad(), {.from = "the weight man home, the second villager lost",
                                 .until = "the weight man home, the second villager lost"});
    });
}

INSTANTIATE_TEST_SUITE_P(InPlayAndContinued, OgrinsFollower, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Continued" : "InPlay"); });

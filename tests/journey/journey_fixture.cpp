/*
 * Implements the journey fixture's helpers, which play the game through the headless platform as a
 * player would: they click buttons, type keys, queue dialog answers and random draws, and advance
 * the virtual clock. SetUp and newRun both register the game's screens. newRun also resets the
 * platform and the game state and seeds the random source with 7, so a second run starts the same
 * way each time. The map helpers read and write the shared game state through cellAt and setCell.
 * The music helpers look through the recorded sound events to tell which piece a town opened.
 */
#include "journey_fixture.h"

#include "app/register_game_screens.h"
#include "core/shared_procedures.h"

#include "platform/app.h"
#include "platform/screens.h"

#include <memory>

void JourneyTest::SetUp() {
    // The headless platform must be set up before the game's screens can be registered on it.
    HeadlessTest::SetUp();
    registerGameScreens();
}

void JourneyTest::registerGameScreens() {
    ::registerGameScreens();
}

void JourneyTest::walkOutOfTheUnderworld() {
    Underworld& u = underworld();
    // The buttons are clicked in this order, and each click must succeed; the button's name tells
    // which one failed.
    for (platform::Button* b : {&u.cmdbegin, &u.Command3, &u.cmdgods, &u.cmdgotown, &u.Command4, &u.cmdgo}) {
        ASSERT_TRUE(b->click()) << b->name();
    }
    // Three draws of 0.0 are queued, and the name is typed in three different letter cases.
    platform::scriptRandom({0.0, 0.0, 0.0}); // Aether, three times
    boxes().input("Aether").ok().input("aether").ok().input("AETHER").ok();
    ASSERT_TRUE(u.cmdtest.click());
    ASSERT_TRUE(u.cmdgo3.click());
    // The 0.9 draw is queued before item 7 of the list is chosen.
    platform::scriptRandom({0.9});
    ASSERT_TRUE(u.lstmain.choose(7)); // the stone
    boxes().ok();                     // the great wind
    ASSERT_TRUE(u.cmdleave.click());
}

void JourneyTest::beginKnightGame(const std::string& name) {
    platform::Form& title = platform::screen("Introduction");
    title.show();
    boxes()
        .input("BELORIN",
               "Type in the word that activates your magic sword. You were given this word in Farlumen.")
        .ok("Supreme Knight Character Selected. Your sword is Gladonthard.");
    ASSERT_TRUE(title.button("Command2").click());
    boxes()
        .input(name, "What is your name?")
        .ok("Your name is " + name + ". If you are displeased, begin your journey anew.");
    ASSERT_TRUE(title.button("cmdstart").click());
    // Every queued box must have been used, so any expected dialog that did not appear fails here.
    ASSERT_EQ(boxes().pending(), 0u);
}

TownScreen& JourneyTest::travelTo(const std::string& name) {
    // Maps town names to town-selection buttons. A name not in this table clicks nothing.
    static const std::pair<const char*, const char*> kButtons[] = {
        {"Dalmuth", "cmddalmuth"},     {"Osgaloth", "cmdosgaloth"}, {"Peromatica", "cmdperomatica"},
        {"Palleth", "cmdpalleth"},     {"Ogrin", "cmdogrin"},       {"Tyrolia", "cmdtyrolia"},
        {"SCircle", "cmdstonecircle"},
    };
    platform::Form& towns = platform::screen("Townselection");
    for (const auto& [townName, button] : kButtons) {
        if (name == townName) {
            EXPECT_TRUE(towns.button(button).click()) << button;
        }
    }
    platform::advance(25); // the town's piece starts once the click has been handled
    return town(name);
}

void JourneyTest::newRun() {
    // Order matters: the platform is reset first, then the screens are registered on it, then G is
    // cleared and the random source is seeded.
    platform::resetHeadless();
    registerGameScreens();
    resetGameState();
    platform::seedRandom(7);
}

void JourneyTest::continueInNewRun(const std::string& file) {
    newRun();
    platform::Form& title = platform::screen("Introduction");
    title.show();
    // The file dialog's answer must be queued before "Continue" is clicked.
    boxes().openFile(file);
    ASSERT_TRUE(title.button("Command3").click());
}

void JourneyTest::walk(TownScreen& t, const std::string& keys) {
    for (char k : keys)
        t.typeKey(k, true);
}

void JourneyTest::clearMonsters(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            char c = cellAt(row, column);
            // The bounds are inclusive, and the letters 'a' to 'u' count as monsters. For example,
            // (2,6,1,14) covers 5 rows by 14 columns.
            if (c >= 'a' && c <= 'u') setCell(row, column, 'A');
        }
    }
}

void JourneyTest::placeMonster(TownScreen& t, int row, int column, char letter) {
    setCell(row, column, letter);
    // setCell changes only the map, so the town is redrawn to show the monster.
    t.Draw_Position();
}

bool JourneyTest::onView(const std::string& name) {
    platform::Form* f = platform::loadedScreen(name);
    // loadedScreen gives null for a screen that is not loaded, which counts as not on view.
    return f && f->visible();
}

int JourneyTest::slashUntilTheFightEnds(int mostBlows) {
    Battle& b = battle();
    int blows = 0;
    // The loop stops when the battle unloads, when Slash goes off, or at mostBlows; hitting the
    // limit (40 by default) fails the EXPECT_LT below.
    while (b.loaded() && b.cmdslash.enabled() && blows < mostBlows) {
        EXPECT_TRUE(b.cmdslash.click());
        settle(); // the enemy's answer
        ++blows;
    }
    EXPECT_LT(blows, mostBlows) << "the fight did not end";
    return blows;
}

std::vector<std::string> JourneyTest::townMusicOpened() {
    std::vector<std::string> out;
    for (const auto& e : sound().events) {
        // Only the "Open" events of the background-music device are kept, and they carry the file
        // opened.
        if (e.device == "Music.midiplayer" && e.command == "Open") out.push_back(e.file);
    }
    return out;
}

std::string JourneyTest::lastTownPiece() {
    std::vector<std::string> opened = townMusicOpened();
    return opened.empty() ? "" : opened.back();
}

bool JourneyTest::isPieceOf(const std::string& file, int first, int count) {
    // The range is first to first+count-1. For example, Palleth's (10, 4) accepts vrh10.mid
    // through vrh13.mid.
    for (int n = first; n < first + count; ++n) {
        if (file == "vrh" + std::to_string(n) + ".mid") return true;
    }
    return false;
}

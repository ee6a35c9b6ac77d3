// The walk through the Underworld: its set-up, the square and its buildings, the temple's
// gods, the guard, and the way back to the living.
#include "underworld_fixture.h"

#include "core/music.h"
#include "underworld/gods.h"
#include "underworld/narration.h"

#include "platform/app.h"

#include <functional>

namespace {
// The four building buttons as `onView` lists them at the square.
const std::string kBuildings = "Command1 Command2 Command3 Command4";
} // namespace

TEST_F(UnderworldTest, EachVisitStartsAtTheGatesAndForgetsOnlyWhatItsSetUpResets) {
    Underworld& u = underworld();
    // Every field set here is one that the set-up either resets or keeps; the checks after
    // `open()` tell which.
    u.Fpass = true;
    u.Gods = 7;
    u.Prophet = "3";
    u.Rriddle = 4;
    u.Time = 9;
    u.Riddler[0] = 55;
    u.Riddler[5] = 33;
    G.FreeBattle = "On";
    G.EncounterX = 12;
    G.EncounterY = 7;
    open();

    EXPECT_FALSE(u.Fpass);
    EXPECT_EQ(u.Gods, 0);
    EXPECT_EQ(u.Prophet, "P");
    EXPECT_EQ(u.Rriddle, 0);
    EXPECT_EQ(u.Time, 0);
    // The set-up writes 101 into the first riddle slot only; slot 5 keeps its 33.
    EXPECT_EQ(u.Riddler[0], 101);
    EXPECT_EQ(u.Riddler[5], 33) << "the older riddles are remembered";
    EXPECT_EQ(G.FreeBattle, "Off");
    EXPECT_EQ(G.EncounterX, -1);
    EXPECT_EQ(G.EncounterY, -1);

    EXPECT_TRUE(u.visible());
    EXPECT_EQ(u.caption(), "Underworld");
    EXPECT_EQ(u.clientWidth(), 636);
    EXPECT_EQ(u.clientHeight(), 469);
    EXPECT_EQ(u.lblmain.caption(), narration::Arrival);
    EXPECT_EQ(onView(), "cmdbegin");
    EXPECT_EQ(symbolShown(), "");
    EXPECT_EQ(u.lstmain.items().size(), 8u);
    // The letters of the ten god pictures, each loaded as a control named "img" plus the letter.
    for (char g : std::string("abdfhopqtz")) {
        EXPECT_NE(u.picture(std::string("img") + g).picture(), nullptr) << g;
    }

    // Opened again while it is open: shown as it is, no set-up.
    u.Fpass = true;
    ASSERT_TRUE(u.cmdbegin.click());
    open();
    EXPECT_TRUE(u.Fpass);
    EXPECT_EQ(onView(), kBuildings);
}

// Each button of the walk, from where the player stands, and what follows.
TEST_F(UnderworldTest, TheWalkTellsEachPlaceAndOffersItsWaysOn) {
    // One row of the walk: `before` brings the screen to the place, `button` is clicked, and the
    // last two fields are the expected narration and controls on view.
    struct Step {
        const char* what;
        std::function<void(Underworld&)> before;
        const char* button;
        std::string narration;
        std::string onView;
    };
    auto atTheSquare = [](Underworld& u) { u.cmdbegin.click(); };
    const std::vector<Step> steps = {
        {"arrival", [](Underworld&) {}, "cmdbegin", narration::Gatekeeper, kBuildings},
        {"the shop", atTheSquare, "Command1", narration::DeathFairyShop, "cmdriddle cmdgotown"},
        {"the temple", atTheSquare, "Command3", narration::Temple, "cmdgods cmdgotown"},
        {"the guard before the temple", atTheSquare, "Command4", narration::GuardRefuses, kBuildings},
        {"back from the shop", [](Underworld& u) { u.cmdbegin.click(), u.Command1.click(); }, "cmdgotown",
         narration::BackOutside, kBuildings},
        {"the guard after the temple",
         [](Underworld& u) {
             // Comma-joined clicks run left to right with their results ignored; the temple's
             // Speak is what lets the guard pass afterwards.
             u.cmdbegin.click(), u.Command3.click(), u.cmdgods.click(), u.cmdgotown.click();
         },
         "Command4", narration::GuardLetsPass, "cmdgo"},
        {"past the gates",
         [](Underworld& u) {
             u.cmdbegin.click(), u.Command3.click(), u.cmdgods.click(), u.cmdgotown.click(),
                 u.Command4.click();
         },
         "cmdgo", narration::HallOfTheGods, "cmdtest"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(startCase(s.what));
        Underworld& u = open();
        s.before(u);
        // The button is looked up by name, so a row can name any control the screen has.
        ASSERT_TRUE(u.button(s.button).click());
        EXPECT_EQ(u.lblmain.caption(), s.narration);
        EXPECT_EQ(onView(), s.onView);
    }
}

TEST_F(UnderworldTest, OneSpeakInTheTempleIsWhatTheGuardWantsToSee) {
    Underworld& u = open();
    u.cmdbegin.click();
    // Before any Speak the guard refuses and `Fpass` stays false.
    u.Command4.click();
    EXPECT_FALSE(u.Fpass);
    u.Command3.click();
    u.cmdgods.click();
    EXPECT_TRUE(u.Fpass);
    EXPECT_EQ(symbolShown(), "imga");
    u.cmdgotown.click();
    EXPECT_EQ(symbolShown(), "") << "the picture is cleared outside";
    ASSERT_TRUE(u.Command4.click());
    EXPECT_EQ(onView(), "cmdgo");
    // Speak left `Gods` at 2; passing the gates with `cmdgo` sets it back to 0.
    EXPECT_EQ(u.Gods, 2);
    u.cmdgo.click();
    EXPECT_EQ(u.Gods, 0);
}

TEST_F(UnderworldTest, SpeakShowsTheTenGodsInTurnAndThenTheFirstAgain) {
    Underworld& u = open();
    u.cmdbegin.click();
    u.Command3.click();
    // Eleven clicks: the eleventh uses `click % 10` = 0 and expects the first god again.
    for (int click = 0; click < 11; ++click) {
        const God& god = GodSymbols()[static_cast<std::size_t>(click % 10)];
        ASSERT_TRUE(u.cmdgods.click());
        EXPECT_EQ(u.lblmain.caption(), god.sentence) << click;
        EXPECT_EQ(symbolShown(), god.picture) << click;
    }
    EXPECT_EQ(u.Gods, 2);
}

TEST_F(UnderworldTest, TheProphetGivesOneHintAVisitByTheClass) {
    struct Case {
        const char* charType;
        int hint;
        const char* phrase; // nullptr: the narration stays as it was
    };
    // One row a roll, each named by a phrase of its hint; the first hint has a form for each class.
    const Case cases[] = {
        {"Knight", 0,
         "the Sheath of King Aster, the Golden Gloves of Combat, and the all-powerful Xenir Sword. "
         "The Crystal Staff and the Pendant of Channeling will do you no good."},
        {"Wizard", 0,
         "the Crystal Staff, the Pendant of Channeling, and the all-powerful Xenir Sword. The Sheath of "
         "King Aster and the Golden Gloves of Combat will do you no good."},
        {"Stranger", 0, nullptr},
        {"Knight", 1, "never meet while gaining experience in the free battles"},
        {"Wizard", 2, "You must know the names and the symbols of the gods"},
        {"Knight", 3, "Beware the Reaper and the Death Knight."},
        {"Wizard", 4, "find the place of each town's talisman"},
        {"Knight", 5, "a high level or the Xenir Sword is a necessity"},
        {"Wizard", 6, "a very evil character would join Polyform"},
        {"Knight", 7, "his name is LaBan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(std::string(c.charType) + " " + std::to_string(c.hint)));
        G.CharType = c.charType;
        Underworld& u = open();
        u.cmdbegin.click();
        // `pick(c.hint, 8)` makes R(8) give the hint number, which `Prophet` then holds as text.
        platform::scriptRandom({pick(c.hint, 8)});
        ASSERT_TRUE(u.Command2.click());
        EXPECT_EQ(u.Prophet, std::to_string(c.hint));
        if (c.phrase) {
            EXPECT_NE(u.lblmain.caption().find(c.phrase), std::string::npos) << u.lblmain.caption();
        } else {
            // A class with no form of hint 0 leaves the square's Gatekeeper narration unchanged.
            EXPECT_EQ(u.lblmain.caption(), narration::Gatekeeper);
        }
        EXPECT_EQ(onView(), "cmdgotown");
        u.cmdgotown.click();
        EXPECT_EQ(u.lblmain.caption(), narration::BackOutsideHouseGone);
        // After the hint the prophet's house, `Command2`, is gone from the square.
        EXPECT_EQ(onView(), "Command1 Command3 Command4");
        u.Command1.click();
        u.cmdgotown.click();
        EXPECT_EQ(u.lblmain.caption(), narration::BackOutsideHouseGone) << "every return after the hint";
        EXPECT_FALSE(u.Command2.visible());
    }
}

TEST_F(UnderworldTest, TheProphetsHouseIsBackAtTheNextVisit) {
    Underworld& u = open();
    u.cmdbegin.click();
    u.Command2.click();
    u.cmdgotown.click();
    EXPECT_FALSE(u.Command2.visible());
    // Only an unload followed by a fresh open runs the set-up, which brings the house back and
    // resets `Prophet` to "P".
    u.unload();
    open();
    u.cmdbegin.click();
    EXPECT_EQ(onView(), kBuildings);
    EXPECT_EQ(u.Prophet, "P");
}

TEST_F(UnderworldTest, LeavingBringsTheCharacterBackToLocationWithAQuarterOfTheClassMaximum) {
    struct Case {
        const char* charType;
        int level;
        int hp;
    };
    // The expected HP after leaving: Wizard 7 gets 525, Knight 7 gets 1050, Knight 8 gets 1200. A
    // class outside these keeps its -40.
    const Case cases[] = {{"Wizard", 7, 525}, {"Knight", 7, 1050}, {"Knight", 8, 1200}, {"Stranger", 7, -40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(std::string(c.charType) + " " + std::to_string(c.level)));
        G.CharType = c.charType;
        G.Level = c.level;
        G.HP = -40;
        Underworld& u = open();
        u.cmdleave.setVisible(true); // as the final room leaves it
        // The Great Wind OK box must be queued before the click that shows it.
        boxes().ok(narration::GreatWind);
        ASSERT_TRUE(u.cmdleave.click());
        EXPECT_EQ(G.HP, c.hp);
        EXPECT_FALSE(u.loaded());
        EXPECT_TRUE(platform::screen("Dalmuth").visible());
        // Advancing 25 lets the town's music start; the player gets only an Open and a Play.
        platform::advance(25);
        const auto opened = sound().commandsOf("Music.midiplayer");
        EXPECT_EQ(opened, (std::vector<std::string>{"Open", "Play"}));
        EXPECT_FALSE(platform::quitRequested());
    }
}

TEST_F(UnderworldTest, OpenedBeforeAnyTownTheWayOutShowsNothingNew) {
    // With no location and Dalmuth unloaded, the way out has no town to show; `Townselection` is
    // some other screen left open.
    G.Location = "";
    platform::screen("Dalmuth").unload();
    platform::Form& developer = platform::screen("Townselection"); // any screen left open beside it
    developer.show();
    Underworld& u = open();
    u.cmdleave.setVisible(true);
    boxes().ok();
    u.cmdleave.click();
    EXPECT_FALSE(u.loaded());
    EXPECT_TRUE(developer.visible());
    platform::advance(25);
    // With no town there is no music to start.
    EXPECT_TRUE(sound().commandsOf("Music.midiplayer").empty());
}

// The doomed character is not left in a window with no way out: the close box asks to quit.
TEST_F(UnderworldTest, TheCloseBoxAsksToQuitTheGame) {
    Underworld& u = open();
    // A No answer keeps the window open and requests no quit; the Yes below then requests it.
    boxes().no("Are you sure you want to quit?");
    u.closeRequested();
    EXPECT_FALSE(platform::quitRequested());
    EXPECT_TRUE(u.visible());
    boxes().yes("Are you sure you want to quit?");
    u.closeRequested();
    EXPECT_TRUE(platform::quitRequested());
}

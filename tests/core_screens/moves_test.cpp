// Town selection and the moves between screens: which screen is in front, which stay
// loaded behind, which go, after each move.
#include "stand_ins.h"

#include "core/introduction.h"
#include "core/music.h"
#include "core/save_file.h"
#include "core/shared_procedures.h"
#include "core/status.h"
#include "core/townselection.h"

#include <functional>
#include <set>

using platform::Form;
using platform::loadedScreen;
using platform::screen;

namespace {

// Collects the listed screens that are loaded but not visible. Screens that are not loaded are
// skipped because loadedScreen gives no form for them, and names outside the list never appear.
std::set<std::string> loadedHidden() {
    std::set<std::string> out;
    for (const char* name : {"Townselection", "Dalmuth", "Osgaloth", "Battle", "Underworld", "Bank", "Quit",
                             "Status", "Music"}) {
        if (Form* f = loadedScreen(name); f && !f->visible()) out.insert(name);
    }
    return out;
}

struct MoveCase {
    const char* move;
    // Both "" and "Townselection" leave the town selection in front, and any other value is
    // entered with enterTown before the case's own set-up runs.
    std::string location;         // Location before the move ("" leaves the town selection in front)
    std::function<void()> before; // further set-up
    std::function<void()> act;
    // When several screens are on view, onView names them separated by spaces, as in
    // "Townselection Bank".
    const char* shown;            // on view afterwards
    std::set<std::string> hidden; // loaded but hidden afterwards
};

class MovesTest : public CoreScreensTest {};

} // namespace

// Status and Music stay loaded behind after every move. Bank, battle and save moves from a town
// keep the town loaded but hidden. The same moves made at the town selection show their screen
// beside it instead of hiding it. A town button leaves the town selection unloaded.
TEST_F(MovesTest, EachMoveLeavesTheScreensAsTheGameExpects) {
    auto townSelection = [] { return &platform::screenAs<Townselection>("Townselection"); };
    const MoveCase cases[] = {
        {"town button (status sheet hidden)",
         "",
         [] {},
         [&] { townSelection()->cmddalmuth.click(); },
         "Dalmuth",
         {"Status", "Music"}},
        {"town button (status sheet on view)",
         "",
         [] { screen("Status").show(); },
         [&] { townSelection()->cmdosgaloth.click(); },
         "Osgaloth",
         {"Status", "Music"}},
        {"Gain Exp", "", [] {}, [&] { townSelection()->mnugexp.click(); }, "Battle", {"Status", "Music"}},
        {"Go_To_Bank", "Dalmuth", [] {}, [] { Go_To_Bank(); }, "Bank", {"Dalmuth", "Status", "Music"}},
        {"Start_Battle", "Dalmuth", [] {}, [] { Start_Battle(); }, "Battle", {"Dalmuth", "Status", "Music"}},
        {"Start_Battle, battle already loaded behind the status sheet",
         "Dalmuth",
         [] {
             // With Battle already loaded and the status sheet in front, Start_Battle shows Battle
             // beside the status sheet and hides neither.
             screen("Battle").load();
             screen("Status").show();
         },
         [] { Start_Battle(); },
         "Battle Status",
         {"Dalmuth", "Music"}},
        {"Leave_Underworld to a town",
         "Dalmuth",
         [] {
             // This mimics a lost fight: the town is hidden and the Underworld is in front.
             // Leave_Underworld must show the town again and leave no Underworld behind.
             screen("Dalmuth").hide();
             screen("Underworld").show();
         },
         [] { Leave_Underworld(); },
         "Dalmuth",
         {"Status", "Music"}},
        {"Open_Save_Menu",
         "Dalmuth",
         [] { screen("Status").show(); },
         [] { Open_Save_Menu(); },
         "Quit",
         {"Dalmuth", "Status", "Music"}},
        {"Go_To_Bank at the town selection",
         "Townselection",
         [] {},
         [] { Go_To_Bank(); },
         "Townselection Bank",
         {"Status", "Music"}},
        {"Start_Battle at the town selection",
         "Townselection",
         [] {},
         [] { Start_Battle(); },
         "Townselection Battle",
         {"Status", "Music"}},
        {"Open_Save_Menu at the town selection",
         "Townselection",
         [] {},
         [] { Open_Save_Menu(); },
         "Townselection Quit",
         {"Status", "Music"}},
        {"bank Return",
         "Dalmuth",
         [] { Go_To_Bank(); },
         [] { screen("Bank").button("cmdreturn").click(); },
         "Dalmuth",
         {"Status", "Music"}},
        {"status sheet Return to Game",
         "Dalmuth",
         [] {
             // The status sheet is placed in front of the hidden town. Return to Game must bring
             // the town back, while the status sheet stays loaded behind it.
             screen("Dalmuth").hide();
             screen("Status").show();
             platform::advance(1000); // the first tick enables the button
         },
         [] { screen("Status").button("cmdreturn").click(); },
         "Dalmuth",
         {"Status", "Music"}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(startCase(c.move));
        beginGame();
        if (!c.location.empty() && c.location != "Townselection") enterTown(c.location);
        c.before();
        c.act();
        EXPECT_EQ(onView(), c.shown);
        EXPECT_EQ(loadedHidden(), c.hidden);
    }
}

// Besides checking the captions, this test shows that each load of the town selection sets
// Location back to "Townselection" and empties QuestItem.
TEST_F(MovesTest, TownSelectionTextsAndLoad) {
    beginGame();
    auto& t = platform::screenAs<Townselection>("Townselection");
    EXPECT_EQ(t.caption(), "Town Description");
    EXPECT_EQ(t.Label1.caption(), "Descriptions of Towns");
    EXPECT_EQ(t.mnubattlefield.caption(), "&Battlefield");
    EXPECT_EQ(t.mnugexp.caption(), "&Gain Exp");
    EXPECT_EQ(t.mnugexp.parent(), &t.mnubattlefield);
    // The two descriptions with a double blank after a full stop.
    EXPECT_NE(t.Label8.caption().find("wizard.  Be wary"), std::string::npos);
    EXPECT_NE(t.Label7.caption().find("youth.  The greatest"), std::string::npos);
    const std::string end =
        "Polymorph is said to live in this place, so if you feel ready to battle him, come!";
    EXPECT_EQ(t.Label10.caption().substr(t.Label10.caption().size() - end.size()), end);
    EXPECT_EQ(t.Label10.height(), 57);
    // Tab order: down the buttons from Dalmuth to the stone circle.
    std::vector<std::string> buttons;
    // controls() gives the controls in tab order; only buttons are kept, compared by caption.
    for (auto* c : t.controls()) {
        if (c->kind() == platform::ControlKind::Button)
            buttons.push_back(static_cast<platform::Button*>(c)->caption());
    }
    EXPECT_EQ(buttons, (std::vector<std::string>{"Dalmuth", "Osgaloth", "Peromatica", "Palleth",
                                                 "Town of Ogrin", "Tyrolia", "Stone Circle"}));

    // Each load empties the quest stage.
    G.QuestItem = "Apple";
    // The screen is unloaded first so that show runs its load again rather than just making it
    // visible.
    t.unload();
    G.Location = "Dalmuth";
    t.show();
    EXPECT_EQ(G.Location, "Townselection");
    EXPECT_EQ(G.QuestItem, "");
}

TEST_F(MovesTest, TownButtonsSetLocationAndChooseTheTownsMusic) {
    struct Case {
        const char* button;
        const char* town;
        const char* firstPiece;
    } cases[] = {
        {"cmddalmuth", "Dalmuth", "vrh1.mid"},       {"cmdosgaloth", "Osgaloth", "vrh4.mid"},
        {"cmdperomatica", "Peromatica", "vrh7.mid"}, {"cmdpalleth", "Palleth", "vrh10.mid"},
        {"cmdogrin", "Ogrin", "vrh18.mid"},          {"cmdtyrolia", "Tyrolia", "vrh14.mid"},
        {"cmdstonecircle", "SCircle", "vrh22.mid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(c.button));
        beginGame();
        G.QuestItem = "left over";
        // With the random draw scripted to 0.0, each town's first piece is the one named in its
        // row.
        platform::scriptRandom({0.0});
        screen("Townselection").button(c.button).click();
        EXPECT_EQ(G.Location, c.town);
        // If Music is not loaded, "" is compared instead, so the row fails rather than reading an
        // absent screen.
        EXPECT_EQ(screen("Music").loaded() ? platform::screenAs<Music>("Music").Midi : "", c.firstPiece);
        // The town was built and shown while the town selection was still there, then it went.
        EXPECT_EQ(screenLog(),
                  (std::vector<std::string>{"load " + std::string(c.town) + " [Townselection]"}));
        // midiAtLoad records Music's Midi as the town's load ran, which shows the piece was chosen
        // before the town was built.
        EXPECT_EQ(platform::screenAs<StandIn>(c.town).midiAtLoad, c.firstPiece)
            << "chosen before the town was built";
        EXPECT_FALSE(screen("Townselection").loaded());
        // The piece starts only once the click has been handled, 25 ms later.
        EXPECT_TRUE(sound().events.empty());
        platform::advance(25);
        EXPECT_EQ(sound().commandsOf("Music.midiplayer"), (std::vector<std::string>{"Open", "Play"}));
    }
}

// Gain Exp turns FreeBattle "On" and loads Battle while Location stays "Townselection". Leaving
// the Underworld afterwards reloads the town selection, which empties QuestItem. A level 3 Wizard
// gets 225 hit points back, a quarter of 300 × 3.
TEST_F(MovesTest, GainExpOpensFreeBattlesAndComesBackToAFreshTownSelection) {
    beginGame();
    G.QuestItem = "Apple";
    screen("Townselection").menu("mnugexp").click();
    EXPECT_EQ(G.FreeBattle, "On");
    EXPECT_EQ(G.Location, "Townselection");
    EXPECT_EQ(screenLog(), (std::vector<std::string>{"load Battle [Townselection]"}));

    // A lost free fight ends in the Underworld, which leads back to the town selection.
    screen("Battle").unload();
    screen("Underworld").show();
    G.CharType = "Wizard";
    G.Level = 3;
    Leave_Underworld();
    EXPECT_EQ(onView(), "Townselection");
    EXPECT_EQ(G.QuestItem, "");
    EXPECT_EQ(G.HP, 225);
    platform::advance(100);
    EXPECT_TRUE(sound().events.empty()) << "the town selection has no music";
}

TEST_F(MovesTest, StartBattleClosesTheTownMusicBeforeTheBattleLoads) {
    beginGame();
    enterTown("Palleth");
    Play_Town_Music();
    // The 25 ms let the delayed Open and Play happen; the clear then leaves only Start_Battle's
    // commands to compare.
    platform::advance(25);
    sound().clear();
    Start_Battle();
    auto& battle = platform::screenAs<BattleStandIn>("Battle");
    // musicOpenAtLoad is false, which shows the Close was sent before the battle's load ran.
    EXPECT_FALSE(battle.musicOpenAtLoad);
    EXPECT_EQ(sound().commandsOf("Music.midiplayer"), (std::vector<std::string>{"Close"}));
    // The battle was shown while the town was still on view; the town is hidden after.
    EXPECT_EQ(screenLog(), (std::vector<std::string>{"load Battle [Palleth]"}));
    EXPECT_EQ(onView(), "Battle");

    // Shown again while loaded: its load does not run again, but the music is closed all the same.
    battle.hide();
    screen("Palleth").show();
    Play_Town_Music();
    platform::advance(25);
    sound().clear();
    Start_Battle();
    EXPECT_EQ(battle.loads, 1);
    EXPECT_EQ(sound().commandsOf("Music.midiplayer"), (std::vector<std::string>{"Close"}));
    EXPECT_EQ(onView(), "Battle");
}

// When no town music was played, Start_Battle sends no Close or any other sound command.
TEST_F(MovesTest, StartBattleWithoutMusicSendsNothing) {
    beginGame();
    enterTown("Dalmuth");
    Start_Battle();
    EXPECT_TRUE(sound().events.empty());
}

// Class maxima are 600 hit points a level for a Knight and 300 for a Wizard. At level 4 a quarter
// gives 600 and 300, and at level 1 it gives 150 and 75. A Peasant keeps its 1234. 600 × 20000000
// / 4 is 3000000000, which passes INT32_MAX and is held at kScaledMost.
TEST_F(MovesTest, LeaveUnderworldGivesBackAQuarterOfTheClassMaximum) {
    struct Case {
        const char* charType;
        int level;
        int hp;
    } cases[] = {
        {"Knight", 4, 600},
        {"Wizard", 4, 300},
        {"Knight", 1, 150},
        {"Wizard", 1, 75},
        {"Peasant", 4, 1234},              // no class: hit points stay
        {"Knight", 20000000, kScaledMost}, // beyond what a saved game carries: held at its end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(c.charType + std::string(" ") + std::to_string(c.level)));
        beginGame(c.charType);
        enterTown("Dalmuth");
        screen("Dalmuth").hide();
        screen("Underworld").show();
        G.Level = c.level;
        G.HP = 1234;
        G.MP = 77;
        // The random draw is scripted to 0.5, which picks "vrh2.mid" for Dalmuth.
        platform::scriptRandom({0.5});
        screenLog().clear();
        Leave_Underworld();
        EXPECT_EQ(G.HP, c.hp);
        EXPECT_EQ(G.MP, 77);
        EXPECT_EQ(onView(), "Dalmuth");
        EXPECT_EQ(platform::screenAs<Music>("Music").Midi, "vrh2.mid");
        // The town was still loaded, so showing it again logs no load; only the Underworld's
        // unload appears.
        EXPECT_EQ(screenLog(), (std::vector<std::string>{"unload Underworld"}));
    }
}

// Quit loads while both Tyrolia and the status sheet are still on view, and only after that are
// they hidden.
TEST_F(MovesTest, OpenSaveMenuShowsTheSaveScreenBeforeHidingTheOthers) {
    beginGame();
    enterTown("Tyrolia");
    screen("Status").show();
    Open_Save_Menu();
    EXPECT_EQ(screenLog(), (std::vector<std::string>{"load Quit [Tyrolia Status]"}));
    EXPECT_EQ(onView(), "Quit");
}

// Answering No leaves the game running with the screen still visible; answering Yes is what
// requests the quit.
TEST_F(MovesTest, TheCloseBoxOfAGameScreenAsksFirst) {
    beginGame();
    boxes().no("Are you sure you want to quit?");
    screen("Townselection").closeRequested();
    EXPECT_FALSE(platform::quitRequested());
    EXPECT_TRUE(screen("Townselection").visible());
    boxes().yes("Are you sure you want to quit?");
    screen("Townselection").closeRequested();
    EXPECT_TRUE(platform::quitRequested());
}

TEST_F(MovesTest, TheTitleScreenBeginsAGameWithTheseScreens) {
    auto& intro = platform::screenAs<Introduction>("Introduction");
    intro.show();
    // All three boxes are queued before the clicks that show them: an OK box, the name input
    // answered "Elira", then another OK box.
    boxes().ok().input("Elira").ok();
    intro.Command1.click();
    intro.cmdstart.click();
    EXPECT_EQ(onView(), "Townselection");
    EXPECT_TRUE(screen("Music").loaded());
    EXPECT_TRUE(screen("Status").loaded());
    EXPECT_EQ(G.Location, "Townselection");
    // Five seconds of advance count five seconds of play time.
    platform::advance(5000);
    EXPECT_EQ(G.Seconds, 5);
    // The name caption has no space after the colon.
    EXPECT_EQ(screen("Status").label("lblname").caption(), "Name:Elira");
    EXPECT_TRUE(sound().events.empty());
}

TEST_F(MovesTest, JustTheMusicShowsTheJukebox) {
    auto& intro = platform::screenAs<Introduction>("Introduction");
    intro.show();
    // ASSERT stops the test if the click is not handled, since the checks below would then mean
    // nothing. The jukebox comes up without the status sheet ever loading.
    ASSERT_TRUE(intro.cmdmusic.click());
    EXPECT_EQ(onView(), "Music");
    EXPECT_FALSE(screen("Status").loaded());
}

// The save screen and the title screen's "Continue", with stand-ins for the music screen,
// the status sheet and the towns.
#include "save_game_support.h"
#include "support/headless.h"
#include "support/odd_files.h"

#include "core/arithmetic.h"
#include "core/introduction.h"
#include "core/music.h"
#include "core/quit_screen.h"
#include "core/save_file.h"

#include "platform/image.h"

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

using platform::Form;

namespace {

const char* kFilter = "Saved Games (*.vrh)|*.vrh|All Files (*.*)|*.*";

// What happened to the stand-in screens, in order: "load X", "show X".
std::vector<std::string> journal;

// A stand-in screen. A town shows itself in its load, as the real towns do, and notes the
// game it was built from.
struct StandIn : Form {
    explicit StandIn(const std::string& n) : Form(n) {}
    bool sawLoadingGame = false;
    SavedGame sawGame;
    void Form_Load() override {
        journal.push_back("load " + name());
        sawLoadingGame = G.LoadingGame;
        sawGame = takeSavedGame(G);
        if (isTownName(name())) show();
    }
    void Form_Paint() override { journal.push_back("show " + name()); }
};

// The real music screen, noting its load: Play_Town_Music works on the real one.
struct MusicStandIn : Music {
    SavedGame sawGame;
    void Form_Load() override {
        journal.push_back("load Music");
        sawGame = takeSavedGame(G);
        Music::Form_Load();
    }
};

// The scripted boxes, also keeping what each file dialog was asked to show.
struct DialogsWithOptions : platform::ScriptedDialogs {
    std::vector<platform::FileDialogOptions> asked;
    std::optional<std::string> openFile(const platform::FileDialogOptions& options) override {
        asked.push_back(options);
        return ScriptedDialogs::openFile(options);
    }
    std::optional<std::string> saveFile(const platform::FileDialogOptions& options) override {
        asked.push_back(options);
        return ScriptedDialogs::saveFile(options);
    }
};

class SaveScreensTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        startRun();
    }

    // A fresh run of the program: no screens loaded, the game state as before any game.
    void startRun() {
        platform::resetHeadless();
        platform::setDialogBackend(std::make_unique<DialogsWithOptions>());
        resetGameState();
        journal.clear();
        std::vector<std::string> standIns = {"Status", "Townselection", "Developer"};
        for (const char* t : kTownNames)
            standIns.emplace_back(t);
        for (const std::string& n : standIns) {
            platform::registerScreen(n, [n] { return std::make_unique<StandIn>(n); });
        }
        platform::registerScreen("Music", [] { return std::make_unique<MusicStandIn>(); });
        platform::registerScreen("Quit", [] { return std::make_unique<Quit>(); });
        platform::registerScreen("Introduction", [] { return std::make_unique<Introduction>(); });
    }

    std::vector<platform::FileDialogOptions>& fileDialogs() {
        return dynamic_cast<DialogsWithOptions&>(boxes()).asked;
    }
    StandIn& standIn(const std::string& name) { return platform::screenAs<StandIn>(name); }
    Quit& quit() { return platform::screenAs<Quit>("Quit"); }
    Introduction& title() { return platform::screenAs<Introduction>("Introduction"); }
    std::string savePath() { return tempDir() + "/SaveGame.vrh"; }

    // A game in progress in `town`, with the save screen up over it.
    void playIn(const SavedGame& game) {
        putSavedGame(game, G);
        G.Facing = 3;
        G.FacingSide = 3;
        G.EnemyName = "Big Lizard";
        G.Difficulty = "Easy";
        platform::screen("Status").load();
        platform::screen(game.Location).load();
        platform::screen("Status").hide();
        platform::screen(game.Location).hide();
        quit().show();
    }

    void saveTo(const std::string& path) {
        boxes().saveFile(path).ok("Status saved");
        ASSERT_TRUE(quit().cmdsave.click());
    }

    std::string fileText(const std::string& path) { return platform::readWholeFile(path).value_or("<none>"); }
    void writeFile(const std::string& path, const std::string& text) {
        ASSERT_TRUE(platform::writeFileAtomically(path, text));
    }

    const platform::ShownBox& lastBox() { return boxes().shown.back(); }
};

void expectDialog(const platform::FileDialogOptions& options, const std::string& title) {
    EXPECT_EQ(options.title, title);
    EXPECT_EQ(options.fileName, "SaveGame.vrh");
    EXPECT_EQ(options.defaultExt, "vrh");
    EXPECT_EQ(options.filter, kFilter);
}

} // namespace

TEST_F(SaveScreensTest, ShowsThePortraitOfTheClass) {
    // Two portraits of their own sizes, so that the one shown can be told apart.
    std::string data = tempDir() + "/data";
    std::filesystem::create_directories(data + "/pictures/Quit");
    ASSERT_TRUE(platform::saveImageFile(platform::Image(163, 272), data + "/pictures/Quit/imgwizard.png"));
    ASSERT_TRUE(platform::saveImageFile(platform::Image(384, 240), data + "/pictures/Quit/imgknight.png"));
    platform::setDataFolder(data);

    struct Case {
        const char* type;
        int width; // 0: no picture
    };
    for (Case c : {Case{"Wizard", 163}, Case{"Knight", 384}, Case{"", 0}, Case{"knight", 0}}) {
        G.CharType = c.type;
        quit().show();
        EXPECT_EQ(quit().caption(), "Quit");
        EXPECT_EQ(quit().cmdsave.caption(), "Save Stats");
        EXPECT_EQ(quit().cmdexit.caption(), "Exit");
        EXPECT_EQ(quit().cmdgoback.caption(), "Go back to Game");
        EXPECT_FALSE(quit().imgwizard.visible());
        EXPECT_FALSE(quit().imgknight.visible());
        const auto& shown = quit().imgload.picture();
        EXPECT_EQ(shown ? shown->width : 0, c.width) << "class " << c.type;
        quit().unload();
    }
}

TEST_F(SaveScreensTest, SaveStatsWritesTheGameAndChangesNothing) {
    SavedGame game = sampleGame();
    playIn(game);
    saveTo(savePath());
    ASSERT_EQ(fileDialogs().size(), 1u);
    expectDialog(fileDialogs()[0], "Save Game As");
    EXPECT_EQ(lastBox().title, "Varnholm");
    EXPECT_EQ(fileText(savePath()), writeSavedGame(game).text);
    expectSameGame(takeSavedGame(G), game);
    EXPECT_EQ(G.Facing, 3);
    EXPECT_EQ(G.EnemyName, "Big Lizard");
    EXPECT_TRUE(quit().visible()); // the player may save again

    // Saving again to the same name replaces the file.
    G.Money = 77;
    game.Money = 77;
    saveTo(savePath());
    EXPECT_EQ(fileText(savePath()), writeSavedGame(game).text);
    EXPECT_EQ(splitLines(fileText(savePath()))[0], "\"Real: Varnholm by Torvik Quenn\"");
}

TEST_F(SaveScreensTest, CancelledSaveDoesNothing) {
    playIn(sampleGame());
    boxes().saveFile(std::nullopt);
    ASSERT_TRUE(quit().cmdsave.click());
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(platform::fileExists(savePath()));
}

TEST_F(SaveScreensTest, RefusedSaveLeavesTheOldFileAlone) {
    writeFile(savePath(), "the old saved game\r\n");
    SavedGame game = sampleGame();
    game.Money = static_cast<std::int32_t>(kInt32Max / SaveScale) + 1;
    playIn(game);
    boxes().saveFile(savePath()).ok();
    ASSERT_TRUE(quit().cmdsave.click());
    EXPECT_NE(lastBox().text.find("cannot be saved"), std::string::npos) << lastBox().text;
    EXPECT_NE(lastBox().text.find("Money"), std::string::npos) << lastBox().text;
    EXPECT_EQ(lastBox().title, "Error");
    EXPECT_EQ(fileText(savePath()), "the old saved game\r\n");
    EXPECT_EQ(G.Money, game.Money);
}

TEST_F(SaveScreensTest, FailedWriteSaysSoAndNeverStatusSaved) {
    playIn(sampleGame());
    std::string path = tempDir() + "/no such folder/SaveGame.vrh";
    boxes().saveFile(path).ok();
    ASSERT_TRUE(quit().cmdsave.click());
    EXPECT_NE(lastBox().text.find("could not be saved"), std::string::npos) << lastBox().text;
    EXPECT_EQ(lastBox().title, "Error");
    EXPECT_FALSE(platform::fileExists(path));
    // No temporary file is left behind either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tempDir()), {}), 0);
}

// The player made the saved game read-only: it is not replaced, and the game says so.
TEST_F(SaveScreensTest, AWriteProtectedSaveIsLeftAsItWas) {
    playIn(sampleGame());
    const std::string path = tempDir() + "/SaveGame.vrh";
    std::ofstream(path) << "an older game";
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    boxes().saveFile(path).ok();
    ASSERT_TRUE(quit().cmdsave.click());
    EXPECT_EQ(lastBox().text.rfind("The game could not be saved", 0), 0u) << lastBox().text;
    EXPECT_EQ(lastBox().title, "Error");
    EXPECT_EQ(platform::readWholeFile(path), "an older game");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tempDir()), {}), 1);
}

TEST_F(SaveScreensTest, GoBackShowsTheStatusSheetThenTheTown) {
    SavedGame game = sampleGame();
    game.Location = "Tyrolia";
    playIn(game);
    journal.clear();
    ASSERT_TRUE(quit().cmdgoback.click());
    EXPECT_FALSE(quit().loaded());
    EXPECT_TRUE(standIn("Status").visible());
    EXPECT_TRUE(standIn("Tyrolia").visible());
    EXPECT_EQ(journal, (std::vector<std::string>{"show Status", "show Tyrolia"}));
}

TEST_F(SaveScreensTest, ExitAndTheCloseBoxAskFirst) {
    for (bool yes : {false, true}) {
        for (bool closeBox : {false, true}) {
            startRun();
            playIn(sampleGame());
            if (yes)
                boxes().yes("Are you sure you want to quit?");
            else
                boxes().no("Are you sure you want to quit?");
            if (closeBox)
                quit().closeRequested();
            else
                ASSERT_TRUE(quit().cmdexit.click());
            EXPECT_EQ(platform::quitRequested(), yes);
            EXPECT_TRUE(quit().visible());
        }
    }
}

// Continue: the saved game of a Knight and of a Wizard in each town comes back whole, in
// its town, after the music screen and the status sheet, with LoadingGame True meanwhile.
TEST_F(SaveScreensTest, ContinueRestoresTheSavedTown) {
    for (const char* type : {"Knight", "Wizard"}) {
        for (const char* town : kTownNames) {
            SCOPED_TRACE(std::string(type) + " in " + town);
            SavedGame game = sampleGame();
            game.CharType = type;
            game.Location = town;
            giveTownMap(game, town);
            setTalismans(game, std::string(type) == "Knight" ? 0b1010101 : 0b0101010);
            startRun();
            playIn(game);
            saveTo(savePath());

            startRun();
            title().show();
            boxes().ok("Supreme Wizard Character Selected.");
            ASSERT_TRUE(title().Command1.click()); // a class chosen before Continue is replaced
            boxes().openFile(savePath());
            journal.clear();
            ASSERT_TRUE(title().Command3.click());

            ASSERT_EQ(fileDialogs().size(), 1u);
            expectDialog(fileDialogs()[0], "Load Saved Game");
            EXPECT_FALSE(title().loaded());
            expectSameGame(takeSavedGame(G), game);
            EXPECT_FALSE(G.LoadingGame);
            EXPECT_EQ(G.Facing, 0);
            EXPECT_EQ(G.EnemyName, "");
            EXPECT_EQ(G.Difficulty, "");
            EXPECT_EQ(G.FreeBattle, "Off");
            EXPECT_EQ(journal,
                      (std::vector<std::string>{"load Music", "load Status", std::string("load ") + town,
                                                std::string("show ") + town}));
            EXPECT_TRUE(standIn(town).sawLoadingGame);
            EXPECT_TRUE(standIn(town).sawGame == game);
            // The music screen and the status sheet load with the saved game in place.
            EXPECT_TRUE(standIn("Status").sawLoadingGame);
            EXPECT_TRUE(standIn("Status").sawGame == game);
            EXPECT_TRUE(platform::screenAs<MusicStandIn>("Music").sawGame == game);
            EXPECT_TRUE(platform::screen("Music").loaded());
            EXPECT_FALSE(platform::screen("Music").visible());
            EXPECT_TRUE(standIn("Status").loaded());
            EXPECT_FALSE(standIn("Status").visible());
            EXPECT_TRUE(standIn(town).visible());
            EXPECT_TRUE(platform::fileExists(savePath()));
        }
    }
}

// A game saved at a path longer than the system takes in one call ("Status saved") is
// continued from it like any other.
TEST_F(SaveScreensTest, AGameSavedAtAPathOfMoreThan4096CharactersIsContinued) {
    const DeepFolder deep(tempDir(), 4200);
    const std::string path = deep.path() + "/SaveGame.vrh";
    ASSERT_GT(path.size(), 4096u);
    SavedGame game = sampleGame();
    playIn(game);
    saveTo(path);

    startRun();
    title().show();
    boxes().openFile(path);
    ASSERT_TRUE(title().Command3.click());
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(title().loaded());
    expectSameGame(takeSavedGame(G), game);
}

TEST_F(SaveScreensTest, ContinueCancelledKeepsTheTitleScreen) {
    title().show();
    boxes().ok();
    ASSERT_TRUE(title().Command1.click());
    boxes().openFile(std::nullopt);
    ASSERT_TRUE(title().Command3.click());
    EXPECT_TRUE(title().visible());
    EXPECT_EQ(G.CharType, "Wizard");
    EXPECT_EQ(G.MP, 450);
    EXPECT_TRUE(journal.empty());
}

// A file that is no saved game, or a damaged one: the player is told, the file stays, and
// nothing of the game or the title screen changes.
TEST_F(SaveScreensTest, ContinueWithAnInvalidFile) {
    const std::string good = writeSavedGame(sampleGame()).text;
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"header in other case", withLine(good, 0, "\"REAL: VARNHOLM BY TORVIK QUENN\"")},
        {"an empty file", ""},
        {"line 2 cut short", withLine(good, 1, "1,2,3")},
        {"a text where a number belongs", withField(good, 4, "\"1201\"")},
        {"row count 49", withLine(good, 2, "49")},
        {"rows missing", joinLines({splitLines(good)[0], splitLines(good)[1], "50", "\"AAA\""})},
        {"no town", withField(good, 37, "\"Townselection\"")},
        {"off the map", withField(good, 57, "45")},
        // Played on, Palleth's second knight would look for his orcs in row 32.
        {"Palleth's row 32 cut to two letters", withLine(good, 3 + 32, "\"ZZ\"")},
        {"a good file followed by a flood of empty lines", good + std::string(kSavedGameMostBytes, '\n')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startRun();
        title().show();
        SavedGame before = takeSavedGame(G);
        writeFile(savePath(), c.text);
        boxes().openFile(savePath()).ok("Not a valid saved game");
        ASSERT_TRUE(title().Command3.click());
        EXPECT_EQ(lastBox().title, "Error");
        EXPECT_EQ(fileText(savePath()), c.text);
        EXPECT_TRUE(title().visible());
        EXPECT_FALSE(G.LoadingGame);
        EXPECT_TRUE(takeSavedGame(G) == before);
        EXPECT_TRUE(journal.empty());
        EXPECT_FALSE(platform::quitRequested());
    }
}

// An edited file: "You cheater! File deleted!", the file is gone and the program ends,
// with nothing of the file taken into the game.
TEST_F(SaveScreensTest, ContinueWithAnEditedFile) {
    const std::string good = writeSavedGame(sampleGame()).text;
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"plain Money changed", withField(good, 32, "99999")},
        {"a blank field set", withField(good, 47, "#TRUE#")},
        {"a check number changed", withField(good, 29, "827362")},
        {"scaled HP off by more than half the factor", withField(good, 11, "8411")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startRun();
        title().show();
        SavedGame before = takeSavedGame(G);
        writeFile(savePath(), c.text);
        boxes().openFile(savePath()).ok("You cheater! File deleted!");
        ASSERT_TRUE(title().Command3.click());
        EXPECT_EQ(lastBox().title, "Varnholm");
        EXPECT_FALSE(platform::fileExists(savePath()));
        EXPECT_TRUE(platform::quitRequested());
        EXPECT_TRUE(takeSavedGame(G) == before);
        EXPECT_TRUE(journal.empty());
    }
}

TEST_F(SaveScreensTest, ContinueWithAScaledValueOffByLessThanHalfTheFactor) {
    SavedGame game = sampleGame();
    writeFile(savePath(), withField(writeSavedGame(game).text, 11, "8404")); // HP 1201 x 7 - 3
    title().show();
    boxes().openFile(savePath());
    ASSERT_TRUE(title().Command3.click());
    EXPECT_FALSE(title().loaded());
    expectSameGame(takeSavedGame(G), game);
}

// What is no regular file is never opened (a pipe would keep the game waiting for ever), and
// a file larger than any saved game is never read: both are no saved game.
TEST_F(SaveScreensTest, ContinueWithSomethingThatIsNoSavedGameFile) {
    const std::string pipe = tempDir() + "/pipe.vrh";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = tempDir() + "/folder.vrh";
    std::filesystem::create_directory(folder);
    const std::string huge = tempDir() + "/huge.vrh";
    std::ofstream(huge) << writeSavedGame(sampleGame()).text;
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 30); // a gigabyte, sparse
    const std::string justTooLarge = tempDir() + "/large.vrh";
    std::ofstream(justTooLarge) << writeSavedGame(sampleGame()).text;
    std::filesystem::resize_file(justTooLarge, kSavedGameMostBytes + 1);
    for (const std::string& path : {pipe, folder, std::string("/dev/zero"), huge, justTooLarge}) {
        SCOPED_TRACE(path);
        startRun();
        title().show();
        SavedGame before = takeSavedGame(G);
        boxes().openFile(path).ok("Not a valid saved game");
        ASSERT_TRUE(title().Command3.click());
        EXPECT_EQ(lastBox().title, "Error");
        EXPECT_TRUE(title().visible());
        EXPECT_TRUE(takeSavedGame(G) == before);
        EXPECT_TRUE(journal.empty());
        EXPECT_FALSE(platform::quitRequested());
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_EQ(std::filesystem::file_size(huge), std::uintmax_t{1} << 30);
}

TEST_F(SaveScreensTest, ContinueWithAFileThatCannotBeRead) {
    title().show();
    boxes().openFile(tempDir() + "/gone.vrh").ok();
    ASSERT_TRUE(title().Command3.click());
    EXPECT_EQ(lastBox().title, "Error");
    EXPECT_TRUE(title().visible());
    EXPECT_TRUE(journal.empty());
}

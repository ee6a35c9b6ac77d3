// The battle screen itself: loading, music, menus, "Go back", the picture switch and the
// status sheet.
#include "battle_fixture.h"

#include "battle/battle_screen.h"
#include "core/music.h"
#include "core/status.h"

// Opening free battles closes the background music player and hides the music screen; the battle's
// own player is set up as a sequencer that sends notices.
TEST_F(BattleTest, LoadingClosesTheBackgroundMusicAndHidesItsScreen) {
    auto& music = platform::screenAs<Music>("Music");
    music.load();
    music.show();
    // A piece is opened, playing and recorded in Midi, so there is something to close.
    music.midiplayer.fileName = "vrh3.mid";
    music.midiplayer.command("Open");
    music.midiplayer.command("Play");
    music.Midi = "vrh3.mid";
    makeCharacter("Knight", 2);
    openFreeBattles();
    EXPECT_FALSE(music.midiplayer.isOpen());
    EXPECT_EQ(sound().commandsOf("Music.midiplayer").back(), "Close");
    EXPECT_FALSE(music.visible());
    EXPECT_TRUE(battle().bmidiplayer.notify);
    EXPECT_EQ(battle().bmidiplayer.deviceType, "Sequencer");

    // No piece set: nothing to close, the screen is hidden all the same.
    startCase("no piece set");
    // The second case starts a fresh character with the Music screen shown but no piece set.
    auto& quiet = platform::screenAs<Music>("Music");
    quiet.show();
    makeCharacter("Knight", 2);
    openFreeBattles();
    // With no piece, no command at all reaches the music player.
    EXPECT_TRUE(sound().commandsOf("Music.midiplayer").empty());
    EXPECT_FALSE(quiet.visible());
}

// At Level 10 the Dragon's draw pick(1, 2) selects battle8.mid. Each time a piece finishes it is
// rewound with Prev and played again, and only the end of the fight closes it.
TEST_F(BattleTest, TheBattleMusicLoopsUntilTheFightEnds) {
    makeCharacter("Knight", 10);
    startForcedFight("Dragon", {pick(1, 2), 0, 0, pick(2, 10), 0});
    EXPECT_EQ(sound().playingFile, "battle8.mid");
    // Three finished pieces add three Prev and Play pairs after the first Open and Play.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(sound().finishPiece());
        platform::runPending();
    }
    EXPECT_EQ(commandsOfBattleMusic(),
              (std::vector<std::string>{"Open", "Play", "Prev", "Play", "Prev", "Play", "Prev", "Play"}));
    // A slash, with the enemy's life forced to 0 and three zero draws, ends the fight.
    ASSERT_TRUE(battle().cmdslash.click());
    G.EnemyLife = 0;
    script({0.0, 0.0, 0.0});
    settle();
    EXPECT_EQ(commandsOfBattleMusic().back(), "Close");
    // After Close nothing is playing, so no piece can finish.
    EXPECT_FALSE(sound().finishPiece());
}

// When boss.mid cannot be opened, the player stays closed after its single Open, no finish notice
// comes and nothing tries again, yet the fight still starts.
TEST_F(BattleTest, AMissingPieceLeavesTheBattleSilent) {
    sound().missing = {"boss.mid"};
    makeCharacter("Knight", 10);
    startForcedFight("Skeleton Commander", {0});
    EXPECT_FALSE(battle().bmidiplayer.isOpen());
    EXPECT_EQ(commandsOfBattleMusic(), std::vector<std::string>{"Open"});
    EXPECT_FALSE(sound().finishPiece());
    platform::runPending();
    EXPECT_EQ(commandsOfBattleMusic().size(), 1u);
    EXPECT_TRUE(battle().cmdslash.enabled()); // the fight goes on
}

// Unloading closes the player, and a completion notice that arrives afterwards must not reopen it.
TEST_F(BattleTest, UnloadingClosesTheMusicAndNoNoticeRestartsIt) {
    makeCharacter("Knight", 10);
    startForcedFight("Orc", {0, 0, 0, 0});
    ASSERT_TRUE(sound().playing);
    battle().unload();
    EXPECT_EQ(commandsOfBattleMusic().back(), "Close");
    EXPECT_FALSE(battle().bmidiplayer.isOpen());
    battle().bmidiplayer_Completed(1); // a notice that was already on its way
    EXPECT_EQ(commandsOfBattleMusic().back(), "Close");
}

// Go back leaves free-battle mode, unloads the battle screen and shows the town; 25 ms later the
// music screen picks one of the town's pieces and plays it.
TEST_F(BattleTest, GoBackShowsTheTownAndStartsItsMusicAgain) {
    makeCharacter("Knight", 1);
    G.Location = "Dalmuth";
    auto& music = platform::screenAs<Music>("Music");
    music.load();
    music.hide();
    platform::screen("Dalmuth").load();
    openFreeBattles();
    script({0.99}); // the last of Dalmuth's three pieces
    // Clearing the sound log leaves only the town's own commands to check.
    sound().clear();
    clickAndRun(battle().cmdgotown);
    EXPECT_FALSE(battle().loaded());
    EXPECT_TRUE(platform::screen("Dalmuth").visible());
    EXPECT_EQ(G.FreeBattle, "Off");
    EXPECT_FALSE(battle().tmranticheat.on());
    platform::advance(25); // the music screen's play timer
    EXPECT_EQ(music.Midi, "vrh3.mid");
    EXPECT_EQ(sound().commandsOf("Music.midiplayer"), (std::vector<std::string>{"Open", "Play"}));
    EXPECT_EQ(music.midiplayer.fileName, "vrh3.mid");
    script({});
}

// Go back is off in a forced fight, so the click fails and the screen stays loaded.
TEST_F(BattleTest, AForcedFightCannotBeFled) {
    makeCharacter("Knight", 1);
    startForcedFight("Wolf", {0, 0, 0, 0});
    EXPECT_FALSE(battle().cmdgotown.click());
    EXPECT_FALSE(battle().mnuenemies.enabled()); // its items cannot be reached
    EXPECT_TRUE(battle().loaded());
}

// Each enemy menu turns a roll out of ten into an enemy and a message box; each row pairs a roll
// with the enemy and text it must produce.
TEST_F(BattleTest, TheEnemyMenusFindTheirEnemies) {
    struct Case {
        const char* item;
        int roll;
        const char* enemy;
        const char* message;
    } cases[] = {
        {"mnuweak", 3, "Wolf", "You find a Wolf"},
        {"mnuweak", 4, "Big Lizard", "You find a Big Lizard"},
        {"mnuweak", 7, "Golem", "You find a Golem"},
        {"mnucommon", 3, "Orc", "You find an Orc"},
        {"mnucommon", 4, "Skeleton", "You find a Skeleton"},
        {"mnucommon", 7, "Zombie", "You find a Zombie"},
        {"mnustrong", 0, "Sword Wraith", "You find a Sword Wraith"},
        {"mnustrong", 6, "Nightwalker", "You find a Nightwalker"},
        {"mnustrong", 9, "Haft", "You find a Haft"},
        {"mnursoldiers", 2, "Elven Blade Warrior",
         "You come across an Elven Blade Warrior sharpening his weapons."},
        {"mnursoldiers", 5, "Heq",
         "You meet up with an Executioner Heq, and it seems the wrong one since he is the height of a man."},
        {"mnursoldiers", 7, "Knight", "You find a Knight, who seems to be prepared for battle."},
        {"mnursoldiers", 8, "Wizard", "You meet up with a Wizard."},
        {"mnudeadly", 3, "Reaper", "You find a Reaper"},
        {"mnudeadly", 6, "Dragon", "You find a Dragon"},
        {"mnudeadly", 9, "Death Knight", "You find a Death Knight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(c.enemy));
        makeCharacter("Knight", 1);
        openFreeBattles();
        boxes().ok(c.message);
        // A single scripted draw fixes the roll, and expectDrawsUsed confirms that it was the only
        // draw taken.
        script({pick(c.roll, 10)});
        ASSERT_TRUE(battle().menu(c.item).click());
        expectDrawsUsed();
        EXPECT_EQ(G.EnemyName, c.enemy);
        // Once an enemy is chosen, the battle timer runs its set-up, and Go back and the enemy
        // menu are switched off.
        EXPECT_TRUE(battle().tmrbattle.on());
        EXPECT_FALSE(battle().cmdgotown.enabled());
        EXPECT_FALSE(battle().mnuenemies.enabled());
    }
}

// The Quorona item appears in free battles from Level 31, not at 30.
TEST_F(BattleTest, TheQuoronaItemAboveLevelThirty) {
    makeCharacter("Knight", 30);
    openFreeBattles();
    EXPECT_FALSE(battle().mnuquorona.visible());

    startCase("Level 31");
    makeCharacter("Knight", 31);
    openFreeBattles();
    ASSERT_TRUE(battle().mnuquorona.visible());
    // The box the click shows is accepted whatever its text; the check afterwards only looks for
    // the name Quorona.
    boxes().ok();
    script({});
    ASSERT_TRUE(battle().mnuquorona.click());
    EXPECT_NE(messages()[0].find("Quorona"), std::string::npos);
    EXPECT_EQ(G.EnemyName, "Quorona");
    script({0, 0, pick(2, 10)}); // from Level 25 the first roll of the introduction stands
    settle();
    expectDrawsUsed();
    // The scripted draws yield 100000, the bottom of the Quorona's life range, and Death Slash
    // stays off against it.
    EXPECT_EQ(G.EnemyLife, 100000);
    EXPECT_FALSE(battle().cmddslash.enabled());

    // A forced fight at a high level does not show it.
    startCase("a forced fight at Level 31");
    makeCharacter("Knight", 31);
    startForcedFight("Orc", {0, 0, 0, 0});
    EXPECT_FALSE(battle().mnuquorona.visible());
}

// The picture button decides what to do by reading its own caption; each switch shows a box and
// flips both the image and the caption.
TEST_F(BattleTest, ThePictureSwitch) {
    makeCharacter("Knight", 1);
    openFreeBattles();
    boxes().ok("Pictures turned off").ok("Pictures turned on");
    ASSERT_TRUE(battle().cmdpictures.click());
    EXPECT_FALSE(battle().imgload.visible());
    EXPECT_EQ(battle().cmdpictures.caption(), "Turn on pictures");
    ASSERT_TRUE(battle().cmdpictures.click());
    EXPECT_TRUE(battle().imgload.visible());
    EXPECT_EQ(battle().cmdpictures.caption(), "Turn off pictures");
    // With a caption it does not know, the click does nothing and shows no box; only two boxes
    // were scripted.
    battle().cmdpictures.setCaption("Pictures?");
    ASSERT_TRUE(battle().cmdpictures.click()); // a caption it does not know: nothing
}

// The status item hides the battle without unloading it, and showing the battle again keeps its
// log and its actions.
TEST_F(BattleTest, TheStatusWindowAndBack) {
    makeCharacter("Knight", 1);
    startForcedFight("Wolf", {0, 0, 0, 0});
    std::string log = battle().txtmain.text();
    ASSERT_TRUE(battle().mnustats.click());
    auto& status = standIn("Status");
    EXPECT_TRUE(status.visible());
    EXPECT_TRUE(status.cmdrbattle.visible());
    EXPECT_FALSE(battle().visible());
    EXPECT_TRUE(battle().loaded());
    platform::advance(100);
    battle().show(); // what "Return to Battle" does
    EXPECT_EQ(battle().txtmain.text(), log);
    EXPECT_TRUE(battle().cmdslash.enabled());
}

// A Knight gets neither the Magic nor the Refilling Potion and has an empty MP label; a Wizard at
// Level 3 shows 3 x 450 = 1350 MP and 3 x 300 = 900 life.
TEST_F(BattleTest, ClassesSeeTheirOwnPotionsAndMagic) {
    makeCharacter("Knight", 3);
    openFreeBattles();
    EXPECT_FALSE(battle().mnumagicpotion.visible());
    EXPECT_FALSE(battle().mnurefillingpotion.visible());
    EXPECT_EQ(battle().lblmagic.caption(), "");
    // The unload lets the next load set the controls up again for the Wizard.
    battle().unload();

    makeCharacter("Wizard", 3);
    openFreeBattles();
    EXPECT_TRUE(battle().mnumagicpotion.visible());
    EXPECT_EQ(battle().lblmagic.caption(), "MP:1350");
    EXPECT_EQ(battle().lbllife.caption(), "Life:900");
}

// Refresh_Battle empties the log and rewrites the character labels from the current values. For a
// Level 31 character it also shows the hidden Quorona item again, and 13950 MP is 31 x 450.
TEST_F(BattleTest, RefreshBattleEmptiesTheLogAndShowsTheCharacter) {
    makeCharacter("Wizard", 31);
    openFreeBattles();
    battle().txtmain.setText("old");
    battle().mnuquorona.setVisible(false);
    G.Money = 5;
    G.HP = 7;
    Refresh_Battle();
    EXPECT_EQ(battle().txtmain.text(), "");
    EXPECT_EQ(battle().lblmoney.caption(), "Money:5");
    EXPECT_EQ(battle().lbllife.caption(), "Life:7");
    EXPECT_EQ(battle().lblmagic.caption(), "MP:13950");
    EXPECT_TRUE(battle().mnuquorona.visible());
}

// Screen variables keep their values across an unload: the thief's take can still be read, and a
// Deadlier set while unloaded forces the next fight's introduction.
TEST_F(BattleTest, TheScreenVariablesOutliveAnUnload) {
    makeCharacter("Knight", 2);
    boxes().ok().ok();
    // The draw pick(19, 50) makes the thief take 10 + 19 = 29 percent of the 10000 money, which is
    // 2900; a Takex of 0 means money was taken.
    startForcedFight("Thief", {0, 0, 0, 0, pick(19, 50), 0});
    battle().Attacktext = "last words";
    battle().unload();
    // Set after the unload, a Deadlier of 6 brings the green-aura introduction to the Wolf fight.
    battle().Deadlier = 6;
    EXPECT_EQ(battle().Takex, 0);
    EXPECT_EQ(battle().Takeamount, 2900);
    EXPECT_EQ(battle().Attacktext, "last words");
    G.EnemyName = "Wolf";
    startForcedFight("Wolf", {0, 0, 0});
    EXPECT_EQ(battle().txtmain.text().rfind("A strange green aura", 0), 0u);
    // The Wolf's set-up leaves the thief's amount as it was.
    EXPECT_EQ(battle().Takeamount, 2900);
}

// Every control where the screen's layout puts it, given as the layout gives it: in twips,
// fifteen to a pixel.
TEST_F(BattleTest, EveryControlInItsPlace) {
    // Positions are in twips and are turned into pixels by integer division by 15, so 1455 becomes
    // 97 and 615 becomes 41.
    struct Place {
        const char* control;
        int left, top, width, height;
    } places[] = {
        {"cmdlightning", 120, 480, 1455, 615},    {"cmdfireball", 120, 1200, 1455, 615},
        {"cmdebolt", 120, 1920, 1455, 615},       {"cmdterase", 120, 2640, 1455, 615},
        {"cmdaerir", 120, 3360, 1455, 615},       {"cmddshock", 120, 4080, 1455, 615},
        {"cmdslash", 1680, 480, 1455, 615},       {"cmdarrows", 1680, 1200, 1455, 615},
        {"cmdmswing", 1680, 1920, 1455, 615},     {"cmdscombo", 1680, 2640, 1455, 615},
        {"cmdspower", 1680, 3360, 1455, 615},     {"cmddslash", 1680, 4080, 1455, 615},
        {"cmdxenir", 840, 0, 1335, 375},          {"cmdgotown", 3600, 1800, 1215, 615},
        {"cmdpictures", 3240, 3720, 1455, 615},   {"lblehp", 2190, 0, 3195, 480},
        {"txtmain", 5400, 240, 4935, 2775},       {"imgload", 4920, 3120, 5415, 4455},
        {"lbllevel", 0, 5640, 2295, 615},         {"lbllife", 0, 6360, 2295, 615},
        {"lblmagic", 0, 7080, 2295, 615},         {"lblmoney", 0, 4920, 2175, 495},
        {"lblexperience", 2400, 6720, 2505, 735},
    };
    makeCharacter("Knight", 1);
    openFreeBattles();
    // The client area is 10305 by 7590 twips, which is 687 by 506 pixels.
    EXPECT_EQ(battle().clientWidth(), 10305 / 15);
    EXPECT_EQ(battle().clientHeight(), 7590 / 15);
    for (const Place& p : places) {
        const platform::Control* c = battle().findControl(p.control);
        ASSERT_NE(c, nullptr) << p.control;
        const platform::Rect& g = c->geometry();
        EXPECT_EQ(g.left, p.left / 15) << p.control;
        EXPECT_EQ(g.top, p.top / 15) << p.control;
        EXPECT_EQ(g.width, p.width / 15) << p.control;
        EXPECT_EQ(g.height, p.height / 15) << p.control;
    }
}

// The image frame keeps its laid-out place and size, 4920, 3120, 5415 and 4455 twips or 328, 208,
// 361 and 297 pixels, even for a picture larger than the frame.
TEST_F(BattleTest, ALargePictureKeepsTheFrameAsLaidOut) {
    makeCharacter("Knight", 10);
    startForcedFight("WPolyform", {0}); // 410 by 307, larger than the frame
    EXPECT_EQ(battle().imgload.assetName(), "imgwpolyform");
    EXPECT_EQ(battle().imgload.left(), 328);
    EXPECT_EQ(battle().imgload.top(), 208);
    EXPECT_EQ(battle().imgload.width(), 361);
    EXPECT_EQ(battle().imgload.height(), 297);
}

// With the real Status screen, the town button is hidden as soon as the sheet opens from a fight
// and cannot be clicked; the battle button brings the battle back without showing the town.
TEST_F(BattleTest, TheRealStatusSheetOffersOnlyTheWayBackToTheFight) {
    platform::registerScreen("Status", [] { return std::make_unique<Status>(); });
    auto& status = platform::screenAs<Status>("Status");
    status.load();
    status.hide();
    makeCharacter("Knight", 1);
    startForcedFight("Wolf", {0, 0, 0, 0});
    ASSERT_TRUE(battle().mnustats.click());
    EXPECT_TRUE(status.cmdrbattle.visible());
    EXPECT_FALSE(status.cmdreturn.visible()); // at once, not only at the sheet's next tick
    EXPECT_FALSE(status.cmdreturn.click());
    ASSERT_TRUE(status.cmdrbattle.click());
    EXPECT_TRUE(battle().visible());
    EXPECT_FALSE(platform::screen("Dalmuth").visible());
}

// Palleth's talks beside the journey: the Skeleton Commander's count of his squad, the
// follower's greeting, and the guard of a finished town.
#include "quest_journey.h"
#include "road.h"

#include "core/quest_stages.h"

namespace {

using namespace stages::palleth;

const char* const kRefusal =
    "The Skeleton Commander laughs and shoves you away. His forces rearrange themselves. "
    "You better kill more of them before challenging him!";

class PallethTalk : public QuestJourneyTest {
  protected:
    // The guard's talk at "Help Guard" raises the squad around the character.
    TownScreen& squadRaised() {
        TownScreen& t = arriveStrong("Palleth");
        setCell(22, 23, 'C'); // the guard stepped aside when the player first met the queen
        setCell(22, 22, '6');
        G.QuestItem = HelpGuard;
        talkTo(t, 22, 22);
        EXPECT_EQ(G.QuestItem, KillUndead);
        return t;
    }
    // The character below the commander, as if he had fought his way there.
    static void standBelowTheCommander() {
        G.Char_X = 22;
        G.Char_Y = 25;
    }
};

struct SquadCase {
    const char* what;
    std::vector<CellLetter> edits; // beaten soldiers, other letters
    enum { ShovesAndFillsThree, ShovesAndFillsTwo, Fights } outcome;
};

} // namespace

// Twelve cells count, each only while it holds its own undead; eight or more standing, the
// commander fills three rows; five to seven, two; four or fewer, he fights.
TEST_F(PallethTalk, TheCommanderCountsHisSquadBeforeHeFights) {
    const std::vector<CellLetter> west = {{22, 20, 'A'}, {23, 20, 'A'}, {24, 20, 'A'},
                                          {25, 20, 'A'}, {25, 21, 'A'}, {25, 22, 'A'}};
    auto with = [&](std::size_t beaten, std::vector<CellLetter> more = {}) {
        std::vector<CellLetter> e(west.begin(), west.begin() + static_cast<long>(beaten));
        e.insert(e.end(), more.begin(), more.end());
        return e;
    };
    const SquadCase cases[] = {
        {"all twelve", {}, SquadCase::ShovesAndFillsThree},
        {"eight left", with(4), SquadCase::ShovesAndFillsThree},
        {"seven left", with(5), SquadCase::ShovesAndFillsTwo},
        {"five left", with(6, {{22, 26, 'A'}}), SquadCase::ShovesAndFillsTwo},
        {"four left", with(6, {{22, 26, 'A'}, {23, 26, 'A'}}), SquadCase::Fights},
        {"a skeleton on a zombie's cell does not count", with(6, {{22, 26, 'A'}, {23, 26, 'e'}}),
         SquadCase::Fights},
        {"undead outside the twelve cells do not count",
         with(6, {{22, 26, 'A'}, {23, 26, 'A'}, {24, 22, 'e'}, {24, 23, 'e'}, {24, 24, 'e'}, {26, 22, 'f'}}),
         SquadCase::Fights},
    };
    for (const SquadCase& c : cases) {
        SCOPED_TRACE(c.what);
        TownScreen& t = squadRaised();
        for (const CellLetter& e : c.edits)
            setCell(e.row, e.column, e.letter);
        standBelowTheCommander();
        const std::string row24 = mapRow(24);
        talk(t);
        if (c.outcome == SquadCase::Fights) {
            EXPECT_TRUE(onView("Battle"));
            EXPECT_EQ(G.EnemyName, "Skeleton Commander");
            EXPECT_EQ(G.EncounterX, -1);
            EXPECT_EQ(G.EncounterY, -1);
            EXPECT_EQ(lastLine(t), "You engage in combat with the Skeleton Commander.");
        } else {
            EXPECT_TRUE(t.visible());
            EXPECT_EQ(G.Char_Y, 27) << "shoved two cells down";
            EXPECT_EQ(G.Char_X, 22);
            EXPECT_EQ(lastLine(t), kRefusal);
            EXPECT_EQ(mapRow(25).substr(21, 3), "ezf");
            if (c.outcome == SquadCase::ShovesAndFillsThree) {
                EXPECT_EQ(mapRow(24).substr(21, 3), "eee");
                EXPECT_EQ(mapRow(26).substr(21, 3), "fff");
            } else {
                EXPECT_EQ(mapRow(24), row24);
                EXPECT_EQ(mapRow(26).substr(21, 3), "eff");
            }
        }
        EXPECT_EQ(G.QuestItem, KillUndead);
        restart();
    }
}

// A refusal puts a soldier back on two counted cells and a zombie where the character stood:
// a squad once down to seven is at eight again only if those cells were beaten.
TEST_F(PallethTalk, ARefusalRefillsTheCellsBesideTheCommander) {
    TownScreen& t = squadRaised();
    for (const CellLetter& c : {CellLetter{22, 20, 'A'}, CellLetter{23, 20, 'A'}, CellLetter{24, 20, 'A'},
                                CellLetter{25, 20, 'A'}, CellLetter{25, 22, 'A'}})
        setCell(c.row, c.column, c.letter);
    standBelowTheCommander();
    talk(t); // seven: refused, and (25, 22) holds a skeleton again
    EXPECT_EQ(cellAt(25, 22), 'e');
    EXPECT_EQ(cellAt(26, 23), 'f');
    setCell(26, 23, 'A'); // the zombie on the commander's doorstep beaten
    setCell(25, 21, 'A');
    setCell(25, 22, 'A');
    standBelowTheCommander();
    talk(t); // six: refused again
    EXPECT_EQ(G.Char_Y, 27);
    EXPECT_EQ(cellAt(25, 22), 'e');
}

TEST_F(PallethTalk, TheFollowerOnlyGreetsWhileHeFollows) {
    TownScreen& t = arriveStrong("Palleth");
    G.QuestItem = FindRam;
    talkTo(t, 3, 7);
    walk(t, "66"); // he follows, one cell behind
    EXPECT_EQ(cellAt(4, 8), '2');
    EXPECT_EQ(cellAt(3, 7), 'D');
    walk(t, "2"); // he takes the cell the character left, north of him now
    ASSERT_EQ(cellAt(G.Char_Y, G.Char_X + 1), '2');
    talk(t);
    EXPECT_EQ(lastLine(t),
              "The young fighter says, 'Hello! It's Erxmenter's Festival, with all sorts of contests to "
              "find the best in combat. I specialise in kicks. All kinds of kicks!'");
    EXPECT_EQ(G.QuestItem, BringToDoor);
}

// A finished Palleth keeps its guard before the queen's door: he lets the gloves' owner in,
// and nobody else, also when the town is finished by the Xenir Sword alone.
TEST_F(PallethTalk, TheGuardOfAFinishedTownLooksForTheGloves) {
    struct Case {
        bool gloves, sword;
        const char* line;
        char door;
    };
    const Case cases[] = {
        {true, false, "The guard says, 'Welcome back!'", 'C'},
        {true, true, "The guard says, 'Welcome back!'", 'C'},
        {false, true,
         "The guard says, 'I see no proof of your relationship with Erxmenter or this town. Why should you "
         "talk to "
         "the queen?'",
         '6'},
    };
    for (const Case& c : cases) {
        TownScreen& t = arriveStrong("Palleth", [&] {
            G.GoldenGloves = c.gloves;
            G.XenirSword = c.sword;
        });
        EXPECT_EQ(cellAt(3, 4), 'V');
        EXPECT_EQ(cellAt(6, 20), 'L');
        talkTo(t, 22, 23);
        EXPECT_EQ(lastLine(t), c.line);
        EXPECT_EQ(cellAt(22, 23), c.door);
        EXPECT_EQ(G.QuestItem, stages::NotBegun);
        restart();
    }
}

// The second knight looks for his orcs in row 32. A map whose row is cut short (an edited
// game, or anything else) leaves them unbeaten; the talk never reads past the row's end.
TEST_F(PallethTalk, TheSecondKnightCountsTheOrcsOnTheMapAsItIs) {
    const char* const notYet =
        "The knight says, 'Uh... hi... it's probably not a good time to visit right now...'";
    struct Case {
        const char* what;
        std::string row32;
        const char* line;
        const char* stageAfter;
    };
    const Case cases[] = {
        {"cut to two letters", "ZZ", notYet, KillOrcs},
        {"cut inside the orcs' cells", "ZZZAAA", notYet, KillOrcs},
        {"unset", "", notYet, KillOrcs},
        {"the orcs beaten", "ZZZAAAAAZ",
         "The knight says, 'You beat them all! Thank you, powerful one. Please, take this "
         "sword in gratitude.' You gained 50 Weapon Points!",
         HelpGuard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TownScreen& t = arriveStrong("Palleth");
        ASSERT_EQ(cellAt(28, 6), '5');
        G.QuestItem = KillOrcs;
        setMapRow(32, c.row32);
        G.Char_Y = 28; // below the knight
        G.Char_X = 5;
        talk(t);
        EXPECT_EQ(lastLine(t), c.line);
        EXPECT_EQ(G.QuestItem, c.stageAfter);
        restart();
    }
}

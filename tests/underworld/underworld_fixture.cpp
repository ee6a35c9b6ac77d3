/*
 * Sets up each Underworld test with the Underworld and Music screens loaded, among bare forms
 * registered under the names of the towns it can lead back to. Its helpers then walk a visit by
 * clicking the screen's buttons in order: open, the square, the temple's Speak and back, the hall,
 * the test and the final room. Each helper calls the one before it, so it relies on the state the
 * earlier clicks left. `onView` and `symbolShown` read the screen back as strings for the tests to
 * compare.
 */
#include "underworld_fixture.h"

#include "core/music.h"
#include "underworld/gods.h"
#include "underworld/register_screens.h"

namespace {
// A town that was hidden behind the fight.
struct TownStandIn : platform::Form {
    explicit TownStandIn(const char* name) : Form(name) {}
};
} // namespace

void UnderworldTest::SetUp() {
    HeadlessTest::SetUp();
    registerUnderworldScreens();
    platform::registerScreen("Music", [] { return std::make_unique<Music>(); });
    for (const char* town : kTownNames) {
        // Each town name gets a bare form, so leaving the Underworld has a screen to show for the
        // character's location.
        platform::registerScreen(town, [town] { return std::make_unique<TownStandIn>(town); });
    }
    platform::registerScreen("Townselection", [] { return std::make_unique<TownStandIn>("Townselection"); });
    G.CharType = "Knight";
    G.CharName = "Aster";
    G.Level = 5;
    G.HP = 0;
    G.Location = "Dalmuth";
    // Music is loaded first so the way out can drive its `midiplayer`; Dalmuth matches
    // `G.Location` above.
    platform::screen("Music").load();
    platform::screen("Dalmuth").load();
}

Underworld& UnderworldTest::open() {
    Underworld& u = underworld();
    u.show();
    return u;
}

void UnderworldTest::walkToTheSquare() {
    Underworld& u = open();
    EXPECT_TRUE(u.cmdbegin.click());
}

void UnderworldTest::speakAndComeBack() {
    Underworld& u = underworld();
    EXPECT_TRUE(u.Command3.click());
    EXPECT_TRUE(u.cmdgods.click());
    EXPECT_TRUE(u.cmdgotown.click());
}

void UnderworldTest::enterTheHall() {
    walkToTheSquare();
    speakAndComeBack();
    Underworld& u = underworld();
    EXPECT_TRUE(u.Command4.click());
    EXPECT_TRUE(u.cmdgo.click());
}

void UnderworldTest::passTheTest() {
    enterTheHall();
    // Draws gods 0, 5 and 9 in turn, which the three inputs below answer in mixed letter case.
    platform::scriptRandom({pick(0, 10), pick(5, 10), pick(9, 10)});
    boxes().input("aether").ok().input("Osir").ok().input("ZETHYMALR").ok();
    EXPECT_TRUE(underworld().cmdtest.click());
}

void UnderworldTest::reachTheFinalRoom() {
    passTheTest();
    EXPECT_TRUE(underworld().cmdgo3.click());
}

std::string UnderworldTest::onView() {
    std::string out;
    // Controls come in the screen's order, so the joined names follow the layout order.
    for (const platform::Control* c : underworld().controls()) {
        bool shown = c->visible() && (c->kind() == platform::ControlKind::Button ||
                                      c->kind() == platform::ControlKind::ListBox);
        if (!shown) continue;
        if (!out.empty()) out += " ";
        out += c->name();
    }
    return out;
}

std::string UnderworldTest::symbolShown() {
    Underworld& u = underworld();
    // An empty frame gives "" before any comparison is made.
    if (!u.imgload.picture()) return "";
    for (const God& g : GodSymbols()) {
        // The frame's picture is matched by identity against each god's named picture control.
        if (u.picture(g.picture).picture() == u.imgload.picture()) return g.picture;
    }
    // Something is in the frame, but it is no god's symbol.
    return "another picture";
}

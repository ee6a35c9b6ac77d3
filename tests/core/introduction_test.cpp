/*
 * Drives the title screen Introduction without a window. The fixture resets G, registers Probe
 * screens under the names the title screen opens, and shows the screen. Each test then clicks its
 * buttons or sends it keys, while boxes() queues, in order, the message and input boxes the screen
 * must raise and the answers they give. A class button (Command1 for Wizard, Command2 for Knight)
 * has to be chosen before cmdstart is enabled, and cmdstart asks for the name and hands over to
 * the town selection. The tests cover start values, the sword words, the name rule, texts a saved
 * game cannot hold, the access code, quitting and music alone.
 */
#include "support/headless.h"

#include "core/introduction.h"
#include "platform/keys.h"

using platform::Form;

namespace {

// Stand-ins for the screens the title screen opens.
struct Probe : Form {
    explicit Probe(const std::string& n) : Form(n) {}
    // Only the town selection reacts to being loaded. It sets Location and empties QuestItem,
    // which the Begin test then reads back after the hand-over.
    void Form_Load() override {
        if (name() == "Townselection") {
            G.Location = "Townselection";
            G.QuestItem = "";
        }
    }
};

class IntroductionTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // G is reset before Introduction is shown, so the start values its load writes are the
        // ones LoadSetsTheStartValues sees.
        G = GameState{};
        for (const char* n : {"Music", "Status", "Townselection", "Developer"}) {
            platform::registerScreen(n, [n] { return std::make_unique<Probe>(n); });
        }
        platform::registerScreen("Introduction", [] { return std::make_unique<Introduction>(); });
        intro = &platform::screenAs<Introduction>("Introduction");
        intro->show();
    }
    Introduction* intro = nullptr;
};

} // namespace

TEST_F(IntroductionTest, LoadSetsTheStartValues) {
    EXPECT_EQ(G.HP, 300);
    EXPECT_EQ(G.MP, 0);
    EXPECT_EQ(G.Level, 1);
    EXPECT_EQ(G.NextLevelExp, 100);
    EXPECT_EQ(G.DeathFairies, 3);
    EXPECT_EQ(G.FreeBattle, "Off");
    EXPECT_EQ(G.Location, "");
    EXPECT_EQ(G.NL, "\r\n");
    EXPECT_EQ(intro->caption(), "Varnholm");
    EXPECT_FALSE(intro->cmdstart.enabled());
    EXPECT_EQ(intro->focused(), &intro->cmdquit); // the welcome text is a label, Begin is disabled
}

// Command1 raises one OK box, hides both class buttons and enables cmdstart. Begin then asks for
// the name, confirms it and sets the Wizard's stock: MP 450 at level 1, three kinds of potion and
// 10000 money. It unloads the title screen, loads Music and Status without showing them, and shows
// the town selection.
TEST_F(IntroductionTest, NewWizard) {
    boxes().ok("Supreme Wizard Character Selected.");
    ASSERT_TRUE(intro->Command1.click());
    EXPECT_FALSE(intro->Command1.visible());
    EXPECT_FALSE(intro->Command2.visible());
    EXPECT_EQ(intro->Label1.caption(), "Character Selected");
    EXPECT_TRUE(intro->cmdstart.enabled());

    boxes()
        .input("Elira", "What is your name?")
        .ok("Your name is Elira. If you are displeased, begin your journey anew.");
    ASSERT_TRUE(intro->cmdstart.click());
    EXPECT_EQ(G.CharType, "Wizard");
    EXPECT_EQ(G.CharName, "Elira");
    EXPECT_EQ(G.HP, 300);
    EXPECT_EQ(G.MP, 450);
    EXPECT_EQ(G.LifePotions, 5);
    EXPECT_EQ(G.MagicPotions, 3);
    EXPECT_EQ(G.RefillingPotions, 2);
    EXPECT_EQ(G.Money, 10000);
    EXPECT_EQ(G.DeathFairies, 3);
    EXPECT_EQ(G.Strength, 0);
    EXPECT_FALSE(intro->loaded());
    EXPECT_TRUE(platform::screen("Music").loaded());
    EXPECT_FALSE(platform::screen("Music").visible());
    EXPECT_TRUE(platform::screen("Status").loaded());
    EXPECT_FALSE(platform::screen("Status").visible());
    EXPECT_TRUE(platform::screen("Townselection").visible());
    EXPECT_EQ(G.Location, "Townselection");
}

// The sword word is stored in capitals whatever case is typed, and each of the three words names
// its own sword in the message. A Knight starts with 600 HP, no MP, and only life potions.
TEST_F(IntroductionTest, KnightSwordWords) {
    struct Case {
        const char* typed;
        const char* stored;
        const char* message;
    } cases[] = {
        {"belorin", "BELORIN", "Supreme Knight Character Selected. Your sword is Gladonthard."},
        {"Durnos", "DURNOS", "Supreme Knight Character Selected. Your sword is Uthler."},
        {"palve", "PALVE", "Supreme Knight Character Selected. Your sword is Valrath."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(c.typed));
        boxes().input(c.typed).ok(c.message);
        ASSERT_TRUE(intro->Command2.click());
        EXPECT_EQ(G.CharType, "Knight");
        EXPECT_EQ(G.SwordWord, c.stored);
        EXPECT_EQ(G.HP, 600);
        EXPECT_EQ(G.MP, 0);
        boxes().input("Bran").ok();
        intro->cmdstart.click();
        EXPECT_EQ(G.LifePotions, 5);
        EXPECT_EQ(G.MagicPotions, 0);
        EXPECT_EQ(G.RefillingPotions, 0);
        EXPECT_EQ(G.Money, 10000);
    }
}

// A wrong word leaves CharType unset, so Command2 stays visible and cmdstart disabled. SwordWord
// still holds the text typed, in capitals, or an empty text on Cancel. Choosing Wizard afterwards
// does not clear it.
TEST_F(IntroductionTest, RefusedWordsLeaveTheChoiceOpen) {
    const std::string refusal =
        "Invalid word. I don't think you'll be very effective in battle with that kind of memory!";
    // Nothing is trimmed: "PALVE " is compared as it stands and matches no word.
    boxes().input("palve ").ok(refusal); // a trailing blank is refused
    intro->Command2.click();
    EXPECT_EQ(G.SwordWord, "PALVE ");
    EXPECT_EQ(G.CharType, "");
    EXPECT_TRUE(intro->Command2.visible());
    EXPECT_FALSE(intro->cmdstart.enabled());

    boxes().input(std::nullopt).ok(refusal); // Cancel is a wrong word
    intro->Command2.click();
    EXPECT_EQ(G.SwordWord, "");

    boxes().input("sword").ok(refusal);
    intro->Command2.click();
    boxes().ok();
    intro->Command1.click();
    EXPECT_EQ(G.CharType, "Wizard");
    EXPECT_EQ(G.SwordWord, "SWORD");
}

// An empty answer or Cancel becomes Stranger, with two messages. Only the exact text "Cheater" is
// refused, so "cheater" is kept. Blanks around a name are kept as typed.
TEST_F(IntroductionTest, NameRule) {
    struct Case {
        std::optional<std::string> typed;
        std::vector<std::string> messages;
        const char* name;
    } cases[] = {
        {"",
         {"You didn't enter in a name, Stranger!",
          "Your name is Stranger. If you are displeased, begin your journey anew."},
         "Stranger"},
        {std::nullopt,
         {"You didn't enter in a name, Stranger!",
          "Your name is Stranger. If you are displeased, begin your journey anew."},
         "Stranger"},
        {"Cheater",
         {"You can't have that name!",
          "Your name is Stranger. If you are displeased, begin your journey anew."},
         "Stranger"},
        {"cheater", {"Your name is cheater. If you are displeased, begin your journey anew."}, "cheater"},
        {" Ann ", {"Your name is  Ann . If you are displeased, begin your journey anew."}, " Ann "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(c.typed.value_or("(Cancel)")));
        // Each case picks Wizard first, because cmdstart stays disabled until a class is chosen.
        boxes().ok();
        intro->Command1.click();
        boxes().input(c.typed);
        for (auto& m : c.messages)
            boxes().ok(m);
        intro->cmdstart.click();
        EXPECT_EQ(G.CharName, c.name);
    }
}

namespace {

// Cyrillic letters, two bytes each.
std::string cyrillic(int letters) {
    std::string s;
    for (int i = 0; i < letters; ++i)
        s += "\u0414";
    return s;
}

} // namespace

// The saved game cannot hold a double quote or a line break in a text, nor a text of more
// than 255 bytes: a name or sword word like that could never be saved, so it is refused
// and asked for again, and the message counts as the limit does.
TEST_F(IntroductionTest, UnsavableNamesAndWordsAreRefusedAndAskedAgain) {
    const std::string quote =
        "Names and words may not contain the double quote character (\") or a line break. Please try again.";
    const std::string length = "Names and words may be at most 255 bytes long; a letter outside the English "
                               "alphabet takes two or more. Please try again.";
    // Each length case is one byte over the limit: 256 ASCII letters, or 128 two-byte letters. A
    // text that breaks both rules, like the 1000 quotes, gets the quote message.
    const std::pair<std::string, std::string> cases[] = {
        {"\"X", quote},          {"dur\nnos", quote},
        {"durnos\r\n", quote},   {"Al \"the\" Bold", quote},
        {"Al\nBold", quote},     {std::string(256, 'a'), length},
        {cyrillic(128), length}, // 256 bytes
        {cyrillic(200), length}, {std::string(1000, '"'), quote},
    };
    for (const auto& [bad, refusal] : cases) {
        SCOPED_TRACE(startCase(bad));
        // After each refusal the same box is asked again. The queue is checked empty afterwards,
        // so no extra box was raised.
        boxes().input(bad).ok(refusal).input("durnos").ok();
        intro->Command2.click();
        EXPECT_EQ(G.SwordWord, "DURNOS");
        boxes().input(bad).ok(refusal).input("Al").ok();
        intro->cmdstart.click();
        EXPECT_EQ(G.CharName, "Al");
        EXPECT_EQ(boxes().pending(), 0u);
    }
}

// A name of exactly 255 bytes is taken, whatever its alphabet.
TEST_F(IntroductionTest, NamesOfAtMost255BytesAreTaken) {
    // 255 ASCII letters, 127 two-byte letters plus one ASCII letter (255 bytes), and 127 two-byte
    // letters alone (254 bytes).
    for (const std::string& name : {std::string(255, 'a'), cyrillic(127) + "a", cyrillic(127)}) {
        SCOPED_TRACE(startCase(name));
        boxes().ok();
        intro->Command1.click();
        boxes().input(name).ok("Your name is " + name + ". If you are displeased, begin your journey anew.");
        intro->cmdstart.click();
        EXPECT_EQ(G.CharName, name);
    }
}

TEST_F(IntroductionTest, AccessCodeOpensTheDeveloperScreenOnce) {
    // Letters are sent as their capitals, and '1', which sorts below 'a', is sent as itself. The
    // stray '1' in the middle does not break the code.
    auto type = [&](const std::string& s) {
        for (char c : s)
            intro->keyDown(c >= 'a' ? c - 'a' + 'A' : c);
    };
    type("quill");
    type("1");
    type("sandboxwren");
    platform::Form& dev = platform::screen("Developer");
    EXPECT_TRUE(dev.visible());
    dev.unload();
    // Once the code has been reached the screen takes no more of its keys, so typing it again
    // leaves Developer unloaded.
    type("quillsandboxwren");
    EXPECT_FALSE(dev.loaded());
    EXPECT_TRUE(intro->visible());
}

TEST_F(IntroductionTest, QuitAndTheCloseBoxEndTheProgram) {
    intro->cmdquit.click();
    EXPECT_TRUE(platform::quitRequested());
    // startCase clears the quit request, so the close box is seen to set it again on its own.
    startCase("the close box");
    EXPECT_FALSE(platform::quitRequested());
    intro->closeRequested();
    EXPECT_TRUE(platform::quitRequested());
}

// Music is shown while Status is never loaded and the title screen is unloaded. No name is asked
// for, so CharName stays empty.
TEST_F(IntroductionTest, JustTheMusicOpensTheJukeboxWithoutAGame) {
    intro->cmdmusic.click();
    EXPECT_TRUE(platform::screen("Music").visible());
    EXPECT_FALSE(platform::findScreen("Status")->loaded());
    EXPECT_FALSE(intro->loaded());
    EXPECT_EQ(G.CharName, "");
}

TEST_F(IntroductionTest, ANameOfTheMostCharactersIsTaken) {
    const std::string longest(255, 'a');
    boxes().ok();
    intro->Command1.click();
    boxes().input(longest).ok("Your name is " + longest +
                              ". If you are displeased, begin your journey anew.");
    intro->cmdstart.click();
    EXPECT_EQ(G.CharName, longest);
}

#include "support/headless.h"

#include "platform/form.h"

using namespace platform;

namespace {

struct Ticking : Form {
    Ticking() : Form("Ticking") {
        tmrfast.onTimer = [this] { ++fastTicks; };
        tmrslow.onTimer = [this] { slowTick(); };
        cmdgo.onClick = [this] { go(); };
    }
    Timer tmrfast{this, "tmrfast", 1};
    Timer tmrslow{this, "tmrslow", 100};
    Button cmdgo{this, "cmdgo"};
    int fastTicks = 0, slowTicks = 0;
    bool unloadInTick = false;
    std::string kept = "kept";
    std::vector<std::string> order;

    void slowTick() {
        ++slowTicks;
        order.push_back("tick");
        if (unloadInTick) {
            unload();
            kept += "!";
            return;
        }
    }
    void go() {
        order.push_back("click");
        tmrfast.setEnabled(true);
        tmrfast.setEnabled(true); // switched on twice: still one tick
        msgBox("Wait");
        order.push_back("after box");
    }
    void design() override { setCaption("Ticking"); }
};

// A box that stays open while a second of play time passes.
struct SlowBoxes : ScriptedDialogs {
    MsgResult message(const std::string& text, MsgButtons b, const std::string& t, MsgIcon i) override {
        advance(1000);
        return ScriptedDialogs::message(text, b, t, i);
    }
};

class EventLoopTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        registerScreen("Ticking", [] { return std::make_unique<Ticking>(); });
        form = &screenAs<Ticking>("Ticking");
        form->show();
    }
    Ticking* form = nullptr;
};

} // namespace

TEST_F(EventLoopTest, ADeferredStepRunsOnceAfterTheHandler) {
    form->tmrfast.onTimer = [this] {
        ++form->fastTicks;
        form->tmrfast.setEnabled(false);
    };
    boxes().ok("Wait");
    form->cmdgo.click();
    EXPECT_EQ(form->fastTicks, 0); // nothing runs inside the click
    advance(1);
    EXPECT_EQ(form->fastTicks, 1);
    advance(50);
    EXPECT_EQ(form->fastTicks, 1);
}

TEST_F(EventLoopTest, NoTickRunsWhileAHandlersBoxIsOpen) {
    setDialogBackend(std::make_unique<SlowBoxes>());
    static_cast<ScriptedDialogs&>(dialogs()).ok("Wait");
    form->tmrslow.setEnabled(true);
    form->cmdgo.click();
    EXPECT_EQ(form->order, (std::vector<std::string>{"click", "after box"}));
    EXPECT_EQ(form->slowTicks, 0);
    // The slow timer fell ten intervals behind while the box was open: it ticks once.
    runPending();
    EXPECT_EQ(form->slowTicks, 1);
    EXPECT_EQ(form->fastTicks, 1);
    advance(100);
    EXPECT_EQ(form->slowTicks, 2);
}

TEST_F(EventLoopTest, TimersTickInTimeOrderOnTheVirtualClock) {
    form->tmrslow.setEnabled(true);
    advance(99);
    EXPECT_EQ(form->slowTicks, 0);
    advance(1);
    EXPECT_EQ(form->slowTicks, 1);
    advance(1000);
    EXPECT_EQ(form->slowTicks, 11);
    form->tmrslow.setEnabled(false);
    advance(1000);
    EXPECT_EQ(form->slowTicks, 11);
}

TEST_F(EventLoopTest, AScreenUnloadingItselfInItsOwnTickIsSafe) {
    form->unloadInTick = true;
    form->tmrslow.setEnabled(true);
    form->tmrfast.setEnabled(true);
    advance(100);
    EXPECT_FALSE(form->loaded());
    EXPECT_EQ(form->kept, "kept!"); // the screen's own variables outlive the unload
    int fast = form->fastTicks;
    advance(1000);
    EXPECT_EQ(form->slowTicks, 1); // its timers stopped for good
    EXPECT_EQ(form->fastTicks, fast);
    // Loading again lays the controls out afresh: timers off, variables kept.
    form->show();
    EXPECT_FALSE(form->tmrslow.on());
    EXPECT_EQ(form->kept, "kept!");
}

TEST_F(EventLoopTest, UnloadingClosesTheScreensMusic) {
    struct Player : Form {
        Player() : Form("Player") {}
        MidiDevice midi{this, "midi"};
    };
    registerScreen("Player", [] { return std::make_unique<Player>(); });
    auto& p = screenAs<Player>("Player");
    p.load();
    p.midi.notify = true;
    int done = 0;
    p.midi.onDone = [&](int code) { done += code; };
    p.midi.fileName = "vrh1.mid";
    p.midi.command("Open");
    p.midi.command("Play");
    ASSERT_EQ(sound().playing, &p.midi);
    p.unload();
    EXPECT_EQ(sound().commandsOf("Player.midi").back(), "Close");
    EXPECT_FALSE(sound().finishPiece()); // a closed piece never ends with a notice
    runPending();
    EXPECT_EQ(done, 0);
}

TEST_F(EventLoopTest, ThePieceEndNoticeArrivesAsItsOwnEvent) {
    struct Player : Form {
        Player() : Form("Player") {}
        MidiDevice midi{this, "midi"};
    };
    registerScreen("Player", [] { return std::make_unique<Player>(); });
    auto& p = screenAs<Player>("Player");
    p.load();
    p.midi.notify = true;
    std::vector<int> codes;
    p.midi.onDone = [&](int code) { codes.push_back(code); };
    p.midi.fileName = "VRH1.MID";
    p.midi.command("Open");
    p.midi.command("Play");
    ASSERT_TRUE(sound().finishPiece());
    EXPECT_TRUE(codes.empty());
    runPending();
    EXPECT_EQ(codes, std::vector<int>{1});
    // A missing file opens nothing: Play does nothing, no notice ever comes.
    sound().missing = {"gone.mid"};
    p.midi.command("Close");
    p.midi.fileName = "gone.mid";
    p.midi.command("Open");
    p.midi.command("Play");
    EXPECT_FALSE(p.midi.isOpen());
    EXPECT_FALSE(sound().finishPiece());
}

TEST_F(EventLoopTest, UnexpectedBoxesFailTheTest) {
    EXPECT_THROW(msgBox("Surprise"), UnexpectedDialog);
    boxes().ok("One text");
    EXPECT_THROW(msgBox("Another text"), UnexpectedDialog);
    boxes().reset();
    boxes().yes();
    EXPECT_THROW(msgBox("An OK box"), UnexpectedDialog);
    boxes().reset();
    boxes().input(std::nullopt).input("");
    EXPECT_EQ(inputBoxRaw("Cancel?"), std::nullopt);
    EXPECT_EQ(inputBoxRaw("Empty?"), std::optional<std::string>(""));
    EXPECT_EQ(boxes().shown.back().title, "Varnholm");
}

namespace {
// A screen that shows itself at the start of its own load, then builds what it draws, like a
// town; each paint notes what it found built.
struct Painted : Form {
    explicit Painted(const std::string& name) : Form(name) {}
    int built = 0;
    std::vector<int> paintsSaw;
    void Form_Load() override {
        show();
        ++built;
    }
    void Form_Paint() override { paintsSaw.push_back(built); }
};
} // namespace

TEST_F(EventLoopTest, PaintsComeWhenTheScreenIsUncoveredAndAfterTheHandler) {
    registerScreen("Town", [] { return std::make_unique<Painted>("Town"); });
    registerScreen("Beside", [] { return std::make_unique<Painted>("Beside"); });
    auto& town = screenAs<Painted>("Town");

    // Shown in the middle of its own load: the first paint sees the load's work done.
    town.show();
    EXPECT_EQ(town.paintsSaw, (std::vector<int>{1}));

    // A box over it: one paint once the handler that showed the box has returned.
    boxes().ok("Enemy encountered!").ok("You die.");
    form->cmdgo.onClick = [&] {
        msgBox("Enemy encountered!");
        msgBox("You die.");
        EXPECT_EQ(town.paintsSaw.size(), 1u) << "no paint inside the handler";
    };
    form->cmdgo.click();
    EXPECT_EQ(town.paintsSaw.size(), 2u);

    // Another window shown over it and closed again.
    Form& beside = screen("Beside");
    beside.show();
    EXPECT_EQ(town.paintsSaw.size(), 2u);
    beside.hide();
    EXPECT_EQ(town.paintsSaw.size(), 3u);
    beside.show();
    beside.unload();
    EXPECT_EQ(town.paintsSaw.size(), 4u);

    // A hidden screen is not painted.
    town.hide();
    form->cmdgo.onClick = [] { msgBox("Status saved"); };
    boxes().ok();
    form->cmdgo.click();
    EXPECT_EQ(town.paintsSaw.size(), 4u);
}

namespace {
// A painted screen that stands where its layout puts it (left < 0: placed by the window system).
struct Placed : Painted {
    Placed(const std::string& name, int left, int top) : Painted(name), left_(left), top_(top) {}
    void design() override {
        setClientSize(200, 100);
        if (left_ >= 0) setPosition(left_, top_);
    }
    void Form_Load() override {} // shown only when asked
    int left_, top_;
};
} // namespace

// Only the screens a window covered repaint when it goes; where a window stands is unknown,
// it may have covered any of them. A window that was never shown covered nothing.
TEST_F(EventLoopTest, AScreenThatGoesRepaintsOnlyWhatItCovered) {
    struct Case {
        const char* what;
        int left, top; // the window that goes
        bool townPaints;
    };
    const Case cases[] = {
        {"apart", 400, 0, false},
        {"overlapping by one pixel", 199, 99, true},
        {"just touching", 200, 0, false},
        {"placed by the window system", -1, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(startCase(c.what));
        registerScreen("Town", [] { return std::make_unique<Placed>("Town", 0, 0); });
        registerScreen("Other", [c] { return std::make_unique<Placed>("Other", c.left, c.top); });
        auto& town = screenAs<Placed>("Town");
        Form& other = screen("Other");
        town.show();
        other.show();
        const std::size_t before = town.paintsSaw.size();
        other.hide();
        EXPECT_EQ(town.paintsSaw.size(), before + (c.townPaints ? 1 : 0)) << "hidden";
        other.show();
        other.unload();
        EXPECT_EQ(town.paintsSaw.size(), before + (c.townPaints ? 2 : 0)) << "unloaded";
        other.load();
        other.unload();
        EXPECT_EQ(town.paintsSaw.size(), before + (c.townPaints ? 2 : 0)) << "never shown";
    }
}

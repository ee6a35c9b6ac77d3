// The real Qt back end, offscreen: a real window with the title screen's controls.
#include "core/game_state.h"
#include "core/introduction.h"
#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/run.h"
#include "platform/screens.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <QPointer>

#include <set>
#include <string>
#include <vector>

using namespace platform;

namespace {
struct Probe : Form {
    explicit Probe(const std::string& n) : Form(n) {}
    void design() override { setCaption(name()); }
};

class QtTitleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        session = std::make_unique<QtSession>();
        G = GameState{};
        registerScreen("Introduction", [] { return std::make_unique<Introduction>(); });
        registerScreen("Developer", [] { return std::make_unique<Probe>("Developer"); });
        intro = &screenAs<Introduction>("Introduction");
        dispatch([&] { intro->show(); });
        session->processEvents();
    }
    void TearDown() override { session.reset(); }
    ScriptedDialogs& boxes() { return dynamic_cast<ScriptedDialogs&>(dialogs()); }
    std::unique_ptr<QtSession> session;
    Introduction* intro = nullptr;
};
} // namespace

TEST_F(QtTitleTest, TheWindowShowsTheTitleScreensControls) {
    EXPECT_EQ(session->widgetText(*intro, "cmdstart"), "Begin your Journey");
    EXPECT_EQ(session->widgetText(*intro, "Command1"), "Supreme Wizard");
    EXPECT_EQ(session->widgetText(*intro, "Label1"), "Choose your character");
    EXPECT_EQ(session->widgetText(*intro, "cmdmusic"), "Just the Music");
    Image shot = session->grab(*intro);
    ASSERT_EQ(shot.width, 594);
    ASSERT_EQ(shot.height, 179);
    // The welcome text is drawn: its area is not one flat colour.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 81; ++y)
        for (int x = 0; x < 593; ++x)
            colours.insert(shot.at(x, y));
    EXPECT_GT(colours.size(), 2u);
}

TEST_F(QtTitleTest, ControlChangesReachTheWindow) {
    boxes().ok("Supreme Wizard Character Selected.");
    intro->Command1.click();
    session->processEvents();
    EXPECT_EQ(session->widgetText(*intro, "Label1"), "Character Selected");
    EXPECT_EQ(G.CharType, "Wizard");
}

TEST_F(QtTitleTest, TheAccessCodeTypedIntoTheQuitButton) {
    ASSERT_EQ(intro->focused(), &intro->cmdquit);
    session->typeText(*intro, "quillsandboxwren");
    session->processEvents();
    EXPECT_TRUE(screen("Developer").visible());
}

TEST_F(QtTitleTest, UnloadingInsideAClickIsSafe) {
    boxes().ok();
    intro->Command1.click();
    boxes().input("Tam").ok();
    intro->cmdstart.click(); // unloads the title screen inside its own handler
    session->processEvents();
    EXPECT_FALSE(intro->loaded());
    EXPECT_EQ(session->grab(*intro).width, 0);
}

namespace {
// A screen whose controls the player can change from their layout.
struct Noted : Form {
    Noted() : Form("Noted") {}
    Button cmdgo{this, "cmdgo"};
    Label lblnote{this, "lblnote"};
    void design() override {
        setCaption("Noted");
        setClientSize(200, 100);
        cmdgo.setCaption("Go");
        cmdgo.setGeometry(10, 10, 80, 30);
        lblnote.setCaption("As laid out");
        lblnote.setGeometry(10, 60, 150, 20);
    }
};
} // namespace

// The window an unload hid serves the next load: it shows the screen as laid out again, and
// while the screen is unloaded its hidden window answers nothing.
TEST_F(QtTitleTest, ALoadAfterAnUnloadShowsTheScreenAsLaidOut) {
    registerScreen("Noted", [] { return std::make_unique<Noted>(); });
    auto& noted = screenAs<Noted>("Noted");
    dispatch([&] { noted.show(); });
    session->processEvents();
    const std::uint32_t face = session->grab(noted).at(50, 25);
    noted.lblnote.setCaption("Changed");
    noted.cmdgo.setBackColor(0xFFFF0000u);
    session->processEvents();
    ASSERT_NE(session->grab(noted).at(50, 25), face);
    auto* view = dynamic_cast<qt::QtFormView*>(noted.view());
    ASSERT_NE(view, nullptr);
    QPointer<QWidget> window = view->window();

    dispatch([&] { noted.unload(); });
    session->processEvents();
    window->close(); // no box: the screen is not loaded
    EXPECT_FALSE(noted.loaded());

    dispatch([&] { noted.show(); });
    session->processEvents();
    EXPECT_EQ(session->widgetText(noted, "lblnote"), "As laid out");
    EXPECT_EQ(session->grab(noted).at(50, 25), face) << "the button has the system's face again";
    auto* again = dynamic_cast<qt::QtFormView*>(noted.view());
    EXPECT_EQ(again ? again->window() : nullptr, window.data()) << "the same window";
    boxes().no("Are you sure you want to quit?");
    window->close();
    EXPECT_TRUE(noted.visible());
}

namespace {
// Records the keys a screen without buttons receives.
struct KeyRecorder : Form {
    KeyRecorder() : Form("Keys") {}
    std::vector<std::string> seen;
    void Form_KeyDown(int code, int) override { seen.push_back("down " + std::to_string(code)); }
    void Form_KeyPress(char ch) override { seen.push_back(std::string("press ") + ch); }
    void Form_KeyUp(int code, int) override { seen.push_back("up " + std::to_string(code)); }
};
} // namespace

TEST_F(QtTitleTest, KeypadEightIsToldApartFromTheMainEight) {
    registerScreen("Keys", [] { return std::make_unique<KeyRecorder>(); });
    auto& keys = screenAs<KeyRecorder>("Keys");
    dispatch([&] { keys.show(); });
    session->processEvents();
    session->typeText(keys, "8");
    session->typeText(keys, "8", true);
    session->typeText(keys, "t");
    EXPECT_EQ(keys.seen, (std::vector<std::string>{"down 56", "press 8", "up 56", "down 104", "press 8",
                                                   "up 104", "down 84", "press t", "up 84"}));
}

namespace {
// A screen with no place of its own, like the battle screen.
struct Unplaced : Form {
    Unplaced() : Form("Unplaced") {}
    void design() override {
        setCaption("Battlefield");
        setClientSize(300, 200);
    }
};
} // namespace

TEST_F(QtTitleTest, AScreenWithNoPlaceIsCentredFirstAndKeepsWhereItWasLeft) {
    registerScreen("Unplaced", [] { return std::make_unique<Unplaced>(); });
    Form& battle = screen("Unplaced");
    dispatch([&] { battle.show(); });
    session->processEvents();
    Rect area = session->screenArea();
    Rect first = session->windowFrame(battle);
    EXPECT_NEAR(first.left + first.width / 2, area.left + area.width / 2, 1);
    EXPECT_NEAR(first.top + first.height / 2, area.top + area.height / 2, 1);

    session->moveWindow(battle, area.left + 40, area.top + 30);
    session->processEvents();
    dispatch([&] { battle.hide(); });
    dispatch([&] { battle.show(); });
    session->processEvents();
    EXPECT_EQ(session->windowFrame(battle).left, area.left + 40);
    EXPECT_EQ(session->windowFrame(battle).top, area.top + 30);

    // Unloaded and loaded again (the next fight): a new window, in the same place.
    dispatch([&] { battle.unload(); });
    session->processEvents();
    dispatch([&] { battle.show(); });
    session->processEvents();
    EXPECT_EQ(session->windowFrame(battle).left, area.left + 40);
    EXPECT_EQ(session->windowFrame(battle).top, area.top + 30);
}

TEST_F(QtTitleTest, BoxesAreWideEnoughForTheirWholeTitle) {
    struct Case {
        std::string text, title;
        bool input;
    };
    for (const Case& c : std::vector<Case>{{"You die.", "Varnholm", false},
                                           {"A", "Enemy encountered!", false},
                                           {"Not a valid saved game", "Error", false},
                                           {"Enter in the Enemy HP.", "Enemy Life", true}}) {
        // The title bar's font is larger than the box's, and the bar holds an icon and buttons too.
        EXPECT_GE(session->boxWidth(c.text, c.title, c.input), session->textWidth(c.title) * 5 / 4 + 100)
            << c.title;
    }
}

// The player's Yes ends the game: the windows go without their close event asking again.
TEST_F(QtTitleTest, QuittingAsksOnceAndTheWindowsGoWithoutAskingAgain) {
    Form& developer = screen("Developer");
    dispatch([&] { developer.show(); });
    session->processEvents();
    boxes().yes("Are you sure you want to quit?");
    developer.closeRequested();
    session->processEvents();
    EXPECT_TRUE(quitRequested());
    EXPECT_EQ(boxes().shown.size(), 1u);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
    // A close box clicked while the program ends asks nothing.
    intro->closeRequested();
    EXPECT_EQ(boxes().shown.size(), 1u);
}

namespace {
// Where each real box opened: the next box shown is answered (closed) as soon as it is up.
struct BoxWatch {
    std::vector<Rect> places;
    void answerNextBox() {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box) return;
            const QRect g = box->frameGeometry();
            places.push_back({g.x(), g.y(), g.width(), g.height()});
            box->done(0);
        });
    }
};
bool within(const Rect& r, const Rect& area) {
    return r.left >= area.left && r.top >= area.top && r.left + r.width <= area.left + area.width &&
           r.top + r.height <= area.top + area.height;
}
} // namespace

// OK boxes and Yes/No boxes alike open over the window they belong to, a box right after
// another included, and never off the screen.
TEST_F(QtTitleTest, BoxesOpenOverTheirWindowAndOnTheScreen) {
    setDialogBackend(std::make_unique<qt::QtDialogs>());
    BoxWatch watch;
    const Rect area = session->screenArea();
    session->moveWindow(*intro, area.left + 40, area.top + 30);
    session->processEvents();
    dispatch([&] {
        watch.answerNextBox();
        msgBox("Supreme Wizard Character Selected.");
        // The box has gone and the window manager has not yet made the window active again.
        QApplication::setActiveWindow(nullptr);
        watch.answerNextBox();
        msgBox("Your name is Tam. If you are displeased, begin your journey anew.");
        watch.answerNextBox();
        askYesNo("Are you sure you want to quit?");
    });
    const Rect window = session->windowFrame(*intro);
    ASSERT_EQ(watch.places.size(), 3u);
    for (const Rect& box : watch.places) {
        EXPECT_NEAR(box.left + box.width / 2, window.left + window.width / 2, 2);
        EXPECT_NEAR(box.top + box.height / 2, window.top + window.height / 2, 2);
    }
    // A window dragged mostly off the screen: its box stays on the screen.
    session->moveWindow(*intro, area.left + area.width - 120, area.top + area.height - 40);
    session->processEvents();
    dispatch([&] {
        watch.answerNextBox();
        msgBox("Enemy encountered!");
    });
    ASSERT_EQ(watch.places.size(), 4u);
    EXPECT_TRUE(within(watch.places.back(), area));
}

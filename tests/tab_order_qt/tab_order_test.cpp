// Tab and Shift+Tab in the real windows (offscreen): on every screen they go round the visible,
// enabled controls in the screen's tab order and come back to where they started; the drawing
// surface, labels, pictures and hidden or disabled controls are never a stop.
#include "app/register_game_screens.h"
#include "core/game_state.h"
#include "core/screen_names.h"

#include "platform/app.h"
#include "platform/files.h"
#include "platform/qt/form_window.h"
#include "platform/qt/run.h"
#include "platform/random.h"
#include "platform/screens.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

using Names = std::vector<std::string>;

// Each screen's focusable controls in its tab order, as the game lays them out.
struct ScreenOrder {
    const char* screen;
    Names order;
};
const ScreenOrder kOrders[] = {
    {screens::Introduction, {"cmdstart", "cmdquit", "Command1", "Command2", "Command3", "cmdmusic"}},
    {screens::Townselection,
     {"cmddalmuth", "cmdosgaloth", "cmdperomatica", "cmdpalleth", "cmdogrin", "cmdtyrolia",
      "cmdstonecircle"}},
    {screens::Quit, {"cmdsave", "cmdexit", "cmdgoback"}},
    {screens::Status, {"cmdquit", "cmdreturn", "cmdrbattle"}},
    {screens::Music,
     {"Command1",  "Command2",  "Command3",  "Command8",  "Command7",  "Command6",  "Command9",  "Command10",
      "Command11", "Command13", "Command12", "Command14", "Command16", "Command17", "Command15", "Command19",
      "Command20", "Command18", "Command22", "Command21", "Command23", "Command25", "Command24", "Command4",
      "cmdstop",   "cmdexit",   "cmdresume", "optoff",    "opton"}},
    {screens::Bank, {"cmddmoney", "cmddpotions", "cmdreturn", "cmdwmoney", "cmdwpotions"}},
    {screens::Battle,
     {"cmdlightning", "cmdfireball", "cmdebolt", "cmdterase", "cmdaerir", "cmddshock", "cmdslash",
      "cmdarrows", "cmdmswing", "cmdscombo", "cmdspower", "cmddslash", "cmdxenir", "cmdgotown", "cmdpictures",
      "txtmain"}},
    {screens::Underworld,
     {"cmdbegin", "Command1", "Command2", "Command3", "Command4", "cmdriddle", "cmdgods", "cmdgotown",
      "cmdgo", "cmdtest", "cmdgo3", "lstmain", "cmdleave"}},
    {screens::Ending, {"TxtText", "cmdquit"}},
    {screens::Developer, {"txtpqitem"}},
    {screens::Dalmuth, {"TxtText"}},
    {screens::Osgaloth, {"TxtText"}},
    {screens::Peromatica, {"TxtText"}},
    {screens::Palleth, {"TxtText"}},
    {screens::Tyrolia, {"TxtText"}},
    {screens::SCircle, {"TxtText"}},
    {screens::Ogrin, {"TxtText"}},
};

// The stops a screen has as it is loaded: what its layout leaves visible and enabled.
struct LoadedStops {
    const char* screen;
    Names stops;
};
const LoadedStops kAtLoad[] = {
    {screens::Introduction, {"cmdquit", "Command1", "Command2", "Command3", "cmdmusic"}},
    {screens::Quit, {"cmdsave", "cmdexit", "cmdgoback"}},
    {screens::Status, {"cmdquit"}},
    {screens::Music,
     {"Command1",  "Command2",  "Command3",  "Command8",  "Command7",  "Command6",  "Command9",
      "Command10", "Command11", "Command13", "Command12", "Command14", "Command16", "Command17",
      "Command15", "Command19", "Command20", "Command18", "Command22", "Command21", "Command23",
      "Command25", "Command24", "Command4",  "cmdexit",   "optoff",    "opton"}},
    {screens::Battle, {"cmdgotown", "cmdpictures", "txtmain"}},
    {screens::Underworld, {"cmdbegin"}},
    {screens::Ending, {"TxtText"}},
    {screens::Developer, {}},
    {screens::Dalmuth, {}},
    {screens::Ogrin, {}},
};

qt::FormWindow* windowOf(const Form& form) {
    auto* view = dynamic_cast<qt::QtFormView*>(form.view());
    return view ? view->window() : nullptr;
}

// The control whose widget has the window's focus: "" for the drawing surface (no control,
// the keys go to the screen), "(nothing)" when no widget has it (the keys would be lost) and
// "(hidden)" when the widget with the focus cannot be seen.
std::string focusedName(const Form& form) {
    qt::FormWindow* w = windowOf(form);
    QWidget* f = w ? w->focusWidget() : nullptr;
    if (!f) return "(nothing)";
    if (f == w->centralWidget()) return "";
    if (!f->isVisibleTo(w)) return "(hidden)";
    return f->objectName().toStdString();
}

void pressTab(const Form& form, bool back) {
    qt::FormWindow* w = windowOf(form);
    ASSERT_NE(w, nullptr);
    QWidget* target = w->focusWidget() ? w->focusWidget() : w->centralWidget();
    const int key = back ? Qt::Key_Backtab : Qt::Key_Tab;
    const Qt::KeyboardModifiers mods = back ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent down(QEvent::KeyPress, key, mods, "\t");
    QKeyEvent up(QEvent::KeyRelease, key, mods, "\t");
    QCoreApplication::sendEvent(target, &down);
    QCoreApplication::sendEvent(w->focusWidget() ? w->focusWidget() : w->centralWidget(), &up);
}

// Where the focus lands at each of `presses` presses.
Names tabRound(const Form& form, bool back, std::size_t presses) {
    Names seen;
    for (std::size_t i = 0; i < presses; ++i) {
        pressTab(form, back);
        seen.push_back(focusedName(form));
    }
    return seen;
}

// Twice round from the first stop: forward through the order, back against it.
Names expectedRounds(const Names& stops, bool back) {
    Names want;
    const std::size_t n = stops.size();
    for (std::size_t i = 1; i <= 2 * n; ++i)
        want.push_back(back ? stops[(2 * n - i) % n] : stops[i % n]);
    return want;
}

class TabOrderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        session = std::make_unique<QtSession>();
        setDataFolder(VARNHOLM_DATA_DIR);
        registerGameScreens();
        seedRandom(5);
    }
    void TearDown() override {
        clearScreens();
        session.reset();
    }
    // Shows the screen as a game reaches it: a Knight's free battle, a town to come back to.
    Form& showScreen(const char* name) {
        resetGameState();
        G.CharType = "Knight";
        G.CharName = "Aster";
        G.Level = 1;
        G.HP = 600;
        G.FreeBattle = "On";
        const bool away = name == std::string(screens::Battle) || name == std::string(screens::Underworld) ||
                          name == std::string(screens::Status);
        G.Location = away ? std::string(screens::Dalmuth) : std::string(name);
        Form& form = screen(name);
        dispatch([&] { form.show(); });
        session->processEvents();
        return form;
    }
    // Both ways twice round the stops, starting on the first.
    void checkRounds(const Form& form, const Names& stops) {
        SCOPED_TRACE(form.name());
        if (stops.empty()) {
            EXPECT_EQ(tabRound(form, false, 3), Names(3, "")) << "no stop: the surface keeps the focus";
            EXPECT_EQ(tabRound(form, true, 3), Names(3, ""));
            return;
        }
        ASSERT_EQ(focusedName(form), stops.front()) << "the first stop has the focus when the screen opens";
        EXPECT_EQ(tabRound(form, false, 2 * stops.size()), expectedRounds(stops, false)) << "Tab";
        EXPECT_EQ(tabRound(form, true, 2 * stops.size()), expectedRounds(stops, true)) << "Shift+Tab";
    }
    std::unique_ptr<QtSession> session;
};

} // namespace

TEST_F(TabOrderTest, EveryScreenAsItOpens) {
    for (const LoadedStops& s : kAtLoad) {
        Form& form = showScreen(s.screen);
        checkRounds(form, s.stops);
        dispatch([&] { form.unload(); });
    }
}

// Every focusable control made visible and enabled: the whole order of each screen.
TEST_F(TabOrderTest, EveryScreensWholeOrder) {
    for (const ScreenOrder& s : kOrders) {
        Form& form = showScreen(s.screen);
        dispatch([&] {
            for (const std::string& name : s.order) {
                Control* c = form.findControl(name);
                ASSERT_NE(c, nullptr) << s.screen << " " << name;
                c->setVisible(true);
                c->setEnabled(true);
            }
            form.setFocusTo(form.findControl(s.order.front()));
        });
        session->processEvents();
        checkRounds(form, s.order);
        dispatch([&] { form.unload(); });
    }
}

namespace {
// A screen whose tab order is not the order its controls were declared in, with a label, a
// picture and a hidden button among them.
struct Reordered : Form {
    Reordered() : Form("Reordered") {}
    Button cmdlast{this, "cmdlast"};
    Label lblnote{this, "lblnote"};
    TextBox txtnote{this, "txtnote"};
    PictureBox imgmark{this, "imgmark"};
    Button cmdhidden{this, "cmdhidden"};
    Button cmdfirst{this, "cmdfirst"};
    void design() override {
        setClientSize(300, 200);
        cmdlast.setGeometry(10, 10, 80, 30);
        lblnote.setGeometry(10, 50, 80, 20);
        txtnote.setGeometry(100, 10, 100, 60);
        imgmark.setGeometry(10, 80, 50, 50);
        cmdhidden.setGeometry(100, 80, 80, 30);
        cmdhidden.setVisible(false);
        cmdfirst.setGeometry(200, 80, 80, 30);
        setTabOrder({&cmdfirst, &lblnote, &imgmark, &cmdhidden, &txtnote, &cmdlast});
    }
};
} // namespace

TEST_F(TabOrderTest, TheOrderTheScreenSetsNotTheDeclaredOne) {
    registerScreen("Reordered", [] { return std::make_unique<Reordered>(); });
    Form& form = screen("Reordered");
    dispatch([&] { form.show(); });
    session->processEvents();
    checkRounds(form, {"cmdfirst", "txtnote", "cmdlast"});
}

// The access code is typed while "Quit" has the focus: Tab round the title's buttons and back
// to "Quit" must leave it typeable.
TEST_F(TabOrderTest, TheAccessCodeAfterTabbingBackToQuit) {
    Form& title = showScreen(screens::Introduction);
    tabRound(title, false, 10);
    tabRound(title, true, 5);
    ASSERT_EQ(focusedName(title), "cmdquit");
    session->typeText(title, "quillsandboxwren");
    session->processEvents();
    EXPECT_TRUE(screen(screens::Developer).visible());
}

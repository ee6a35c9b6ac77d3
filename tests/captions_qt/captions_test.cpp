// Every caption the game can show fits its control in the font it is drawn with: every
// screen laid out in real windows (offscreen), once with the values of a game just begun and
// once with the longest values each label can take. A caption that fits on one line with the
// first values must still fit on one line with the longest; no caption may be cut off.
#include "app/register_game_screens.h"
#include "core/game_state.h"
#include "core/screen_names.h"

#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/qt/run.h"
#include "platform/random.h"
#include "platform/screens.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The title screen last: its load starts a game afresh.
const char* const kScreens[] = {
    screens::Townselection, screens::Status,      screens::Quit,    screens::Music,     screens::Bank,
    screens::Battle,        screens::Underworld,  screens::Ending,  screens::Developer, screens::Dalmuth,
    screens::Osgaloth,      screens::Peromatica,  screens::Palleth, screens::Tyrolia,   screens::SCircle,
    screens::Ogrin,         screens::Introduction};

// Captions set in play rather than at load, in their shortest and their longest form: the
// Quorona's life is the largest an enemy is given.
struct PlayCaption {
    const char* screen;
    const char* control;
    const char* shortest;
    const char* longest;
};
const PlayCaption kPlayCaptions[] = {
    {screens::Battle, "lblehp", "Enemy Life: 0", "Enemy Life: 1000000"},
    {screens::Battle, "lblmoney", "Money: 0", "Money: -306783378"},
    {screens::Battle, "lbllife", "Life:0", "Life:9999999"},
    {screens::Battle, "lblmagic", "MP:0", "MP:9999999"},
    {screens::Battle, "lbllevel", "Level:1", "Level:9999"},
    {screens::Battle, "lblexperience", "Experience: 0", "Experience: 9999999"},
    {screens::Battle, "cmdpictures", "Turn on pictures", "Turn off pictures"},
    {screens::Developer, "lbltal", "Got All Talismans", "No Talismans Collected"},
};

// The values of the status sheet and the developer screen: the shortest, and the longest a
// game reaches in play (coins up to what a saved game holds; the developer screen can set more).
void shortestValues() {
    resetGameState();
    G.CharType = "Wizard";
    G.CharName = "Stranger";
    G.Level = 1;
    G.NextLevelExp = 0;
    G.DeathFairies = 0;
}
void longestValues() {
    shortestValues();
    G.Money = G.BankMoney = -306'783'378;
    G.Level = 9999;
    G.HP = G.MP = G.Experience = 9'999'999;
    G.NextLevelExp = -9'999'999; // the most digits "Experience to gain until Levelup" shows
    G.LifePotions = G.MagicPotions = G.RefillingPotions = G.BankPotions = 9999;
    G.DeathFairies = 99;
    G.WeaponPower = G.ArmorStrength = 9999;
    G.EnemiesKilled = G.Strength = 99'999;
    G.Hours = 9999;
    G.Minutes = G.Seconds = 59;
}

struct Caption {
    std::string where; // window caption and control
    QString text;
    QFont font;
    QRect room; // where the text is drawn
    bool wraps; // a label: long texts go on over more lines
};

std::string nameOf(const QWidget* w) {
    return w->window()->windowTitle().toStdString() + " " + w->objectName().toStdString();
}

QRect contentsOf(const QAbstractButton* b, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    return b->style()->subElementRect(element, &option, b);
}

// Every caption on view in the game's windows.
std::vector<Caption> shownCaptions() {
    std::vector<Caption> all;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!qobject_cast<QMainWindow*>(top)) continue;
        for (QLabel* l : top->findChildren<QLabel*>()) {
            if (l->text().isEmpty() || l->objectName().isEmpty()) continue;
            all.push_back({nameOf(l), l->text(), l->font(), l->contentsRect(), l->wordWrap()});
        }
        for (QPushButton* b : top->findChildren<QPushButton*>()) {
            if (b->text().isEmpty()) continue;
            all.push_back(
                {nameOf(b), b->text(), b->font(), contentsOf(b, QStyle::SE_PushButtonContents), false});
        }
        for (QRadioButton* r : top->findChildren<QRadioButton*>()) {
            if (r->text().isEmpty()) continue;
            all.push_back(
                {nameOf(r), r->text(), r->font(), contentsOf(r, QStyle::SE_RadioButtonContents), false});
        }
    }
    return all;
}

// A caption that shows one value is read as one line; one that shows several may break
// between them.
bool showsOneValue(const QString& text) {
    int numbers = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i].isDigit() && (i == 0 || !text[i - 1].isDigit())) ++numbers;
    }
    return numbers <= 1;
}

bool onOneLine(const Caption& c) {
    return !c.text.contains('\n') && QFontMetrics(c.font).horizontalAdvance(c.text) <= c.room.width();
}

// What is wrong with the caption as drawn, or "" when it shows whole.
std::string fault(const Caption& c) {
    if (!c.wraps) return onOneLine(c) ? "" : "clipped";
    const QRect need =
        QFontMetrics(c.font).boundingRect(QRect(0, 0, c.room.width(), 1 << 20), Qt::TextWordWrap, c.text);
    if (need.width() > c.room.width()) return "a word wider than the label";
    if (need.height() > c.room.height()) return "cut off below";
    return "";
}

class CaptionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        session = std::make_unique<QtSession>();
        setDataFolder(VARNHOLM_DATA_DIR);
        dynamic_cast<ScriptedDialogs&>(dialogs()).acceptUnscriptedMessages = true;
        registerGameScreens();
        seedRandom(5);
    }
    void TearDown() override {
        clearScreens();
        session.reset();
    }
    void loadEveryScreen() {
        for (const char* name : kScreens) {
            G.Location = name == std::string(screens::Underworld) || name == std::string(screens::Battle)
                             ? std::string(screens::Dalmuth)
                             : std::string(name);
            dispatch([&] { screen(name).load(); });
        }
        session->processEvents();
    }
    std::unique_ptr<QtSession> session;
};

} // namespace

TEST_F(CaptionsTest, EveryCaptionFitsItsControl) {
    std::set<std::string> oneLine;
    std::vector<std::string> faults;
    auto check = [&](bool longest) {
        std::vector<Caption> shown = shownCaptions();
        for (const PlayCaption& p : kPlayCaptions) {
            Control* control = screen(p.screen).findControl(p.control);
            ASSERT_NE(control, nullptr) << p.control;
            const char* text = longest ? p.longest : p.shortest;
            dispatch([&] {
                if (auto* label = dynamic_cast<Label*>(control)) label->setCaption(text);
                if (auto* button = dynamic_cast<Button*>(control)) button->setCaption(text);
            });
            session->processEvents();
            for (const Caption& c : shownCaptions()) {
                if (c.text == QString::fromUtf8(text)) shown.push_back(c);
            }
        }
        for (const Caption& c : shown) {
            std::string f = fault(c);
            if (!longest && onOneLine(c) && showsOneValue(c.text)) oneLine.insert(c.where);
            if (longest && f.empty() && oneLine.count(c.where) && !onOneLine(c))
                f = "goes onto a second line";
            if (!f.empty()) faults.push_back(c.where + " \"" + c.text.toStdString() + "\": " + f);
        }
    };
    shortestValues();
    loadEveryScreen();
    check(false);
    ASSERT_GT(oneLine.size(), 50u);

    clearScreens();
    registerGameScreens();
    longestValues();
    loadEveryScreen();
    check(true);

    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    EXPECT_TRUE(faults.empty()) << [&] {
        std::string all;
        for (const std::string& f : faults)
            all += "\n  " + f;
        return all;
    }();
}

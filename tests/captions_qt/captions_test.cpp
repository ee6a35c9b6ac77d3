// Every caption the game can show fits its control in the font it is drawn with: every
// screen laid out in real windows (offscreen), once with the values of a game just begun and
// once with the widest value each field can hold. A caption that fits on one line with the
// first values must still fit on one line with the widest; no caption may be cut off, but
// for the few the screens' layout cannot hold, named below.
#include "laid_out_screens.h"

#include "core/game_state.h"
#include "core/save_file.h"
#include "core/screen_names.h"
#include "developer/developer_screen.h"

#include "platform/app.h"
#include "platform/screens.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The most a field the saved game writes scaled holds, either way: its product with the
// scale stays a 32-bit number. Play holds those fields within it, and a continued game may
// bring any value of it.
constexpr std::int32_t kSavedMost = static_cast<std::int32_t>(INT32_MAX / SaveScale);

// Captions set in play rather than at load, in their shortest and their widest form.
struct PlayCaption {
    const char* screen;
    const char* control;
    std::string shortest;
    std::string widest;
};
const PlayCaption kPlayCaptions[] = {
    // The enemy's life is a 32-bit field: a blow of a strong character takes it to the
    // range's far end, and the label shows it before the fight ends.
    {screens::Battle, "lblehp", "Enemy Life: 0", "Enemy Life: " + std::to_string(INT32_MIN)},
    // After the thief, with a blank.
    {screens::Battle, "lblmoney", "Money: 0", "Money: " + std::to_string(-kSavedMost)},
    {screens::Battle, "cmdpictures", "Turn on pictures", "Turn off pictures"},
    {screens::Developer, "lbltal", "Got All Talismans", "No Talismans Collected"},
};

// The values of a game just begun, at their shortest.
void shortestValues() {
    resetGameState();
    G.CharType = "Wizard";
    G.CharName = "Stranger";
    G.Level = 1;
    G.NextLevelExp = 0;
    G.DeathFairies = 0;
}

// The widest value each field can hold: the end of its range with the most digits.
void widestValues() {
    shortestValues();
    // The eighteen fields the saved game writes scaled; the level-up's target at the other end,
    // as "Experience to gain until Levelup" shows it less the experience.
    G.HP = G.MP = G.Experience = G.Level = -kSavedMost;
    G.LifePotions = G.MagicPotions = G.RefillingPotions = G.DeathFairies = -kSavedMost;
    G.Money = G.BankMoney = G.BankPotions = -kSavedMost;
    G.WeaponPower = G.ArmorStrength = G.EnemiesKilled = -kSavedMost;
    G.Hours = G.Minutes = G.Seconds = -kSavedMost;
    G.NextLevelExp = kSavedMost;
    // Strength is written as it is: the saved game holds any 32-bit number.
    G.Strength = INT32_MIN;
    // The last column of the longest map row, and the last row the character may stand on.
    G.Char_X = static_cast<std::int32_t>(kSavedRowMost) - 1;
    G.Char_Y = kMapRows - 2;
    // The title screen and the developer's editors take a name or a quest stage as long as the
    // saved game holds: one word of the widest letter.
    G.CharName = std::string(kSavedTextMost, 'W');
    G.QuestItem = std::string(kSavedTextMost, 'W');
}

// Captions the screens' layout cannot hold at the field's widest: the screens keep their
// laid-out size and place, and these overflow.
struct Overflow {
    const char* control; // screen and control
    const char* value;
    const char* why;
};
const Overflow kOverflows[] = {
    {"Status lblname", "a name of 255 letters", "one word many times the label's 121 pixels"},
    {"Developer lblname", "a name of 255 letters", "one word many times the label's 121 pixels"},
    {"Developer lblqitem", "a quest stage of 255 letters", "one word many times the label's 145 pixels"},
    {"Battle lbllevel", "Level -306783378", "a sign and nine digits in 18 points are wider than 153 pixels"},
    {"Battle lbllife", "HP -306783378", "a sign and nine digits in 18 points are wider than 153 pixels"},
    {"Battle lblmagic", "MP -306783378", "a sign and nine digits in 18 points are wider than 153 pixels"},
    {"Battle lblexperience", "Experience -306783378",
     "the value goes onto a second line of the label, where it shows whole"},
};

struct Caption {
    std::string where; // screen and control
    QString text;
    QFont font;
    QRect room; // where the text is drawn
    bool wraps; // a label: long texts go on over more lines
};

QRect contentsOf(const QAbstractButton* b, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    return b->style()->subElementRect(element, &option, b);
}

// Every caption on view in the game's windows.
std::vector<Caption> shownCaptions() {
    std::vector<Caption> all;
    for (QWidget* top : screenWindows()) {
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

class CaptionsTest : public LaidOutScreens {
  protected:
    // Lays every screen out with the values and captions the developer's labels as "Refresh"
    // does; the captions on view, then those set in play.
    std::vector<Caption> captionsWith(void (*values)(), bool widest) {
        values();
        loadEveryScreen();
        // The title screen's load began a game afresh: the values again, for what play captions.
        values();
        auto& developer = dynamic_cast<Developer&>(screen(screens::Developer));
        dispatch([&] { developer.mnurefresh_Click(); });
        session->processEvents();
        std::vector<Caption> shown = shownCaptions();
        for (const PlayCaption& p : kPlayCaptions) {
            Control* control = screen(p.screen).findControl(p.control);
            EXPECT_NE(control, nullptr) << p.control;
            if (!control) continue;
            const std::string& text = widest ? p.widest : p.shortest;
            dispatch([&] {
                if (auto* label = dynamic_cast<Label*>(control)) label->setCaption(text);
                if (auto* button = dynamic_cast<Button*>(control)) button->setCaption(text);
            });
            session->processEvents();
            for (const Caption& c : shownCaptions()) {
                if (c.text == QString::fromStdString(text)) shown.push_back(c);
            }
        }
        return shown;
    }
};

std::string lines(const std::vector<std::string>& all) {
    std::string text;
    for (const std::string& line : all)
        text += "\n  " + line;
    return text;
}

} // namespace

TEST_F(CaptionsTest, EveryCaptionFitsItsControl) {
    std::set<std::string> oneLine;
    std::set<std::string> faults;
    std::set<std::string> overflowing;
    for (const Caption& c : captionsWith(shortestValues, false)) {
        const std::string f = fault(c);
        if (!f.empty()) faults.insert(c.where + " \"" + c.text.toStdString() + "\": " + f);
        if (onOneLine(c) && showsOneValue(c.text)) oneLine.insert(c.where);
    }
    ASSERT_GT(oneLine.size(), 50u);

    remakeScreens();
    std::map<std::string, const Overflow*> overflows;
    for (const Overflow& o : kOverflows)
        overflows[o.control] = &o;
    for (const Caption& c : captionsWith(widestValues, true)) {
        std::string f = fault(c);
        if (f.empty() && oneLine.count(c.where) && !onOneLine(c)) f = "goes onto a second line";
        if (f.empty()) continue;
        if (overflows.count(c.where)) {
            overflowing.insert(c.where);
            continue;
        }
        faults.insert(c.where + " \"" + c.text.toStdString() + "\": " + f);
    }

    EXPECT_TRUE(faults.empty()) << lines({faults.begin(), faults.end()});
    std::vector<std::string> stale;
    for (const auto& [control, o] : overflows) {
        if (!overflowing.count(control)) stale.push_back(control + " holds " + o->value + " now");
    }
    EXPECT_TRUE(stale.empty()) << lines(stale);
}

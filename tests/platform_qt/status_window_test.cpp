// The status sheet's one-second tick in a real window (offscreen): a label whose text did not
// change is left alone, one whose text changed shows it.
#include "core/game_state.h"
#include "core/screen_names.h"
#include "core/status.h"
#include "platform/app.h"
#include "platform/qt/form_window.h"
#include "platform/qt/run.h"
#include "platform/screens.h"

#include <QLabel>
#include <QPalette>

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {

class QtStatusSheetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        session = std::make_unique<QtSession>();
        G = GameState{};
        G.Money = 120;
        registerScreen(screens::Status, [] { return std::make_unique<Status>(); });
        sheet = &screenAs<Status>(screens::Status);
        dispatch([&] { sheet->show(); });
        session->processEvents();
    }
    void TearDown() override { session.reset(); }

    QLabel* widget(const char* label) const {
        auto* view = dynamic_cast<qt::QtFormView*>(sheet->view());
        return view && view->window() ? view->window()->findChild<QLabel*>(label) : nullptr;
    }
    // Paints the label's text red behind the game's back: only a fresh mirroring of the
    // label's properties paints it black again.
    void mark(QLabel* label) const {
        QPalette red = label->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(red);
    }
    static bool marked(const QLabel* label) {
        return label->palette().color(QPalette::WindowText) == Qt::red;
    }
    // A second of play: the sheet's clock ticks once. The session's clock is virtual, so
    // no other tick comes between a check and the next second, however slow the machine.
    void tick() {
        advance(1000);
        session->processEvents();
    }

    std::unique_ptr<QtSession> session;
    Status* sheet = nullptr;
};

} // namespace

TEST_F(QtStatusSheetTest, ATickMirrorsOnlyTheLabelsWhoseTextChanged) {
    QLabel* money = widget("lblmoney");
    QLabel* level = widget("lbllevel");
    QLabel* time = widget("lbltime");
    ASSERT_TRUE(money && level && time);
    for (QLabel* l : {money, level, time})
        mark(l);

    tick(); // only the play clock moved
    EXPECT_TRUE(marked(money));
    EXPECT_TRUE(marked(level));
    EXPECT_FALSE(marked(time));
    EXPECT_EQ(session->widgetText(*sheet, "lbltime"), "Time Elapsed: 0 hours, 0 minutes, 1 seconds");
    EXPECT_EQ(session->widgetText(*sheet, "lblmoney"), "Money:120");

    G.Money = 95;
    tick();
    EXPECT_FALSE(marked(money));
    EXPECT_EQ(session->widgetText(*sheet, "lblmoney"), "Money:95");
    EXPECT_TRUE(marked(level));
}

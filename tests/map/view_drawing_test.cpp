// What a drawing of the view costs the window: a step is one update of the view's square, a
// town's build draws its view once, and pictures are copied exactly, opaque ones by rows.
#include "map_fixture.h"

#include "platform/image.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

struct Update {
    int x, y, w, h;
};

// A window that only notes the updates the screen asks of it.
class CountingView : public platform::FormView {
  public:
    explicit CountingView(std::vector<Update>& updates) : updates_(updates) {}
    void shown() override {}
    void hidden() override {}
    void formChanged() override {}
    void controlChanged(platform::Control&) override {}
    void surfaceChanged(int x, int y, int w, int h) override { updates_.push_back({x, y, w, h}); }
    void focusChanged() override {}
    std::optional<platform::Rect> frame() const override { return std::nullopt; }
    void closed() override {}
    bool reopen() override { return false; }

  private:
    std::vector<Update>& updates_;
};

// The headless back end's clock stands still; each screen gets a counting window.
class CountingBackend : public platform::Backend {
  public:
    explicit CountingBackend(std::vector<Update>& updates) : updates_(updates) {}
    std::int64_t nowMs() override { return 0; }
    double secondsSinceMidnight() override { return 0; }
    void wakeAt(std::int64_t) override {}
    void wakeForPosted() override {}
    std::unique_ptr<platform::FormView> createView(platform::Form&) override {
        return std::make_unique<CountingView>(updates_);
    }
    void quit(int) override {}

  private:
    std::vector<Update>& updates_;
};

class ViewDrawingTest : public MapTest {
  protected:
    void SetUp() override {
        MapTest::SetUp();
        platform::setBackend(std::make_unique<CountingBackend>(updates));
    }
    std::vector<Update> updates;
};

} // namespace

TEST_F(ViewDrawingTest, AStepIsOneUpdateOfTheView) {
    TownScreen& t = enter("Dalmuth");
    clearMonsters();
    G.Char_Y = 9;
    G.Char_X = 9;
    for (int column = 8; column <= 13; ++column)
        setCell(10, column, 'A');
    for (char key : std::string("6644")) {
        updates.clear();
        t.typeKey(key, true);
        ASSERT_EQ(updates.size(), 1u) << key;
        EXPECT_EQ(updates[0].x, 0);
        EXPECT_EQ(updates[0].y, 0);
        EXPECT_EQ(updates[0].w, 224);
        EXPECT_EQ(updates[0].h, 224);
    }
}

// The load draws the view, and the paint that follows the screen's first show finds it drawn.
// A paint after something else drew on the screen, or after the map changed, draws it again.
TEST_F(ViewDrawingTest, ABuildDrawsTheViewOnce) {
    TownScreen& t = enter("Osgaloth");
    const std::uint64_t built = t.drawings();
    t.Draw_Position();
    const std::uint64_t oneView = t.drawings() - built;
    EXPECT_EQ(built, oneView);

    t.paint();
    EXPECT_EQ(t.drawings(), built + oneView) << "nothing changed: nothing copied";
    setCell(G.Char_Y + 1, G.Char_X + 2, 'q');
    t.paint();
    EXPECT_EQ(t.drawings(), built + 2 * oneView) << "a changed cell";
    t.drawImage(platform::Image(32, 32, 0xFF00FF00u), 0, 0);
    t.paint();
    EXPECT_EQ(t.drawings(), built + 3 * oneView + 1) << "something drawn over the view";
    EXPECT_NE(t.surface().at(5, 5), 0xFF00FF00u);
}

// An opaque picture is copied as it is; a see-through one keeps what is under its clear pixels
// and blends its half-clear ones, whether or not it was marked.
TEST(ImageBlit, OpaquePicturesCopiedAsTheyAre) {
    platform::Image opaque(4, 3);
    for (std::size_t i = 0; i < opaque.pixels.size(); ++i)
        opaque.pixels[i] = 0xFF000000u | (0x010203u * i);
    opaque.markIfOpaque();
    EXPECT_TRUE(opaque.opaque);
    platform::Image see = opaque;
    see.at(1, 1) = 0x00FFFFFFu;
    see.at(2, 1) = 0x80FF0000u;
    see.markIfOpaque();
    EXPECT_FALSE(see.opaque);

    platform::Image under(6, 5, 0xFF0000FFu);
    under.blit(opaque, 1, 1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(under.at(x + 1, y + 1), opaque.at(x, y));
    EXPECT_EQ(under.at(0, 0), 0xFF0000FFu);
    EXPECT_EQ(under.at(5, 4), 0xFF0000FFu);

    platform::Image clipped(3, 2, 0xFF0000FFu);
    clipped.blit(opaque, -1, -1); // clipped at every edge
    EXPECT_EQ(clipped.at(0, 0), opaque.at(1, 1));
    EXPECT_EQ(clipped.at(2, 1), opaque.at(3, 2));

    platform::Image mixed(4, 3, 0xFF0000FFu);
    mixed.blit(see, 0, 0);
    EXPECT_EQ(mixed.at(1, 1), 0xFF0000FFu);
    EXPECT_EQ(mixed.at(2, 1), 0xFF80007Fu);
    EXPECT_EQ(mixed.at(3, 2), see.at(3, 2));
}

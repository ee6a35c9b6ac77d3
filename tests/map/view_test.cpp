// The 7 by 7 view: which cells show which picture, what shows black, what keeps its pixels,
// and the character's sprite.
#include "map_fixture.h"

#include "platform/dialogs.h"
#include "platform/image.h"

namespace {

constexpr std::uint32_t kMarker = 0xFF123456u;

// Covers the whole view with one colour, so cells that a drawing leaves alone can be seen.
void paintMarker(platform::Form& f) {
    f.drawImage(platform::Image(224, 224, kMarker), 0, 0);
}

class ViewTest : public MapTest {
  protected:
    TownScreen& dalmuth() {
        TownScreen& t = enter("Dalmuth");
        clearMonsters();
        usePlainPictures(t);
        return t;
    }
    std::uint32_t pictureColour(const TownScreen& t, char letter) {
        platform::PictureBox* p = t.view.pictureFor(letter);
        return p ? colourOf(p->name()) : 0;
    }
    // The colour a cell must show: its letter's picture.
    void expectLetterAt(const TownScreen& t, int vx, int vy) {
        char letter = cellAt(G.Char_Y + vy + 1, G.Char_X + vx + 1);
        EXPECT_EQ(cellColour(t, vx, vy), pictureColour(t, letter))
            << "view cell " << vx << ", " << vy << " letter '" << letter << "'";
    }
};

} // namespace

TEST_F(ViewTest, StartCellShowsTheTopLeftCornerOfTheTown) {
    TownScreen& t = dalmuth();
    t.Draw_Position();
    for (int vy = -3; vy <= 3; ++vy) {
        for (int vx = -3; vx <= 3; ++vx) {
            if (vx == 0 && vy == 0) continue;
            if (vy < 0 || vx < 0) {
                EXPECT_EQ(cellColour(t, vx, vy), platform::kBlack) << vx << ", " << vy;
            } else
                expectLetterAt(t, vx, vy);
        }
    }
    EXPECT_EQ(G.View_X, 4);
    EXPECT_EQ(G.View_Y, 4);
}

TEST_F(ViewTest, SpriteFollowsClassAndFacingOverTheLetterOfItsCell) {
    struct Case {
        const char* type;
        int facing;
        int side;
        const char* sprite; // nullptr: no sprite
    };
    const Case cases[] = {
        {"Knight", 4, 3, "ImgKRG"}, {"Knight", 3, 4, "ImgKLG"}, {"Knight", 2, 3, "ImgKLG"},
        {"Knight", 1, 4, "ImgKRG"}, {"Wizard", 2, 4, "ImgWRG"}, {"Wizard", 3, 3, "ImgWLG"},
        {"Knight", 1, 0, nullptr},  {"Knight", 5, 4, nullptr},  {"knight", 4, 4, nullptr},
    };
    TownScreen& t = dalmuth();
    const std::uint32_t ground = pictureColour(t, charCell());
    for (const Case& c : cases) {
        G.CharType = c.type;
        G.Facing = c.facing;
        G.FacingSide = static_cast<std::int16_t>(c.side);
        paintMarker(t);
        t.Draw_Position();
        // The letter's own picture lies under the sprite's transparent half.
        EXPECT_EQ(t.surface().at(kSpriteLeftX, 112), ground) << c.type << " " << c.facing << "/" << c.side;
        EXPECT_EQ(t.surface().at(kSpriteRightX, 112), c.sprite ? colourOf(c.sprite) : ground)
            << c.type << " " << c.facing << "/" << c.side;
    }
}

TEST_F(ViewTest, LetterWithoutAPictureKeepsItsPixels) {
    TownScreen& t = dalmuth();
    setCell(3, 5, 'o'); // a Priest, right of the character: no picture in Dalmuth
    paintMarker(t);
    t.Draw_Position();
    EXPECT_EQ(cellColour(t, 1, 0), kMarker);
    expectLetterAt(t, 2, 0);
    expectLetterAt(t, 0, 1);
}

// Tyrolia's rows 24 to 35 reach past the width of row 1: those cells are laid black and then
// painted with their letters; in the 46-letter rows column 47 keeps its pixels and columns
// from 48 on are black.
TEST_F(ViewTest, WideRowsShowThePrisonAndShortRowsEndInBlack) {
    TownScreen& t = enter("Tyrolia");
    clearMonsters();
    usePlainPictures(t);
    setCells(32, 44, "ABC"); // the way into the prison is open
    G.Char_Y = 31;
    G.Char_X = 45; // on (32, 46)
    paintMarker(t);
    t.Draw_Position();
    for (int vx = 1; vx <= 3; ++vx) {
        for (int vy = -3; vy <= 0; ++vy)
            expectLetterAt(t, vx, vy);                          // rows 29 to 32, columns 47 to 49
        EXPECT_EQ(cellColour(t, vx, 1), pictureColour(t, 'Z')); // row 33, border
    }

    G.Char_Y = 20;
    G.Char_X = 44; // on (21, 45): rows 18 to 24 in view
    paintMarker(t);
    t.Draw_Position();
    for (int vy = -3; vy <= 2; ++vy) {
        EXPECT_EQ(cellColour(t, 2, vy), kMarker) << vy;          // column 47 of a 46-letter row
        EXPECT_EQ(cellColour(t, 3, vy), platform::kBlack) << vy; // column 48
    }
    expectLetterAt(t, 2, 3); // row 24 is 55 letters long
    expectLetterAt(t, 3, 3);
}

TEST_F(ViewTest, BelowTheTownEmptyRowsKeepTheirPixelsThenTurnBlack) {
    TownScreen& t = dalmuth();
    G.Char_X = 10;
    G.Char_Y = 35; // on row 36, which no town writes
    paintMarker(t);
    t.Draw_Position();
    for (int vx = -3; vx <= 3; ++vx) {
        expectLetterAt(t, vx, -3); // row 33..35: the border
        if (vx != 0) {
            EXPECT_EQ(cellColour(t, vx, 0), kMarker) << vx;
        }                                                        // row 36
        EXPECT_EQ(cellColour(t, vx, 1), kMarker) << vx;          // row 37
        EXPECT_EQ(cellColour(t, vx, 2), platform::kBlack) << vx; // row 38
        EXPECT_EQ(cellColour(t, vx, 3), platform::kBlack) << vx;
    }
}

TEST_F(ViewTest, FarOutsideTheMapEverythingIsBlack) {
    TownScreen& t = dalmuth();
    for (auto [x, y] : {std::pair{-20, -20}, std::pair{200, 10}, std::pair{10, 200}, std::pair{-5, 60}}) {
        G.Char_X = x;
        G.Char_Y = y;
        paintMarker(t);
        t.Draw_Position();
        for (int vy = -3; vy <= 3; ++vy)
            for (int vx = -3; vx <= 3; ++vx)
                if (vx || vy) {
                    EXPECT_EQ(cellColour(t, vx, vy), platform::kBlack) << x << "," << y;
                }
    }
}

TEST_F(ViewTest, PaintRedrawsAndScrollsTheLogToItsEnd) {
    TownScreen& t = dalmuth();
    t.TxtText.setText("The farmer says hello.\r\n\r\n");
    t.hide();
    paintMarker(t);
    t.show();
    EXPECT_NE(cellColour(t, 1, 1), kMarker);
    expectLetterAt(t, 1, 1);
    EXPECT_EQ(t.TxtText.caret(), t.TxtText.text().size());
}

// A map change made behind a box (here by a talk that draws nothing) shows once the box has
// gone; a change made while another window covered the town shows when that window goes.
TEST_F(ViewTest, TheViewIsRedrawnWhenUncovered) {
    TownScreen& t = dalmuth();
    const int row = static_cast<int>(G.Char_Y) + 2,
              column = static_cast<int>(G.Char_X) + 2; // view cell (1, 1)
    setTownQuestHooks("Dalmuth", {.talk = [&](TownScreen&) {
                          setCell(row, column, 'X');
                          platform::msgBox("The water rises.");
                          return true;
                      }});
    boxes().ok("The water rises.");
    t.typeKey('t');
    setTownQuestHooks("Dalmuth", {});
    EXPECT_EQ(cellColour(t, 1, 1), pictureColour(t, 'X'));

    platform::Form& status = platform::screen("Status");
    status.show();
    setCell(row, column, 'E');
    status.hide();
    EXPECT_EQ(cellColour(t, 1, 1), pictureColour(t, 'E'));
}

// A few letters of each town against the pictures the towns' maps name for them, so a
// picture swapped in a town's table shows.
TEST_F(ViewTest, TownsfolkShowTheirOwnPictures) {
    struct Case {
        const char* town;
        char letter;
        const char* picture;
    } cases[] = {
        {"Dalmuth", '3', "imgfarmer"},     {"Dalmuth", '5', "imgmayor"},    {"Dalmuth", '9', "imgapoth"},
        {"Dalmuth", 'c', "Imgwolf"},       {"Osgaloth", '3', "imgodelian"}, {"Osgaloth", '7', "imgguard"},
        {"Osgaloth", '9', "imglogger"},    {"Peromatica", '0', "imgnax"},   {"Peromatica", '7', "imgflamel"},
        {"Peromatica", '!', "imgfman"},    {"Palleth", '1', "imgqueen"},    {"Palleth", '3', "imgfighter2"},
        {"Palleth", '6', "imgknight2"},    {"Tyrolia", '!', "imgtyrant"},   {"Tyrolia", '#', "imgchef"},
        {"Tyrolia", '3', "imgman"},        {"SCircle", 'X', "imgeretharr"}, {"SCircle", '1', "imgguide"},
        {"SCircle", '3', "imgguard"},      {"Ogrin", '1', "imgvillager"},   {"Ogrin", '5', "imggoddess"},
        {"Ogrin", '6', "imgweightlifter"},
    };
    for (const Case& c : cases) {
        TownScreen& t = enter(c.town);
        usePlainPictures(t);
        setCell(static_cast<int>(G.Char_Y) + 2, static_cast<int>(G.Char_X) + 2, c.letter); // view cell (1, 1)
        t.Draw_Position();
        EXPECT_EQ(cellColour(t, 1, 1), colourOf(c.picture)) << c.town << " '" << c.letter << "'";
        t.unload();
    }
}

TEST_F(ViewTest, ScreensKeepTheirLayout) {
    TownScreen& d = enter("Dalmuth");
    EXPECT_EQ(d.caption(), "Overworld");
    EXPECT_EQ(d.clientWidth(), 643);
    EXPECT_EQ(d.Label2.caption(),
              "Number Pad to move. T is action key. Enter houses, talk, read signs. P to pause "
              "and view stats. Must be under object for action.");
    EXPECT_FALSE(d.TxtText.enabled());
    EXPECT_EQ(d.TxtText.geometry().top, 232);
    ASSERT_TRUE(d.Label1);
    EXPECT_EQ(d.Label1->caption(), "Inventory");
    for (const auto& item : d.items)
        EXPECT_FALSE(item->visible()) << item->name();
    EXPECT_FALSE(d.view.source("ImgGrass")->visible());

    TownScreen& s = enter("SCircle");
    EXPECT_EQ(s.Label1, nullptr);
    EXPECT_TRUE(s.items.empty());
    EXPECT_EQ(s.Label2.caption(), kDoKeyHelp);
    ASSERT_TRUE(s.tmrmover);
    EXPECT_EQ(s.tmrmover->interval(), 250);
    EXPECT_FALSE(s.tmrmover->on());

    TownScreen& p = enter("Peromatica");
    ASSERT_TRUE(p.tmrmover && p.lblfind);
    EXPECT_EQ(p.tmrmover->interval(), 150);
    EXPECT_FALSE(p.lblfind->visible());
    EXPECT_NE(p.view.source("imgbush"), nullptr);
    EXPECT_EQ(p.tmrweight, nullptr);

    TownScreen& o = enter("Ogrin");
    ASSERT_TRUE(o.tmrweight);
    EXPECT_EQ(o.tmrweight->interval(), 5000);
    EXPECT_FALSE(o.tmrweight->on());
}

// Every picture a town screen carries is among the game's pictures: the tiles and sprites
// at 32 by 32, the item pictures at 50 by 50.
TEST_F(MapTest, EveryPictureOfEveryTownIsThere) {
    for (const TownData* data : allTowns()) {
        TownScreen& t = enter(data->name);
        for (const auto& p : t.view.sources()) {
            ASSERT_TRUE(p->picture()) << data->name << " " << p->name();
            EXPECT_EQ(p->picture()->width, 32) << data->name << " " << p->name();
            EXPECT_EQ(p->picture()->height, 32) << data->name << " " << p->name();
        }
        // Item pictures fill their 50 by 50 boxes, whatever size they were drawn at.
        for (const auto& item : t.items) {
            ASSERT_TRUE(item->picture()) << data->name << " " << item->name();
            EXPECT_EQ(item->picture()->width, 50) << data->name << " " << item->name();
            EXPECT_EQ(item->picture()->height, 50) << data->name << " " << item->name();
        }
        t.unload();
    }
}

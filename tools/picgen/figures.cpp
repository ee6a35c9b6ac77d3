/*
 * Draws the game's people and beasts onto a Canvas in the 32-unit grid, each part a rect, oval,
 * poly, line or arc call that names a palette colour. drawPerson reads its string parameters
 * through get with a default for each, takes the measurements of a build from bodyFor, then paints
 * from back to front: cape, long hair and hood, then legs or robe, torso, arms, trimmings, head
 * and face, and last headgear and held items through the two helpers. Each later call paints over
 * the earlier ones, so the order of calls decides what overlaps what. drawBeast paints one fixed
 * layout per kind. Unknown item, hat or beast names throw std::runtime_error.
 */
#include "figures.h"

#include <algorithm>
#include <stdexcept>

namespace {

// A key that is present is returned as it stands, even when its value is empty; only an absent key
// gives the fallback.
std::string get(const Params& p, const std::string& key, const std::string& fallback) {
    const auto it = p.find(key);
    return it == p.end() ? fallback : it->second;
}

// All values are in grid units with y growing downwards, so headY < bodyY < hipY < footY holds for
// every build bodyFor returns.
struct Body {
    double headY; // top of the head
    double headW;
    double bodyY; // shoulders
    double hipY;  // where the legs start
    double footY; // soles
    double halfW; // half the width of the torso
};

// Any name not matched here, "normal" included, gets the last line. The child keeps footY 30 but
// starts its head at 9, so it stands shorter on the same ground line; "big" reaches one unit
// lower, to 31.
Body bodyFor(const std::string& build) {
    if (build == "child") return {9, 8, 16, 23, 30, 4};
    if (build == "stout") return {4, 9, 12, 22, 30, 6.5};
    if (build == "thin") return {3, 7, 11, 21, 30, 4};
    if (build == "big") return {2, 9, 10, 21, 31, 7.5};
    return {4, 8, 12, 21, 30, 5};
}

// hx is the outer edge of the right sleeve (r + 2.5) and hy lies inside the hand block drawn at
// hipY - 2 to hipY. For the default build, halfW 5 and hipY 21 give hx 23.5, hy 20 and lx 8.5. A
// col of "none" means the item's own default colour; some items ignore col.
void heldItem(Canvas& c, const std::string& item, const std::string& col, const Body& b) {
    const double hx = 16 + b.halfW + 2.5; // right hand
    const double hy = b.hipY - 1;
    const double lx = 16 - b.halfW - 2.5; // left hand
    if (item == "sword") {
        c.line(col == "none" ? "lgrey" : col, 1.6, hx, hy, hx + 3, hy - 12);
        c.line("gold", 1.4, hx - 2, hy - 2, hx + 2.5, hy - 1);
        c.rect("brown", hx - 0.5, hy - 0.5, 1.5, 2.5);
    } else if (item == "greatsword") {
        c.line(col == "none" ? "lgrey" : col, 2.4, hx, hy, hx + 4, hy - 17);
        c.line("gold", 1.6, hx - 2.5, hy - 2, hx + 3, hy - 1);
    } else if (item == "dagger") {
        c.line("lgrey", 1.4, hx, hy, hx + 2, hy - 5);
        c.rect("brown", hx - 0.5, hy - 0.5, 1.5, 2);
    } else if (item == "staff") {
        // Headroom differs by build: for "big" headY is 2, so 2 - 3 = -1 is raised to 0.5.
        const double orb = std::max(0.5, b.headY - 3); // keep the orb inside the cell
        c.line("lbrown", 1.5, hx, orb + 2, hx, b.footY);
        c.oval(col == "none" ? "cyan" : col, hx - 2, orb, 4, 4);
    } else if (item == "scythe") {
        // The scythe's blade sweeps left from the shaft across the head.
        c.line("brown", 1.5, hx, b.headY - 3, hx, b.footY);
        c.poly(col == "none" ? "lgrey" : col,
               {{hx, b.headY - 4}, {hx - 12, b.headY - 2}, {hx - 13, b.headY + 2}, {hx, b.headY - 1}});
    } else if (item == "axe") {
        c.line("brown", 1.5, hx, hy + 2, hx + 1, hy - 13);
        c.poly(col == "none" ? "lgrey" : col,
               {{hx + 1, hy - 13}, {hx + 6, hy - 15}, {hx + 6, hy - 7}, {hx + 1, hy - 9}});
    } else if (item == "spear") {
        c.line("lbrown", 1.4, hx, b.headY - 4, hx, b.footY);
        c.poly(col == "none" ? "lgrey" : col,
               {{hx - 1.5, b.headY - 3}, {hx, b.headY - 8}, {hx + 1.5, b.headY - 3}});
    } else if (item == "pitchfork") {
        c.line("lbrown", 1.4, hx, b.headY - 1, hx, b.footY);
        c.rect("lgrey", hx - 2.5, b.headY - 2, 6, 1.2);
        for (double dx : {-2.5, 0.0, 2.5})
            c.rect("lgrey", hx + dx, b.headY - 6, 1, 4.5);
    } else if (item == "bag") {
        c.oval(col == "none" ? "tan" : col, hx - 2, hy - 1, 6, 6);
        c.rect("dbrown", hx, hy - 2, 2, 1.5);
    } else if (item == "coin") {
        c.oval("gold", hx - 1, hy - 2, 4, 4);
        c.rect("yellow", hx, hy - 1, 1, 1);
    } else if (item == "book") {
        // The book and the shield use lx, so they sit in the left hand and can be combined with an
        // item in the right.
        c.rect(col == "none" ? "dred" : col, lx - 3, hy - 6, 6, 7);
        c.rect("white", lx - 2, hy - 5, 4, 5);
        c.line(col == "none" ? "dred" : col, 0.8, lx, hy - 6, lx, hy + 1);
    } else if (item == "mug") {
        c.rect("lbrown", hx - 1, hy - 4, 4, 5);
        c.rect("white", hx - 1, hy - 5, 4, 1.5);
        c.rect("lbrown", hx + 3, hy - 3, 1.2, 2.5);
    } else if (item == "bottle") {
        c.rect(col == "none" ? "lgreen" : col, hx - 1, hy - 5, 3, 5);
        c.rect(col == "none" ? "lgreen" : col, hx - 0.3, hy - 7, 1.5, 2);
        c.rect("brown", hx - 0.3, hy - 8, 1.5, 1);
    } else if (item == "hammer") {
        c.line("brown", 1.5, hx, hy + 1, hx, hy - 10);
        c.rect(col == "none" ? "grey" : col, hx - 3, hy - 13, 7, 4);
    } else if (item == "shield") {
        c.poly(
            col == "none" ? "blue" : col,
            {{lx - 4, hy - 10}, {lx + 3, hy - 10}, {lx + 3, hy - 3}, {lx - 0.5, hy + 1}, {lx - 4, hy - 3}});
        c.line("gold", 1, lx - 0.5, hy - 9, lx - 0.5, hy - 1);
        c.line("gold", 1, lx - 3, hy - 6.5, lx + 2, hy - 6.5);
    } else if (item == "swordshield") {
        // The colour given goes to the sword; the shield is always blue here.
        heldItem(c, "sword", col, b);
        heldItem(c, "shield", "blue", b);
    } else if (item == "bow") {
        c.arc("brown", 1.3, hx - 3, hy - 12, 6, 16, -90, 180);
        c.line("white", 0.6, hx, hy - 12, hx, hy + 4);
    } else if (item == "orb") {
        c.oval(col == "none" ? "cyan" : col, hx - 2, hy - 4, 5, 5);
    } else if (item == "fire") {
        c.poly("orange",
               {{hx - 2, hy}, {hx + 3, hy}, {hx + 2, hy - 5}, {hx + 0.5, hy - 3}, {hx - 1, hy - 6}});
        c.poly("yellow", {{hx - 1, hy}, {hx + 2, hy}, {hx + 0.5, hy - 3}});
    } else if (item == "weights") {
        // Unlike the other items this one ignores the hands: a bar across nearly the whole grid
        // width, at headY - 1, with a plate at each end.
        c.line("grey", 1.4, 3, b.headY - 1, 29, b.headY - 1);
        c.rect("black", 2, b.headY - 4, 3, 7);
        c.rect("black", 27, b.headY - 4, 3, 7);
    } else if (item == "ladle") {
        c.line("lgrey", 1.2, hx, hy, hx + 1, hy - 9);
        c.oval("lgrey", hx - 1, hy - 11, 4, 3);
    } else if (item == "quill") {
        c.line("white", 1.2, hx, hy, hx + 3, hy - 6);
    } else if (item == "key") {
        c.oval("gold", hx - 1, hy - 5, 3, 3);
        c.line("gold", 1, hx + 0.5, hy - 2, hx + 0.5, hy + 2);
    } else if (item != "none") {
        throw std::runtime_error("unknown held item: " + item);
    }
}

// hl and hw are the left edge and width of the head oval drawn in drawPerson, centred on x 16.
void headgear(Canvas& c, const std::string& hat, const std::string& col, const Body& b) {
    const double hl = 16 - b.headW / 2, hw = b.headW, top = b.headY;
    if (hat == "none") return;
    if (hat == "crown") {
        c.poly(col == "none" ? "gold" : col, {{hl, top + 2},
                                              {hl, top - 2},
                                              {hl + 2, top},
                                              {16, top - 3},
                                              {hl + hw - 2, top},
                                              {hl + hw, top - 2},
                                              {hl + hw, top + 2}});
        c.rect("red", 15.2, top, 1.6, 1.2);
    } else if (hat == "tiara") {
        c.rect("gold", hl, top + 0.5, hw, 1.2);
        c.poly("gold", {{15, top + 0.5}, {16, top - 2}, {17, top + 0.5}});
        c.rect("cyan", 15.5, top - 0.5, 1, 1);
    } else if (hat == "helmet") {
        c.oval(col == "none" ? "lgrey" : col, hl - 1, top - 1, hw + 2, 7);
        c.rect(col == "none" ? "lgrey" : col, hl - 1, top + 2, hw + 2, 2.5);
        c.rect("ink", hl + 1, top + 3.5, hw - 2, 1);
    } else if (hat == "greathelm") {
        c.rect(col == "none" ? "lgrey" : col, hl - 1, top - 1, hw + 2, hw + 1);
        c.rect("ink", hl, top + 3, hw, 1.2);
        c.rect("ink", 15.4, top + 3, 1.2, 4);
    } else if (hat == "horned") {
        c.oval(col == "none" ? "grey" : col, hl - 1, top - 1, hw + 2, 6);
        // The horn tips are held at 0.5 or lower in the grid, as for the staff orb.
        const double tip = std::max(0.5, top - 3);
        c.poly("bone", {{hl, top + 1}, {hl - 4, tip}, {hl - 1, top - 1}});
        c.poly("bone", {{hl + hw, top + 1}, {hl + hw + 4, tip}, {hl + hw + 1, top - 1}});
    } else if (hat == "wizard") {
        // The point leans right of centre at x 18.5, and its y is held at 0 or below so it stays
        // in the grid for builds with little headroom.
        c.poly(col, {{hl - 1, top + 2}, {hl + hw + 1, top + 2}, {18.5, std::max(0.0, top - 6)}});
        c.rect(col, hl - 3, top + 1, hw + 6, 2);
        c.rect("gold", 15, top - 1, 2, 1);
    } else if (hat == "chef") {
        // The crown of the chef's hat sits above the band, from top - 6 to top - 1.
        c.rect("white", hl + 1, top - 3, hw - 2, 5);
        c.oval("white", hl - 0.5, top - 6, hw + 1, 5);
    } else if (hat == "cap") {
        c.oval(col, hl - 0.5, top - 1, hw + 1, 5);
        c.rect(col, hl + hw - 2, top + 2, 4, 1.2);
    } else if (hat == "bandana") {
        c.rect(col, hl, top + 1, hw, 2);
        c.poly(col, {{hl, top + 1}, {hl - 3, top + 5}, {hl - 1, top + 5}});
    } else if (hat == "feather") {
        c.oval(col, hl - 1, top - 1, hw + 2, 4);
        c.poly("red", {{hl + hw, top}, {hl + hw + 5, top - 5}, {hl + hw + 1, top + 1}});
    } else if (hat != "hood" && hat != "cowl" && hat != "veil") {
        throw std::runtime_error("unknown headgear: " + hat);
    }
}

} // namespace

// Every parameter is optional. The tunic colour "top" also colours the robe, and sleeves and hands
// default to the tunic and skin colours.
void drawPerson(Canvas& c, const Params& p) {
    const Body b = bodyFor(get(p, "build", "normal"));
    const std::string skin = get(p, "skin", "skin");
    const std::string top = get(p, "top", "blue");
    const std::string legs = get(p, "legs", "dbrown");
    const std::string hair = get(p, "hair", "brown");
    const std::string hairstyle = get(p, "hairstyle", "short");
    const std::string hat = get(p, "hat", "none");
    const std::string hatcol = get(p, "hatcol", "none");
    const std::string eyes = get(p, "eyes", "ink");
    const bool robe = get(p, "robe", "no") == "yes";
    // cx is the centre line; l and r are the torso edges, 11 and 21 for the default build.
    const double cx = 16, hl = 16 - b.headW / 2;
    const double l = cx - b.halfW, r = cx + b.halfW;

    // Drawn first so that the torso and legs cover all but its edges.
    if (get(p, "cape", "none") != "none")
        c.poly(get(p, "cape", "none"),
               {{l - 1, b.bodyY}, {r + 1, b.bodyY}, {r + 3, b.footY - 1}, {l - 3, b.footY - 1}});
    if (hairstyle == "long") c.rect(hair, hl - 1, b.headY + 2, b.headW + 2, 9);
    // Hood and cowl are a larger oval behind the head; the face oval drawn later covers its
    // middle, leaving a rim.
    if (hat == "hood" || hat == "cowl") c.oval(hatcol, hl - 2, b.headY - 2, b.headW + 4, b.headW + 5);
    if (hat == "veil")
        c.poly(hatcol, {{hl - 1, b.headY - 1},
                        {hl + b.headW + 1, b.headY - 1},
                        {hl + b.headW + 3, b.bodyY + 6},
                        {hl - 3, b.bodyY + 6}});

    // Legs, then the torso over them, then the arms.
    if (robe) {
        // A robe takes the place of legs, boots and torso: a trapezoid from the shoulders that
        // widens 2.5 units on each side at the feet.
        c.poly(top, {{l, b.bodyY}, {r, b.bodyY}, {r + 2.5, b.footY}, {l - 2.5, b.footY}});
    } else {
        // Legs stop one unit above footY and the boots cover the last two units: for the default
        // build the legs run 21 to 29 and the boots 28 to 30.
        c.rect(legs, cx - 4, b.hipY, 3.2, b.footY - b.hipY - 1);
        c.rect(legs, cx + 0.8, b.hipY, 3.2, b.footY - b.hipY - 1);
        c.rect(get(p, "boots", "dbrown"), cx - 4.5, b.footY - 2, 3.7, 2);
        c.rect(get(p, "boots", "dbrown"), cx + 0.8, b.footY - 2, 3.7, 2);
        // The torso runs one unit past hipY so it overlaps the tops of the legs.
        c.rect(top, l, b.bodyY, r - l, b.hipY - b.bodyY + 1);
    }
    const std::string sleeves = get(p, "sleeves", top);
    // Sleeves stop 1.5 units above hipY; the hands then fill from hipY - 2 to hipY, overlapping
    // them by half a unit.
    c.rect(sleeves, l - 2.5, b.bodyY, 2.5, b.hipY - b.bodyY - 1.5);
    c.rect(sleeves, r, b.bodyY, 2.5, b.hipY - b.bodyY - 1.5);
    const std::string hands = get(p, "hands", skin);
    c.rect(hands, l - 2.5, b.hipY - 2, 2.5, 2);
    c.rect(hands, r, b.hipY - 2, 2.5, 2);

    if (get(p, "apron", "none") != "none")
        c.rect(get(p, "apron", "none"), cx - 3, b.bodyY + 3, 6, b.hipY - b.bodyY + 3);
    if (get(p, "belt", "none") != "none") c.rect(get(p, "belt", "none"), l, b.hipY - 2, r - l, 1.5);
    if (get(p, "sash", "none") != "none") c.line(get(p, "sash", "none"), 1.5, l, b.bodyY, r, b.hipY - 1);
    // One stripe every two units while y < hipY - 1: for the default build bodyY 12 and hipY 21
    // give stripes at 14, 16 and 18.
    if (get(p, "ribs", "no") == "yes")
        for (double y = b.bodyY + 2; y < b.hipY - 1; y += 2)
            c.rect("dgrey", cx - 3, y, 6, 0.8);
    if (get(p, "chest", "none") != "none") // an emblem on the tunic
        c.rect(get(p, "chest", "none"), cx - 1.5, b.bodyY + 2, 3, 3);
    if (get(p, "armour", "no") == "yes") {
        c.rect("lgrey", l - 2.5, b.bodyY - 0.5, 3.5, 3);
        c.rect("lgrey", r - 1, b.bodyY - 0.5, 3.5, 3);
    }

    // Head: face, hair, eyes, mouth, beard.
    c.rect(skin, cx - 1.5, b.bodyY - 1.5, 3, 2); // neck
    // The head is a circle headW across with its top at headY, so every hat and hairstyle below is
    // placed from headY and hl.
    c.oval(skin, hl, b.headY, b.headW, b.headW);
    if (hairstyle == "short" || hairstyle == "long") c.rect(hair, hl, b.headY, b.headW, 2.2);
    if (hairstyle == "short" || hairstyle == "long") {
        c.rect(hair, hl, b.headY + 1, 1.2, 3);
        c.rect(hair, hl + b.headW - 1.2, b.headY + 1, 1.2, 3);
    }
    if (hairstyle == "bun") c.oval(hair, cx - 2, b.headY - 3, 4, 4);
    if (hairstyle == "spiky")
        c.poly(hair, {{hl, b.headY + 2},
                      {hl + 1, b.headY - 2},
                      {cx - 1, b.headY + 0.5},
                      {cx, b.headY - 3},
                      {cx + 1, b.headY + 0.5},
                      {hl + b.headW - 1, b.headY - 2},
                      {hl + b.headW, b.headY + 2}});
    // Only a cap of hair is drawn, with skin-coloured triangles sticking out past the head on both
    // sides.
    if (hairstyle == "ears") { // pointed elf ears under fair hair
        c.rect(hair, hl, b.headY, b.headW, 2.2);
        c.poly(skin, {{hl, b.headY + 3}, {hl - 2.5, b.headY + 1}, {hl, b.headY + 5}});
        c.poly(skin,
               {{hl + b.headW, b.headY + 3}, {hl + b.headW + 2.5, b.headY + 1}, {hl + b.headW, b.headY + 5}});
    }
    // The eye line lies 45% down the head: 4 + 8 × 0.45 = 7.6 for the default build.
    const double ey = b.headY + b.headW * 0.45;
    // Facing right moves eyes, mouth, tusks and moustache one unit right; the beard stays centred.
    const double shift = get(p, "face", "front") == "right" ? 1 : 0;
    // Drawn before the eyes so they show over it; it covers from one unit above the eye line down
    // 0.55 of the head plus one unit.
    if (get(p, "mask", "none") != "none") {
        c.rect(get(p, "mask", "none"), hl, ey - 1, b.headW, b.headW * 0.55 + 1);
    }
    c.rect(eyes, cx - 2.5 + shift, ey, 1.2, 1.2);
    c.rect(eyes, cx + 1.3 + shift, ey, 1.2, 1.2);
    if (get(p, "mouth", "yes") == "yes")
        c.rect(get(p, "mouthcol", "skin2"), cx - 1 + shift, ey + 2.5, 2, 0.8);
    if (get(p, "tusks", "no") == "yes") {
        c.rect("white", cx - 2 + shift, ey + 2, 0.9, 1.5);
        c.rect("white", cx + 1.2 + shift, ey + 2, 0.9, 1.5);
    }
    if (get(p, "beard", "none") != "none")
        c.poly(get(p, "beard", "none"),
               {{hl + 0.5, ey + 1.5}, {hl + b.headW - 0.5, ey + 1.5}, {cx, b.bodyY + 4}});
    if (get(p, "moustache", "none") != "none")
        c.rect(get(p, "moustache", "none"), cx - 2.5 + shift, ey + 1.8, 5, 1);
    // Headgear comes after hair and face so it sits on top, and held items come last so they cover
    // the body.
    headgear(c, hat, hatcol, b);
    heldItem(c, get(p, "hold", "none"), get(p, "holdcol", "none"), b);
    // Both items use the same hand positions, so two right-hand items overlap; pairing one with a
    // book or shield puts one in each hand.
    if (get(p, "hold2", "none") != "none")
        heldItem(c, get(p, "hold2", "none"), get(p, "hold2col", "none"), b);
}

// Each kind is a fixed drawing facing left, head at low x, coloured by col, col2 and eye. The far
// legs are drawn before the body and the near legs after it, which gives the depth.
void drawBeast(Canvas& c, const std::string& kind, const Params& p) {
    const std::string col = get(p, "col", "grey");
    const std::string col2 = get(p, "col2", "lgrey");
    const std::string eye = get(p, "eye", "yellow");
    if (kind == "wolf") {
        c.poly(col, {{25, 15}, {30, 9}, {31, 11}, {27, 17}}); // tail
        c.rect(col, 8, 20, 3, 9);
        c.rect(col, 22, 20, 3, 9);   // far legs
        c.oval(col, 7, 13, 20, 10);  // body
        c.oval(col2, 10, 18, 13, 5); // belly
        c.rect(col, 10, 20, 3, 10);
        c.rect(col, 20, 20, 3, 10);                        // near legs
        c.poly(col, {{4, 9}, {12, 8}, {13, 17}, {6, 17}}); // neck and head
        c.poly(col, {{1, 13}, {6, 11}, {7, 16}, {2, 16}}); // snout
        c.rect("ink", 1, 13, 1.5, 1.5);                    // nose
        c.poly(col, {{5, 9}, {6, 4}, {8, 9}});             // ears
        c.poly(col, {{8, 9}, {10, 4}, {11, 9}});
        c.rect(eye, 6, 11, 1.5, 1.2);
        c.poly("white", {{2.5, 16}, {3.3, 17.5}, {4, 16}}); // fang
    } else if (kind == "lizard") {
        c.poly(col, {{20, 20}, {31, 25}, {31, 27}, {19, 24}}); // tail
        c.rect(col, 9, 21, 2.5, 7);
        c.rect(col, 18, 21, 2.5, 7); // legs
        c.rect(col, 7.5, 26, 4, 2);
        c.rect(col, 16.5, 26, 4, 2);
        c.oval(col, 6, 16, 18, 8);  // body
        c.oval(col2, 8, 20, 14, 4); // belly
        c.oval(col, 0, 14, 10, 6);  // head
        c.rect(eye, 4, 15.5, 1.5, 1.5);
        // The tongue runs to x -2, left of the grid's edge, as do the dragon's snout and fire.
        c.line("red", 0.8, 0, 18, -2, 19); // tongue
        for (double x = 9; x < 24; x += 3)
            c.poly(col2, {{x, 16.5}, {x + 1.2, 13.5}, {x + 2.4, 16.5}}); // spines
    } else if (kind == "golem") {
        c.rect(col, 10, 22, 5, 9);
        c.rect(col, 17, 22, 5, 9);  // legs
        c.rect(col, 8, 10, 16, 13); // trunk
        c.rect(col, 3, 11, 5, 13);
        c.rect(col, 24, 11, 5, 13); // arms
        c.rect(col2, 3, 22, 5, 3);
        c.rect(col2, 24, 22, 5, 3); // fists
        c.rect(col, 12, 3, 8, 8);   // head
        c.rect(eye, 13.5, 6, 1.8, 1.5);
        c.rect(eye, 16.7, 6, 1.8, 1.5);
        c.line(col2, 1, 10, 13, 14, 17);
        c.line(col2, 1, 20, 15, 22, 20); // cracks
        c.rect("moss", 9, 10, 4, 1.5);
        c.rect("moss", 20, 21, 3, 1.5);
    } else if (kind == "chicken") {
        c.line("orange", 1.2, 13, 24, 12, 30);
        c.line("orange", 1.2, 18, 24, 19, 30);
        c.poly(col, {{6, 18}, {3, 10}, {9, 14}});                       // tail feathers
        c.oval(col, 6, 13, 18, 12);                                     // body
        c.oval(col2, 10, 16, 8, 5);                                     // wing
        c.oval(col, 17, 6, 8, 9);                                       // head
        c.poly("red", {{18, 7}, {19, 3}, {21, 6}, {23, 3}, {23.5, 7}}); // comb
        c.poly("yellow", {{25, 9}, {29, 10.5}, {25, 12}});              // beak
        c.rect("red", 24, 12, 1.5, 2.5);                                // wattle
        c.rect("ink", 22, 9, 1.3, 1.3);
    } else if (kind == "dragon") {
        c.poly(col2, {{12, 13}, {4, 2}, {14, 6}, {20, 1}, {19, 12}});              // wing
        c.poly(col, {{22, 21}, {31, 22}, {29, 18}, {31, 15}, {27, 16}, {21, 17}}); // tail
        c.rect(col, 10, 22, 4, 8);
        c.rect(col, 19, 22, 4, 8);                        // legs
        c.oval(col, 7, 14, 18, 11);                       // body
        c.oval("orange", 9, 19, 12, 5);                   // belly
        c.poly(col, {{9, 17}, {4, 8}, {7, 6}, {12, 15}}); // neck
        c.oval(col, 1, 4, 9, 6);                          // head
        c.poly(col, {{-1, 7}, {2, 5}, {2, 9}});           // snout
        c.poly("bone", {{6, 5}, {8, 1}, {8, 5}});         // horn
        c.rect(eye, 4, 6, 1.5, 1.3);
        // The flame is optional and reaches from the snout to x -8.
        if (get(p, "fire", "no") == "yes") c.poly("orange", {{-1, 8}, {-8, 6}, {-8, 12}});
    } else {
        // The kind is checked only after the colours are read, so an unknown beast fails here.
        throw std::runtime_error("unknown beast: " + kind);
    }
}

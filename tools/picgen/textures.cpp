/*
 * Paints ground textures and backdrops straight into canvas.ground, pixel by pixel, from an
 * integer hash of position and seed, so the same kind, variant and size always give the same
 * picture. paintGround fills the whole layer with a texture made to tile: its noise wraps at the
 * image edges and Texture::set wraps every coordinate. paintBackdrop builds a scene from colour
 * bands, then hills, stars, a disc and ground specks, each painted over the last. Colours are
 * palette names looked up through Canvas::colour.
 */
#include "textures.h"

#include <QPainter>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace {

// The arithmetic is on std::uint32_t, so it wraps modulo 2^32, and negative coordinates are mixed
// the same way.
std::uint32_t hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double unitHash(int x, int y, int seed) {
    // The low 24 bits over 2^24 give a value in [0, 1).
    return (hash(x, y, seed) & 0xffffff) / double(0x1000000);
}

// Smooth noise on a lattice of cells x cells over the whole image, wrapping at its edges.
double wrapNoise(int x, int y, int w, int h, int cells, int seed) {
    // fx and fy run from 0 up to just under cells.
    const double fx = double(x) * cells / w, fy = double(y) * cells / h;
    const int x0 = int(fx), y0 = int(fy);
    const double tx = fx - x0, ty = fy - y0;
    // x0 + 1 can equal cells, and the modulo maps it back to 0, so the right and bottom edges
    // blend into the left and top; that is what makes the noise tile.
    auto at = [&](int cx, int cy) { return unitHash(cx % cells, cy % cells, seed); };
    // Smoothstep, so values ease in and out of each lattice point instead of showing creases.
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    const double sx = smooth(tx), sy = smooth(ty);
    // Interpolates along x on both rows, then between the rows along y.
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// set wraps coordinates into the image, so x = -1 lands on column w - 1; a mark near one edge
// continues on the opposite edge and tiles still join.
struct Texture {
    Canvas& canvas;
    int w, h;
    void set(int x, int y, const std::string& col) {
        canvas.ground.setPixel(((x % w) + w) % w, ((y % h) + h) % h, canvas.colour(col).rgba());
    }
    void each(const std::function<void(int, int)>& f) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                f(x, y);
    }
};

// Shared by all variants of a kind: the big patches of light and dark.
double patches(const Texture& t, int x, int y, int kindSeed) {
    // The weights add to 1, so the result stays in [0, 1). The seed depends only on the kind, so
    // all variants of a kind share the same patches and differ only in their specks.
    return 0.6 * wrapNoise(x, y, t.w, t.h, 2, kindSeed) + 0.4 * wrapNoise(x, y, t.w, t.h, 4, kindSeed + 1);
}

void speckled(Texture& t, int variant, int kindSeed, const std::string& dark, const std::string& base,
              const std::string& light, const std::string& fleck, double fleckRate) {
    // The patches only make light or dark specks more likely; no solid shapes, so a
    // field of many tiles shows no pattern repeating every cell.
    t.each([&](int x, int y) {
        const double p = patches(t, x, y, kindSeed);
        // The speck hash takes the variant into its seed, so each variant scatters specks
        // differently over the shared patches.
        const double r = unitHash(x, y, variant * 31 + kindSeed + 7);
        // Light specks come where patches are high and dark where they are low: at p = 1 a pixel
        // is light 16% of the time and never dark; at p = 0.5 each chance is 4%.
        t.set(x, y, r < 0.16 * p * p ? light : r > 1 - 0.16 * (1 - p) * (1 - p) ? dark : base);
        // Flecks use another seed and go over whatever was set; a rate of 0 turns them off.
        if (unitHash(x, y, variant * 31 + kindSeed) < fleckRate) t.set(x, y, fleck);
    });
}

void grass(Texture& t, int variant) {
    speckled(t, variant, 11, "dgreen", "green", "lgreen", "dgreen", 0.0);
    t.each([&](int x, int y) {
        const double r = unitHash(x, y, variant * 17 + 3);
        if (r < 0.07) { // a blade of grass, two pixels tall
            t.set(x, y, "dgreen");
            // At y = 0 the blade's top wraps to the bottom row.
            t.set(x, y - 1, "dgreen");
        } else if (r < 0.10) {
            t.set(x, y, "lime");
        }
    });
    // Each variant has its own small touch: clover, flowers, a tuft, a pebble.
    const int fx = 6 + int(unitHash(variant, 1, 5) * 18), fy = 6 + int(unitHash(variant, 2, 5) * 18);
    // Variants that are multiples of four draw nothing here, and a negative variant gives a
    // negative remainder, which also falls to default.
    switch (variant % 4) {
    case 1:
        t.set(fx, fy, "yellow");
        t.set(fx + 1, fy + 1, "white");
        t.set(fx - 1, fy + 1, "white");
        t.set(fx, fy + 2, "white");
        t.set(fx + 2, fy - 1, "white");
        break;
    case 2:
        for (int i = 0; i < 4; ++i) {
            t.set(fx + i, fy - (i % 2) - 1, "dgreen");
            t.set(fx + i, fy, "lime");
        }
        break;
    case 3:
        t.set(fx, fy, "lgrey");
        t.set(fx + 1, fy, "grey");
        t.set(fx, fy + 1, "grey");
        break;
    default:
        break;
    }
}

void dirt(Texture& t, int variant, bool damp) {
    speckled(t, variant, 23, "lbrown", "tan", "sand", "brown", 0.04);
    // The pebble lies between 4 and 25; the second one, 9 and 11 further on, may cross an edge and
    // wrap.
    const int px = 4 + int(unitHash(variant, 7, 9) * 22), py = 4 + int(unitHash(variant, 8, 9) * 22);
    t.set(px, py, "lgrey");
    t.set(px + 1, py, "grey"); // a pebble
    if (variant % 2) {
        t.set(px + 9, py + 11, "lgrey");
        t.set(px + 10, py + 11, "grey");
    }
    if (damp) // a patch just a shade darker where water lies under the earth
        t.each([&](int x, int y) {
            // The damp marks use the fixed seed 99, so they are the same in every variant.
            if (unitHash(x, y, 99) < 0.02) t.set(x, y, "lbrown");
        });
}

void forestFloor(Texture& t, int variant) {
    speckled(t, variant, 37, "dgreen", "moss", "olive", "lbrown", 0.05);
    t.each([&](int x, int y) {
        if (unitHash(x, y, variant * 7 + 41) < 0.03) t.set(x, y, "brown");
    });
    const int lx = 5 + int(unitHash(variant, 3, 13) * 20), ly = 5 + int(unitHash(variant, 4, 13) * 20);
    t.set(lx, ly, "orange");
    t.set(lx + 1, ly, "orange");
    t.set(lx, ly + 1, "lbrown"); // a fallen leaf
}

// Stones or bricks laid in rows, every other row shifted by half a stone.
void masonry(Texture& t, int variant, int stoneW, int stoneH, const std::string& mortar,
             const std::vector<std::string>& stones, const std::string& light, const std::string& dark) {
    t.each([&](int x, int y) {
        const int row = y / stoneH;
        // Odd rows shift by half a stone: with stoneW 8, row 1 has its joints at x 4, 12, 20 and
        // so on.
        const int sx = x + (row % 2) * stoneW / 2;
        // The column is taken modulo the stones per row, so the wrapped stone at the end of a
        // shifted row has the same colour as the one it continues.
        const int col = (sx / stoneW) % (t.w / stoneW);
        const int ix = sx % stoneW, iy = y % stoneH;
        // Mortar runs along the left and top edge of every stone.
        if (ix == 0 || iy == 0) {
            t.set(x, y, mortar);
            return;
        }
        // A colour listed twice is picked twice as often: two stones in three are grey for
        // {"grey", "grey", "slate"}.
        const std::string& fillCol = stones[hash(col, row, variant) % stones.size()];
        t.set(x, y, fillCol);
        // Light top row and dark bottom row and right column give each stone a bevel.
        if (iy == 1 && ix < stoneW - 1)
            t.set(x, y, light);
        else if (iy == stoneH - 1 || ix == stoneW - 1)
            t.set(x, y, dark);
        if (unitHash(x, y, variant + 5) < 0.03) t.set(x, y, dark);
    });
}

void planks(Texture& t) {
    t.each([&](int x, int y) {
        const int row = y / 8;
        // Each row of planks has one joint: row 0 at x 5, row 1 at 18, row 2 at 31 on a 32-wide
        // tile.
        const int joint = (row * 13 + 5) % t.w;
        if (y % 8 == 7 || x == joint) {
            t.set(x, y, "dbrown");
            return;
        }
        t.set(x, y, row % 2 ? "lbrown" : "brown");
        // Hashing x / 6 keeps one grain choice for six pixels, making short streaks along the
        // plank.
        if (unitHash(x / 6, y, 71) < 0.18) // grain
            t.set(x, y, row % 2 ? "brown" : "lbrown");
        if (y % 8 == 0) t.set(x, y, "tan");
    });
}

void water(Texture& t, int variant) {
    speckled(t, variant, 53, "dblue", "blue", "blue", "lblue", 0.0);
    t.each([&](int x, int y) {
        // Little waves: short light strokes in staggered rows.
        const int row = y / 6, off = (row % 2) * 8;
        // Strokes repeat every 16 pixels, with alternate rows of six moved by eight.
        const int wx = (x + off) % 16;
        // A five-pixel stroke, lighter at its centre, with one more pixel above the centre on the
        // row before.
        if (y % 6 == 2 && wx >= 3 && wx <= 7) t.set(x, y, wx == 5 ? "sky" : "lblue");
        if (y % 6 == 1 && wx == 5) t.set(x, y, "lblue");
    });
}

void farmland(Texture& t) {
    t.each([&](int x, int y) {
        const int band = y % 8;
        // Each furrow is eight rows: three dark, three mid and two light.
        t.set(x, y, band < 3 ? "dbrown" : band < 6 ? "brown" : "lbrown");
        if (band == 5 && x % 8 == 3) { // young shoots along each furrow
            t.set(x, y, "lgreen");
            // Shoots rise two rows into the darker band above; at the top of the tile they wrap to
            // the bottom.
            t.set(x, y - 1, "green");
            t.set(x + 1, y - 2, "lgreen");
        }
        if (unitHash(x, y, 61) < 0.04) t.set(x, y, "dbrown");
    });
}

void carpet(Texture& t) {
    t.each([&](int x, int y) {
        // dx + dy is the distance from the centre of each 16-pixel cell: 6 draws a gold diamond,
        // under 3 a dark red centre.
        const int dx = std::abs((x % 16) - 8), dy = std::abs((y % 16) - 8);
        t.set(x, y, "red");
        if (dx + dy == 6)
            t.set(x, y, "gold");
        else if (dx + dy < 3)
            t.set(x, y, "dred");
        // Gold border lines one pixel in from the left and right edges; the top and bottom have
        // none.
        if (x == 1 || x == t.w - 2) t.set(x, y, "gold");
    });
}

void roof(Texture& t) {
    t.each([&](int x, int y) {
        const int row = y / 6, iy = y % 6;
        // Tiles are eight wide and six tall, each row shifted by four, with the top two rows light
        // and the bottom row and left joint dark.
        const int ix = (x + (row % 2) * 4) % 8;
        t.set(x, y, iy < 2 ? "orange" : "red");
        if (iy == 5 || (ix == 0 && iy < 5)) t.set(x, y, "dred");
    });
}

void circleFloor(Texture& t, int variant) {
    masonry(t, variant, 16, 16, "dgrey", {"grey", "grey", "slate"}, "lgrey", "dgrey");
    t.each([&](int x, int y) {
        if (unitHash(x, y, 77) < 0.05) t.set(x, y, "dgrey");
    });
}

} // namespace

// variant matters only to kinds that take one; "wfloor", "farmland", "carpet" and "roof" ignore
// it.
void paintGround(Canvas& canvas, const std::string& kind, int variant) {
    Texture t{canvas, canvas.ground.width(), canvas.ground.height()};
    if (kind == "grass")
        grass(t, variant);
    else if (kind == "dirt")
        dirt(t, variant, false);
    else if (kind == "hidewater")
        dirt(t, variant, true);
    else if (kind == "road")
        speckled(t, variant, 29, "tan", "sand", "sand", "lbrown", 0.05);
    else if (kind == "ffloor")
        forestFloor(t, variant);
    else if (kind == "sroad")
        masonry(t, variant, 8, 8, "dgrey", {"grey", "lgrey", "grey", "slate"}, "white", "dgrey");
    else if (kind == "floor")
        circleFloor(t, variant);
    else if (kind == "wfloor")
        planks(t);
    else if (kind == "wall")
        masonry(t, variant, 8, 4, "dbrown", {"red", "red", "dred"}, "pink", "dred");
    else if (kind == "water")
        water(t, variant);
    else if (kind == "farmland")
        farmland(t);
    else if (kind == "carpet")
        carpet(t);
    else if (kind == "roof")
        roof(t);
    else if (kind == "black")
        canvas.ground.fill(canvas.colour("pitch")); // the map's border: plain black
    else if (kind == "none")
        canvas.ground.fill(Qt::transparent);
    else
        throw std::runtime_error("unknown ground: " + kind);
}

namespace {

// Horizontal bands with a dithered seam between each pair, top to bottom.
void bands(Canvas& canvas, const std::vector<std::pair<double, std::string>>& stops) {
    // stops must rise from 0. In the last quarter of each band, checkerboard pixels take the next
    // band's colour. For meadow, rows with f from 0.225 to 0.3 are dithered into sky. f never
    // reaches 1.0, so a last stop at 1.0 only gives the dither colour of the band before.
    QImage& img = canvas.ground;
    const int w = img.width(), h = img.height();
    for (int y = 0; y < h; ++y) {
        const double f = double(y) / h;
        size_t i = 0;
        while (i + 1 < stops.size() && stops[i + 1].first <= f)
            ++i;
        for (int x = 0; x < w; ++x) {
            std::string col = stops[i].second;
            if (i + 1 < stops.size()) {
                const double span = stops[i + 1].first - stops[i].first;
                const double local = (f - stops[i].first) / span;
                const bool checker = (x + y) % 2 == 0;
                if (local > 0.75 && checker) col = stops[i + 1].second;
            }
            img.setPixel(x, y, canvas.colour(col).rgba());
        }
    }
}

void hills(Canvas& canvas, double horizon, double height, const std::string& col, int seed) {
    QImage& img = canvas.ground;
    const int w = img.width(), h = img.height();
    for (int x = 0; x < w; ++x) {
        // With height 1 and y 0 the noise varies only along x over five cells, so the ridge wraps
        // round the picture: for horizon 0.62 and height 0.12 the tops lie between 0.50 and 0.62
        // of the height.
        const double top = horizon - height * wrapNoise(x, 0, w, 1, 5, seed);
        for (int y = std::max(0, int(top * h)); y < int(horizon * h); ++y)
            img.setPixel(x, y, canvas.colour(col).rgba());
    }
}

void stars(Canvas& canvas, double below, int seed) {
    QImage& img = canvas.ground;
    // About 1.2% of pixels above the given fraction become stars, half white and half sky.
    for (int y = 0; y < int(below * img.height()); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (unitHash(x, y, seed) < 0.012)
                img.setPixel(x, y, canvas.colour(unitHash(x, y, seed + 1) < 0.5 ? "white" : "sky").rgba());
}

void groundSpeckle(Canvas& canvas, double from, const std::string& fleck, int seed) {
    QImage& img = canvas.ground;
    for (int y = int(from * img.height()); y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (unitHash(x, y, seed) < 0.06) img.setPixel(x, y, canvas.colour(fleck).rgba());
}

void disc(Canvas& canvas, double cx, double cy, double r, const std::string& col) {
    QPainter p(&canvas.ground);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Radius and centre y are scaled by height and centre x by width, so the disc stays round on a
    // canvas of any shape.
    const double s = canvas.ground.height();
    p.setBrush(canvas.colour(col));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(cx * canvas.ground.width(), cy * s), r * s, r * s);
}

} // namespace

// Each scene starts with bands and paints the rest over them, so later parts cover earlier ones:
// at night the moon hides stars and the hills cover the lower sky.
void paintBackdrop(Canvas& canvas, const std::string& kind) {
    if (kind == "meadow") {
        bands(canvas, {{0, "lblue"}, {0.3, "sky"}, {0.62, "lgreen"}, {0.75, "green"}});
        hills(canvas, 0.62, 0.12, "green", 3);
        groundSpeckle(canvas, 0.64, "dgreen", 4);
    } else if (kind == "forest") {
        bands(canvas, {{0, "sky"}, {0.6, "moss"}, {0.72, "dgreen"}});
        hills(canvas, 0.6, 0.35, "dgreen", 8);
        hills(canvas, 0.6, 0.18, "green", 9);
        groundSpeckle(canvas, 0.62, "brown", 10);
    } else if (kind == "dusk") {
        bands(canvas, {{0, "purple"}, {0.3, "pink"}, {0.5, "orange"}, {0.62, "brown"}, {0.8, "dbrown"}});
        hills(canvas, 0.62, 0.15, "dbrown", 12);
        disc(canvas, 0.8, 0.42, 0.07, "yellow");
        groundSpeckle(canvas, 0.64, "lbrown", 13);
    } else if (kind == "night") {
        bands(canvas, {{0, "black"}, {0.2, "dblue"}, {0.65, "slate"}, {0.8, "dgrey"}});
        stars(canvas, 0.6, 21);
        disc(canvas, 0.18, 0.18, 0.07, "bone");
        hills(canvas, 0.65, 0.14, "dgrey", 22);
        groundSpeckle(canvas, 0.66, "black", 23);
    } else if (kind == "graveyard") {
        bands(canvas, {{0, "ink"}, {0.3, "purple"}, {0.66, "dgrey"}, {0.8, "moss"}});
        stars(canvas, 0.5, 31);
        disc(canvas, 0.82, 0.16, 0.06, "zgreen");
        hills(canvas, 0.66, 0.1, "slate", 32);
        groundSpeckle(canvas, 0.67, "dgreen", 33);
    } else if (kind == "fire") {
        bands(canvas, {{0, "black"}, {0.2, "dred"}, {0.5, "red"}, {0.64, "ink"}, {0.8, "dred"}});
        hills(canvas, 0.64, 0.25, "black", 41);
        groundSpeckle(canvas, 0.66, "orange", 42);
    } else if (kind == "cave") {
        bands(canvas, {{0, "black"}, {0.15, "ink"}, {0.6, "dgrey"}, {0.8, "grey"}});
        hills(canvas, 0.66, 0.1, "slate", 51);
        groundSpeckle(canvas, 0.66, "dgrey", 52);
        // Starting at 0, this second speckle covers the whole picture, sky included.
        groundSpeckle(canvas, 0.0, "dgrey", 53);
    } else if (kind == "hall") {
        bands(canvas, {{0, "dgrey"}, {0.7, "slate"}, {0.72, "grey"}});
        Texture t{canvas, canvas.ground.width(), canvas.ground.height()};
        t.each([&](int x, int y) {
            // Mortar lines on the wall above 70%: a course every 12 rows, with the upright joints
            // 24 apart and moved by 12 in each course.
            if (y < t.h * 0.7 && (y % 12 == 0 || (x + (y / 12) * 12) % 24 == 0)) t.set(x, y, "ink");
        });
        groundSpeckle(canvas, 0.72, "lgrey", 61);
    } else if (kind == "void") {
        bands(canvas, {{0, "black"}, {0.5, "purple"}, {1.0, "black"}});
        stars(canvas, 1.0, 71);
    } else if (kind == "parchment") {
        bands(canvas, {{0, "sand"}, {1.0, "sand"}});
        groundSpeckle(canvas, 0.0, "tan", 81);
    } else if (kind == "temple") {
        bands(canvas, {{0, "ink"}, {1.0, "ink"}});
        stars(canvas, 1.0, 91);
    } else {
        throw std::runtime_error("unknown backdrop: " + kind);
    }
}

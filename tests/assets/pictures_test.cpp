// The pictures: every one the screens carry is there, opens, and has its size;
// the ground tiles join without seams; the character sprites are see-through;
// the gods' symbols can be told apart.
#include "data_dir.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace assets_test;

namespace {

// A file that is missing or cannot be decoded gives a null QImage, which the tests check with
// isNull().
QImage load(const std::filesystem::path& path) {
    return QImage(QString::fromStdString(path.string()));
}

// One screen, one displayed size and the controls it shows at that size. A screen appears in
// several entries when it shows pictures at different sizes.
struct Carried {
    std::string screen;
    int width, height;
    std::vector<std::string> names;
};

// What each screen carries, by control name, at the size the screen shows it.
const std::vector<Carried> kCarried = {
    {"Dalmuth", 32, 32, {"imgapoth",  "imgbanker",    "imgbed",       "imgblack",   "Imgblizard",
                         "imgboy",    "imgbush",      "imgcabinet",   "ImgChicken", "imgfarmer",
                         "imgforest", "Imggolem",     "ImgGrass",     "Imggrass2",  "Imggrass3",
                         "Imggrass4", "Imghousedoor", "imghousewall", "imginn",     "ImgKLG",
                         "ImgKRG",    "imgmayor",     "imgmountain",  "imgpdoor",   "ImgPeasant",
                         "imgpgirl",  "imgpman",      "imgrip",       "Imgsign",    "ImgThief",
                         "imgvortex", "ImgWater",     "imgwfloor",    "ImgWLG",     "Imgwolf",
                         "ImgWRG"}},
    {"Dalmuth", 50, 50, {"imgiapple", "imgicarrots", "imgiegg", "imgihay", "imgikey"}},
    {"Osgaloth", 32, 32, {"imgapoth",   "imgbanker",    "imgbed",       "imgblack",   "Imgblizard",
                          "imgcabinet", "imgcarpet",    "imgcave",      "ImgChicken", "Imggolem",
                          "ImgGrass",   "Imggrass2",    "Imggrass3",    "Imggrass4",  "imggrassleaf",
                          "imgguard",   "Imghousedoor", "imghousewall", "ImgKLG",     "ImgKRG",
                          "imglogger",  "imgmayor",     "imgmountain",  "imgodelian", "imgpdoor",
                          "ImgPeasant", "imgpgirl",     "imgpman",      "imgroad",    "imgroof",
                          "Imgsign",    "ImgThief",     "imgvortex",    "ImgWater",   "imgwfloor",
                          "ImgWLG",     "Imgwolf",      "ImgWRG"}},
    {"Osgaloth",
     50,
     50,
     {"imgdeed", "imgham", "imginvleaf", "imgleaf", "imglog", "imgmedicine", "imgpaper", "imgslice",
      "imgslice2"}},
    {"Peromatica", 32, 32, {"imgbanker",     "imgblack",      "Imgblizard", "imgbush",      "ImgChicken",
                            "imgdirt",       "imgdirt2",      "imgdirt3",   "imgdirt4",     "imgdrod",
                            "imgdtree",      "imgflamel",     "imgfman",    "imgforest",    "Imggolem",
                            "imgheadwizard", "imghidewater",  "imghole",    "Imghousedoor", "imghousedoor2",
                            "imghousewall",  "ImgKLG",        "ImgKRG",     "imgmfireherb", "imgmountain",
                            "imgmtoken",     "imgnax",        "imgodelian", "ImgOrc",       "ImgPeasant",
                            "ImgPriest",     "ImgRoyalGuard", "Imgsign",    "ImgSkeleton",  "imgskeletonc",
                            "imgstick",      "imgstick2",     "ImgThief",   "imgvortex",    "imgwallh",
                            "imgwallv",      "ImgWater",      "imgwfloor",  "ImgWizard",    "imgwizard2",
                            "imgwizard3",    "imgwizard4",    "imgwizard5", "ImgWLG",       "Imgwolf",
                            "ImgWRG",        "ImgZombie"}},
    {"Peromatica",
     50,
     50,
     {"imgbone", "imgdroot", "imgfert", "imgffireherb", "imgfireherb", "imgidstick", "imgmedallion",
      "imgseed", "imgvial", "imgwtoken"}},
    {"Palleth", 32, 32, {"imgbanker",    "imgblack",     "Imgblizard", "ImgChicken",    "imgdirt",
                         "imgdirt2",     "imgdirt3",     "imgdirt4",   "imgeshirt",     "imgfarmland",
                         "imgfighter",   "imgfighter2",  "Imggolem",   "Imghousedoor",  "imghousedoor2",
                         "imghousewall", "ImgKLG",       "ImgKnight",  "imgknight1",    "imgknight2",
                         "ImgKRG",       "imgmstone",    "imgodelian", "ImgOrc",        "imgpaper",
                         "ImgPeasant",   "ImgPriest",    "imgqueen",   "ImgRoyalGuard", "Imgsign",
                         "ImgSkeleton",  "imgskeletonc", "ImgThief",   "imgvortex",     "ImgWater",
                         "imgwfloor",    "ImgWLG",       "Imgwolf",    "ImgWRG",        "ImgZombie"}},
    {"Palleth", 50, 50, {"imgbelt", "imgebucket", "imgfbucket", "imgstone"}},
    {"Tyrolia", 32, 32, {"imgapoth",        "imgbanker",     "imgblack",       "imgchef",    "ImgDeathKnight",
                         "ImgEWarrior",     "imgguard",      "ImgHaft",        "ImgHeq",     "Imghousedoor",
                         "imghousewall",    "ImgKLG",        "ImgKnight",      "ImgKRG",     "imglady",
                         "imgleader",       "imgman",        "ImgNightwalker", "imgodelian", "ImgOrc",
                         "ImgPriest",       "ImgRoyalGuard", "ImgSkeleton",    "imgsroad",   "imgsroad2",
                         "imgsroad3",       "imgsroad4",     "ImgThief",       "imgtyrant",  "imgvortex",
                         "imgweightlifter", "imgwfloor",     "ImgWizard",      "ImgWLG",     "ImgWraith",
                         "ImgWRG",          "ImgZombie"}},
    {"Tyrolia", 50, 50, {"imgboom", "imgbottle", "imgjewel", "imgpill"}},
    {"SCircle", 32, 32, {"imgbanker",      "imgblack",   "ImgDeathKnight", "ImgDragon", "imgeretharr",
                         "imgfloor",       "imggate",    "imgguard",       "imgguard1", "imgguard2",
                         "imgguard3",      "imgguide",   "ImgHaft",        "ImgKLG",    "ImgKRG",
                         "ImgNightwalker", "imgodelian", "imgpillar",      "ImgReaper", "ImgThief",
                         "imgvampire",     "imgvortex",  "ImgWLG",         "ImgWraith", "ImgWRG"}},
    {"Ogrin", 32, 32, {"imgapoth",   "imgbanker",       "imgblack",      "ImgDragon",      "ImgEWarrior",
                       "imgffloor",  "imgffloor2",      "imgffloor3",    "imgffloor4",     "imgflowers",
                       "imggoddess", "ImgHaft",         "ImgHeq",        "Imghousedoor",   "imghousewall",
                       "ImgKLG",     "ImgKnight",       "ImgKRG",        "ImgNightwalker", "imgodelian",
                       "ImgOrc",     "ImgPriest",       "ImgRoyalGuard", "imgshrub",       "ImgSkeleton",
                       "ImgThief",   "imgvillager",     "imgvillager2",  "imgvillager3",   "imgvillager4",
                       "imgvortex",  "imgweightlifter", "imgwfloor",     "ImgWizard",      "ImgWLG",
                       "ImgWraith",  "ImgWRG",          "imgwriting",    "ImgZombie"}},
    {"Ogrin", 50, 50, {"imgscythe"}},
    {"Ending", 32, 32, {"imgapoth",    "imgbanker",    "imgblack",       "Imgblizard",      "imgboy",
                        "imgchef",     "ImgChicken",   "ImgDeathKnight", "ImgDragon",       "imgeretharr",
                        "ImgEWarrior", "imgflamel",    "imggoddess",     "Imggolem",        "ImgGrass",
                        "imgguard",    "imgguide",     "ImgHaft",        "imgheadwizard",   "ImgHeq",
                        "imgking",     "ImgKLG",       "ImgKnight",      "imgknight2",      "imgkpolyform",
                        "ImgKRG",      "imgman",       "ImgNightwalker", "imgodelian",      "ImgOrc",
                        "ImgPeasant",  "ImgPriest",    "imgqueen",       "ImgReaper",       "ImgRoyalGuard",
                        "ImgSkeleton", "imgskeletonc", "ImgThief",       "imgweightlifter", "ImgWizard",
                        "ImgWLG",      "Imgwolf",      "imgwpolyform",   "ImgWraith",       "ImgWRG",
                        "ImgZombie"}},
    {"Tyrolia", 79, 57, {"imgstaff"}},
    {"Status", 50, 55, {"imgpendant"}},
    {"Status", 29, 109, {"imgsheath"}},
    {"Status", 64, 61, {"imgcs"}},
    {"Status", 62, 81, {"imggloves"}},
    {"Status", 50, 34, {"imgring"}},
    {"Status", 50, 38, {"imgstone"}},
    {"Status", 83, 16, {"imgxs"}},
    {"Quit", 163, 272, {"imgwizard"}},
    {"Quit", 384, 240, {"imgknight"}},
    {"Underworld",
     359,
     272,
     {"imga", "imgb", "imgd", "imgf", "imgh", "imgo", "imgp", "imgq", "imgt", "imgz"}},
    {"Battle", 110, 82, {"Imgwolf"}},
    {"Battle", 101, 135, {"imgbiglizard"}},
    {"Battle", 299, 243, {"Imggolem"}},
    {"Battle", 265, 300, {"ImgOrc"}},
    {"Battle", 363, 281, {"ImgSkeleton"}},
    {"Battle", 200, 150, {"ImgZombie"}},
    {"Battle", 218, 300, {"ImgWraith"}},
    {"Battle", 150, 159, {"ImgNightwalker"}},
    {"Battle", 311, 306, {"ImgHaft"}},
    {"Battle", 267, 298, {"ImgReaper"}},
    {"Battle", 260, 269, {"ImgDragon"}},
    {"Battle", 157, 241, {"ImgDeathKnight"}},
    {"Battle", 260, 151, {"ImgThief"}},
    {"Battle", 327, 243, {"imgquorona"}},
    {"Battle", 200, 209, {"imgelf"}},
    {"Battle", 259, 259, {"ImgHeq"}},
    {"Battle", 243, 292, {"ImgKnight"}},
    {"Battle", 226, 288, {"ImgWizard"}},
    {"Battle", 148, 161, {"ImgChicken"}},
    {"Battle", 188, 205, {"ImgPeasant"}},
    {"Battle", 349, 256, {"ImgPriest"}},
    {"Battle", 95, 253, {"imgrguard"}},
    {"Battle", 345, 304, {"imgeretharr"}},
    {"Battle", 363, 272, {"imgskeletonc"}},
    {"Battle", 400, 254, {"imgkpolyform"}},
    {"Battle", 410, 307, {"imgwpolyform"}},
    {"Battle", 1, 1, {"imgnothing"}},
};

} // namespace

// The manifest's spelling is used as written, with no case folding, so on a case-sensitive file
// system the names must match the files exactly. The emptiness check makes a missing manifest
// fail, since readManifest() then returns no entries.
TEST(Pictures, EveryManifestPictureOpensAtItsSize) {
    const auto manifest = readManifest();
    ASSERT_FALSE(manifest.empty());
    for (const auto& m : manifest) {
        const auto path = dataDir() / "pictures" / m.screen / (m.name + ".png");
        const QImage img = load(path);
        ASSERT_FALSE(img.isNull()) << path;
        EXPECT_EQ(img.width(), m.width) << path;
        EXPECT_EQ(img.height(), m.height) << path;
    }
}

// Keys are lowercased, so "Dalmuth/ImgGrass" and "dalmuth/imggrass" clash. findIgnoringCase could
// return either of the two files.
TEST(Pictures, NoTwoManifestNamesClashWhenCaseIsIgnored) {
    std::set<std::string> seen;
    for (const auto& m : readManifest())
        EXPECT_TRUE(seen.insert(lower(m.screen + "/" + m.name)).second) << m.screen << "/" << m.name;
}

TEST(Pictures, EveryPictureAScreenCarriesIsFoundAtItsSize) {
    std::set<std::string> inManifest;
    for (const auto& m : readManifest())
        inManifest.insert(lower(m.screen + "/" + m.name));
    for (const Carried& c : kCarried)
        for (const std::string& name : c.names) {
            // This may come from the common folder. In that case the manifest entry is looked for
            // under "common/", because the folder taken from the found path is the one checked.
            const auto path = findPicture(c.screen, name);
            ASSERT_TRUE(path.has_value()) << c.screen << " carries " << name;
            const std::string folder = path->parent_path().filename().string();
            EXPECT_TRUE(inManifest.count(lower(folder + "/" + name)))
                << name << " found but not in the manifest";
            const QImage img = load(*path);
            // The same name can need different sizes on different screens. Imggolem is 32x32 on
            // Dalmuth but 299x243 on Battle, so Battle's own folder, searched first, must hold the
            // large one.
            EXPECT_EQ(img.size(), QSize(c.width, c.height)) << c.screen << " " << name << " from " << *path;
        }
}

namespace {

// Sums the absolute red, green and blue differences and ignores alpha, giving 0 to 765.
double difference(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// How far the colour jumps from column `x` of `left` to column `nx` of `right`,
// measured on blocks of four pixels down the column, so single flecks of grass
// or grit count less than a real change of colour.
double columnStep(const QImage& left, int x, const QImage& right, int nx) {
    // Differences are summed with their signs inside each block of four rows, so lighter and
    // darker flecks cancel. One pixel 40 brighter in red adds 40 / 4 = 10, while all four 40
    // brighter adds 40. It reads right at left's rows, so right must be at least as tall.
    double sum = 0;
    for (int y = 0; y < left.height(); y += 4) {
        int dr = 0, dg = 0, db = 0;
        for (int k = y; k < y + 4 && k < left.height(); ++k) {
            dr += qRed(left.pixel(x, k)) - qRed(right.pixel(nx, k));
            dg += qGreen(left.pixel(x, k)) - qGreen(right.pixel(nx, k));
            db += qBlue(left.pixel(x, k)) - qBlue(right.pixel(nx, k));
        }
        sum += (std::abs(dr) + std::abs(dg) + std::abs(db)) / 4.0;
    }
    // Averages over the number of blocks. 32 rows make 8 blocks, and so do 30 rows, whose last
    // block has two rows but is still divided by 4.
    return sum / ((left.height() + 3) / 4);
}

// Compares the last column of left with the first column of right, the two columns that touch when
// the tiles sit side by side.
double seamStep(const QImage& left, const QImage& right) {
    return columnStep(left, left.width() - 1, right, 0);
}

// The jumps between neighbouring columns inside the tile: the largest, and their mean.
std::pair<double, double> innerSteps(const QImage& tile) {
    double worst = 0, sum = 0;
    for (int x = 0; x + 1 < tile.width(); ++x) {
        const double step = columnStep(tile, x, tile, x + 1);
        worst = std::max(worst, step);
        sum += step;
    }
    return {worst, sum / (tile.width() - 1)};
}

// The matrix swaps x and y, so column i of the result is row i of the source. A seam between two
// transposed tiles therefore compares the bottom row of the first with the top row of the second.
QImage transposed(const QImage& img) {
    return img.transformed(QTransform(0, 1, 1, 0, 0, 0));
}

} // namespace

// Tiles are loaded from the common folder only, never from a screen's own folder.
TEST(Pictures, GroundSetsJoinWithoutSeamsInEveryPairing) {
    const std::vector<std::vector<std::string>> sets = {
        {"ImgGrass", "Imggrass2", "Imggrass3", "Imggrass4"},
        {"imgdirt", "imgdirt2", "imgdirt3", "imgdirt4", "imghidewater"},
        {"imgsroad", "imgsroad2", "imgsroad3", "imgsroad4"},
        {"imgffloor", "imgffloor2", "imgffloor3", "imgffloor4"},
    };
    for (const auto& set : sets) {
        // Each tile and its quarter turn, so one check covers side by side and one above the other.
        std::vector<std::vector<QImage>> turns(2);
        // worstInner is the roughest inner step of any tile in either orientation. meanInner
        // averages the 2 × set size per-image means, each adding mean / (2 × set size).
        double worstInner = 0, meanInner = 0;
        for (const auto& name : set) {
            const QImage tile = load(dataDir() / "pictures" / "common" / (name + ".png"));
            ASSERT_FALSE(tile.isNull()) << name;
            turns[0].push_back(tile);
            turns[1].push_back(transposed(tile));
            for (const QImage& t : {turns[0].back(), turns[1].back()}) {
                const auto [worst, mean] = innerSteps(t);
                worstInner = std::max(worstInner, worst);
                meanInner += mean / (2 * set.size());
            }
        }
        double meanSeam = 0;
        // Every ordered pair is checked, including each tile against itself, so each tile must
        // also join to itself. A set of four gives 16 seams per orientation, 32 in all, and
        // meanSeam averages over them.
        for (const auto& tiles : turns)
            for (size_t a = 0; a < tiles.size(); ++a)
                for (size_t b = 0; b < tiles.size(); ++b) {
                    const double seam = seamStep(tiles[a], tiles[b]);
                    EXPECT_LE(seam, worstInner) << set[a] << " against " << set[b];
                    meanSeam += seam / (2 * tiles.size() * tiles.size());
                }
        // Taken over every pairing, the seams must be no rougher than the inside of a tile.
        EXPECT_LE(meanSeam, 1.25 * meanInner) << set[0] << " and its variants";
    }
}

// Both sprites are converted to ARGB32 so alpha reads the same way whatever format the file had.
// Only alpha exactly 0 counts as clear. For a 32x32 sprite, both counts must exceed 1024 / 5 =
// 204.
TEST(Pictures, TheCharacterSpritesAreSeeThroughAndFaceBothWays) {
    for (const auto& [left, right] :
         std::vector<std::pair<std::string, std::string>>{{"ImgKLG", "ImgKRG"}, {"ImgWLG", "ImgWRG"}}) {
        const QImage l = load(*findPicture("Dalmuth", left)).convertToFormat(QImage::Format_ARGB32);
        const QImage r = load(*findPicture("Dalmuth", right)).convertToFormat(QImage::Format_ARGB32);
        int clear = 0, solid = 0;
        for (int y = 0; y < l.height(); ++y)
            for (int x = 0; x < l.width(); ++x)
                (qAlpha(l.pixel(x, y)) == 0 ? clear : solid)++;
        EXPECT_GT(clear, l.width() * l.height() / 5) << left << " needs a transparent background";
        EXPECT_GT(solid, l.width() * l.height() / 5) << left << " should show the character";
        // mirrored(true, false) flips left to right. Both images share the converted format, so
        // equality comes down to size and pixels.
        EXPECT_EQ(l, r.mirrored(true, false)) << left << " should be " << right << " turned round";
    }
}

TEST(Pictures, TheGodsSymbolsAreClearlyDifferent) {
    const std::vector<std::string> gods{"imga", "imgb", "imgd", "imgf", "imgh",
                                        "imgo", "imgp", "imgq", "imgt", "imgz"};
    std::vector<QImage> symbols;
    // RGB32 sets alpha aside, so the comparison is on stored colour alone.
    for (const auto& g : gods)
        symbols.push_back(load(*findPicture("Underworld", g)).convertToFormat(QImage::Format_RGB32));
    // Each of the 45 pairs of the ten symbols is compared once, every second pixel each way. q is
    // read at p's coordinates, so all symbols must be at least as large as p. They are all 359x272
    // in the carried list.
    for (size_t a = 0; a < symbols.size(); ++a)
        for (size_t b = a + 1; b < symbols.size(); ++b) {
            double sum = 0;
            const QImage& p = symbols[a];
            const QImage& q = symbols[b];
            for (int y = 0; y < p.height(); y += 2)
                for (int x = 0; x < p.width(); x += 2)
                    sum += difference(p.pixel(x, y), q.pixel(x, y));
            // For 272 rows, 136 rows are sampled. The average per sampled pixel is on the 0 to 765
            // scale of difference(), against a threshold of 40.
            const double mean = sum / ((p.width() / 2) * (p.height() / 2));
            EXPECT_GT(mean, 40.0) << gods[a] << " looks too much like " << gods[b];
        }
}

// qRgb gives opaque black, so a transparent pixel fails as well as a coloured one. The ASSERT
// stops at the first bad pixel instead of reporting every one.
TEST(Pictures, TheBorderIsPlainBlack) {
    const QImage black = load(dataDir() / "pictures" / "common" / "imgblack.png");
    ASSERT_FALSE(black.isNull());
    for (int y = 0; y < black.height(); ++y)
        for (int x = 0; x < black.width(); ++x)
            ASSERT_EQ(black.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
}

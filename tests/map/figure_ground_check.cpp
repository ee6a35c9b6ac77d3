/*
 * Checks that each figure in the 7×7 view around the character stands on the right ground by
 * reading the drawn surface back. figureGroundFaults maps each view cell to a map cell through
 * G.Char_X and G.Char_Y. It then sorts the cell's pixels into those the sprite or the figure must
 * cover and those where every layer is clear. The clear pixels must all match one ground picture
 * of the screen, and that picture's kind must equal the kind groundUnder reads from the screen's
 * own rows rather than from the live map. The TownScreen overload builds a ViewedScreen from the
 * town's data, and both read G and the surface as last drawn.
 */
#include "figure_ground_check.h"

#include "core/game_state.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

using platform::Image;

// Each view cell is a 32-pixel square, so view cell vx starts at surface x (vx + 3) * 32: vx -3
// gives 0, vx 0 gives 96.
constexpr int kCell = 32;

// Alpha is the top byte: 0xFF is opaque and 0 is clear. A pixel in between is neither, and
// figureGroundFaults neither checks nor collects it.
bool opaque(std::uint32_t p) {
    return (p >> 24) == 0xFF;
}
bool clear(std::uint32_t p) {
    return (p >> 24) == 0;
}

// One pixel that is not fully opaque is enough to let ground show through, so the cell needs a
// ground check.
bool seeThrough(const Image& img) {
    return std::any_of(img.pixels.begin(), img.pixels.end(), [](std::uint32_t p) { return !opaque(p); });
}

// "Imggrass3" -> "imggrass": the ground a picture shows, whatever its variant.
std::string kindOf(std::string name) {
    // Only trailing digits are dropped, so a digit inside a name stays.
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
        name.pop_back();
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The row indexes the vector directly and the column counts from one, so column 1 reads r[0]. A
// row or column off the rows, or past a shorter row's end, gives '\0'.
char letterIn(const std::vector<std::string>& rows, int row, int column) {
    if (row < 0 || row >= static_cast<int>(rows.size()) || column < 1) return '\0';
    const std::string& r = rows[static_cast<std::size_t>(row)];
    return column <= static_cast<int>(r.size()) ? r[static_cast<std::size_t>(column - 1)] : '\0';
}

// A letter without a picture gives an empty name, and so an empty kind.
std::string pictureName(const MapView& view, char letter) {
    const platform::PictureBox* p = view.pictureFor(letter);
    return p ? p->name() : std::string();
}

// The ground kind a figure at (row, column) stands on, read from the screen's own rows: the
// ground (or border) at that very cell; otherwise the kind shown most often in the nearest ring
// around it that has any, the border left out, the first met in reading order winning a tie;
// past the rows, the first ground letter's.
std::string groundUnder(const ViewedScreen& s, int row, int column) {
    // The c && guard keeps '\0', returned off the rows, from counting as ground.
    const auto isGround = [&](char c) { return c && s.groundLetters.find(c) != std::string::npos; };
    const char own = letterIn(s.ownRows, row, column);
    if (isGround(own) || own == 'Z') return kindOf(pictureName(s.view, own));
    for (int ring = 1; ring <= 8; ++ring) {
        std::vector<std::string> kinds; // in reading order
        for (int r = row - ring; r <= row + ring; ++r) {
            for (int c = column - ring; c <= column + ring; ++c) {
                // Only cells at exactly this Chebyshev distance are kept, so ring 1 has 8 cells
                // and ring 2 has 16.
                if (std::max(std::abs(r - row), std::abs(c - column)) != ring) continue;
                const char letter = letterIn(s.ownRows, r, c);
                // The border 'Z' counts only at the figure's own cell, never in a ring.
                if (isGround(letter) && letter != 'Z') kinds.push_back(kindOf(pictureName(s.view, letter)));
            }
        }
        std::string best;
        std::ptrdiff_t most = 0;
        // Grass variants share one kind, so three road cells and five grass cells in four letters
        // count as road 3 against grass 5, and grass wins. The strict > keeps the earlier kind on
        // an equal count.
        for (const std::string& k : kinds) {
            const std::ptrdiff_t n = std::count(kinds.begin(), kinds.end(), k);
            if (n > most) {
                best = k;
                most = n;
            }
        }
        // A ring without ground leaves best empty and the search widens. After 8 rings the first
        // ground letter's kind is used, or an empty kind if the screen lists none.
        if (!best.empty()) return best;
    }
    return s.groundLetters.empty() ? std::string() : kindOf(pictureName(s.view, s.groundLetters[0]));
}

const Image* sprite(const MapView& view) {
    // Facing 3 or 4 picks the side directly, and facings 1 and 2 fall back to FacingSide. A Knight
    // with Facing 1 and FacingSide 4 gets "ImgKRG".
    const bool left = G.Facing == 3 || ((G.Facing == 1 || G.Facing == 2) && G.FacingSide == 3);
    const bool right = G.Facing == 4 || ((G.Facing == 1 || G.Facing == 2) && G.FacingSide == 4);
    if (!left && !right) return nullptr;
    std::string name = G.CharType == "Knight" ? "ImgK" : G.CharType == "Wizard" ? "ImgW" : "";
    // Other character types have no sprite here, so their centre cell is checked like any other
    // cell.
    if (name.empty()) return nullptr;
    const platform::PictureBox* p = view.source(name + (left ? "LG" : "RG"));
    return p ? p->picture().get() : nullptr;
}

} // namespace

std::vector<std::string> figureGroundFaults(const ViewedScreen& s) {
    std::vector<std::string> faults;
    // The map's width is taken from row 1, and columns beyond it are treated as outside.
    const int width = static_cast<int>(mapRow(1).size());
    for (int vy = -3; vy <= 3; ++vy) {
        for (int vx = -3; vx <= 3; ++vx) {
            // Map coordinates are one more than the character's: Char_Y 9 with vy -1 gives row 9,
            // and Char_X 9 with vx 0 gives column 10.
            const int row = G.Char_Y + vy + 1, column = G.Char_X + vx + 1;
            if (row < 2 || column < 2 || column > width + 1 || row > 37) continue; // outside: black
            const char letter = cellAt(row, column);
            const platform::PictureBox* box = s.view.pictureFor(letter);
            const Image* figure = box ? box->picture().get() : nullptr;
            // Only 32×32 pictures are compared, because the pixel indexing below assumes the cell
            // size.
            if (!figure || figure->width != kCell || figure->height != kCell) continue;
            const bool centre = vx == 0 && vy == 0;
            const Image* top = centre ? sprite(s.view) : nullptr;
            // An opaque figure with no sprite over it leaves no ground visible, so there is
            // nothing to check.
            if (!seeThrough(*figure) && !top) continue;
            const std::string where = s.form.name() + " (" + std::to_string(row) + ", " +
                                      std::to_string(column) + ") '" + std::string(1, letter) + "' " +
                                      box->name();
            // The pixels where every layer is see-through: what the cell stands on.
            std::vector<std::pair<int, std::uint32_t>> shown;
            bool figureKept = true;
            for (int y = 0; y < kCell; ++y) {
                for (int x = 0; x < kCell; ++x) {
                    const std::uint32_t got = s.form.surface().at((vx + 3) * kCell + x, (vy + 3) * kCell + y);
                    // With no sprite, over is 0, which is clear, so only the figure's own pixels
                    // decide.
                    const std::uint32_t over = top ? top->at(x, y) : 0;
                    const std::uint32_t own = figure->at(x, y);
                    // Layer order: an opaque sprite pixel must show; under a clear sprite, an
                    // opaque figure pixel must show; where both are clear, the drawn pixel is kept
                    // as ground, indexed y * 32 + x.
                    if (opaque(over))
                        figureKept &= got == over;
                    else if (clear(over) && opaque(own))
                        figureKept &= got == own;
                    else if (clear(over) && clear(own))
                        shown.emplace_back(y * kCell + x, got);
                }
            }
            if (!figureKept) faults.push_back(where + ": the figure is not drawn whole");
            if (shown.empty()) continue;
            std::string matched;
            // Every candidate is tried and a later match overwrites an earlier one. Pictures of
            // another size are skipped so that the pixel indexes stay in range.
            for (char g : s.groundLetters + "Z") {
                const platform::PictureBox* gb = s.view.pictureFor(g);
                const Image* ground = gb ? gb->picture().get() : nullptr;
                if (!ground || ground->pixels.size() != figure->pixels.size()) continue;
                if (std::all_of(shown.begin(), shown.end(),
                                [&](const auto& p) { return ground->pixels[p.first] == p.second; }))
                    matched = gb->name();
            }
            if (matched.empty()) {
                faults.push_back(where + ": around it no single ground picture shows");
                continue;
            }
            // The character stands on its cell's own ground picture.
            const std::string expected =
                seeThrough(*figure) ? groundUnder(s, row, column) : kindOf(box->name());
            if (kindOf(matched) != expected)
                faults.push_back(where + " stands on " + matched + ", not on " + expected);
        }
    }
    return faults;
}

// ownRows are copied from the town's authored rows, so a figure placed with setCell is judged by
// the ground the town was built with.
std::vector<std::string> figureGroundFaults(const TownScreen& town) {
    const TownData& d = town.data();
    return figureGroundFaults(
        {town, town.view, std::vector<std::string>(d.rows.begin(), d.rows.end()), d.ground});
}

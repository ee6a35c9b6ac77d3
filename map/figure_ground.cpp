/*
 * Works out once, at construction, which ground letter lies under every cell of a screen's rows,
 * so the view can draw a see-through figure over a fixed ground. Ground letters are grouped by
 * what their pictures show, each cell that is not ground takes the ground of the nearest ring that
 * holds any, and mostFound picks among that ring's letters. under() then only reads the stored
 * grid, falling back to the first ground letter beyond its edges.
 */
#include "figure_ground.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr char kBorder = 'Z';
// Rings past this are not searched; a cell with no ground within eight cells takes fallback().
constexpr int kFurthestRing = 8;

// "Imggrass3" -> "imggrass": the ground a picture shows, whatever its variant.
std::string groundName(const std::string& picture) {
    std::string name = picture;
    // Digits are stripped before lowercasing, so "Imggrass3" and "imggrass" compare equal.
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
        name.pop_back();
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::size_t slot(char letter) {
    // Masks to 0..127 so any char indexes the 128-entry groundOf_.
    return static_cast<unsigned char>(letter) & 127;
}
} // namespace

FigureGround::FigureGround(const std::vector<std::string>& rows, const std::string& groundLetters,
                           const std::vector<LetterPicture>& letters)
    : groundLetters_(groundLetters) {
    // A ground letter with no picture is a ground of its own.
    for (char c : groundLetters_)
        groundOf_[slot(c)] = std::string(1, c);
    for (const LetterPicture& lp : letters) {
        if (groundLetters_.find(lp.letter) != std::string::npos)
            groundOf_[slot(lp.letter)] = groundName(lp.picture);
    }
    under_.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::string line = rows[r];
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Reads from rows, not line, so cells already filled in this row never feed nearest.
            const char here = rows[r][i];
            // The border counts as ground under a figure standing on it, but nearest never picks
            // it.
            const bool ground = here == kBorder || groundLetters_.find(here) != std::string::npos;
            line[i] = ground ? here : nearest(rows, static_cast<int>(r), static_cast<int>(i));
        }
        under_.push_back(std::move(line));
    }
}

// The ground of the nearest ring of cells that holds any.
char FigureGround::nearest(const std::vector<std::string>& rows, int row, int index) const {
    for (int ring = 1; ring <= kFurthestRing; ++ring) {
        std::string found; // the ring's ground letters in reading order
        // The square is clipped to the rows, and each row to its own length, since rows may differ
        // in width.
        for (int r = std::max(row - ring, 0); r <= row + ring && r < static_cast<int>(rows.size()); ++r) {
            for (int i = std::max(index - ring, 0); i <= index + ring && i < static_cast<int>(rows[r].size());
                 ++i) {
                // Only the square's edge counts, so ring 2 does not look again at the eight cells
                // ring 1 found without ground.
                const bool onRing =
                    r == row - ring || r == row + ring || i == index - ring || i == index + ring;
                const char c = rows[r][i];
                if (onRing && c != kBorder && groundLetters_.find(c) != std::string::npos) found += c;
            }
        }
        if (!found.empty()) return mostFound(found);
    }
    return fallback();
}

// Of the letters found, those of the ground shown most often; of them, the letter found most
// often. Ties go to the first in reading order.
char FigureGround::mostFound(const std::string& found) const {
    const auto showsAs = [&](char a, char b) { return groundOf_[slot(a)] == groundOf_[slot(b)]; };
    char bestGround = '\0';
    std::ptrdiff_t most = 0;
    for (char c : found) {
        const std::ptrdiff_t n =
            std::count_if(found.begin(), found.end(), [&](char o) { return showsAs(o, c); });
        if (n > most) {
            bestGround = c;
            most = n;
        }
    }
    // Example: found "BAAC", with A and B grass and C dirt: B counts 3 grass letters and wins the
    // ground; among grass, A appears twice and B once, so 'A' is returned.
    char best = '\0';
    most = 0;
    for (char c : found) {
        if (!showsAs(c, bestGround)) continue;
        const std::ptrdiff_t n = std::count(found.begin(), found.end(), c);
        if (n > most) {
            best = c;
            most = n;
        }
    }
    return best;
}

char FigureGround::under(int row, int column) const {
    // Columns are 1-based like Map's, so column 1 reads index 0; rows are 0-based.
    const int index = column - 1;
    if (row >= 0 && row < static_cast<int>(under_.size()) && index >= 0 &&
        index < static_cast<int>(under_[row].size()))
        return under_[row][index];
    return fallback();
}

char FigureGround::fallback() const {
    // With no ground letters at all, a cell falls back to the border letter.
    return groundLetters_.empty() ? kBorder : groundLetters_[0];
}

#include "figure_ground.h"

#include <algorithm>

namespace {
constexpr char kBorder = 'Z';
constexpr int kFurthestRing = 8;
} // namespace

FigureGround::FigureGround(const std::vector<std::string>& rows, const std::string& groundLetters)
    : groundLetters_(groundLetters) {
    under_.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::string line = rows[r];
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char here = rows[r][i];
            const bool ground = here == kBorder || groundLetters_.find(here) != std::string::npos;
            line[i] = ground ? here : nearest(rows, static_cast<int>(r), static_cast<int>(i));
        }
        under_.push_back(std::move(line));
    }
}

// The most frequent ground letter of the nearest ring of cells that holds any; of letters as
// frequent, the first in reading order.
char FigureGround::nearest(const std::vector<std::string>& rows, int row, int index) const {
    for (int ring = 1; ring <= kFurthestRing; ++ring) {
        std::string found; // the ring's ground letters in reading order
        for (int r = std::max(row - ring, 0); r <= row + ring && r < static_cast<int>(rows.size()); ++r) {
            for (int i = std::max(index - ring, 0); i <= index + ring && i < static_cast<int>(rows[r].size());
                 ++i) {
                const bool onRing =
                    r == row - ring || r == row + ring || i == index - ring || i == index + ring;
                const char c = rows[r][i];
                if (onRing && c != kBorder && groundLetters_.find(c) != std::string::npos) found += c;
            }
        }
        char best = '\0';
        std::ptrdiff_t most = 0;
        for (char c : found) {
            const std::ptrdiff_t n = std::count(found.begin(), found.end(), c);
            if (n > most) {
                best = c;
                most = n;
            }
        }
        if (best) return best;
    }
    return fallback();
}

char FigureGround::under(int row, int column) const {
    const int index = column - 1;
    if (row >= 0 && row < static_cast<int>(under_.size()) && index >= 0 &&
        index < static_cast<int>(under_[row].size()))
        return under_[row][index];
    return fallback();
}

char FigureGround::fallback() const {
    return groundLetters_.empty() ? kBorder : groundLetters_[0];
}

#pragma once
// The ground a figure stands on. The pictures of the figures (townsfolk, monsters, the items
// lying about, the sign, the grave, the vortex) are see-through around the figure, and the view
// draws each over the ground picture of its cell. Which ground that is comes from the screen's
// own rows, as it writes them at a fresh build:
// - the letter those rows hold at the cell, when it is one of the screen's ground letters or
//   the black border "Z" (a figure passing over the border shows black around it);
// - otherwise the ground letter found most often among the eight cells around it in those
//   rows, the border left out (a tie goes to the first in reading order), and with none
//   there, the next ring of cells out;
// - a cell the rows do not reach stands on the screen's first ground letter.
// So a figure keeps one ground wherever quest edits, the monster placer or a walk put it.
#include <string>
#include <vector>

class FigureGround {
  public:
    FigureGround(const std::vector<std::string>& rows, const std::string& groundLetters);

    // The ground letter under a figure at (row, 1-based column).
    char under(int row, int column) const;

  private:
    char nearest(const std::vector<std::string>& rows, int row, int index) const;
    char fallback() const;

    std::string groundLetters_;
    std::vector<std::string> under_; // the ground letter of every cell of the rows
};

#pragma once
// The ground a figure stands on. The pictures of the figures (townsfolk, monsters, the items
// lying about, the sign, the grave, the vortex) are see-through around the figure, and the view
// draws each over the ground picture of its cell. Which ground that is comes from the screen's
// own rows, as it writes them at a fresh build:
// - the letter those rows hold at the cell, when it is one of the screen's ground letters or
//   the black border "Z" (a figure passing over the border shows black around it);
// - otherwise the ground shown most often among the eight cells around it in those rows, the
//   border left out, and with none there, the next ring of cells out. Grounds are counted by
//   what they show, not by letter: the four letters of grass (or dirt, or road) are variants
//   of one ground, told by their pictures' names without the variant number ("Imggrass3" is
//   grass). A tie goes to the ground met first in reading order; of the winning ground, the
//   letter found most often is drawn (again the first in reading order of a tie);
// - a cell the rows do not reach stands on the screen's first ground letter.
// So a figure keeps one ground wherever quest edits, the monster placer or a walk put it.
#include "town_data.h"

#include <array>
#include <string>
#include <vector>

class FigureGround {
  public:
    FigureGround(const std::vector<std::string>& rows, const std::string& groundLetters,
                 const std::vector<LetterPicture>& letters);

    // The ground letter under a figure at (row, 1-based column).
    char under(int row, int column) const;

  private:
    char nearest(const std::vector<std::string>& rows, int row, int index) const;
    char mostFound(const std::string& found) const;
    char fallback() const;

    std::string groundLetters_;
    std::array<std::string, 128> groundOf_; // what each ground letter shows, by picture name
    std::vector<std::string> under_;        // the ground letter of every cell of the rows
};

#pragma once
// The ending's village: its map rows and its view of the cast around the character. The
// ending screen carries one, lays it out in its design and draws through it.
#include "map_view.h"

#include "platform/form.h"

#include <string>
#include <vector>

class EndingVillage {
  public:
    explicit EndingVillage(platform::Form* owner);

    // Lays the view's pictures out (from the ending screen's design()).
    void design() { view.design(); }
    // Writes Map rows 0 to 9 with the village and puts the character between the banker and
    // the innkeeper, facing right.
    void writeVillage();
    void Draw_Position() { view.Draw_Position(); }

    static const std::vector<std::string>& rows();
    static const std::vector<LetterPicture>& letters();

    MapView view;
};

#pragma once
// Reads a map screen's view back and checks that each figure in it stands on the ground of its
// cell: where the figure's picture (and, in the centre, the character's sprite) is see-through,
// the cell shows one ground picture of the screen, whole, and of the ground that lies under that
// cell in the screen's own rows, or else of the ground shown most often around it there. The
// ground "kinds" are the picture names without their variant number (Imggrass3 is grass,
// imgsroad2 stone road): the four grass letters count as one ground.
#include "map/map_view.h"
#include "map/town_screen.h"

#include "platform/form.h"

#include <string>
#include <vector>

struct ViewedScreen {
    const platform::Form& form;
    const MapView& view;
    std::vector<std::string> ownRows; // the rows the screen writes at a fresh build
    std::string groundLetters;
};

// One line for each figure cell of the view that shows another ground, or pixels of no single
// ground; the view must have been drawn from the map as it is.
std::vector<std::string> figureGroundFaults(const ViewedScreen& screen);

// The same for a town screen.
std::vector<std::string> figureGroundFaults(const TownScreen& town);

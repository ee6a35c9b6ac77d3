#pragma once
// The 7 by 7 view of 32-pixel cells around the character, drawn onto a map screen from its
// letter table. Every map screen (the seven towns and the ending) carries one.
#include "town_data.h"

#include "platform/controls.h"
#include "platform/form.h"

#include <array>
#include <memory>
#include <vector>

class MapView {
public:
    // Makes the hidden picture controls the table names (plus imgblack and the four
    // character sprites) on the owner screen.
    MapView(platform::Form* owner, const std::vector<LetterPicture>& letters,
            const std::vector<const char*>& extraPictures = {});

    // Design state: every source picture hidden, holding its picture.
    void design();

    // Redraws the whole view from Map, the character's place, Facing, FacingSide and CharType.
    void Draw_Position();
    // Paints imgblack at the view cell View_X, View_Y: a cell off the map.
    void paintBlack();

    // The picture control that shows the letter, or nullptr when the letter has none here.
    platform::PictureBox* pictureFor(char letter) const;
    platform::PictureBox* source(const std::string& name) const;
    const std::vector<std::unique_ptr<platform::PictureBox>>& sources() const { return sources_; }

private:
    platform::PictureBox& addSource(const std::string& name);
    platform::PictureBox* sprite() const;
    void paintCentre(bool outside, char letter);

    platform::Form* owner_;
    std::vector<std::unique_ptr<platform::PictureBox>> sources_;
    std::array<platform::PictureBox*, 128> byLetter_{};
    platform::PictureBox* black_ = nullptr;
    platform::PictureBox* knightLeft_ = nullptr;
    platform::PictureBox* knightRight_ = nullptr;
    platform::PictureBox* wizardLeft_ = nullptr;
    platform::PictureBox* wizardRight_ = nullptr;
    platform::Image background_;
};

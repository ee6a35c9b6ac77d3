#pragma once
// The 7 by 7 view of 32-pixel cells around the character, drawn onto a map screen from its
// letter table. Every map screen (the seven towns and the ending) carries one.
#include "figure_ground.h"
#include "town_data.h"

#include "platform/controls.h"
#include "platform/form.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class MapView {
  public:
    // Makes the hidden picture controls the table names (plus imgblack and the four
    // character sprites) on the owner screen. `ground` tells which ground each figure stands on.
    MapView(platform::Form* owner, const std::vector<LetterPicture>& letters, FigureGround ground,
            const std::vector<const char*>& extraPictures = {});

    // Design state: every source picture hidden, holding its picture.
    void design();

    // Redraws the whole view from Map, the character's place, Facing, FacingSide and CharType.
    void Draw_Position();
    // The view for a paint of the screen: Draw_Position, unless the screen still shows exactly
    // what it would draw (nothing drawn on it since the same view was last drawn).
    void repaint();

    // The ground letter a figure at (row, 1-based column) stands on.
    char groundUnder(int row, int column) const { return ground_.under(row, column); }

    // The picture control that shows the letter, or nullptr when the letter has none here.
    platform::PictureBox* pictureFor(char letter) const;
    platform::PictureBox* source(const std::string& name) const;
    const std::vector<std::unique_ptr<platform::PictureBox>>& sources() const { return sources_; }

  private:
    platform::PictureBox& addSource(const std::string& name);
    platform::PictureBox* sprite() const;
    // The view holds every picture it draws or remembers by shared pointer, never by bare
    // address: a picture it still holds cannot be freed, so no other picture can come to stand
    // at its address, and the same pointer is always the same picture.
    //
    // One picture copied onto the screen.
    struct Copy {
        platform::ImagePtr image;
        int x, y;
        bool operator==(const Copy&) const = default;
    };
    void copy(const platform::ImagePtr& image, int x, int y);
    void planView();
    void planCentre(bool outside, char letter, int row, int column);
    void drawPlan();
    platform::ImagePtr cellPicture(char letter, int row, int column);
    bool seeThrough(char letter, const platform::ImagePtr& picture);

    // A figure drawn over one ground, made at its first drawing and made anew when either
    // picture changes.
    struct FigureOnGround {
        platform::ImagePtr figure;
        platform::ImagePtr ground;
        platform::ImagePtr image;
    };
    // Whether a letter's picture has see-through pixels, worked out once for each picture.
    struct Look {
        platform::ImagePtr picture;
        bool seeThrough = false;
    };

    platform::Form* owner_;
    std::vector<std::unique_ptr<platform::PictureBox>> sources_;
    std::array<platform::PictureBox*, 128> byLetter_{};
    platform::PictureBox* black_ = nullptr;
    platform::PictureBox* knightLeft_ = nullptr;
    platform::PictureBox* knightRight_ = nullptr;
    platform::PictureBox* wizardLeft_ = nullptr;
    platform::PictureBox* wizardRight_ = nullptr;
    platform::ImagePtr background_;
    FigureGround ground_;
    std::array<Look, 128> looks_{};
    std::map<std::pair<char, char>, FigureOnGround> figuresOnGround_;
    std::vector<Copy> plan_;    // the view's pictures, in drawing order
    std::vector<Copy> drawn_;   // those of the last drawing
    std::uint64_t drawnAt_ = 0; // the screen's count of drawings after it
};

#include "map_view.h"

#include "cells.h"

#include "core/game_state.h"

#include <algorithm>

namespace {
constexpr int kCell = 32;
constexpr int kLastTownRow = 36; // the bottom test holds on every screen, whatever its rows
} // namespace

MapView::MapView(platform::Form* owner, const std::vector<LetterPicture>& letters, FigureGround ground,
                 const std::vector<const char*>& extraPictures)
    : owner_(owner), ground_(std::move(ground)) {
    black_ = &addSource("imgblack");
    knightLeft_ = &addSource("ImgKLG");
    knightRight_ = &addSource("ImgKRG");
    wizardLeft_ = &addSource("ImgWLG");
    wizardRight_ = &addSource("ImgWRG");
    for (const LetterPicture& lp : letters) {
        auto c = static_cast<unsigned char>(lp.letter);
        if (c < byLetter_.size()) byLetter_[c] = &addSource(lp.picture);
    }
    for (const char* name : extraPictures)
        addSource(name);
}

platform::PictureBox& MapView::addSource(const std::string& name) {
    if (platform::PictureBox* existing = source(name)) return *existing;
    sources_.push_back(std::make_unique<platform::PictureBox>(owner_, name));
    return *sources_.back();
}

platform::PictureBox* MapView::source(const std::string& name) const {
    for (const auto& p : sources_) {
        if (p->name() == name) return p.get();
    }
    return nullptr;
}

platform::PictureBox* MapView::pictureFor(char letter) const {
    auto c = static_cast<unsigned char>(letter);
    return c < byLetter_.size() ? byLetter_[c] : nullptr;
}

void MapView::design() {
    for (const auto& p : sources_) {
        p->setGeometry(0, 0, kCell, kCell);
        p->setVisible(false);
        p->loadPicture(p->name());
    }
    auto background = std::make_shared<platform::Image>(kCell, kCell, owner_->backColor());
    background->markIfOpaque();
    background_ = std::move(background);
    drawn_.clear();
    drawnAt_ = 0;
}

platform::PictureBox* MapView::sprite() const {
    const bool knight = G.CharType == "Knight";
    if (!knight && G.CharType != "Wizard") return nullptr;
    bool left = false;
    if (G.Facing == 3)
        left = true;
    else if (G.Facing == 4)
        left = false;
    else if (G.Facing == 1 || G.Facing == 2) {
        if (G.FacingSide == 3)
            left = true;
        else if (G.FacingSide == 4)
            left = false;
        else
            return nullptr;
    } else {
        return nullptr;
    }
    if (knight) return left ? knightLeft_ : knightRight_;
    return left ? wizardLeft_ : wizardRight_;
}

bool MapView::seeThrough(char letter, const platform::ImagePtr& picture) {
    Look& look = looks_[static_cast<unsigned char>(letter) & 127];
    if (look.picture != picture) {
        look.picture = picture;
        look.seeThrough = std::any_of(picture->pixels.begin(), picture->pixels.end(),
                                      [](std::uint32_t p) { return (p >> 24) != 0xFF; });
    }
    return look.seeThrough;
}

// What a cell shows for its letter: a figure over the ground of its cell (each figure and
// ground put together once), any other picture as it is; nullptr for a letter with none.
platform::ImagePtr MapView::cellPicture(char letter, int row, int column) {
    const platform::PictureBox* box = pictureFor(letter);
    platform::ImagePtr figure = box ? box->picture() : nullptr;
    if (!figure || !seeThrough(letter, figure)) return figure;
    const char groundLetter = ground_.under(row, column);
    const platform::PictureBox* groundBox = pictureFor(groundLetter);
    platform::ImagePtr ground = groundBox ? groundBox->picture() : nullptr;
    if (!ground || seeThrough(groundLetter, ground)) return figure;
    FigureOnGround& made = figuresOnGround_[{letter, groundLetter}];
    if (made.figure != figure || made.ground != ground) {
        auto image = std::make_shared<platform::Image>(figure->width, figure->height, 0);
        image->blit(*ground, 0, 0);
        image->blit(*figure, 0, 0);
        image->markIfOpaque();
        made = {figure, ground, std::move(image)};
    }
    return made.image;
}

void MapView::copy(const platform::ImagePtr& image, int x, int y) {
    if (image) plan_.push_back({image, x, y});
}

// The character's own cell gets its letter's picture under the sprite (or the screen's
// background where the letter has none), so the sprite's transparent parts never show
// an earlier drawing.
void MapView::planCentre(bool outside, char letter, int row, int column) {
    if (!outside) copy(background_, 3 * kCell, 3 * kCell);
    copy(cellPicture(letter, row, column), 3 * kCell, 3 * kCell);
    if (platform::PictureBox* s = sprite()) copy(s->picture(), 3 * kCell, 3 * kCell);
}

// The pictures of the view in the order they are drawn: the cells row by row (black first
// where a cell lies outside the map), then the character's cell and its sprite.
void MapView::planView() {
    plan_.clear();
    const int width = static_cast<int>(rowLength(1));
    bool centreOutside = false;
    char centreLetter = '\0';
    int centreRow = 0, centreColumn = 0;
    const platform::ImagePtr& black = black_->picture();
    for (G.View_Y = -3; G.View_Y <= 3; ++G.View_Y) {
        for (G.View_X = -3; G.View_X <= 3; ++G.View_X) {
            const std::int64_t y = std::int64_t{G.Char_Y} + G.View_Y;
            const std::int64_t x = std::int64_t{G.Char_X} + G.View_X;
            const int cellX = (G.View_X + 3) * kCell, cellY = (G.View_Y + 3) * kCell;
            // Each outside test that holds paints the cell black once more.
            const int outsideTests = (y < 1) + (x < 1) + (x > width) + (y > kLastTownRow);
            for (int i = 0; i < outsideTests; ++i)
                copy(black, cellX, cellY);
            const bool outside = outsideTests > 0;
            const int row = cellIndex(y + 1), column = cellIndex(x + 1);
            const char letter = cellAt(row, column);
            if (G.View_X == 0 && G.View_Y == 0) {
                centreOutside = outside;
                centreLetter = letter;
                centreRow = row;
                centreColumn = column;
                continue;
            }
            copy(cellPicture(letter, row, column), cellX, cellY);
        }
    }
    // The loop counters end past the view, as a counted loop leaves them.
    planCentre(centreOutside, centreLetter, centreRow, centreColumn);
}

void MapView::drawPlan() {
    owner_->beginDrawing();
    for (const Copy& c : plan_)
        owner_->drawImage(*c.image, c.x, c.y);
    owner_->endDrawing();
    drawn_.swap(plan_); // the next plan starts afresh
    drawnAt_ = owner_->drawings();
}

void MapView::Draw_Position() {
    planView();
    drawPlan();
}

// A paint finds the view as the last drawing left it when nothing has been drawn on the
// screen since and that drawing would be made again picture for picture (the paint that
// follows the drawing of a town's load): then nothing is copied.
void MapView::repaint() {
    planView();
    if (drawnAt_ != 0 && drawnAt_ == owner_->drawings() && plan_ == drawn_) return;
    drawPlan();
}

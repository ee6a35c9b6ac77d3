#include "map_view.h"

#include "cells.h"

#include "core/game_state.h"

namespace {
constexpr int kCell = 32;
constexpr int kLastTownRow = 36; // the bottom test holds on every screen, whatever its rows
} // namespace

MapView::MapView(platform::Form* owner, const std::vector<LetterPicture>& letters,
                 const std::vector<const char*>& extraPictures)
    : owner_(owner) {
    black_ = &addSource("imgblack");
    knightLeft_ = &addSource("ImgKLG");
    knightRight_ = &addSource("ImgKRG");
    wizardLeft_ = &addSource("ImgWLG");
    wizardRight_ = &addSource("ImgWRG");
    for (const LetterPicture& lp : letters) {
        auto c = static_cast<unsigned char>(lp.letter);
        if (c < byLetter_.size()) byLetter_[c] = &addSource(lp.picture);
    }
    for (const char* name : extraPictures) addSource(name);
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
    background_ = platform::Image(kCell, kCell, owner_->backColor());
}

void MapView::paintBlack() { owner_->drawPicture(*black_, (G.View_X + 3) * kCell, (G.View_Y + 3) * kCell); }

platform::PictureBox* MapView::sprite() const {
    const bool knight = G.CharType == "Knight";
    if (!knight && G.CharType != "Wizard") return nullptr;
    bool left = false;
    if (G.Facing == 3) left = true;
    else if (G.Facing == 4) left = false;
    else if (G.Facing == 1 || G.Facing == 2) {
        if (G.FacingSide == 3) left = true;
        else if (G.FacingSide == 4) left = false;
        else return nullptr;
    } else {
        return nullptr;
    }
    if (knight) return left ? knightLeft_ : knightRight_;
    return left ? wizardLeft_ : wizardRight_;
}

// The character's own cell gets its letter's picture under the sprite (or the screen's
// background where the letter has none), so the sprite's transparent parts never show
// an earlier drawing.
void MapView::paintCentre(bool outside, char letter) {
    if (!outside) owner_->drawImage(background_, 3 * kCell, 3 * kCell);
    if (platform::PictureBox* p = pictureFor(letter)) owner_->drawPicture(*p, 3 * kCell, 3 * kCell);
}

void MapView::Draw_Position() {
    const int width = static_cast<int>(mapRow(1).size());
    bool centreOutside = false;
    char centreLetter = '\0';
    for (G.View_Y = -3; G.View_Y <= 3; ++G.View_Y) {
        for (G.View_X = -3; G.View_X <= 3; ++G.View_X) {
            const std::int64_t y = std::int64_t{G.Char_Y} + G.View_Y;
            const std::int64_t x = std::int64_t{G.Char_X} + G.View_X;
            bool outside = false;
            if (y < 1) { paintBlack(); outside = true; }
            if (x < 1) { paintBlack(); outside = true; }
            if (x > width) { paintBlack(); outside = true; }
            if (y > kLastTownRow) { paintBlack(); outside = true; }
            const char letter = cellAt(cellIndex(y + 1), cellIndex(x + 1));
            if (G.View_X == 0 && G.View_Y == 0) {
                centreOutside = outside;
                centreLetter = letter;
                continue;
            }
            if (platform::PictureBox* p = pictureFor(letter)) {
                owner_->drawPicture(*p, (G.View_X + 3) * kCell, (G.View_Y + 3) * kCell);
            }
        }
    }
    // The loop counters end past the view, as a counted loop leaves them.
    paintCentre(centreOutside, centreLetter);
    if (platform::PictureBox* s = sprite()) owner_->drawPicture(*s, 3 * kCell, 3 * kCell);
}

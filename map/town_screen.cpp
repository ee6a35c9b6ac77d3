#include "town_screen.h"

#include "cells.h"
#include "monsters.h"

#include "core/arithmetic.h"
#include "core/game_state.h"
#include "core/screen_names.h"
#include "platform/random.h"
#include "platform/screens.h"

#include <algorithm>
#include <map>
#include <memory>

using platform::Color;

namespace {

constexpr Color kLogText = 0xFF0000FFu; // blue on black
const platform::Font kComic{"Comic Sans MS", 9.75, false};
const platform::Font kComicBold{"Comic Sans MS", 9.75, true};

std::map<std::string, TownQuestHooks>& questHooks() {
    static std::map<std::string, TownQuestHooks> hooks;
    return hooks;
}

bool listed(const std::vector<const char*>& stages, const std::string& stage) {
    return std::any_of(stages.begin(), stages.end(), [&](const char* s) { return stage == s; });
}

void place(platform::Control& c, const platform::Rect& r) {
    c.setGeometry(r.left, r.top, r.width, r.height);
}

// An item picture fills its 50 by 50 box: one drawn at another size (Tyrolia's staff) is
// stretched to it.
void fitToBox(platform::PictureBox& p, const platform::Rect& box) {
    const platform::ImagePtr& src = p.picture();
    if (!src || src->empty() || (src->width == box.width && src->height == box.height)) return;
    auto out = std::make_shared<platform::Image>(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x)
            out->at(x, y) = src->at(x * src->width / box.width, y * src->height / box.height);
    }
    p.setPicture(out);
}

} // namespace

bool setTownQuestHooks(const std::string& town, TownQuestHooks hooks) {
    if (!isTownName(town)) return false;
    questHooks()[town] = std::move(hooks);
    return true;
}

const TownQuestHooks* townQuestHooks(const std::string& town) {
    auto it = questHooks().find(town);
    return it == questHooks().end() ? nullptr : &it->second;
}

TownScreen::TownScreen(const TownData& data)
    : Form(data.name),
      view(this, data.letters, FigureGround({data.rows.begin(), data.rows.end()}, data.ground, data.letters),
           data.extraPictures),
      data_(data) {
    keyPreview = true;
    if (data.label1.width > 0) Label1 = std::make_unique<platform::Label>(this, "Label1");
    if (data.lblfind.width > 0) lblfind = std::make_unique<platform::Label>(this, "lblfind");
    for (const ItemControl& i : data.items)
        items.push_back(std::make_unique<platform::PictureBox>(this, i.name));
    if (data.moverInterval > 0) {
        tmrmover = std::make_unique<platform::Timer>(this, "tmrmover", data.moverInterval);
        tmrmover->onTimer = [this] { tmrmover_Timer(); };
    }
    if (data.hasWeightTraining) {
        tmrweight = std::make_unique<platform::Timer>(this, "tmrweight", 5000);
        tmrweight->onTimer = [this] { tmrweight_Timer(); };
    }
}

void TownScreen::design() {
    setCaption("Overworld");
    setClientSize(data_.clientWidth, data_.clientHeight);
    if (data_.left >= 0) setPosition(data_.left, data_.top);
    setBackColor(platform::kWhite);

    place(TxtText, data_.txtText);
    TxtText.setMultiLine(true);
    TxtText.setVerticalScrollBar(true);
    TxtText.setEnabled(false);
    TxtText.setFont(kComicBold);
    TxtText.setForeColor(kLogText);
    TxtText.setBackColor(platform::kBlack);

    place(Label2, data_.label2);
    Label2.setCaption(data_.helpLine ? data_.helpLine : kDoKeyHelp);
    Label2.setBackColor(platform::kWhite);

    if (Label1) {
        place(*Label1, data_.label1);
        Label1->setCaption("Inventory");
        Label1->setFont(kComic);
    }
    if (lblfind) {
        place(*lblfind, data_.lblfind);
        lblfind->setCaption("Find");
        lblfind->setFont(data_.lblfindFont);
        lblfind->setVisible(false);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        place(*items[i], data_.items[i].place);
        items[i]->setVisible(false);
        items[i]->loadPicture(items[i]->name());
        fitToBox(*items[i], data_.items[i].place);
    }
    if (tmrmover) {
        tmrmover->setInterval(data_.moverInterval);
        tmrmover->setEnabled(false);
    }
    if (tmrweight) {
        tmrweight->setInterval(5000);
        tmrweight->setEnabled(false);
    }
    view.design();
}

// The set-up resets the log count and the training; the figure's cell, what it covers, the
// thrown guard's frame and the training's pushes keep their values from the last visit.
void TownScreen::Form_Load() {
    Init_Game();
    Mtextclear = 0;
    if (data_.hasWeightTraining) ATraining = false;
    // The counter is not saved: a continued game counts the gates already opened, so the next
    // gate asks for the talisman that follows theirs.
    STalismans = G.LoadingGame ? openedGates() : 0;
    if (data_.reseedOnLoad) platform::randomize();
}

void TownScreen::Init_Game() {
    show();
    if (G.LoadingGame) {
        // A continued game: the saved map, place and stage stand.
        showItemsOfStage();
        if (data_.tokenStage && G.QuestItem == data_.tokenStage) restartWindToken();
        findFollower();
    } else {
        for (std::size_t r = 0; r < data_.rows.size(); ++r)
            setMapRow(static_cast<int>(r), data_.rows[r]);
        if (data_.finished && data_.finished()) {
            for (const MapEdit& e : data_.finishedEdits)
                setCells(e.row, e.column, e.letters);
            if (data_.finishedStage) G.QuestItem = data_.finishedStage;
        } else {
            for (const MonsterGroup& m : data_.monsters) {
                G.Difficulty = m.difficulty;
                for (int i = 0; i < m.count; ++i)
                    Add_Enemy();
            }
        }
        G.Char_X = data_.startX;
        G.Char_Y = data_.startY;
    }
    G.Facing = 4;
    G.FacingSide = 4;
    TxtText.setText("");
    Draw_Position();
}

void TownScreen::showItemsOfStage() {
    const std::vector<const char*>* carried = nullptr;
    for (const StageRestore& r : data_.restores) {
        if (G.QuestItem == r.stage) carried = &r.controls;
    }
    auto show = [&](platform::Control& c) { c.setVisible(carried && listed(*carried, c.name())); };
    for (const auto& p : items)
        show(*p);
    if (lblfind) show(*lblfind);
}

// The token of a game saved while it ran starts again from the first "Q" of the map; what
// lay under it was not saved, so it leaves the cleared ground "A" behind (it runs only over
// ground). With no token on the map it starts afresh, as the wind wizard sets it loose.
void TownScreen::restartWindToken() {
    for (int row = 0; row < kMapRows; ++row) {
        std::int64_t column = findInRow(row, 'Q');
        if (column == 0) continue;
        I_Previous = "A";
        store(I_Y, static_cast<std::int64_t>(row) - 1);
        store(I_X, column - 1);
        if (tmrmover) tmrmover->setEnabled(true);
        return;
    }
    startWindToken();
}

void TownScreen::startWindToken() {
    store(I_X, data_.tokenStartX);
    store(I_Y, data_.tokenStartY);
    I_Previous = std::string(1, data_.tokenStartUnder);
    if (tmrmover) tmrmover->setEnabled(true);
}

std::int16_t TownScreen::openedGates() const {
    std::int16_t opened = 0;
    for (const MapCell& g : data_.talismanGates)
        opened += cellAt(g.row, g.column) != 'G';
    return opened;
}

platform::Control* TownScreen::item(const std::string& name) const {
    if (name == "lblfind") return lblfind.get();
    for (const auto& p : items) {
        if (p->name() == name) return p.get();
    }
    return nullptr;
}

void TownScreen::Form_Paint() {
    view.repaint();
    TxtText.caretToEnd();
}

void TownScreen::Form_KeyPress(char ch) {
    if (data_.keysWaitForTraining && ATraining) return;
    switch (ch) {
    case '8':
        takeStep(Step::Up);
        break;
    case '2':
        takeStep(Step::Down);
        break;
    case '4':
        takeStep(Step::Left);
        break;
    case '6':
        takeStep(Step::Right);
        break;
    case 'f':
    case 'F':
        forgePath();
        break;
    case 't':
    case 'T':
        Talk_To_Others();
        break;
    case 'p':
    case 'P':
        openStatus();
        break;
    default:
        break;
    }
}

void TownScreen::Form_KeyUp(int keyCode, int shift) {
    if (const TownQuestHooks* h = townQuestHooks(data_.name); h && h->keyUp) h->keyUp(*this, keyCode, shift);
}

bool TownScreen::passable(char letter, Step step) const {
    if (letter == '\0') return false;
    if (data_.passable.find(letter) != std::string::npos) return true;
    const bool upOrDown = step == Step::Up || step == Step::Down;
    for (const StageLetter& s : data_.stageLetters) {
        if (s.letter != letter) continue;
        if (listed(s.anyWayStages, G.QuestItem)) return true;
        if (upOrDown && listed(s.upAndDownStages, G.QuestItem)) return true;
    }
    return false;
}

void TownScreen::takeStep(Step step) {
    const int rowStep = step == Step::Up ? -1 : step == Step::Down ? 1 : 0;
    const int columnStep = step == Step::Left ? -1 : step == Step::Right ? 1 : 0;
    const int row = charRow(rowStep), column = charColumn(columnStep);
    const char target = cellAt(row, column);
    if (G.WalkThroughWalls) {
        // Through walls, but never off the map's rows or left of its first column: past a
        // row's end is as far as the character can stray.
        if (row < 0 || row >= kMapRows || column < 1) return;
    } else if (!passable(target, step) && !followerStandsAt(row, column)) {
        // A step onto the follower swaps the two (the escort step below), so no follower can
        // shut the character into a dead end.
        return;
    }

    escortStep();
    switch (step) {
    case Step::Up:
        addTo(G.Char_Y, -1);
        G.Facing = 2;
        break;
    case Step::Down:
        addTo(G.Char_Y, 1);
        G.Facing = 1;
        break;
    case Step::Left:
        addTo(G.Char_X, -1);
        G.Facing = 3;
        G.FacingSide = 3;
        break;
    case Step::Right:
        addTo(G.Char_X, 1);
        G.Facing = 4;
        G.FacingSide = 4;
        break;
    }
    if (step == Step::Up && data_.stepUpMessage.line && target == data_.stepUpMessage.letter) {
        TxtText.append(data_.stepUpMessage.line + G.NL + G.NL);
        TxtText.caretToEnd();
        addTo(Mtextclear, 1);
    }
    Draw_Position();
    Check_For_Enemies();
}

void TownScreen::forgePath() {
    if (!G.ForgePath) return;
    setCell(charRow(-1), charColumn(0), 'A');
    Draw_Position();
}

void TownScreen::openStatus() {
    platform::Form* status = platform::findScreen(screens::Status);
    if (!status) return;
    hide();
    status->show();
}

void TownScreen::say(const std::string& line) {
    TxtText.append(line + G.NL + G.NL);
}

void TownScreen::Talk_To_Others() {
    // The ring message and the end of a training count without clearing, so the count can
    // pass 7: the log is cleared then too, or it would grow for the rest of the visit.
    if (Mtextclear >= 7) {
        TxtText.setText("");
        Mtextclear = 0;
    }
    if (const TownQuestHooks* h = townQuestHooks(data_.name); h && h->talk && !h->talk(*this)) return;
    TxtText.caretToEnd();
    addTo(Mtextclear, 1);
}

void TownScreen::tmrweight_Timer() {
    if (const TownQuestHooks* h = townQuestHooks(data_.name); h && h->weightTick) h->weightTick(*this);
}

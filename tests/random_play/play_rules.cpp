#include "play_rules.h"

#include "quest_order.h"

#include "core/game_state.h"
#include "core/save_file.h"
#include "core/screen_names.h"
#include "underworld/underworld_screen.h"

#include "platform/app.h"
#include "platform/files.h"
#include "platform/screens.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

namespace {

int talismans(const SavedGame& g) {
    return g.RingOfValor + g.CrystalStaff + g.SheathOfKingAster + g.PendantOfChanneling + g.DragonStone +
           g.GoldenGloves + g.XenirSword;
}

bool isMonster(char letter) {
    return letter >= 'a' && letter <= 'u';
}

// The letters a town lets the character stand on now; `putThere` when the game put it on
// its cell (rather than a step of its own, or a letter written under it).
bool mayStandOn(const TownScreen& town, char letter, bool putThere) {
    if (letter == '\0') return false;
    if (G.WalkThroughWalls) return true;
    // A monster or the exit vortex is under the character only where the game put it there:
    // a town's build (the monster placer may put a monster on the start cell, a finished town
    // and the stone circle start the character on the vortex), a continued game, or a talk
    // that moves the character (Palleth's skeleton commander shoves it wherever that lands).
    // No step goes onto one, and nothing writes one under a character standing still.
    if (isMonster(letter) || letter == 'V') return putThere;
    const TownData& d = town.data();
    if (d.passable.find(letter) != std::string::npos) return true;
    for (const StageLetter& s : d.stageLetters) {
        if (s.letter == letter) return true;
    }
    for (const EscortStage& e : d.escorts) {
        if (e.letter == letter) return true; // a follower swapped onto the character's cell
    }
    return false;
}

} // namespace

bool onView(const std::string& name) {
    platform::Form* f = platform::loadedScreen(name);
    return f && f->visible();
}

TownScreen* townInFront() {
    if (!isTownName(G.Location) || !onView(G.Location)) return nullptr;
    return dynamic_cast<TownScreen*>(platform::loadedScreen(G.Location));
}

void PlayRules::startEpisode(bool developerUsed) {
    cellExcused_ = false;
    developerUsed_ = developerUsed;
    developerTouched_ = false;
    lastPlace_ = {};
    arrivedAt_ = {};
    arrival_ = Arrival::PutThere;
    before_ = now();
    moneyFloor_ = std::min<std::int32_t>(0, G.Money); // a continued game keeps what it had
}

void PlayRules::beforeEvent() {
    before_ = now();
}

std::string PlayRules::check(const PlayedEvent& event) {
    const bool loaded = event.loaded;
    const bool developer = event.front == screens::Developer;
    developerUsed_ = developerUsed_ || developer;
    developerTouched_ = developerTouched_ || developer || G.WalkThroughWalls;
    if (!platform::anyScreenVisible() && !platform::quitRequested())
        return "no screen is on view and the program runs";
    if (G.Level < 1) return "Level fell below 1";
    const std::pair<const char*, std::int32_t> kNotNegative[] = {
        {"BankMoney", G.BankMoney},
        {"LifePotions", G.LifePotions},
        {"MagicPotions", G.MagicPotions},
        {"RefillingPotions", G.RefillingPotions},
        {"BankPotions", G.BankPotions},
        {"DeathFairies", G.DeathFairies},
        {"Hours", G.Hours},
        {"Strength", G.Strength},
    };
    for (const auto& [name, value] : kNotNegative) {
        if (value < 0) return std::string(name) + " is negative: " + std::to_string(value);
    }
    // Only the final room's sword takes the money below 0 (and a game continued with less
    // than none keeps it); the rest of the game never takes more than there is.
    if (G.Money < 0 && (loaded || event.front == screens::Underworld))
        moneyFloor_ = std::min<std::int32_t>(moneyFloor_, G.Money);
    if (G.Money < moneyFloor_) {
        return "Money went from " + std::to_string(before_.money) + " to " + std::to_string(G.Money) +
               " away from the final room";
    }
    if (G.Seconds < 0 || G.Seconds > 59 || G.Minutes < 0 || G.Minutes > 59)
        return "the play clock is out of range";
    noteArrival(event);
    if (std::string problem = checkStage(loaded, developer); !problem.empty()) return problem;
    if (std::string problem = checkTown(loaded, developer); !problem.empty()) return problem;
    if (std::string problem = checkRealSave(event); !problem.empty()) return problem;
    noteMilestones(loaded, developer);
    return "";
}

// Followed after every event, whether the town is in front or not: a step that starts a
// fight hides the town at once.
void PlayRules::noteArrival(const PlayedEvent& event) {
    const Place here{G.Location, G.Char_X, G.Char_Y, isTownName(G.Location) ? charCell() : '\0'};
    if (here == arrivedAt_) return;
    const bool sameTown = here.location == arrivedAt_.location && !event.loaded;
    const bool moved = here.x != arrivedAt_.x || here.y != arrivedAt_.y;
    arrival_ = !sameTown       ? Arrival::PutThere
               : !moved        ? Arrival::WrittenUnder
               : event.stepKey ? Arrival::Walked
                               : Arrival::PutThere;
    arrivedAt_ = here;
}

PlayRules::Before PlayRules::now() {
    Before b;
    b.location = G.Location;
    b.stage = G.QuestItem;
    b.money = G.Money;
    b.talismans = talismans(G);
    if (TownScreen* t = townInFront()) b.training = t->ATraining;
    if (platform::Form* u = platform::loadedScreen(screens::Underworld)) {
        b.finalRoom = u->visible() && static_cast<Underworld*>(u)->lstmain.visible();
    }
    if (platform::Form* e = platform::loadedScreen(screens::Ending))
        b.credits = e->visible() && e->button("cmdquit").visible();
    return b;
}

// A stage change made in play moves the town's quest on: to a later stage of the same town.
std::string PlayRules::checkStage(bool loaded, bool developer) {
    if (loaded || developer || G.Location != before_.location || G.QuestItem == before_.stage) return "";
    if (!isTownName(G.Location)) return "";
    reach_.changes[G.Location].insert(before_.stage + " -> " + G.QuestItem);
    ++reach_.milestones["a quest stage change"];
    if (std::string problem = checkItemsOfStage(); !problem.empty()) return problem;
    if (!laterStage(G.Location, before_.stage, G.QuestItem)) {
        return "the quest of " + G.Location + " went from \"" + before_.stage + "\" to \"" + G.QuestItem +
               "\", which is no later stage of it";
    }
    return "";
}

// A new stage shows no item picture that the town's table leaves out of it (a continued
// game shows those the table lists; play may show some of them later).
std::string PlayRules::checkItemsOfStage() {
    auto* town = dynamic_cast<TownScreen*>(platform::loadedScreen(G.Location));
    if (!town) return "";
    const std::vector<const char*>* carried = nullptr;
    for (const StageRestore& r : town->data().restores) {
        if (G.QuestItem == r.stage) carried = &r.controls;
    }
    std::vector<const platform::Control*> items;
    for (const auto& item : town->items)
        items.push_back(item.get());
    if (town->lblfind) items.push_back(town->lblfind.get());
    for (const platform::Control* item : items) {
        const bool listed = carried && std::find_if(carried->begin(), carried->end(), [&](const char* c) {
                                           return item->name() == c;
                                       }) != carried->end();
        if (item->visible() && !listed) {
            return "at the stage \"" + G.QuestItem + "\" of " + G.Location + " the item picture " +
                   item->name() + " is on view";
        }
    }
    return "";
}

// In a town: the character stands on a cell it may stand on, and the game saves to a file
// that reads back to the same game.
std::string PlayRules::checkTown(bool loaded, bool developer) {
    TownScreen* town = townInFront();
    if (!town) return "";
    reach_.stages[G.Location].insert(G.QuestItem);
    // The developer's tools may put the character anywhere, walking through walls even past
    // a row's end (where the game cannot be saved); it walks on from there.
    developerTouched_ = developerTouched_ || developer || G.WalkThroughWalls || (loaded && developerUsed_);
    const Place place{G.Location, G.Char_X, G.Char_Y, charCell()};
    if (!(place == lastPlace_)) cellExcused_ = developerTouched_;
    lastPlace_ = place;
    developerTouched_ = false;
    if (!cellExcused_ && !mayStandOn(*town, charCell(), arrival_ == Arrival::PutThere)) {
        static const char* const kHow[] = {"stands on", "walked onto", "stands still on a new"};
        std::ostringstream s;
        s << "the character " << kHow[static_cast<int>(arrival_)] << " '" << charCell() << "' at row "
          << G.Char_Y + 1 << ", column " << G.Char_X + 1 << " of " << town->name();
        return s.str();
    }
    if (G.CharName.empty() || (cellExcused_ && charCell() == '\0')) return "";
    const SavedGame game = takeSavedGame(G);
    SaveText t = writeSavedGame(game);
    if (!t.ok) return "the game in " + town->name() + " can no longer be saved: " + t.problem;
    LoadResult back = readSavedGame(t.text);
    if (back.verdict != LoadVerdict::Accepted)
        return "the game saved in " + town->name() + " does not read back: " + back.problem;
    if (!(back.game == game)) return "the game saved in " + town->name() + " reads back as another game";
    return "";
}

// A save through the save screen wrote a file that reads back to the game in play.
std::string PlayRules::checkRealSave(const PlayedEvent& event) {
    if (event.savedTo.empty()) return "";
    const std::string text = platform::readWholeFile(event.savedTo).value_or("");
    if (text == event.textBefore) return ""; // refused, or the same game again
    LoadResult back = readSavedGame(text);
    if (back.verdict != LoadVerdict::Accepted)
        return "the save screen wrote a file that does not read back: " + back.problem;
    if (!(back.game == takeSavedGame(G))) return "the save screen wrote another game than the one in play";
    ++reach_.milestones["a save read back"];
    return "";
}

void PlayRules::noteMilestones(bool loaded, bool developer) {
    const Before after = now();
    if (loaded && townInFront()) ++reach_.milestones["a game continued"];
    if (!loaded && !developer && after.talismans > before_.talismans) ++reach_.milestones["a talisman won"];
    if (after.training && !before_.training) ++reach_.milestones["a weight training"];
    if (after.finalRoom && !before_.finalRoom) ++reach_.milestones["the final room"];
    if (after.credits && !before_.credits) ++reach_.milestones["the credits"];
}

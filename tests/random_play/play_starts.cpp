/*
 * Records saved games while both walkthroughs play, and turns a folder of them into a fixed list
 * of places where random play begins. captureStarts plays each walkthrough with a StageRecorder
 * called after every key. The recorder keeps the town's last save and writes it out when the quest
 * stage changes. The walkthrough's own saves are then renamed beside those files. loadStarts reads
 * the .vrh files in sorted order and deals them out to the Underworld rooms, the ending, the
 * developer screen, the bank and the save screen, and then adds every file once more as a
 * continued game.
 */
#include "play_starts.h"

#include "walkthrough.h"

#include "core/game_state.h"
#include "core/save_file.h"
#include "core/screen_names.h"

#include "platform/files.h"
#include "platform/screens.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// True only for a screen that is loaded and visible; a screen that is not loaded gives false.
bool onView(const std::string& name) {
    platform::Form* f = platform::loadedScreen(name);
    return f && f->visible();
}

// Writes the game one key before each change of its town's quest stage, named after the
// stage it is about to enter, as the save screen writes it.
class StageRecorder {
  public:
    StageRecorder(std::string folder, std::string prefix)
        : folder_(std::move(folder)), prefix_(std::move(prefix)) {}

    // The stage is compared before before_ is refreshed, so the file written holds the game from
    // one key earlier, while G.QuestItem already names the new stage for the file name. Nothing is
    // written until a first town save exists, and stage_ follows every key even outside a town.
    void afterKey() {
        if (G.Location == town_ && G.QuestItem != stage_ && !before_.empty()) {
            write(before_);
        }
        stage_ = G.QuestItem;
        // A town hidden behind a battle is not saved, so before_ keeps the last save that was
        // taken with the town in front.
        const bool townInFront = isTownName(G.Location) && onView(G.Location) && !onView(screens::Battle);
        if (!townInFront) return;
        town_ = G.Location;
        SaveText text = writeSavedGame(takeSavedGame(G));
        // Throwing makes the capture fail at a town that cannot be saved, instead of leaving a gap
        // in the starts.
        if (!text.ok)
            throw std::runtime_error("random play starts: the game in " + town_ +
                                     " cannot be saved: " + text.problem);
        before_ = text.text;
    }

  private:
    // Characters other than letters and digits in the stage become '_', so a stage "a b" gives
    // "a_b". The three-digit counter keeps the sorted names in write order, as in
    // "knight-007-Dalmuth-Apple.vrh".
    void write(const std::string& text) {
        std::string stage;
        for (char c : G.QuestItem)
            stage += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        char number[8];
        std::snprintf(number, sizeof number, "%03d", ++written_);
        const std::string path =
            folder_ + "/" + prefix_ + "-" + number + "-" + G.Location + "-" + stage + ".vrh";
        std::string error;
        if (!platform::writeFileAtomically(path, text, &error))
            throw std::runtime_error("random play starts: " + error);
    }

    std::string folder_, prefix_;
    std::string town_, stage_, before_;
    int written_ = 0;
};

} // namespace

std::string PlayStart::name() const {
    // Indexed by room, which must be 0 to 4 for an Underworld start.
    static const char* const kRooms[] = {"the gates", "the square", "the temple", "the Hall of the Gods",
                                         "the final room"};
    const std::string from = fs::path(file).filename().string();
    switch (kind) {
    case Title:
        return "the title screen";
    case NewKnight:
        return "a new Knight at the town selection";
    case NewWizard:
        return "a new Wizard at the town selection";
    case Bank:
        return "the bank, from " + from;
    case SaveScreen:
        return "the save screen, from " + from;
    case SavedGame:
        return "the saved game " + from;
    case Underworld:
        return std::string("the Underworld at ") + kRooms[room] + ", from " + from;
    case Ending:
        return "the ending, from " + from;
    case Developer:
        return "the developer screen beside " + from;
    }
    return "";
}

void captureStarts(const std::string& folder) {
    // The folder is emptied first, so files from an earlier capture never mix in.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* charType : {"Knight", "Wizard"}) {
        std::string prefix = charType;
        std::transform(prefix.begin(), prefix.end(), prefix.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        StageRecorder recorder(folder, prefix);
        // The walkthrough's own saves, through the inn and the save screen, are starts too.
        const std::string own = folder + "/" + prefix;
        fs::create_directories(own);
        runWalkthrough(charType, own, {}, [&recorder] { recorder.afterKey(); });
        for (const auto& e : fs::directory_iterator(own))
            fs::rename(e.path(), folder + "/" + prefix + "-own-" + e.path().filename().string());
        fs::remove(own);
    }
}

std::vector<PlayStart> loadStarts(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().extension() == ".vrh") files.push_back(e.path().string());
    }
    // Sorting gives the same order of starts from the same folder, whatever order the directory
    // lists.
    std::sort(files.begin(), files.end());
    if (files.empty()) throw std::runtime_error("random play: no saved games in " + folder);
    // The deep places begin from games late in the walkthroughs, each from another; they come
    // first, so that every run of eight seeds plays them.
    std::vector<std::string> late;
    for (const std::string& f : files) {
        const std::string name = fs::path(f).filename().string();
        if (name.find("-SCircle-") != std::string::npos || name.find("-Palleth-") != std::string::npos)
            late.push_back(f);
    }
    // With no Stone Circle or Palleth game, every file counts as late.
    if (late.empty()) late = files;
    auto polyform = std::find_if(files.begin(), files.end(), [](const std::string& f) {
        return f.find("-SCircle-Polyform") != std::string::npos;
    });
    std::size_t next = 0;
    // Both lambdas advance the one counter next, with strides 7 over late and 37 over files. With
    // ten late games, the first calls give late[0], then late[7], then late[4] (21 % 10 = 1 is
    // skipped because anyGame took that turn).
    auto another = [&] { return late[(next++ * 7) % late.size()]; };
    auto anyGame = [&] { return files[(next++ * 37) % files.size()]; };
    std::vector<PlayStart> starts = {
        {PlayStart::Title, "", 0}, {PlayStart::NewKnight, "", 0}, {PlayStart::NewWizard, "", 0}};
    // Round 0 adds 12 starts and each later round adds 13, one more for its title screen. With the
    // three opening starts this makes 54 before the saved games.
    for (int round = 0; round < 4; ++round) {
        if (round > 0) starts.push_back({PlayStart::Title, "", 0});
        for (int room = 0; room < 5; ++room)
            starts.push_back({PlayStart::Underworld, another(), room});
        // The ending starts from the Stone Circle's Polyform save when one exists, otherwise from
        // another late game; room stays 0.
        starts.push_back({PlayStart::Ending, polyform != files.end() ? *polyform : another()});
        for (PlayStart::Kind kind : {PlayStart::Developer, PlayStart::Bank, PlayStart::SaveScreen}) {
            starts.push_back({kind, anyGame(), 0});
            starts.push_back({kind, another(), 0});
        }
    }
    for (const std::string& f : files)
        starts.push_back({PlayStart::SavedGame, f, 0});
    return starts;
}

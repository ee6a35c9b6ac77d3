#pragma once
// The box answers of random play. Every box gets a random answer: Yes or No, Cancel, an
// empty text, a long text, odd characters, numbers of every size, words the game knows; file
// dialogs a saved game of this run, a file that is no saved game, or Cancel. A start may
// queue answers of its own for the input and open boxes to come. What was answered goes into
// the reach.
#include "reach.h"

#include "platform/dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>

class RandomDialogs : public platform::DialogBackend {
  public:
    // Saves go into `folder`, and the open dialog offers what is there.
    RandomDialogs(std::mt19937& rng, std::string folder, Reach& reach)
        : rng_(rng), folder_(std::move(folder)), reach_(reach) {}

    platform::MsgResult message(const std::string& text, platform::MsgButtons buttons, const std::string&,
                                platform::MsgIcon) override;
    std::optional<std::string> input(const std::string& prompt, const std::string&,
                                     const std::string&) override;
    std::optional<std::string> openFile(const platform::FileDialogOptions&) override;
    std::optional<std::string> saveFile(const platform::FileDialogOptions&) override;

    std::deque<std::function<std::optional<std::string>()>> queued;
    bool opened = false;    // an open dialog gave a file since this was last cleared
    std::string savedTo;    // the file a save dialog gave since this was last cleared
    std::string textBefore; // what that file held before

  private:
    std::optional<std::string> takeQueued();
    void noteBox(const char* kind, const std::string& text);
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    std::mt19937& rng_;
    std::string folder_;
    Reach& reach_;
};

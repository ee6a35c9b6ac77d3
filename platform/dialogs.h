#pragma once
// Modal boxes and file dialogs. A handler that shows one waits for the answer; no timer
// tick runs until the handler has returned.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "types.h"

namespace platform {

class Control;

enum class MsgButtons { Ok, YesNo };
enum class MsgResult { Ok, Yes, No };
enum class MsgIcon { None, Information, Exclamation, Critical, Question };

// A message box; with no title of its own it shows the game's title "Varnholm".
MsgResult msgBox(const std::string& text, MsgButtons buttons = MsgButtons::Ok, const std::string& title = "",
                 MsgIcon icon = MsgIcon::None);
inline MsgResult msgBox(const std::string& text, const std::string& title) {
    return msgBox(text, MsgButtons::Ok, title);
}
inline bool askYesNo(const std::string& text, const std::string& title = "") {
    return msgBox(text, MsgButtons::YesNo, title) == MsgResult::Yes;
}

// An input box; nullopt on Cancel, the empty text on an empty OK.
std::optional<std::string> inputBoxRaw(const std::string& prompt, const std::string& title = "",
                                       const std::string& defaultText = "");
// As most of the game wants it: Cancel gives the empty text.
std::string inputBox(const std::string& prompt, const std::string& title = "",
                     const std::string& defaultText = "");
// An input box that leaves the control it asks about (a picture) in sight; Cancel gives
// the empty text.
std::string inputBoxClearOf(const Control& keepClear, const std::string& prompt,
                            const std::string& title = "", const std::string& defaultText = "");
// Where a box of that size goes so that it leaves `keepClear` uncovered, all in screen
// pixels: beside it on the right, the left, below or above, the first side with room in
// `area`; where no side has room, on the roomiest side, held inside the area.
Rect placeClearOf(const Rect& keepClear, int width, int height, const Rect& area);
// As above, over the window the box belongs to when the window has room beside `keepClear`,
// else anywhere in `area`.
Rect placeClearOf(const Rect& keepClear, int width, int height, const Rect& window, const Rect& area);
// Where a box opens over the window it belongs to: centred on it, held inside `area` (the
// part of the screen windows may use). Screen pixels, window frames included.
Rect placeOver(const Rect& window, int width, int height, const Rect& area);

struct FileDialogOptions {
    std::string title;
    std::string fileName;
    std::string defaultExt;
    std::string filter; // "Saved Games (*.vrh)|*.vrh|All Files (*.*)|*.*"
};
// The chosen file's full path; nullopt on Cancel. They open in the player's saves folder.
std::optional<std::string> openFileDialog(const FileDialogOptions& options);
std::optional<std::string> saveFileDialog(const FileDialogOptions& options);

constexpr const char* kGameTitle = "Varnholm";

// Runs just before each box or file dialog opens, so that a screen left on view behind it can
// show what is current (a box can come in the middle of a handler that changed the game).
void setBeforeBox(std::function<void()> fn);

// What the real toolkit or the scripted stand-in does with a box.
class DialogBackend {
  public:
    virtual ~DialogBackend() = default;
    virtual MsgResult message(const std::string& text, MsgButtons buttons, const std::string& title,
                              MsgIcon icon) = 0;
    virtual std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText) = 0;
    // An input box placed clear of a control; by default placed as any other.
    virtual std::optional<std::string> inputClearOf(const Control& keepClear, const std::string& prompt,
                                                    const std::string& title, const std::string& defaultText);
    virtual std::optional<std::string> openFile(const FileDialogOptions& options) = 0;
    virtual std::optional<std::string> saveFile(const FileDialogOptions& options) = 0;
};

// The tests' stand-in: answers boxes from a script, records every box shown, and throws
// UnexpectedDialog for a box that the script did not expect.
struct ShownBox {
    enum Kind { Message, Input, OpenFile, SaveFile } kind;
    std::string text; // message text or prompt or dialog title
    std::string title;
    MsgButtons buttons = MsgButtons::Ok;
    std::string keptClear; // the control an input box was placed clear of
};

struct UnexpectedDialog : std::exception {
    explicit UnexpectedDialog(std::string w) : what_(std::move(w)) {}
    const char* what() const noexcept override { return what_.c_str(); }
    std::string what_;
};

class ScriptedDialogs : public DialogBackend {
  public:
    // The next box must be a message (with this text, unless empty) and gets `answer`.
    ScriptedDialogs& message(MsgResult answer = MsgResult::Ok, const std::string& expectText = "");
    ScriptedDialogs& yes(const std::string& expectText = "") { return message(MsgResult::Yes, expectText); }
    ScriptedDialogs& no(const std::string& expectText = "") { return message(MsgResult::No, expectText); }
    ScriptedDialogs& ok(const std::string& expectText = "") { return message(MsgResult::Ok, expectText); }
    // The next box must be an input box (with this prompt, unless empty); nullopt = Cancel.
    ScriptedDialogs& input(std::optional<std::string> answer, const std::string& expectPrompt = "");
    ScriptedDialogs& openFile(std::optional<std::string> path);
    ScriptedDialogs& saveFile(std::optional<std::string> path);
    // Plain OK message boxes that the script does not mention are answered OK.
    bool acceptUnscriptedMessages = false;

    std::vector<ShownBox> shown;
    std::size_t pending() const { return script_.size(); }
    // The boxes still expected, in order (e.g. `message box "Welcome!"`), one per line.
    std::string describePending() const;
    std::vector<std::string> messages() const; // texts of all message boxes shown
    void reset();

    MsgResult message(const std::string& text, MsgButtons buttons, const std::string& title,
                      MsgIcon icon) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    std::optional<std::string> inputClearOf(const Control& keepClear, const std::string& prompt,
                                            const std::string& title,
                                            const std::string& defaultText) override;
    std::optional<std::string> openFile(const FileDialogOptions& options) override;
    std::optional<std::string> saveFile(const FileDialogOptions& options) override;

  private:
    struct Step {
        ShownBox::Kind kind;
        std::string expect;
        MsgResult answer = MsgResult::Ok;
        std::optional<std::string> text;
    };
    Step next(ShownBox::Kind kind, const std::string& shownText);
    std::vector<Step> script_;
};

// The back end in use; throws std::logic_error when none has been set.
DialogBackend& dialogs();
bool hasDialogBackend();
void setDialogBackend(std::unique_ptr<DialogBackend> backend);

} // namespace platform

/*
 * Puts every dialog box through one process-wide DialogBackend and brackets each box the same way:
 * the hook set by setBeforeBox runs first, and the shown screens repaint after the box returns.
 * Message and input boxes also get kGameTitle when their title is empty. placeClearOf and
 * placeOver compute where a box of a given size goes relative to a control or window, clamped into
 * a screen area. ScriptedDialogs is a back end driven by a queue of expected boxes: each box it is
 * asked to show is logged in shown, then must match the front step by kind and, when the step has
 * one, by text, or UnexpectedDialog is thrown.
 */
#include "dialogs.h"

#include "controls.h"
#include "screens.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {
// None until the program (runGame: the real boxes) or a test (useHeadless: the scripted
// stand-in) sets one. Never destroyed, as the screens are not (screens.cpp): the real boxes go
// at the end of their run.
std::unique_ptr<DialogBackend>& current() {
    // Starts empty; dialogs() throws std::logic_error until setDialogBackend installs one, and
    // hasDialogBackend lets callers check first.
    static auto& b = *new std::unique_ptr<DialogBackend>;
    return b;
}
const char* kindName(ShownBox::Kind k) {
    switch (k) {
    case ShownBox::Message:
        return "message box";
    case ShownBox::Input:
        return "input box";
    case ShownBox::OpenFile:
        return "open dialog";
    case ShownBox::SaveFile:
        return "save dialog";
    }
    // Reached only for a Kind value outside the four named ones.
    return "box";
}
} // namespace

namespace {
std::function<void()>& beforeBox() {
    static std::function<void()> fn;
    return fn;
}
void aboutToOpenABox() {
    // An unset hook is skipped, so boxes open without one.
    if (beforeBox()) beforeBox()();
}
} // namespace

void setBeforeBox(std::function<void()> fn) {
    beforeBox() = std::move(fn);
}

DialogBackend& dialogs() {
    if (!current()) throw std::logic_error("a box was asked for before any dialog back end was set");
    return *current();
}
bool hasDialogBackend() {
    return current() != nullptr;
}
void setDialogBackend(std::unique_ptr<DialogBackend> backend) {
    current() = std::move(backend);
}

// A box covers the screens behind it; when it goes, they repaint.
MsgResult msgBox(const std::string& text, MsgButtons buttons, const std::string& title, MsgIcon icon) {
    aboutToOpenABox();
    MsgResult answer = dialogs().message(text, buttons, title.empty() ? kGameTitle : title, icon);
    repaintShownScreens();
    return answer;
}

std::optional<std::string> inputBoxRaw(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) {
    aboutToOpenABox();
    auto answer = dialogs().input(prompt, title.empty() ? kGameTitle : title, defaultText);
    repaintShownScreens();
    return answer;
}

std::string inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    // A cancelled box (no value) comes back as an empty string, the same as an empty answer;
    // inputBoxRaw keeps the two apart.
    return inputBoxRaw(prompt, title, defaultText).value_or("");
}

std::string inputBoxClearOf(const Control& keepClear, const std::string& prompt, const std::string& title,
                            const std::string& defaultText) {
    aboutToOpenABox();
    auto answer = dialogs().inputClearOf(keepClear, prompt, title.empty() ? kGameTitle : title, defaultText);
    repaintShownScreens();
    return answer.value_or("");
}

std::optional<std::string> DialogBackend::inputClearOf(const Control&, const std::string& prompt,
                                                       const std::string& title,
                                                       const std::string& defaultText) {
    // The default ignores the control and shows an ordinary input box; ScriptedDialogs overrides
    // it to log the control's name.
    return input(prompt, title, defaultText);
}

namespace {
// Held inside [low, high) along one axis, as far as that reaches.
int within(int want, int size, int low, int high) {
    // min keeps the far edge inside, then max keeps the near edge inside and wins when the size
    // exceeds the span. For want 90, size 20, low 0, high 100: min(90, 80) = 80. With size 150 the
    // result is 0.
    return std::max(low, std::min(want, high - size));
}
} // namespace

Rect placeClearOf(const Rect& keepClear, int width, int height, const Rect& area) {
    const int gap = 8;
    const int areaRight = area.left + area.width;
    const int areaBottom = area.top + area.height;
    const int clearRight = keepClear.left + keepClear.width;
    const int clearBottom = keepClear.top + keepClear.height;
    // The box is centred on the control along the other axis, then clamped: for a control at top
    // 100 with height 50 and a box 80 high, 100 + (50 - 80) / 2 = 85.
    const int middleY = within(keepClear.top + (keepClear.height - height) / 2, height, area.top, areaBottom);
    const int middleX = within(keepClear.left + (keepClear.width - width) / 2, width, area.left, areaRight);
    struct Side {
        int room; // free pixels on that side for the box's width or height
        int need;
        Rect place;
    };
    // Tried in order: right, left, below, above, each side 8 pixels away from the control.
    const Side sides[] = {
        {areaRight - clearRight - gap, width, {clearRight + gap, middleY, width, height}},
        {keepClear.left - gap - area.left, width, {keepClear.left - gap - width, middleY, width, height}},
        {areaBottom - clearBottom - gap, height, {middleX, clearBottom + gap, width, height}},
        {keepClear.top - gap - area.top, height, {middleX, keepClear.top - gap - height, width, height}},
    };
    const Side* roomiest = &sides[0];
    for (const Side& s : sides) {
        // The first side with room for the whole box wins. For a control {100, 100, 200, 50}, a
        // 150 by 80 box and a 640 by 480 area, the right side has 640 - 300 - 8 = 332 pixels, so
        // the box goes at {308, 85}.
        if (s.room >= s.need) return s.place;
        // Otherwise the side with the smallest shortfall is kept; on a tie the earlier side stays.
        if (s.room - s.need > roomiest->room - roomiest->need) roomiest = &s;
    }
    // The fallback place may leave the area, so both coordinates are clamped, and the box may then
    // cover part of the control.
    Rect r = roomiest->place;
    r.left = within(r.left, width, area.left, areaRight);
    r.top = within(r.top, height, area.top, areaBottom);
    return r;
}

namespace {
bool overlaps(const Rect& a, const Rect& b) {
    // Edges that only touch do not count as overlapping.
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}
Rect intersection(const Rect& a, const Rect& b) {
    const int left = std::max(a.left, b.left), top = std::max(a.top, b.top);
    const int right = std::min(a.left + a.width, b.left + b.width);
    const int bottom = std::min(a.top + a.height, b.top + b.height);
    // Disjoint rectangles give a zero width or height rather than a negative one.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}
} // namespace

Rect placeClearOf(const Rect& keepClear, int width, int height, const Rect& window, const Rect& area) {
    // Tries first to keep the box over the window's visible part; if clamping there left it on the
    // control, the whole area is tried instead.
    const Rect overWindow = placeClearOf(keepClear, width, height, intersection(window, area));
    if (!overlaps(overWindow, keepClear)) return overWindow;
    return placeClearOf(keepClear, width, height, area);
}

Rect placeOver(const Rect& window, int width, int height, const Rect& area) {
    // Centred on the window and clamped into the area, so a window partly off screen still gives a
    // box fully inside the area when the box fits.
    return {within(window.left + (window.width - width) / 2, width, area.left, area.left + area.width),
            within(window.top + (window.height - height) / 2, height, area.top, area.top + area.height),
            width, height};
}

std::optional<std::string> openFileDialog(const FileDialogOptions& options) {
    aboutToOpenABox();
    auto path = dialogs().openFile(options);
    repaintShownScreens();
    return path;
}

std::optional<std::string> saveFileDialog(const FileDialogOptions& options) {
    aboutToOpenABox();
    auto path = dialogs().saveFile(options);
    repaintShownScreens();
    return path;
}

ScriptedDialogs& ScriptedDialogs::message(MsgResult answer, const std::string& expectText) {
    // An empty expectText accepts any text; each builder returns the script so steps can be
    // chained, and steps are used front first.
    script_.push_back({ShownBox::Message, expectText, answer, std::nullopt});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::input(std::optional<std::string> answer, const std::string& expectPrompt) {
    // Input steps return their text; a nullopt answer is what the caller sees as a cancelled box.
    script_.push_back({ShownBox::Input, expectPrompt, MsgResult::Ok, std::move(answer)});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::openFile(std::optional<std::string> path) {
    // No expected title is kept, so any open dialog matches this step.
    script_.push_back({ShownBox::OpenFile, "", MsgResult::Ok, std::move(path)});
    return *this;
}
ScriptedDialogs& ScriptedDialogs::saveFile(std::optional<std::string> path) {
    script_.push_back({ShownBox::SaveFile, "", MsgResult::Ok, std::move(path)});
    return *this;
}

std::vector<std::string> ScriptedDialogs::messages() const {
    std::vector<std::string> out;
    for (auto& b : shown) {
        // Includes messages accepted without a script step, in the order they were shown.
        if (b.kind == ShownBox::Message) out.push_back(b.text);
    }
    return out;
}

std::string ScriptedDialogs::describePending() const {
    std::string out;
    // One line per step still queued, with its expected text when set: the steps the run never
    // reached.
    for (const Step& s : script_) {
        out += std::string(kindName(s.kind));
        if (!s.expect.empty()) out += " \"" + s.expect + "\"";
        out += "\n";
    }
    return out;
}

void ScriptedDialogs::reset() {
    script_.clear();
    shown.clear();
}

ScriptedDialogs::Step ScriptedDialogs::next(ShownBox::Kind kind, const std::string& shownText) {
    if (script_.empty()) {
        throw UnexpectedDialog(std::string("unexpected ") + kindName(kind) + ": \"" + shownText + "\"");
    }
    // The front step is checked before it is removed, so a box that throws leaves the script as it
    // was.
    Step s = script_.front();
    if (s.kind != kind) {
        throw UnexpectedDialog(std::string("expected a ") + kindName(s.kind) + " but got a " +
                               kindName(kind) + ": \"" + shownText + "\"");
    }
    if (!s.expect.empty() && s.expect != shownText) {
        throw UnexpectedDialog(std::string(kindName(kind)) + " said \"" + shownText +
                               "\" but the script expected \"" + s.expect + "\"");
    }
    script_.erase(script_.begin());
    return s;
}

MsgResult ScriptedDialogs::message(const std::string& text, MsgButtons buttons, const std::string& title,
                                   MsgIcon) {
    // Logged before any check, so shown also holds a box that made the script fail.
    shown.push_back({ShownBox::Message, text, title, buttons, ""});
    // With acceptUnscriptedMessages, an OK-only box passes as Ok without using a step unless the
    // next step is itself a message; a Yes/No box always needs a step.
    if (acceptUnscriptedMessages && buttons == MsgButtons::Ok &&
        (script_.empty() || script_.front().kind != ShownBox::Message)) {
        return MsgResult::Ok;
    }
    Step s = next(ShownBox::Message, text);
    // The scripted answer must suit the buttons: an OK box takes Ok, and a Yes/No box takes
    // anything but Ok.
    if (buttons == MsgButtons::Ok && s.answer != MsgResult::Ok) {
        throw UnexpectedDialog("an OK box was answered Yes/No: \"" + text + "\"");
    }
    if (buttons == MsgButtons::YesNo && s.answer == MsgResult::Ok) {
        throw UnexpectedDialog("a Yes/No box was answered OK: \"" + text + "\"");
    }
    return s.answer;
}

std::optional<std::string> ScriptedDialogs::input(const std::string& prompt, const std::string& title,
                                                  const std::string&) {
    shown.push_back({ShownBox::Input, prompt, title, MsgButtons::Ok, ""});
    // The default text is ignored; the answer comes wholly from the script.
    return next(ShownBox::Input, prompt).text;
}

std::optional<std::string> ScriptedDialogs::inputClearOf(const Control& keepClear, const std::string& prompt,
                                                         const std::string& title, const std::string&) {
    // The last field records which control the box was meant to keep clear of.
    shown.push_back({ShownBox::Input, prompt, title, MsgButtons::Ok, keepClear.name()});
    return next(ShownBox::Input, prompt).text;
}

std::optional<std::string> ScriptedDialogs::openFile(const FileDialogOptions& options) {
    // The dialog title serves as both the logged text and the text matched against the step.
    shown.push_back({ShownBox::OpenFile, options.title, options.title, MsgButtons::Ok, ""});
    return next(ShownBox::OpenFile, options.title).text;
}

std::optional<std::string> ScriptedDialogs::saveFile(const FileDialogOptions& options) {
    shown.push_back({ShownBox::SaveFile, options.title, options.title, MsgButtons::Ok, ""});
    return next(ShownBox::SaveFile, options.title).text;
}

} // namespace platform

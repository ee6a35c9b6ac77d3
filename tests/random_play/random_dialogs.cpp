/*
 * Answers the program's dialog boxes by random choice, and counts each box's kind and the start of
 * its text in the reach. Queued answers go first for input and open boxes. saveFile remembers the
 * chosen path and what that file held before the save.
 */
#include "random_dialogs.h"

#include "core/screen_names.h"
#include "underworld/gods.h"
#include "underworld/underworld_screen.h"

#include "platform/files.h"
#include "platform/screens.h"

#include <algorithm>
#include <filesystem>
#include <vector>

platform::MsgResult RandomDialogs::message(const std::string& text, platform::MsgButtons buttons,
                                           const std::string&, platform::MsgIcon) {
    noteBox("message", text);
    if (buttons == platform::MsgButtons::Ok) return platform::MsgResult::Ok;
    // No a little more often, so fewer games end at "Are you sure you want to quit?".
    return pick(3) == 0 ? platform::MsgResult::Yes : platform::MsgResult::No;
}

std::optional<std::string> RandomDialogs::input(const std::string& prompt, const std::string&,
                                                const std::string&) {
    noteBox("input", prompt);
    if (!queued.empty()) return takeQueued();
    // A player who heard the temple's gods names the god of the test's symbol half the time.
    auto* underworld = dynamic_cast<Underworld*>(platform::loadedScreen(screens::Underworld));
    // When the test button is on view, half the time the answer is the god's name from the symbol
    // table, with the index taken modulo 10.
    if (underworld && underworld->cmdtest.visible() && pick(2) == 0) {
        return std::string(GodSymbols()[static_cast<std::size_t>(underworld->Gods) % 10].name);
    }
    static const char* const kAnswers[] = {
        "",
        "0",
        "1",
        "2",
        "5",
        "-1",
        "-2147483648",
        "2147483647",
        "99999999999",
        "3.5",
        "1e9",
        "0x10",
        " 7 ",
        "abc",
        "Aster",
        "Knight",
        "Wizard",
        "BELORIN",
        "DURNOS",
        "\"",
        "a\"b",
        "line\r\nbreak",
        "tab\there",
        "\xc3\xa9t\xc3\xa9",
        "%s%n",
        "Cheater",
        "yes",
        "no",
        "fire",
        "time",
        "shadow",
    };
    // When pick(6) gives 0 the box is cancelled, when it gives 1 the answer is a string of 300 or
    // 5000 'x's, and any other value gives a fixed answer from the table.
    switch (pick(6)) {
    case 0:
        return std::nullopt;
    case 1:
        return std::string(pick(2) ? 300 : 5000, 'x');
    default:
        return std::string(kAnswers[pick(std::size(kAnswers))]);
    }
}

std::optional<std::string> RandomDialogs::openFile(const platform::FileDialogOptions&) {
    noteBox("open", "");
    std::optional<std::string> file;
    if (!queued.empty()) {
        file = takeQueued();
    } else {
        std::vector<std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(folder_))
            files.push_back(e.path().string());
        std::sort(files.begin(), files.end());
        // Sorted so the same picks choose the same file. No file is given when the folder is empty
        // or pick(4) gives 0.
        if (!files.empty() && pick(4) != 0) file = files[pick(files.size())];
    }
    // Once any open box has given a file, opened stays true.
    opened = opened || file.has_value();
    return file;
}

std::optional<std::string> RandomDialogs::saveFile(const platform::FileDialogOptions&) {
    noteBox("save", "");
    if (pick(4) == 0) return std::nullopt;
    // The path is one of game0 to game2 in the folder. textBefore is "" when that file does not
    // exist yet.
    savedTo = folder_ + "/game" + std::to_string(pick(3)) + ".vrh";
    textBefore = platform::readWholeFile(savedTo).value_or("");
    return savedTo;
}

std::optional<std::string> RandomDialogs::takeQueued() {
    // The front callable is taken and popped before it is called, so the queue never holds an
    // answer already used; the queue must not be empty.
    auto answer = std::move(queued.front());
    queued.pop_front();
    return answer();
}

void RandomDialogs::noteBox(const char* kind, const std::string& text) {
    ++reach_.boxes[kind];
    std::string shortened;
    // Only the first 40 characters are kept, with tabs and line breaks turned into spaces so every
    // entry is one line. Empty texts are counted but not stored.
    for (char c : text.substr(0, 40))
        shortened += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
    if (!shortened.empty()) reach_.boxTexts.insert(shortened);
}

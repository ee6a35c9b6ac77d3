#pragma once
#include "platform/dialogs.h"

#include <memory>

class QInputDialog;
class QMessageBox;

namespace platform::qt {
// Message and input boxes and the open and save dialogs as real Qt windows.
class QtDialogs : public DialogBackend {
  public:
    MsgResult message(const std::string& text, MsgButtons buttons, const std::string& title,
                      MsgIcon icon) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    std::optional<std::string> inputClearOf(const Control& keepClear, const std::string& prompt,
                                            const std::string& title,
                                            const std::string& defaultText) override;
    std::optional<std::string> openFile(const FileDialogOptions& options) override;
    std::optional<std::string> saveFile(const FileDialogOptions& options) override;
};
// The boxes as QtDialogs shows them: each is wide enough for the window manager to show its
// whole title.
std::unique_ptr<QMessageBox> makeMessageBox(const std::string& text, MsgButtons buttons,
                                            const std::string& title, MsgIcon icon);
std::unique_ptr<QInputDialog> makeInputBox(const std::string& prompt, const std::string& title,
                                           const std::string& defaultText);
// The width a box needs beside its title: the title in the title bar's font, its icon and buttons.
int titleRoom(const std::string& title);
// "Saved Games (*.vrh)|*.vrh|All Files (*.*)|*.*" as Qt writes it.
std::string qtFilter(const std::string& filter);
} // namespace platform::qt

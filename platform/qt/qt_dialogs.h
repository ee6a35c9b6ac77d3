#pragma once
#include "platform/dialogs.h"

namespace platform::qt {
// Message and input boxes and the open and save dialogs as real Qt windows.
class QtDialogs : public DialogBackend {
public:
    MsgResult message(const std::string& text, MsgButtons buttons, const std::string& title, MsgIcon icon) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    std::optional<std::string> openFile(const FileDialogOptions& options) override;
    std::optional<std::string> saveFile(const FileDialogOptions& options) override;
};
// "Saved Games (*.vrh)|*.vrh|All Files (*.*)|*.*" as Qt writes it.
std::string qtFilter(const std::string& filter);
} // namespace platform::qt

#pragma once
// Files: the game's data folders, whole-file reads and atomic writes.
#include <optional>
#include <string>

namespace platform {

// The folder that holds pictures/ and sounds/: beside the executable in a build tree,
// ../share/varnholm beside it when installed. VARNHOLM_DATA_DIR overrides both.
std::string dataFolder();
void setDataFolder(const std::string& folder);

// The folder the executable lives in.
std::string programFolder();

// The player's own folder for saved games (XDG data home, varnholm/saves); created on demand.
std::string savesFolder();

// The path of a file in data folder's subfolder `sub`, its name matched without regard to
// case; "" when there is none.
std::string findDataFile(const std::string& sub, const std::string& name);

// Finds `name` in `folder` without regard to case; "" when absent.
std::string findFileNoCase(const std::string& folder, const std::string& name);

std::optional<std::string> readWholeFile(const std::string& path);

// Replaces `path` with `contents` atomically: a temporary file in the same folder,
// flushed, then renamed over the target. A replaced file keeps its mode, a new one gets
// 0666 less the umask, and a write-protected file is not replaced. On failure the old file
// is untouched and the reason is put into *error.
bool writeFileAtomically(const std::string& path, const std::string& contents, std::string* error = nullptr);

bool deleteFile(const std::string& path);
bool fileExists(const std::string& path);

} // namespace platform

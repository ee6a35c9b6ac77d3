#pragma once
// Files: the game's data folders, whole-file reads and atomic writes.
#include <cstddef>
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

// A file of the data folder, its name matched without regard to case. Only a regular file
// is ever opened: a pipe or a device would keep the game waiting for good, so one found
// under the name is damaged, reported once as such, and left alone.
struct DataFile {
    std::string path;     // "" when nothing goes by the name
    bool regular = false; // the one file that may be opened
};

// The file of data folder's subfolder `sub` named `name`.
DataFile findDataFile(const std::string& sub, const std::string& name);

// Finds `name` in `folder` without regard to case; a regular file is taken before
// anything else of the same name.
DataFile findFileNoCase(const std::string& folder, const std::string& name);

// What reading a file found.
enum class FileRead {
    Read,            // `contents` holds the whole file
    NotARegularFile, // a folder, a pipe, a device: refused before it was opened
    TooLarge,        // more than the most asked for: refused, never read whole
    CannotRead,      // missing, not permitted, or a read failed
};
struct ReadResult {
    FileRead outcome = FileRead::CannotRead;
    std::string contents;
};
// Reads a regular file of at most `most` bytes. Nothing that is not a regular file is
// opened, so a pipe can never keep the game waiting. The file is reached through its
// folder, as a save reaches it, so a path of any length that was saved to can be read.
ReadResult readRegularFile(const std::string& path, std::size_t most);
// The whole of a regular file, with no limit; nullopt for anything else.
std::optional<std::string> readWholeFile(const std::string& path);

// Replaces `path` with `contents` atomically: a temporary file in the same folder,
// flushed, then renamed over the target, and the folder synced. A symbolic link stays: the
// file it leads to is replaced. A replaced file keeps its mode, a new one gets 0666 less
// the umask, and a write-protected file is not replaced. Temporary files that an earlier,
// interrupted save left in the folder are removed first. On failure the old file is
// untouched and the reason is put into *error.
bool writeFileAtomically(const std::string& path, const std::string& contents, std::string* error = nullptr);
// The name of the temporary file a save writes first: kSaveTemporaryPrefix and six letters
// or digits. It fits wherever the saved file's own name fits.
constexpr const char* kSaveTemporaryPrefix = ".varnholm-save-";
bool isSaveTemporaryName(const std::string& name);

bool deleteFile(const std::string& path);
bool fileExists(const std::string& path);

} // namespace platform

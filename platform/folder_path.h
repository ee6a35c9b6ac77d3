#pragma once
// Reaching a file through its folder's descriptor. The folders of a path are opened one name
// at a time, each from the one before, so a path longer than the system takes in one call is
// reached as long as each of its names fits. The save and the reading of a saved game both
// go this way: a file the game could write, it can read back.
#include <optional>
#include <string>

namespace platform {

// An open descriptor, closed when it goes.
class Descriptor {
  public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept;
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// A path's last name and the folder that holds it. The folder is open only to be looked
// through (the *at calls); listing or syncing it needs a descriptor of its own.
struct FileInFolder {
    Descriptor folder;
    std::string name; // "" when the path ends in a slash
};

// The folder of `path` and its last name; a relative path is read from the folder `from`,
// or from the working folder when `from` is -1. The last name itself is not looked at: it
// need not exist. nullopt, with errno telling why, when a folder on the way cannot be opened.
std::optional<FileInFolder> reachFolder(const std::string& path, int from = -1);

// The file that `place` finally names once its symbolic links are followed (a link whose
// file does not exist yet names the file to create). nullopt with errno ELOOP for a loop of
// links, or with the reason a folder a link leads through cannot be opened.
std::optional<FileInFolder> followLinks(FileInFolder place);

} // namespace platform

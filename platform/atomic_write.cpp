// Saving a file whole or not at all: a temporary file beside the target, flushed, renamed
// over it, and the folder synced. Everything inside the folder goes through the folder's
// own descriptor, so the temporary name is short whatever the length of the path.
#include "files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr std::size_t kTemporaryLetters = 6;
constexpr int kMostLinks = 40; // as many as the system follows in one path

std::string reason() {
    return std::strerror(errno);
}

// The player may not write the file. The superuser may write anything, so for it a file
// that nobody may write counts as protected.
bool writeProtected(const std::string& path, const struct stat& st) {
    if (::geteuid() == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return ::access(path.c_str(), W_OK) != 0;
}

// The file that `path` finally names once its symbolic links are followed; a link whose
// file does not exist yet names the file to create. nullopt for a loop of links.
std::optional<fs::path> linkTarget(fs::path path) {
    for (int i = 0; i < kMostLinks; ++i) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::error_code ec;
        fs::path next = fs::read_symlink(path, ec);
        if (ec) return path;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

std::string randomLetters() {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string s;
    for (std::size_t i = 0; i < kTemporaryLetters; ++i)
        s += kLetters[pick(device)];
    return s;
}

// A temporary file that is no longer being written: no save holds its lock. A save killed
// half-way leaves such a file behind; one still running keeps its lock to the end.
bool stale(int folder, const char* name) {
    int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) fd = ::openat(folder, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool result = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return result;
}

// Removes the temporary files that earlier saves into this folder left behind.
void removeStaleTemporaries(int folder) {
    int listing = ::dup(folder);
    if (listing < 0) return;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (isSaveTemporaryName(entry->d_name) && stale(folder, entry->d_name))
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(dir);
}

// A new temporary file in the folder, locked while this save writes it; -1 on failure.
int createTemporary(int folder, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = kSaveTemporaryPrefix + randomLetters();
        int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

bool writeAll(int fd, const std::string& contents) {
    const char* p = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool isSaveTemporaryName(const std::string& name) {
    const std::string prefix = kSaveTemporaryPrefix;
    if (name.size() != prefix.size() + kTemporaryLetters || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        char c = name[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

bool writeFileAtomically(const std::string& path, const std::string& contents, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::optional<fs::path> target = linkTarget(path);
    if (!target) return fail(path + " is a loop of symbolic links");
    const std::string name = target->filename().string();
    if (name.empty() || name == "." || name == "..") return fail(path + " names no file");
    fs::path dir = target->parent_path();
    if (dir.empty()) dir = ".";
    // A file that is replaced keeps its mode, and one the player made read-only is left alone;
    // a new file gets the usual mode, 0666 less the umask.
    mode_t mode = 0;
    struct stat old {};
    if (::stat(target->c_str(), &old) == 0) {
        if (writeProtected(target->string(), old)) return fail(path + " is write-protected");
        mode = old.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return fail("cannot open the folder " + dir.string() + " (" + reason() + ")");
    removeStaleTemporaries(folder);
    std::string temporary;
    int fd = createTemporary(folder, temporary);
    if (fd < 0) {
        std::string why = reason();
        ::close(folder);
        return fail("cannot create a file in " + dir.string() + " (" + why + ")");
    }
    auto abandon = [&](const std::string& why) {
        ::close(fd);
        ::unlinkat(folder, temporary.c_str(), 0);
        ::close(folder);
        return fail(why);
    };
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, contents) || ::fsync(fd) != 0)
        return abandon("cannot write " + path + " (" + reason() + ")");
    if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0)
        return abandon("cannot replace " + path + " (" + reason() + ")");
    // The new name itself survives a power cut only once the folder is on the disk. The
    // file is saved by now whatever the sync says.
    ::fsync(folder);
    ::close(fd);
    ::close(folder);
    return true;
}

} // namespace platform

// Saving a file whole or not at all: a temporary file beside the target, flushed, renamed
// over it, and the folder synced. Everything inside the folder goes through the folder's
// own descriptor, so the temporary name is short whatever the length of the path.
//
// Several copies of the game may save into one folder at once. A temporary file is locked
// by the save that writes it from the moment it exists to the end of the save, and the
// clean-up of killed saves' files takes only old, unlocked ones, so neither a save nor a
// clean-up ever takes another copy's file away.
#include "files.h"
#include "folder_path.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::size_t kTemporaryLetters = 6;
// A save's temporary file is locked within a moment of being made and stays locked to the
// end of its save; one this old and unlocked was left by a save that was killed.
constexpr std::time_t kStaleAfterSeconds = 5 * 60;

std::string reason() {
    return std::strerror(errno);
}

// The player may not write the file. The superuser may write anything, so for it a file
// that nobody may write counts as protected.
bool writeProtected(const FileInFolder& file, const struct stat& st) {
    if (::geteuid() == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return ::faccessat(file.folder.get(), file.name.c_str(), W_OK, 0) != 0;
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

// The name still leads to the open file (and not to nothing, or to a file made since).
bool stillNamed(int folder, const char* name, int fd) {
    struct stat opened {
    }, named{};
    return ::fstat(fd, &opened) == 0 && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Written long ago (or dated far ahead of the clock, which was put back since).
bool longAgo(const struct stat& st, std::time_t now) {
    return st.st_mtime < now - kStaleAfterSeconds || st.st_mtime > now + kStaleAfterSeconds;
}

// Removes one temporary file if no save is writing it: it is old, and no save holds its
// lock. The lock is kept while the file is checked again and removed, so a save that is
// still running never loses its file.
void removeIfStale(int folder, const char* name, std::time_t now) {
    struct stat st {};
    if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || !longAgo(st, now))
        return;
    Descriptor fd(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) fd = Descriptor(::openat(folder, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid() || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || !longAgo(st, now) ||
        !stillNamed(folder, name, fd.get()))
        return;
    ::unlinkat(folder, name, 0);
}

// Removes the temporary files that killed saves left in this folder.
void removeStaleTemporaries(int folder) {
    int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (isSaveTemporaryName(entry->d_name)) removeIfStale(folder, entry->d_name, now);
    }
    ::closedir(dir);
}

// A new temporary file in the folder, locked while this save writes it; not valid on
// failure. The file is locked at once and then checked to be the one under its name: a
// clean-up by another copy of the game that got to it first may have taken it, and the
// save then starts over under a new name.
Descriptor createTemporary(int folder, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = kSaveTemporaryPrefix + randomLetters();
        Descriptor fd(
            ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd.valid()) {
            if (errno == EEXIST) continue;
            return fd;
        }
        // A folder that cannot lock at all can be saved into still: no clean-up can lock
        // a file there either, so none takes one away.
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) continue;
        if (!stillNamed(folder, name.c_str(), fd.get())) continue;
        return fd;
    }
    errno = EEXIST;
    return Descriptor();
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
    std::optional<FileInFolder> reached = reachFolder(path);
    if (reached) reached = followLinks(std::move(*reached));
    if (!reached) {
        if (errno == ELOOP) return fail(path + " is a loop of symbolic links");
        return fail("cannot open the folder of " + path + " (" + reason() + ")");
    }
    const FileInFolder& target = *reached;
    const std::string& name = target.name;
    if (name.empty() || name == "." || name == "..") return fail(path + " names no file");
    // A file that is replaced keeps its mode, and one the player made read-only is left alone;
    // a new file gets the usual mode, 0666 less the umask.
    mode_t mode = 0;
    struct stat old {};
    if (::fstatat(target.folder.get(), name.c_str(), &old, 0) == 0) {
        if (writeProtected(target, old)) return fail(path + " is write-protected");
        mode = old.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // The folder's own descriptor, open for reading: to list it and to sync it.
    Descriptor folder(::openat(target.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) return fail("cannot open the folder of " + path + " (" + reason() + ")");
    removeStaleTemporaries(folder.get());
    std::string temporary;
    Descriptor fd = createTemporary(folder.get(), temporary);
    if (!fd.valid()) return fail("cannot create a file in the folder of " + path + " (" + reason() + ")");
    auto abandon = [&](const std::string& why) {
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        return fail(why);
    };
    if (::fchmod(fd.get(), mode) != 0 || !writeAll(fd.get(), contents) || ::fsync(fd.get()) != 0)
        return abandon("cannot write " + path + " (" + reason() + ")");
    if (::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0)
        return abandon("cannot replace " + path + " (" + reason() + ")");
    // The new name itself survives a power cut only once the folder is on the disk. The
    // file is saved by now whatever the sync says.
    ::fsync(folder.get());
    return true;
}

} // namespace platform

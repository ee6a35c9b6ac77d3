/*
 * Reaches a path's last name through open folder descriptors, for use with the *at calls.
 * reachFolder opens each folder from the one before and leaves the last name unchecked;
 * followLinks reads a link at that name and reaches its target from the link's own folder, up to
 * kMostLinks times. Descriptor closes what it owns.
 */
#include "folder_path.h"

#include <cerrno>
#include <climits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kMostLinks = 40; // as many as the system follows in one path

int openFolder(int at, const char* name) {
    // O_PATH opens for lookup only, and O_DIRECTORY makes a name that is not a folder fail.
    return ::openat(at, name, O_PATH | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

Descriptor::Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

Descriptor::~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<FileInFolder> reachFolder(const std::string& path, int from) {
    const bool absolute = !path.empty() && path.front() == '/';
    Descriptor here(absolute ? openFolder(AT_FDCWD, "/") : openFolder(from < 0 ? AT_FDCWD : from, "."));
    if (!here.valid()) return std::nullopt;
    const std::size_t lastSlash = path.rfind('/');
    // E.g. "a//b/c": "a" and "b" are opened, the empty name between the two slashes is skipped,
    // and "c" is left as the last name; "dir/" leaves the last name empty.
    const std::size_t end = lastSlash == std::string::npos ? 0 : lastSlash;
    // Every name before the last one is a folder, opened from the one before it.
    std::size_t at = 0;
    while (at < end) {
        std::size_t slash = path.find('/', at);
        if (slash == std::string::npos || slash > end) slash = end;
        if (slash > at) {
            const std::string name = path.substr(at, slash - at);
            Descriptor next(openFolder(here.get(), name.c_str()));
            if (!next.valid()) return std::nullopt;
            here = std::move(next);
        }
        at = slash + 1;
    }
    std::string last = lastSlash == std::string::npos ? path : path.substr(lastSlash + 1);
    return FileInFolder{std::move(here), std::move(last)};
}

std::optional<FileInFolder> followLinks(FileInFolder place) {
    for (int i = 0; i < kMostLinks; ++i) {
        struct stat st {};
        if (::fstatat(place.folder.get(), place.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISLNK(st.st_mode))
            return place;
        char target[PATH_MAX + 1];
        const ssize_t n = ::readlinkat(place.folder.get(), place.name.c_str(), target, sizeof target);
        // A link text that fills the buffer may be cut short, so it, like a failed read, leaves
        // the link itself as the place.
        if (n <= 0 || static_cast<std::size_t>(n) >= sizeof target) return place;
        // A relative link is read from the folder that holds it.
        std::optional<FileInFolder> next =
            reachFolder(std::string(target, static_cast<std::size_t>(n)), place.folder.get());
        if (!next) return std::nullopt;
        place = std::move(*next);
    }
    errno = ELOOP;
    return std::nullopt;
}

} // namespace platform

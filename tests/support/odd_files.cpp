/*
 * Builds two awkward file system fixtures for tests. One is a named pipe, watched by a thread that
 * records whether anything opened it for reading. The other is a chain of long-named folders
 * deeper than one path can name, removed again through open folder descriptors.
 */
#include "odd_files.h"

#include "platform/folder_path.h"

#include <gtest/gtest.h>

#include <chrono>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PipeWatch::PipeWatch(std::string path) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0600) != 0) ADD_FAILURE() << "cannot make the pipe " << path_;
    watcher_ = std::thread([this] {
        while (!stop_) {
            // Opening for writing without waiting succeeds only while a reader has it open. A
            // reader waits in its open until the watch comes round, so the pause between
            // looks only slows a game that opens the pipe; it never hides one.
            int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                // Opens are polled with no pause while a reader is present, so several passes may
                // count the same reader; only whether it happened is kept.
                opened_ = true;
                ::close(fd);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    });
}

void PipeWatch::stop() {
    // The flag is set before the join so the loop sees it on its next pass.
    stop_ = true;
    if (watcher_.joinable()) watcher_.join();
}

bool PipeWatch::opened() {
    stop();
    return opened_;
}

PipeWatch::~PipeWatch() {
    stop();
}

DeepFolder::DeepFolder(const std::string& base, std::size_t length) {
    // Each folder name is 200 characters, and each folder is made relative to the one before, so
    // no single call names the full path. For a 10-character base and a length of 500, three
    // folders are made, reaching 211, 412 and 613 characters. A folder that is already there is
    // reused.
    const std::string name(200, 'd');
    top_ = base + "/" + name;
    platform::Descriptor here(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    path_ = base;
    while (path_.size() < length) {
        if (!here.valid() || (::mkdirat(here.get(), name.c_str(), 0700) != 0 && errno != EEXIST)) {
            ADD_FAILURE() << "cannot make folders " << length << " characters deep";
            return;
        }
        here = platform::Descriptor(::openat(here.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        path_ += "/" + name;
    }
}

namespace {

// Empties the open folder `folder`, its own folders first.
void removeInside(int folder) {
    // A duplicate is handed over because closedir closes the descriptor it was given, and the
    // caller's folder must stay open.
    DIR* dir = ::fdopendir(::dup(folder));
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        // Links are not followed, so a link to a folder is removed as a file.
        if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) {
            platform::Descriptor inner(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (inner.valid()) removeInside(inner.get());
            ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
        } else {
            ::unlinkat(folder, name.c_str(), 0);
        }
    }
    ::closedir(dir);
}

} // namespace

DeepFolder::~DeepFolder() {
    std::optional<platform::FileInFolder> place = platform::reachFolder(top_);
    if (!place) return;
    platform::Descriptor folder(
        ::openat(place->folder.get(), place->name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid()) removeInside(folder.get());
    ::unlinkat(place->folder.get(), place->name.c_str(), AT_REMOVEDIR);
}

/*
 * Finds the game's data and saves folders, looks up data files by name without regard to case, and
 * reads, deletes or tests files reached through reachFolder, so each call works from an open
 * folder descriptor and the last name. readRegularFile checks type and size before opening, checks
 * the type again on the opened descriptor, and holds to the size limit while reading;
 * readWholeFile is that read with no limit.
 */
#include "files.h"
#include "folder_path.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {
// Holds what setDataFolder set; while it is empty, dataFolder searches instead.
std::string& dataOverride() {
    static std::string s;
    return s;
}
std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

std::string programFolder() {
    std::error_code ec;
    // /proc/self/exe is the running executable on Linux; where it cannot be read, the working
    // folder is taken instead.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path().string();
    return exe.parent_path().string();
}

void setDataFolder(const std::string& folder) {
    dataOverride() = folder;
}

std::string dataFolder() {
    if (!dataOverride().empty()) return dataOverride();
    if (const char* env = std::getenv("VARNHOLM_DATA_DIR"); env && *env) return env;
    fs::path here = programFolder();
    std::error_code ec;
    if (fs::is_directory(here / "sounds", ec) || fs::is_directory(here / "pictures", ec))
        return here.string();
    // E.g. an executable in /usr/bin gives /usr/share/varnholm.
    fs::path installed = here.parent_path() / "share" / "varnholm";
    if (fs::is_directory(installed, ec)) return installed.string();
    return here.string();
}

std::string savesFolder() {
    fs::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".local" / "share";
    else
        base = fs::temp_directory_path();
    fs::path saves = base / "varnholm" / "saves";
    std::error_code ec;
    // A failure to create the folder is ignored: the path is returned all the same.
    fs::create_directories(saves, ec);
    return saves.string();
}

DataFile findFileNoCase(const std::string& folder, const std::string& name) {
    std::error_code ec;
    fs::path exact = fs::path(folder) / name;
    if (fs::is_regular_file(exact, ec)) return {exact.string(), true};
    const std::string want = lower(name);
    DataFile found;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        if (lower(it->path().filename().string()) != want) continue;
        std::error_code statError;
        if (fs::is_regular_file(it->path(), statError)) return {it->path().string(), true};
        // A non-regular match is remembered with regular false, but a later regular one still
        // wins; with no match at all the path stays empty.
        if (found.path.empty()) found.path = it->path().string();
    }
    return found;
}

DataFile findDataFile(const std::string& sub, const std::string& name) {
    // A name is a plain file name: it may not climb out of the data folder.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name == ".." || name == ".")
        return {};
    return findFileNoCase((fs::path(dataFolder()) / sub).string(), name);
}

ReadResult readRegularFile(const std::string& path, std::size_t most) {
    ReadResult result;
    std::optional<FileInFolder> file = reachFolder(path);
    if (!file) return result;
    const int folder = file->folder.get();
    const char* name = file->name.empty() ? "." : file->name.c_str(); // "saves/" names the folder
    struct stat st {};
    // Flags 0 follow a symbolic link at the last name, so a link to a regular file is read. Every
    // early return that does not set outcome leaves CannotRead.
    if (::fstatat(folder, name, &st, 0) != 0) return result;
    if (!S_ISREG(st.st_mode)) {
        result.outcome = FileRead::NotARegularFile;
        return result;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > most) {
        result.outcome = FileRead::TooLarge;
        return result;
    }
    // Opened without waiting, and looked at again: the name may lead elsewhere by now.
    Descriptor fd(::openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) return result;
    // O_NONBLOCK keeps a pipe swapped in after the check from blocking the open, and this fstat
    // judges what was really opened.
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        result.outcome = FileRead::NotARegularFile;
        return result;
    }
    // A file that grows while it is read is still held to the most.
    std::string contents;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return result;
        if (n == 0) break;
        // Comparing with the room left, rather than adding to the size, cannot overflow when most
        // is SIZE_MAX. E.g. most 100 with 90 read: a further 20 bytes gives TooLarge, while a file
        // of exactly 100 is read.
        if (static_cast<std::size_t>(n) > most - contents.size()) {
            result.outcome = FileRead::TooLarge;
            return result;
        }
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    result.outcome = FileRead::Read;
    result.contents = std::move(contents);
    return result;
}

std::optional<std::string> readWholeFile(const std::string& path) {
    ReadResult r = readRegularFile(path, SIZE_MAX);
    if (r.outcome != FileRead::Read) return std::nullopt;
    return std::move(r.contents);
}

bool deleteFile(const std::string& path) {
    std::optional<FileInFolder> file = reachFolder(path);
    // A path ending in a slash has an empty name and is refused; unlinkat with flags 0 removes no
    // folder.
    return file && !file->name.empty() && ::unlinkat(file->folder.get(), file->name.c_str(), 0) == 0;
}

bool fileExists(const std::string& path) {
    std::optional<FileInFolder> file = reachFolder(path);
    struct stat st {};
    return file && !file->name.empty() && ::fstatat(file->folder.get(), file->name.c_str(), &st, 0) == 0 &&
           S_ISREG(st.st_mode);
}

} // namespace platform

#include "files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {
std::string& dataOverride() {
    static std::string s;
    return s;
}
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

std::string programFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path().string();
    return exe.parent_path().string();
}

void setDataFolder(const std::string& folder) { dataOverride() = folder; }

std::string dataFolder() {
    if (!dataOverride().empty()) return dataOverride();
    if (const char* env = std::getenv("VARNHOLM_DATA_DIR"); env && *env) return env;
    fs::path here = programFolder();
    std::error_code ec;
    if (fs::is_directory(here / "sounds", ec) || fs::is_directory(here / "pictures", ec)) return here.string();
    fs::path installed = here.parent_path() / "share" / "varnholm";
    if (fs::is_directory(installed, ec)) return installed.string();
    return here.string();
}

std::string savesFolder() {
    fs::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = fs::path(home) / ".local" / "share";
    else base = fs::temp_directory_path();
    fs::path saves = base / "varnholm" / "saves";
    std::error_code ec;
    fs::create_directories(saves, ec);
    return saves.string();
}

std::string findFileNoCase(const std::string& folder, const std::string& name) {
    std::error_code ec;
    fs::path exact = fs::path(folder) / name;
    if (fs::is_regular_file(exact, ec)) return exact.string();
    std::string want = lower(name);
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (lower(it->path().filename().string()) == want) return it->path().string();
    }
    return "";
}

std::string findDataFile(const std::string& sub, const std::string& name) {
    // A name is a plain file name: it may not climb out of the data folder.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == ".." ||
        name == ".")
        return "";
    return findFileNoCase((fs::path(dataFolder()) / sub).string(), name);
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

namespace {
// The player may not write the file. The superuser may write anything, so for it a file
// that nobody may write counts as protected.
bool writeProtected(const std::string& path, const struct stat& st) {
    if (::geteuid() == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return ::access(path.c_str(), W_OK) != 0;
}
} // namespace

bool writeFileAtomically(const std::string& path, const std::string& contents, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    fs::path target(path);
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    // A file that is replaced keeps its mode, and one the player made read-only is left alone;
    // a new file gets the usual mode, 0666 less the umask.
    mode_t mode = 0;
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        if (writeProtected(path, old)) return fail(path + " is write-protected");
        mode = old.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    std::string tmpl = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = mkstemp(tmpl.data());
    if (fd < 0) return fail("cannot create a file in " + dir.string());
    if (::fchmod(fd, mode) != 0) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        return fail("cannot write " + path);
    }
    const char* p = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmpl.c_str());
            return fail("cannot write " + path);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmpl.c_str());
        return fail("cannot write " + path);
    }
    if (std::rename(tmpl.c_str(), path.c_str()) != 0) {
        ::unlink(tmpl.c_str());
        return fail("cannot replace " + path);
    }
    return true;
}

bool deleteFile(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

} // namespace platform

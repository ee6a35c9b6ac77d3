// Saving and reading files under faults: symbolic links, the longest names the system
// allows, saves killed half-way, and things that are no regular file.
#include "support/headless.h"
#include "support/odd_files.h"

#include "platform/folder_path.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void writePlain(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

class AtomicWriteTest : public HeadlessTest {};

// A save through a symbolic link replaces the file the link leads to, and the link stays.
TEST_F(AtomicWriteTest, ASymbolicLinkStaysAndItsFileIsReplaced) {
    const std::string dir = tempDir();
    fs::create_directory(dir + "/games");
    fs::create_directory(dir + "/links");
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links; // link, what it names
        std::string saveTo;
        std::string target;
    };
    const std::vector<Case> cases = {
        {"absolute link", {{"links/a.vrh", dir + "/games/a.vrh"}}, "links/a.vrh", "games/a.vrh"},
        {"relative link", {{"links/b.vrh", "../games/b.vrh"}}, "links/b.vrh", "games/b.vrh"},
        {"link to a link",
         {{"links/c.vrh", "d.vrh"}, {"links/d.vrh", "../games/c.vrh"}},
         "links/c.vrh",
         "games/c.vrh"},
        {"link whose file is not there yet",
         {{"links/e.vrh", "../games/new.vrh"}},
         "links/e.vrh",
         "games/new.vrh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) != "link whose file is not there yet")
            writePlain(dir + "/" + c.target, "older game");
        for (const auto& [link, named] : c.links)
            fs::create_symlink(named, dir + "/" + link);
        std::string error;
        ASSERT_TRUE(writeFileAtomically(dir + "/" + c.saveTo, "newer game", &error)) << error;
        for (const auto& [link, named] : c.links) {
            EXPECT_TRUE(fs::is_symlink(dir + "/" + link)) << link;
            EXPECT_EQ(fs::read_symlink(dir + "/" + link), named);
        }
        EXPECT_EQ(readWholeFile(dir + "/" + c.target), "newer game");
    }
    // Nothing but the games and the links is left in either folder.
    EXPECT_EQ(namesIn(dir + "/games"), (std::vector<std::string>{"a.vrh", "b.vrh", "c.vrh", "new.vrh"}));
    EXPECT_EQ(namesIn(dir + "/links"),
              (std::vector<std::string>{"a.vrh", "b.vrh", "c.vrh", "d.vrh", "e.vrh"}));

    // A loop of links is no file: nothing is written.
    fs::create_symlink("loop2", dir + "/loop1");
    fs::create_symlink("loop1", dir + "/loop2");
    std::string error;
    EXPECT_FALSE(writeFileAtomically(dir + "/loop1", "game", &error));
    EXPECT_TRUE(fs::is_symlink(dir + "/loop1"));
}

// Whatever name or path the system takes for the saved file, the save goes through: the
// temporary file's name is short and lives in the same folder.
TEST_F(AtomicWriteTest, TheLongestNamesAndPathsCanBeSaved) {
    const std::string dir = tempDir();
    // Folders deep enough that the saved file's path has exactly the most characters.
    const std::size_t kMostPath = PATH_MAX - 1; // the terminating zero takes the last place
    std::string deep = dir;
    while (deep.size() + 1 + 200 + 1 + 50 < kMostPath)
        deep += "/" + std::string(200, 'd');
    fs::create_directories(deep);
    const std::string longestPath = deep + "/" + std::string(kMostPath - deep.size() - 1, 'p');
    ASSERT_EQ(longestPath.size(), kMostPath);

    for (const std::string& path :
         {dir + "/" + std::string(NAME_MAX, 'n'), dir + "/" + std::string(248, 'm'), longestPath}) {
        SCOPED_TRACE(path.size());
        std::string error;
        ASSERT_TRUE(writeFileAtomically(path, "first", &error)) << error;
        ASSERT_TRUE(writeFileAtomically(path, "second", &error)) << error;
        EXPECT_EQ(readWholeFile(path), "second");
    }
    // One character more than the system takes: refused for what it is, the old files stay.
    std::string error;
    EXPECT_FALSE(writeFileAtomically(dir + "/" + std::string(NAME_MAX + 1, 'n'), "x", &error));
    EXPECT_NE(error.find(strerror(ENAMETOOLONG)), std::string::npos) << error;
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{std::string(200, 'd'), std::string(248, 'm'),
                                                      std::string(NAME_MAX, 'n')}));
}

// A save killed half-way leaves its temporary file; a later save into that folder removes
// it once it is some minutes old. A temporary file still being written (its lock held), a
// young one (a save that made it this moment locks it the next), files of other names and a
// link of that name stay, and so does the previous save until the new one replaces it.
TEST_F(AtomicWriteTest, TemporaryFilesOfKilledSavesAreRemovedAtTheNextSave) {
    const std::string dir = tempDir();
    const std::string save = dir + "/SaveGame.vrh";
    writePlain(save, "previous game");
    const std::string prefix = kSaveTemporaryPrefix;
    // Written ten minutes ago.
    auto makeOld = [&](const std::string& name) {
        fs::last_write_time(dir + "/" + name, fs::file_time_type::clock::now() - std::chrono::minutes(10));
    };
    writePlain(dir + "/" + prefix + "Ab3dE9", "half a ga"); // killed while writing
    makeOld(prefix + "Ab3dE9");
    writePlain(dir + "/" + prefix + "zzzzzz", ""); // killed just after creating it
    makeOld(prefix + "zzzzzz");
    fs::permissions(dir + "/" + prefix + "zzzzzz", fs::perms::owner_write);
    writePlain(dir + "/" + prefix + "Young1", ""); // made this moment, not locked yet
    writePlain(dir + "/" + prefix + "Busy01", "being written");
    makeOld(prefix + "Busy01");
    int busy = ::open((dir + "/" + prefix + "Busy01").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);
    fs::create_symlink("SaveGame.vrh", dir + "/" + prefix + "Link00");
    fs::create_directory(dir + "/" + prefix + "Dir000");
    const std::vector<std::string> others = {".SaveGame.vrh.x1Y2z3", prefix + "short", prefix + "toolong1",
                                             "notes.txt"};
    for (const std::string& name : others)
        writePlain(dir + "/" + name, "someone else's");

    std::string error;
    ASSERT_TRUE(writeFileAtomically(save, "new game", &error)) << error;
    EXPECT_EQ(readWholeFile(save), "new game");
    std::vector<std::string> expected = others;
    for (const char* kept : {"Busy01", "Dir000", "Link00", "Young1"})
        expected.push_back(prefix + kept);
    expected.push_back("SaveGame.vrh");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(dir), expected);

    // Once its save has ended, the busy one goes at the next save too, and the young one
    // once it is old.
    ::close(busy);
    makeOld(prefix + "Young1");
    ASSERT_TRUE(writeFileAtomically(save, "newest game", &error)) << error;
    EXPECT_FALSE(fs::exists(dir + "/" + prefix + "Busy01"));
    EXPECT_FALSE(fs::exists(dir + "/" + prefix + "Young1"));
    EXPECT_EQ(readWholeFile(save), "newest game");
}

// Copies of the game saving into one folder at once, each cleaning up before its saves: no
// save fails because of another copy's save or clean-up, the file is always one copy's whole
// game, and nothing else is left in the folder.
TEST_F(AtomicWriteTest, CopiesOfTheGameSavingIntoOneFolderAtOnceAllSucceed) {
    const std::string dir = tempDir();
    const std::string save = dir + "/SaveGame.vrh";
    constexpr int kCopies = 4;
    constexpr int kSaves = 400;
    auto game = [](int copy) { return "the game of copy " + std::to_string(copy) + std::string(3000, '.'); };
    std::vector<pid_t> copies;
    for (int copy = 0; copy < kCopies; ++copy) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int failed = 0;
            for (int i = 0; i < kSaves; ++i) {
                std::string error;
                if (!writeFileAtomically(save, game(copy), &error)) {
                    if (failed == 0) std::fprintf(stderr, "copy %d: %s\n", copy, error.c_str());
                    ++failed;
                }
            }
            std::_Exit(std::min(failed, 255));
        }
        copies.push_back(pid);
    }
    for (std::size_t copy = 0; copy < copies.size(); ++copy) {
        int status = 0;
        ASSERT_EQ(::waitpid(copies[copy], &status, 0), copies[copy]);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves that failed in copy " << copy;
    }
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"SaveGame.vrh"});
    const std::optional<std::string> saved = readWholeFile(save);
    bool whole = false;
    for (int copy = 0; copy < kCopies; ++copy)
        whole = whole || saved == game(copy);
    EXPECT_TRUE(whole);
}

// A path longer than the system takes in one call is saved, found, read back, saved over
// through a link beside it, and deleted: the file the game says it saved can be continued.
TEST_F(AtomicWriteTest, APathLongerThanTheSystemTakesAtOnceIsSavedAndReadBack) {
    const DeepFolder folder(tempDir(), PATH_MAX + 100);
    const std::string& deep = folder.path();
    const std::string path = deep + "/SaveGame.vrh";
    ASSERT_GT(path.size(), std::size_t{PATH_MAX});
    std::string error;
    ASSERT_TRUE(writeFileAtomically(path, "first", &error)) << error;
    EXPECT_TRUE(fileExists(path));
    EXPECT_EQ(readWholeFile(path), "first");
    ASSERT_EQ(::symlinkat("SaveGame.vrh", reachFolder(deep + "/")->folder.get(), "link.vrh"), 0);
    ASSERT_TRUE(writeFileAtomically(deep + "/link.vrh", "second", &error)) << error;
    EXPECT_EQ(readRegularFile(path, 6).contents, "second");
    EXPECT_EQ(readRegularFile(path, 5).outcome, FileRead::TooLarge);
    EXPECT_EQ(readRegularFile(deep, 100).outcome, FileRead::NotARegularFile);
    EXPECT_TRUE(deleteFile(path));
    EXPECT_FALSE(fileExists(path));
    EXPECT_EQ(readRegularFile(path, 100).outcome, FileRead::CannotRead);
}

TEST_F(AtomicWriteTest, TemporaryNamesAreTheGamesOwn) {
    const std::string prefix = kSaveTemporaryPrefix;
    EXPECT_TRUE(isSaveTemporaryName(prefix + "aZ09xy"));
    const std::string others[] = {prefix + "aZ09x", prefix + "aZ09xyz",     prefix + "aZ-9xy",
                                  "aZ09xy",         ".SaveGame.vrh.aZ09xy", prefix.substr(1) + "aZ09xy"};
    for (const std::string& name : others) {
        EXPECT_FALSE(isSaveTemporaryName(name)) << name;
    }
}

// Only a regular file is read, and no more of it than was asked for.
TEST_F(AtomicWriteTest, ReadingTakesRegularFilesWithinTheirMost) {
    const std::string dir = tempDir();
    writePlain(dir + "/ten.txt", "0123456789");
    ASSERT_EQ(::mkfifo((dir + "/pipe").c_str(), 0600), 0);
    fs::create_directory(dir + "/folder");
    fs::create_symlink("ten.txt", dir + "/link");
    struct Case {
        std::string path;
        std::size_t most;
        FileRead outcome;
        std::string contents;
    };
    const std::vector<Case> cases = {
        {dir + "/ten.txt", 10, FileRead::Read, "0123456789"},
        {dir + "/ten.txt", 9, FileRead::TooLarge, ""},
        {dir + "/link", 10, FileRead::Read, "0123456789"},
        {dir + "/pipe", 10, FileRead::NotARegularFile, ""},
        {dir + "/folder", 10, FileRead::NotARegularFile, ""},
        {"/dev/zero", 10, FileRead::NotARegularFile, ""},
        {dir + "/missing", 10, FileRead::CannotRead, ""},
    };
    for (const Case& c : cases) {
        ReadResult r = readRegularFile(c.path, c.most);
        EXPECT_EQ(r.outcome, c.outcome) << c.path;
        EXPECT_EQ(r.contents, c.contents) << c.path;
    }
}

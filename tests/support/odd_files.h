#pragma once
// Files that are not what they seem, for the tests: a pipe standing in for a file of the
// game, and folders deeper than a path can name in one call.
#include <atomic>
#include <string>
#include <thread>

// A named pipe standing in for a file. Opening a pipe for reading waits until something
// opens it for writing, so a game that opened this one would wait for good; the watch
// notices any reader, lets it go (it reads an empty file) and remembers it.
class PipeWatch {
  public:
    explicit PipeWatch(std::string path); // makes the pipe and starts watching it
    ~PipeWatch();
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;
    // Stops watching and says whether anything opened the pipe for reading. It waits for the
    // watch to end, so a reader the watch has just let go is counted however slowly the
    // watch's thread runs.
    bool opened();

  private:
    void stop();
    std::string path_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread watcher_;
};

// A chain of folders under `base`, made one at a time, whose deepest one has a path of at
// least `length` characters. The chain goes, with all it holds, when the object goes.
class DeepFolder {
  public:
    DeepFolder(const std::string& base, std::size_t length);
    ~DeepFolder();
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string top_;  // the first folder of the chain
    std::string path_; // the deepest
};

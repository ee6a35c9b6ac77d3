#pragma once
// Files that are not what they seem, for the tests: folders deeper than a path can name in
// one call.
#include <string>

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

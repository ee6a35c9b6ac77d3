/*
 * Keeps every distinct problem text in order and prints each to standard error only the first
 * time; a repeat is found by a linear search.
 */
#include "report.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {
std::vector<std::string>& said() {
    static std::vector<std::string> problems;
    return problems;
}
} // namespace

void reportOnce(const std::string& problem) {
    if (std::find(said().begin(), said().end(), problem) != said().end()) return;
    said().push_back(problem);
    std::fprintf(stderr, "varnholm: %s\n", problem.c_str());
}

const std::vector<std::string>& reportedProblems() {
    return said();
}

} // namespace platform

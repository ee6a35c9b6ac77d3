#pragma once
// Timings of a benchmark summed up as min / median / max.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

struct Figures {
    double min = 0, median = 0, max = 0;
};

inline Figures summarise(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

// "min / median / max", each figure `width` wide with one decimal.
inline std::string shown(const Figures& f, int width = 6) {
    char text[96];
    std::snprintf(text, sizeof text, "%*.1f / %*.1f / %*.1f", width, f.min, width, f.median, width + 1,
                  f.max);
    return text;
}

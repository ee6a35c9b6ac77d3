/*
 * Changes letter case by shifting only the bytes 'a'–'z' or 'A'–'Z'. Every other byte, including
 * non-ASCII bytes, passes through unchanged.
 */
#include "text.h"

std::string upperCase(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

std::string lowerCase(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

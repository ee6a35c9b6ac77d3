#pragma once
// The Death Fairy shop's hundred riddles. An answer is stored in small letters and is
// compared with the typed answer put into small letters.
#include <array>

struct Riddle {
    const char* text; // the question, as the input box shows it
    const char* answer;
};

const std::array<Riddle, 100>& Riddles();

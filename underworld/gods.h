#pragma once
// The ten gods of the Underworld, in the order the temple shows them and the test numbers
// them: the name the test asks for, the picture of the symbol, and what "Speak" says.
#include <array>

struct God {
    const char* name;    // as the test compares it, in capitals
    const char* picture; // the Underworld's store of the symbol
    const char* sentence;
};

const std::array<God, 10>& GodSymbols();

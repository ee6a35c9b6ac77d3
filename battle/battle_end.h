#pragma once
// What is told when a fight ends.
#include <string>

// One of the eleven victory texts, k from 0 to 10.
std::string victoryText(int k);
extern const char* const kDefeatText;

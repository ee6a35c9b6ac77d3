#pragma once
// Letter case of typed answers (sword words, riddles, the gods' names): only the letters
// A to Z change, everything else stays as typed.
#include <string>

std::string upperCase(std::string s);
std::string lowerCase(std::string s);

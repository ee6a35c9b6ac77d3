// The layers a battle sound is mixed from, each rendered into a float buffer.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

constexpr int kSampleRate = 44100;

using Settings = std::map<std::string, double>;

// Adds one layer into `mix`. Kinds: tone, noise, bell, crackle, ticks.
// Every layer reads "at" (start, s), "dur" (s), "gain" and "env" (0 percussive,
// 1 swell, 2 held) from its settings; the rest depends on the kind.
void addLayer(std::vector<float>& mix, const std::string& kind, const Settings& s, std::uint32_t seed);

// Scales to the given peak and fades both ends so nothing clicks.
void finishMix(std::vector<float>& mix, double peak);

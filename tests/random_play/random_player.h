#pragma once
// Random play: the whole game driven by random keys, clicks, menu choices and clock
// advances, with every box answered at random, and the game's rules checked after each
// event. It plays in episodes, each from a start of play_starts.h (the title screen, a saved
// game at a quest stage, the Underworld at a room, the ending, the developer screen). One
// seed always plays the same game.
#include "play_starts.h"
#include "reach.h"

#include <cstdint>
#include <string>
#include <vector>

struct RandomPlayResult {
    bool ok = true;
    std::int64_t events = 0; // events played
    int programEnds = 0;     // times the program ended and was started again
    std::string failure;     // the broken rule and the events that led to it
    Reach reach;
};

// Seeds that play side by side share out the starts: episode k of seed s begins at start
// (s - 1 + k * kSeedsTogether) modulo their number, so eight seeds of enough episodes visit
// every start.
constexpr int kSeedsTogether = 8;
constexpr std::int64_t kEpisodeEvents = 550;

// Plays `events` random events in episodes of kEpisodeEvents (an episode ends early when the
// program ends), every screen of the game registered, on the headless back end.
RandomPlayResult playAtRandom(std::uint32_t seed, std::int64_t events, const std::vector<PlayStart>& starts);

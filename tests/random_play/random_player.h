#pragma once
// Random play: the whole game driven by random keys, clicks, menu choices and clock
// advances, with every box answered at random, and the game's invariants checked after
// each event. One seed always plays the same game.
#include <cstdint>
#include <string>

struct RandomPlayResult {
    bool ok = true;
    std::int64_t events = 0;  // events played
    int programEnds = 0;      // times the program ended and was started again
    std::string failure;      // the broken invariant and the events that led to it
};

// Plays `events` random events from a fresh start of the program, every screen of the game
// registered, on the headless back end.
RandomPlayResult playAtRandom(std::uint32_t seed, std::int64_t events);

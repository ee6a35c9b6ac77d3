#pragma once
// What random play reached: the events each screen got while in front, the quest stages it
// stood at and the stage changes it made happen, the boxes it answered, and the milestones
// of the game (a talisman won, a real save read back, the final room, the credits...).
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct Reach {
    std::map<std::string, std::int64_t> screenEvents;     // screen -> events it got
    std::map<std::string, std::set<std::string>> stages;  // town -> stages stood at
    std::map<std::string, std::set<std::string>> changes; // town -> "from -> to" made in play
    std::map<std::string, std::int64_t> boxes;            // kind of box -> boxes answered
    std::set<std::string> boxTexts;                       // the boxes' texts, shortened
    std::map<std::string, std::int64_t> milestones;       // milestone -> times reached

    void add(const Reach& other);
    std::string text() const; // one line per entry, as write and read use it
    static Reach fromText(const std::string& text);
    // The table the runs print.
    std::string summary() const;
    // What the CI seeds together must reach and did not: every screen, a stage change in
    // every town; empty when everything was reached.
    std::vector<std::string> missing() const;
};

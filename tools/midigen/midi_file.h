// Writing Standard MIDI Files, type 1: one tempo track and one track per part.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MidiEvent {
    std::uint32_t tick;
    std::vector<std::uint8_t> bytes; // status and data, or FF type len data for meta events
};

struct MidiTrack {
    std::string name;
    std::vector<MidiEvent> events;

    void note(std::uint32_t start, std::uint32_t length, int channel, int key, int velocity);
    void controller(std::uint32_t tick, int channel, int number, int value);
    void program(std::uint32_t tick, int channel, int program);
    void meta(std::uint32_t tick, std::uint8_t type, const std::vector<std::uint8_t>& data);
};

// Events are sorted by tick (note-offs before note-ons at one tick), and every
// track ends at `endTick`, so the piece loops on the bar line.
void writeMidiFile(const std::string& path, int ticksPerQuarter, std::vector<MidiTrack> tracks,
                   std::uint32_t endTick);

// The check a MIDI file passes before the synthesiser is given it: a whole file passes, and
// one that is cut short, overwritten or inconsistent anywhere fails.
#include "platform/midi_check.h"

#include <gtest/gtest.h>

#include <string>

using platform::midiFileIsWhole;

namespace {

std::string chunk(const std::string& id, const std::string& data) {
    const auto n = static_cast<unsigned>(data.size());
    return id + std::string{char(n >> 24), char((n >> 16) & 0xFF), char((n >> 8) & 0xFF), char(n & 0xFF)} +
           data;
}

std::string header(int tracks) {
    return chunk("MThd", std::string{0, 1, 0, char(tracks), 0x01, char(0xE0)});
}

const std::string kEnd = std::string{0, char(0xFF), 0x2F, 0};

// A tempo track, and a track with a program change, two notes (the second by running
// status, with a two-byte delta) and a sysex.
std::string wholeFile() {
    std::string tempo = std::string{0, char(0xFF), 0x51, 3, 0x07, char(0xA1), 0x20} + kEnd;
    std::string notes = std::string{0, char(0xC0), 5, 0, char(0x90), 60, 100, char(0x83), 0x60, 64, 90} +
                        std::string{0, char(0xF0), 2, 0x7E, char(0xF7), 0x10, char(0x80), 60, 0} + kEnd;
    return header(2) + chunk("MTrk", tempo) + chunk("MTrk", notes);
}

} // namespace

TEST(MidiCheck, AWholeFilePassesAndEveryCutFails) {
    const std::string whole = wholeFile();
    EXPECT_TRUE(midiFileIsWhole(whole));
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_FALSE(midiFileIsWhole(whole.substr(0, length)));
    }
}

TEST(MidiCheck, DamageInsideTheFileFails) {
    const std::string whole = wholeFile();
    const std::size_t notes = whole.find("MTrk", 20) + 8; // the second track's first event
    struct Case {
        const char* what;
        std::size_t at;
        std::string bytes;
    };
    const Case cases[] = {
        {"no header", 0, "RIFF"},
        {"a header of five bytes", 7, std::string{5}},
        {"format 3", 9, std::string{3}},
        {"no tracks announced", 11, std::string{0}},
        {"three tracks announced", 11, std::string{3}},
        {"division 0", 12, std::string{0, 0}},
        {"a track longer than the file", 18, std::string{0x7F}},
        {"a system message in a track", notes + 1, std::string{char(0xF2)}},
        {"a data byte with no status before it", notes + 1, std::string{0x45}},
        {"a data byte of 128 or more", notes + 2, std::string{char(0x85)}},
        {"a delta time of five bytes", notes, std::string(5, char(0x81))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string damaged = whole;
        damaged.replace(c.at, c.bytes.size(), c.bytes);
        EXPECT_FALSE(midiFileIsWhole(damaged));
    }
}

TEST(MidiCheck, ATrackMustEndWithItsEndOfTrackEvent) {
    std::string noEnd = std::string{0, char(0x90), 60, 100, 0x60, char(0x80), 60, 0};
    EXPECT_FALSE(midiFileIsWhole(header(1) + chunk("MTrk", noEnd)));
    EXPECT_FALSE(midiFileIsWhole(header(1) + chunk("MTrk", kEnd + std::string{0, char(0x90), 60, 100})));
    EXPECT_TRUE(midiFileIsWhole(header(1) + chunk("MTrk", noEnd + kEnd)));
    // Chunks of other kinds are passed over.
    EXPECT_TRUE(midiFileIsWhole(header(1) + chunk("XFIH", "abc") + chunk("MTrk", noEnd + kEnd)));
}

/*
 * Builds Standard MIDI File bytes from tracks of timed events. The MidiTrack methods append raw
 * channel or meta events at absolute ticks, in any order. writeMidiFile later sorts each track,
 * turns ticks into delta times, adds a name and an end-of-track event, and writes the file. The
 * whole file is assembled in memory first, so nothing is written when a track throws.
 */
#include "midi_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

// Each note becomes a note-on at start and a note-off at start + length with the same key. Key and
// velocity are clamped first, and velocity is at least 1 because a note-on with velocity 0 would
// act as a note-off.
void MidiTrack::note(std::uint32_t start, std::uint32_t length, int channel, int key, int velocity) {
    key = std::clamp(key, 0, 127);
    velocity = std::clamp(velocity, 1, 127);
    events.push_back({start, {std::uint8_t(0x90 | channel), std::uint8_t(key), std::uint8_t(velocity)}});
    events.push_back({start + length, {std::uint8_t(0x80 | channel), std::uint8_t(key), 0}});
}

void MidiTrack::controller(std::uint32_t tick, int channel, int number, int value) {
    events.push_back(
        {tick,
         {std::uint8_t(0xB0 | channel), std::uint8_t(number), std::uint8_t(std::clamp(value, 0, 127))}});
}

void MidiTrack::program(std::uint32_t tick, int channel, int program) {
    events.push_back({tick, {std::uint8_t(0xC0 | channel), std::uint8_t(program)}});
}

void MidiTrack::meta(std::uint32_t tick, std::uint8_t type, const std::vector<std::uint8_t>& data) {
    // Meta events are stored as FF, the type, a one-byte length, then the data.
    std::vector<std::uint8_t> bytes{0xFF, type, std::uint8_t(data.size())};
    bytes.insert(bytes.end(), data.begin(), data.end());
    events.push_back({tick, bytes});
}

namespace {

// Writes the MIDI variable-length form: seven bits a byte, most significant group first, with the
// top bit set on every byte but the last. For example, 200 is stacked as 0x48 then 0x81 and
// emitted as 0x81 0x48; five bytes cover any 32-bit value.
void putVarLen(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t stack[5];
    int n = 0;
    stack[n++] = value & 0x7F;
    while (value >>= 7)
        stack[n++] = 0x80 | (value & 0x7F);
    while (n)
        out.push_back(stack[--n]);
}

// Writes the low `bytes` bytes of value big-endian, as the chunk headers need, e.g. 6 in four
// bytes gives 00 00 00 06.
void putBE(std::ostream& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.put(char((value >> (8 * i)) & 0xFF));
}

// Order within one tick: meta and set-up first, then note-offs, then note-ons.
int rank(const MidiEvent& e) {
    const std::uint8_t kind = e.bytes[0] & 0xF0;
    // Controller and program changes rank with meta events, so instruments are set before a note
    // at the same tick sounds.
    if (e.bytes[0] == 0xFF || kind == 0xB0 || kind == 0xC0) return 0;
    // Note-offs come before note-ons, so a note starting where the previous note of the same key
    // ends is not cut off by that note-off.
    if (kind == 0x80) return 1;
    return 2;
}

} // namespace

void writeMidiFile(const std::string& path, int ticksPerQuarter, std::vector<MidiTrack> tracks,
                   std::uint32_t endTick) {
    // The header holds the chunk length 6, format 1, the track count and the ticks per quarter
    // note.
    std::ostringstream out;
    out.write("MThd", 4);
    putBE(out, 6, 4);
    putBE(out, 1, 2);
    putBE(out, static_cast<std::uint32_t>(tracks.size()), 2);
    putBE(out, static_cast<std::uint32_t>(ticksPerQuarter), 2);
    for (MidiTrack& track : tracks) {
        // The name is appended last, so the stable sort places it after any other rank-0 events
        // already at tick 0.
        track.meta(0, 0x03, std::vector<std::uint8_t>(track.name.begin(), track.name.end()));
        std::stable_sort(track.events.begin(), track.events.end(),
                         [](const MidiEvent& a, const MidiEvent& b) {
                             return a.tick != b.tick ? a.tick < b.tick : rank(a) < rank(b);
                         });
        std::vector<std::uint8_t> data;
        std::uint32_t now = 0;
        for (const MidiEvent& e : track.events) {
            if (e.tick > endTick) throw std::runtime_error(track.name + ": event after the end of the piece");
            // Each delta is measured from the previous event, and the throw above keeps deltas
            // from running past endTick.
            putVarLen(data, e.tick - now);
            now = e.tick;
            data.insert(data.end(), e.bytes.begin(), e.bytes.end());
        }
        // End-of-track is placed at endTick even when the last event is earlier, so every track
        // lasts exactly as long.
        putVarLen(data, endTick - now);
        data.insert(data.end(), {0xFF, 0x2F, 0x00});
        out.write("MTrk", 4);
        putBE(out, static_cast<std::uint32_t>(data.size()), 4);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    // A file that comes out the same is left untouched, so what is made from it (the
    // rendered music) is not made again.
    const std::string bytes = out.str();
    std::ifstream old(path, std::ios::binary);
    // If the old file cannot be opened, it is simply written anew.
    if (old && std::string(std::istreambuf_iterator<char>(old), {}) == bytes) return;
    old.close();
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path);
}

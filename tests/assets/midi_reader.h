// A small reader for Standard MIDI Files, enough to check the game's music:
// tracks, notes by channel, tempo changes and the length in seconds.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace assets_test {

// One sounded note on a 0-based channel, with the ticks of its note-on and its closing note-off
// within its own track.
struct MidiNote {
    int channel, key;
    std::uint32_t on, off; // ticks
};

struct MidiSummary {
    int format = -1;
    int trackCount = 0;
    int division = 0;
    std::uint32_t endTick = 0;                     // latest end of track
    // Tempo events from every track land in one map, so a later track's change at the same tick
    // replaces an earlier one.
    std::map<std::uint32_t, std::uint32_t> tempos; // tick -> microseconds a quarter
    std::vector<MidiNote> notes;
    // Counts both notes struck again while still open and notes still open when their track ends.
    int hangingNotes = 0; // note-ons never switched off

    // Walks the tempo changes in tick order, timing each stretch at the tempo then in force,
    // starting from 500000 µs a quarter. For example, division 480 and endTick 960 with no changes
    // give 960 * 500000 / 480 / 1e6 = 1.0 s. Changes at or after endTick are ignored.
    double seconds() const {
        double total = 0;
        std::uint32_t tick = 0, tempo = 500000;
        for (const auto& [at, value] : tempos) {
            if (at >= endTick) break;
            total += double(at - tick) * tempo / division / 1e6;
            tick = at;
            tempo = value;
        }
        return total + double(endTick - tick) * tempo / division / 1e6;
    }
};

class MidiReader {
  public:
    explicit MidiReader(const std::vector<char>& bytes) : b_(bytes) {}

    // After the "MThd" tag, the header length must be exactly 6. The format, track count and
    // division follow as big-endian 16-bit values. A zero division, or one with its top bit set,
    // is rejected, so seconds() never divides by zero on a summary from here.
    MidiSummary read() {
        MidiSummary s;
        expect("MThd");
        if (be(4) != 6) throw std::runtime_error("bad header length");
        s.format = static_cast<int>(be(2));
        s.trackCount = static_cast<int>(be(2));
        s.division = static_cast<int>(be(2));
        if (s.division <= 0 || s.division >= 0x8000) throw std::runtime_error("unsupported time division");
        for (int t = 0; t < s.trackCount; ++t)
            track(s);
        // The header's track count must account for every byte of the file.
        if (pos_ != b_.size()) throw std::runtime_error("bytes after the last track");
        return s;
    }

  private:
    // Every read goes through here, so a truncated file always ends in runtime_error rather than a
    // read past the buffer.
    std::uint8_t byte() {
        if (pos_ >= b_.size()) throw std::runtime_error("file ends early");
        return static_cast<std::uint8_t>(b_[pos_++]);
    }
    // Big-endian: bytes 00 00 01 E0 read with n = 4 give 480.
    std::uint32_t be(int n) {
        std::uint32_t v = 0;
        while (n--)
            v = (v << 8) | byte();
        return v;
    }
    // Seven bits per byte, with the high bit meaning another byte follows, and at most four bytes.
    // For example, 81 00 gives 128, and 7F gives 127.
    std::uint32_t varLen() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t c = byte();
            v = (v << 7) | (c & 0x7F);
            if (!(c & 0x80)) return v;
        }
        throw std::runtime_error("variable-length number too long");
    }
    void expect(const char* tag) {
        for (int i = 0; i < 4; ++i)
            if (byte() != static_cast<std::uint8_t>(tag[i]))
                throw std::runtime_error(std::string("expected ") + tag);
    }

    void track(MidiSummary& s) {
        expect("MTrk");
        const std::uint32_t length = be(4);
        // Meta and sysex skips move pos_ without bounds checks. A skip that overruns the chunk
        // ends the loop with pos_ past end, which the closing check turns into an error.
        const std::size_t end = pos_ + length;
        // Ticks are absolute within this track and restart at 0 for each track.
        std::uint32_t tick = 0;
        // Running status carries over between channel events. Meta and sysex events continue
        // before it is touched, so they leave it unchanged.
        std::uint8_t status = 0;
        // Keyed by (channel, key), holding the tick of the note-on still waiting for its note-off.
        std::map<std::pair<int, int>, std::uint32_t> open;
        bool ended = false;
        while (pos_ < end) {
            if (ended) throw std::runtime_error("events after end of track");
            tick += varLen();
            std::uint8_t first = byte();
            if (first == 0xFF) {
                const std::uint8_t type = byte();
                const std::uint32_t len = varLen();
                // Only a set-tempo event with its 3-byte value is recorded. Every other meta event
                // is skipped by its length.
                if (type == 0x51 && len == 3)
                    s.tempos[tick] = be(3);
                else
                    pos_ += len;
                if (type == 0x2F) ended = true;
                continue;
            }
            if (first == 0xF0 || first == 0xF7) {
                pos_ += varLen();
                continue;
            }
            // A byte with the high bit set is a new status. Without it, the byte is already the
            // first data byte under the running status.
            if (first & 0x80) {
                status = first;
                first = byte();
            } else if (!status) {
                throw std::runtime_error("running status without a status");
            }
            const int kind = status & 0xF0, channel = status & 0x0F;
            // Program change and channel pressure carry a single data byte, and every other
            // channel message carries two.
            const int data2 = (kind == 0xC0 || kind == 0xD0) ? 0 : byte();
            // A note-on with velocity 0 counts as a note-off.
            const bool on = kind == 0x90 && data2 > 0;
            const bool off = kind == 0x80 || (kind == 0x90 && data2 == 0);
            if (on) {
                if (open.count({channel, first})) ++s.hangingNotes; // struck again while still sounding
                // The earlier note-on is dropped, and the note is timed from this strike.
                open[{channel, first}] = tick;
            } else if (off) {
                const auto it = open.find({channel, first});
                if (it != open.end()) {
                    s.notes.push_back({channel, first, it->second, tick});
                    open.erase(it);
                }
            }
        }
        if (pos_ != end || !ended)
            throw std::runtime_error("track does not close with its end-of-track event");
        s.hangingNotes += static_cast<int>(open.size());
        // endTick becomes the latest end over all tracks read so far.
        s.endTick = std::max(s.endTick, tick);
    }

    // Holds a reference, so the byte vector must outlive the reader.
    const std::vector<char>& b_;
    std::size_t pos_ = 0;
};

} // namespace assets_test

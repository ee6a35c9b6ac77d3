/*
 * Checks a Standard MIDI File by walking its bytes: the header chunk's fields are read big-endian
 * and bounded, then the chunks after it are walked by their 8-byte id-and-length headers. Each
 * MTrk body is walked event by event by trackIsWhole; chunks with other ids are skipped. The file
 * passes only when every MTrk is whole and their count equals the header's track count.
 */
#include "midi_check.h"

#include <cstddef>
#include <cstdint>

namespace platform {

namespace {

// The caller keeps at + bytes within b; with bytes at most 4 the value fits in 32 bits.
std::uint32_t bigEndian(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// A variable-length quantity of at most four bytes; false when it runs past the end.
bool readVarLen(std::string_view t, std::size_t& pos, std::uint32_t& value) {
    // Seven bits per byte, top bit meaning more follows: 0x81 0x00 gives 128; a fifth continuation
    // byte fails.
    value = 0;
    for (int i = 0; i < 4; ++i) {
        if (pos >= t.size()) return false;
        auto byte = static_cast<unsigned char>(t[pos++]);
        value = (value << 7) | (byte & 0x7F);
        if (!(byte & 0x80)) return true;
    }
    return false;
}

bool trackIsWhole(std::string_view t) {
    std::size_t pos = 0;
    // Running status lets a channel event omit its status byte and reuse the last one.
    unsigned running = 0; // the status a data byte without its own status continues
    while (pos < t.size()) {
        std::uint32_t delta = 0;
        // A delta time must be followed by at least a status or data byte.
        if (!readVarLen(t, pos, delta) || pos >= t.size()) return false;
        auto status = static_cast<unsigned char>(t[pos]);
        if (status == 0xFF || status == 0xF0 || status == 0xF7) {
            ++pos;
            unsigned type = 0;
            if (status == 0xFF) {
                if (pos >= t.size()) return false;
                type = static_cast<unsigned char>(t[pos++]);
            }
            std::uint32_t length = 0;
            // The length is compared with what remains rather than adding it to pos, so a huge
            // length cannot wrap around.
            if (!readVarLen(t, pos, length) || length > t.size() - pos) return false;
            pos += length;
            // Meta and system-exclusive events end running status: a data byte right after one has
            // no status to continue and fails.
            running = 0;
            // End-of-track (meta type 0x2F) must be the track's last byte; anything after it
            // fails.
            if (status == 0xFF && type == 0x2F) return pos == t.size();
            continue;
        }
        if (status & 0x80) {
            // The status bytes 0xF1 to 0xFE other than 0xFF reach here and fail.
            if (status >= 0xF0) return false; // no system messages inside a track
            running = status;
            ++pos;
        } else if (running == 0) {
            return false;
        }
        const unsigned kind = running & 0xF0;
        // Program change (0xC0) and channel pressure (0xD0) carry one data byte; the other channel
        // messages carry two.
        const std::size_t dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        if (dataBytes > t.size() - pos) return false;
        for (std::size_t i = 0; i < dataBytes; ++i) {
            // A data byte with its top bit set would be a status byte, so the event is cut short.
            if (static_cast<unsigned char>(t[pos + i]) & 0x80) return false;
        }
        pos += dataBytes;
    }
    return false; // no end-of-track event
}

} // namespace

bool midiFileIsWhole(std::string_view b) {
    // 14 bytes is the 8-byte chunk header plus the 6-byte header body.
    if (b.size() < 14 || b.substr(0, 4) != "MThd") return false;
    const std::uint32_t headerLength = bigEndian(b, 4, 4);
    const std::uint32_t format = bigEndian(b, 8, 2);
    const std::uint32_t tracks = bigEndian(b, 10, 2);
    const std::uint32_t division = bigEndian(b, 12, 2);
    // Header bytes beyond the first six are allowed and skipped when pos is set past them.
    if (headerLength < 6 || headerLength > b.size() - 8 || format > 2 || tracks == 0 || division == 0)
        return false;
    std::size_t pos = 8 + headerLength;
    std::uint32_t found = 0;
    // Fewer than 8 trailing bytes cannot hold a chunk header and are ignored.
    while (b.size() - pos >= 8) {
        const std::string_view id = b.substr(pos, 4);
        const std::uint32_t length = bigEndian(b, pos + 4, 4);
        pos += 8;
        if (length > b.size() - pos) return false;
        if (id == "MTrk") {
            if (!trackIsWhole(b.substr(pos, length))) return false;
            ++found;
        }
        pos += length;
    }
    // More or fewer MTrk chunks than the header announces both fail.
    return found == tracks;
}

} // namespace platform

// The battle's sound effects: each one the battle plays is a 16-bit PCM WAV
// file, short, not clipped, and starts and ends quietly so it does not click.
#include "data_dir.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <set>

using namespace assets_test;

namespace {

// Header fields of the fmt chunk, plus the data chunk read as 16-bit values whatever bits says.
// seconds() divides by channels and rate, so 88200 samples at 44100 Hz stereo give 1.0.
struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
    double seconds() const { return double(samples.size()) / channels / rate; }
};

// Builds an n-byte little-endian number from the last byte down, so bytes 0x10 0x27 give 0x2710;
// the uint8_t cast keeps a signed char from adding sign bits.
std::uint32_t le(const std::vector<char>& b, size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b.at(at + i));
    return v;
}

Wav readWav(const std::vector<char>& b) {
    // An empty or short buffer, or one without the RIFF and WAVE tags, is refused before any chunk
    // is read.
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4))
        throw std::runtime_error("not a RIFF WAVE file");
    Wav w;
    bool haveFormat = false, haveData = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.data() + at, 4);
        const std::uint32_t size = le(b, at + 4, 4);
        if (at + 8 + size > b.size()) throw std::runtime_error("chunk runs past the end: " + id);
        if (id == "fmt ") {
            // The fields sit at fixed offsets into the chunk body: format at 0, channels at 2,
            // rate at 4, bits per sample at 14.
            w.format = static_cast<int>(le(b, at + 8, 2));
            w.channels = static_cast<int>(le(b, at + 10, 2));
            w.rate = static_cast<int>(le(b, at + 12, 4));
            w.bits = static_cast<int>(le(b, at + 22, 2));
            haveFormat = true;
        } else if (id == "data") {
            // Bytes are taken in pairs, so an odd last byte is dropped.
            for (size_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(static_cast<std::int16_t>(le(b, at + 8 + i, 2)));
            haveData = true;
        }
        // An odd-sized chunk is followed by one pad byte, which is skipped.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData) throw std::runtime_error("missing fmt or data chunk");
    return w;
}

// Both spellings of the death attack are checked here; the distinctness test skips the lower-case
// one.
const std::vector<std::string> kEffects = {
    "slash.wav",       "arrow.wav",        "Magic Swing.wav",  "slash combo-1.wav", "slash combo-2.wav",
    "sword power.wav", "lightning.wav",    "fireball.wav",     "Energy Bolt.wav",   "aerir.wav",
    "seffect.wav",     "Death attack.wav", "death attack.wav", "Time Erase.wav",
};

} // namespace

TEST(SoundEffects, EveryEffectIsShortUnclippedSixteenBitPcm) {
    for (const auto& name : kEffects) {
        SCOPED_TRACE(name);
        const auto path = findSound(name);
        ASSERT_TRUE(path.has_value()) << "missing";
        Wav w;
        ASSERT_NO_THROW(w = readWav(readBytes(*path)));
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.bits, 16);
        // Checked before seconds(), which divides by both.
        ASSERT_GT(w.rate, 0);
        ASSERT_GT(w.channels, 0);
        EXPECT_GT(w.seconds(), 0.1);
        EXPECT_LT(w.seconds(), 1.5);
        int peak = 0;
        for (std::int16_t s : w.samples)
            peak = std::max(peak, std::abs(int(s)));
        // Integer bounds: the peak must be under 31128 and over 3276.
        EXPECT_LT(peak, 32767 * 95 / 100) << "too close to full scale";
        EXPECT_GT(peak, 32767 / 10) << "hardly audible";
    }
}

TEST(SoundEffects, EveryEffectFadesInAndOut) {
    for (const auto& name : kEffects) {
        SCOPED_TRACE(name);
        const Wav w = readWav(readBytes(*findSound(name)));
        // At 44100 Hz stereo this is 44 * 2 = 88 samples.
        const size_t edge = static_cast<size_t>(w.rate / 1000) * w.channels; // one millisecond
        ASSERT_GT(w.samples.size(), 2 * edge);
        for (size_t i = 0; i < edge; ++i) {
            // Each edge sample must stay under 655.
            EXPECT_LT(std::abs(int(w.samples[i])), 32767 / 50) << "click at the start";
            EXPECT_LT(std::abs(int(w.samples[w.samples.size() - 1 - i])), 32767 / 50) << "click at the end";
        }
    }
}

TEST(SoundEffects, EveryActionSoundsDifferent) {
    std::set<std::vector<char>> seen;
    for (const auto& name : kEffects) {
        if (name == "death attack.wav") // the same file as "Death attack.wav"
            continue;
        // insert fails for a second file with identical bytes.
        EXPECT_TRUE(seen.insert(readBytes(*findSound(name))).second) << name;
    }
}

TEST(SoundEffects, ReaderRejectsWhatIsNotAWavFile) {
    // Empty input, a header with no chunks, and a data chunk claiming 100 bytes with only 2
    // present.
    const std::vector<std::vector<char>> broken = {
        {},
        {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, // no chunks
        {'R', 'I', 'F', 'F', 40,  0,   0, 0, 'W', 'A', 'V',
         'E', 'd', 'a', 't', 'a', 100, 0, 0, 0,   1,   2}, // runs past the end
    };
    for (const auto& bytes : broken)
        EXPECT_THROW(readWav(bytes), std::runtime_error);
}

// The music: every piece the game asks for is a type 1 MIDI file that parses,
// plays melody, harmony, bass and drums, lasts a minute or two and ends clean
// so it can loop; its render plays just as long.
#include "data_dir.h"
#include "midi_reader.h"

#include "platform/midi_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

using namespace assets_test;

namespace {

std::vector<std::string> allPieces() {
    std::vector<std::string> names;
    for (int n = 1; n <= 24; ++n)
        names.push_back("vrh" + std::to_string(n) + ".mid");
    names.push_back("battle.mid");
    for (int n = 2; n <= 8; ++n)
        names.push_back("battle" + std::to_string(n) + ".mid");
    for (const char* other : {"thief.mid", "boss.mid", "boss2.mid", "cred.mid"})
        names.push_back(other);
    return names;
}

MidiSummary readPiece(const std::string& name) {
    const auto path = findSound(name);
    if (!path) throw std::runtime_error(name + " is missing");
    return MidiReader(readBytes(*path)).read();
}

} // namespace

TEST(Music, EveryPieceParsesAndLastsOneToThreeMinutes) {
    for (const auto& name : allPieces()) {
        SCOPED_TRACE(name);
        MidiSummary piece;
        ASSERT_NO_THROW(piece = readPiece(name));
        EXPECT_EQ(piece.format, 1);
        EXPECT_GE(piece.trackCount, 2);
        EXPECT_GE(piece.seconds(), 45.0);
        EXPECT_LE(piece.seconds(), 180.0);
    }
}

TEST(Music, EveryPieceHasMelodyHarmonyBassAndDrums) {
    for (const auto& name : allPieces()) {
        SCOPED_TRACE(name);
        const MidiSummary piece = readPiece(name);
        std::set<int> pitchedChannels;
        bool drums = false;
        for (const MidiNote& n : piece.notes)
            if (n.channel == 9)
                drums = true;
            else
                pitchedChannels.insert(n.channel);
        EXPECT_TRUE(drums) << "no percussion on channel 10";
        EXPECT_GE(pitchedChannels.size(), 3u);
    }
}

TEST(Music, EveryPieceEndsCleanlyForLooping) {
    for (const auto& name : allPieces()) {
        SCOPED_TRACE(name);
        const MidiSummary piece = readPiece(name);
        EXPECT_EQ(piece.hangingNotes, 0);
        std::uint32_t firstNote = piece.endTick, lastOff = 0;
        for (const MidiNote& n : piece.notes) {
            firstNote = std::min(firstNote, n.on);
            lastOff = std::max(lastOff, n.off);
        }
        EXPECT_EQ(firstNote, 0u) << "the piece should start on its first beat";
        EXPECT_LE(lastOff, piece.endTick);
        // No long silence at the end: the last note stops within a beat of the loop point.
        EXPECT_GE(lastOff + static_cast<std::uint32_t>(piece.division), piece.endTick);
    }
}

TEST(Music, EveryPiecePassesTheGamesCheckOfAWholeFile) {
    for (const auto& name : allPieces()) {
        const std::vector<char> bytes = readBytes(*findSound(name));
        EXPECT_TRUE(platform::midiFileIsWhole(std::string_view(bytes.data(), bytes.size()))) << name;
    }
}

namespace {

std::uint64_t littleEndian(const std::vector<char>& b, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b.at(at + i));
    return v;
}

// The first and the last `bytes` bytes of a file, one after the other.
std::vector<char> headAndTail(const std::filesystem::path& path, std::size_t bytes) {
    std::ifstream in(path, std::ios::binary);
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
    const std::size_t head = std::min(bytes, size);
    const std::size_t tail = std::min(bytes, size - head);
    std::vector<char> out(head + tail);
    in.read(out.data(), static_cast<std::streamsize>(head));
    in.seekg(static_cast<std::streamoff>(size - tail));
    in.read(out.data() + head, static_cast<std::streamsize>(tail));
    return out;
}

} // namespace

// The render of a piece is Ogg Vorbis, stereo at 44.1 kHz, and lasts as long as the MIDI
// player plays the piece (the last page's sample position): the whole piece, then the
// last notes dying away (up to a quarter of a minute), so the end notice comes when it did.
TEST(Music, EveryPieceHasARenderOfItsLength) {
#ifndef VARNHOLM_MUSIC_RENDERED
    GTEST_SKIP() << "the music is not rendered in this build";
#endif
    for (const auto& name : allPieces()) {
        SCOPED_TRACE(name);
        const auto path = findSound(name.substr(0, name.size() - 4) + ".ogg");
        ASSERT_TRUE(path);
        // Only its first and last pages are needed.
        const std::vector<char> ogg = headAndTail(*path, 65536);
        ASSERT_GT(ogg.size(), 200u);
        ASSERT_EQ(std::string(ogg.data(), 4), "OggS");
        // The first packet, the identification header, follows the first page's segment table.
        const std::size_t packet = 27 + static_cast<unsigned char>(ogg[26]);
        ASSERT_EQ(std::string(ogg.data() + packet, 7), std::string("\x01vorbis"));
        EXPECT_EQ(littleEndian(ogg, packet + 11, 1), 2u);
        const std::uint64_t rate = littleEndian(ogg, packet + 12, 4);
        EXPECT_EQ(rate, 44100u);
        std::size_t lastPage = std::string_view(ogg.data(), ogg.size()).rfind("OggS");
        const double seconds =
            static_cast<double>(littleEndian(ogg, lastPage + 6, 8)) / static_cast<double>(rate);
        const double piece = readPiece(name).seconds();
        EXPECT_GE(seconds, piece);
        EXPECT_LE(seconds, piece + 15.0);
    }
}

TEST(Music, NoTwoPiecesAreTheSame) {
    std::set<std::vector<char>> seen;
    for (const auto& name : allPieces())
        EXPECT_TRUE(seen.insert(readBytes(*findSound(name))).second) << name;
}

TEST(Music, ReaderRejectsBrokenFiles) {
    const std::vector<std::vector<char>> broken = {
        {},
        {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1}, // header cut short
        {'M',        'T', 'h', 'd', 0,   0, 0, 6, 0, 1, 0,          1,  1,
         (char)0xE0, 'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, (char)0x90, 60, 100}, // no end of track
    };
    for (const auto& bytes : broken)
        EXPECT_THROW(MidiReader(bytes).read(), std::runtime_error);
}

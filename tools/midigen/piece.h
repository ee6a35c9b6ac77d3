// A piece of the game's music as described in the music sources: key, mode,
// tempo, metre, form and the instruments of its four parts.
#pragma once

#include <string>
#include <vector>

struct Piece {
    std::string file; // e.g. "vrh1.mid"
    unsigned seed = 1;
    int key = 0; // pitch class of the tonic, 0 = C
    std::string mode = "major";
    int tempo = 100;                        // quarter notes a minute
    std::string metre = "4/4";              // 4/4, 3/4 or 6/8
    std::string form = "AABA";              // one letter a section; equal letters share their tune
    int bars = 8;                           // bars a section
    int lead = 73, harmony = 48, bass = 32; // General MIDI programs, counted from 0
    int leadOctave = 5;                     // octave of the tonic the tune moves around (5 = middle C)
    std::string comp = "pad";               // how the harmony plays: pad, arp, strum, stab, waltz
    std::string bassline = "root";          // root, pulse, walk, gallop, octave
    std::string drums = "soft";             // pattern family, see drum table
    int energy = 1;                         // 1 calm .. 5 furious: note density, loudness, fills
};

// Reads every "piece" line of the description file.
std::vector<Piece> readPieces(const std::string& path);

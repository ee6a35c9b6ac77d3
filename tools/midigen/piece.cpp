/*
 * Parses the piece description file line by line. After everything from a '#' is dropped, each
 * line is either blank or a "piece" line naming the output file, followed by key=value settings
 * that override the Piece defaults. Unknown settings, words without '=' and unknown note names
 * throw, as do non-numeric values through std::stoi and std::stoul. Because main reads the whole
 * list before composing, one bad line stops the run before any piece is made.
 */
#include "piece.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace {

// Maps a tonic spelling to its pitch class 0..11; sharps and flats of the same note share a value,
// e.g. "Db" and "C#" both give 1. Matching is case-sensitive, so "c" throws.
int pitchClass(const std::string& name) {
    static const std::map<std::string, int> names{
        {"C", 0},  {"C#", 1}, {"Db", 1}, {"D", 2},  {"D#", 3}, {"Eb", 3},  {"E", 4},   {"F", 5}, {"F#", 6},
        {"Gb", 6}, {"G", 7},  {"G#", 8}, {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11}};
    const auto it = names.find(name);
    if (it == names.end()) throw std::runtime_error("unknown key: " + name);
    return it->second;
}

} // namespace

std::vector<Piece> readPieces(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::vector<Piece> pieces;
    for (std::string line; std::getline(in, line);) {
        // When there is no '#', find returns npos and substr keeps the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string first;
        // Blank and comment-only lines have no first word and are skipped.
        if (!(words >> first)) continue;
        if (first != "piece") throw std::runtime_error("expected 'piece': " + line);
        Piece p;
        words >> p.file;
        // A setting given twice on one line takes its last value.
        for (std::string kv; words >> kv;) {
            const auto eq = kv.find('=');
            if (eq == std::string::npos) throw std::runtime_error(p.file + ": expected key=value, got " + kv);
            const std::string key = kv.substr(0, eq), value = kv.substr(eq + 1);
            if (key == "seed")
                p.seed = static_cast<unsigned>(std::stoul(value));
            else if (key == "key")
                p.key = pitchClass(value);
            else if (key == "mode")
                p.mode = value;
            else if (key == "tempo")
                p.tempo = std::stoi(value);
            else if (key == "metre")
                p.metre = value;
            else if (key == "form")
                p.form = value;
            else if (key == "bars")
                p.bars = std::stoi(value);
            else if (key == "lead")
                p.lead = std::stoi(value);
            else if (key == "harmony")
                p.harmony = std::stoi(value);
            else if (key == "bass")
                p.bass = std::stoi(value);
            else if (key == "octave")
                p.leadOctave = std::stoi(value);
            else if (key == "comp")
                p.comp = value;
            else if (key == "bassline")
                p.bassline = value;
            else if (key == "drums")
                p.drums = value;
            else if (key == "energy")
                p.energy = std::stoi(value);
            else
                throw std::runtime_error(p.file + ": unknown setting " + key);
        }
        // Pieces are kept in file order, which is the order main composes them in.
        pieces.push_back(p);
    }
    return pieces;
}

// sfxgen: mixes the battle sound effects described in a text file into
// 16-bit mono WAV files.
// Usage: sfxgen <effects.txt> <output folder>
//
// The file holds blocks:
//   effect <file name, may contain spaces>
//     <layer kind> key=value ...
//   end
#include "synth.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace {

// Little-endian, low byte first; put32 writes the low half before the high half, so both match the
// WAV layout.
void put16(std::ofstream& out, std::uint16_t v) {
    out.put(char(v & 0xff)).put(char(v >> 8));
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// Writes a 44-byte PCM header, then one 16-bit sample per float; a file that cannot be opened
// throws, and main exits with 1.
void writeWav(const std::string& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts what follows its own 8 bytes: 36 header bytes plus the data.
    put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2); // bytes per second
    put16(out, 2);               // block align
    put16(out, 16);              // bits per sample
    out.write("data", 4);
    put32(out, bytes);
    // Scaled by 32767 and rounded; the signed-to-unsigned cast keeps the two's-complement bits, so
    // -1.0 is stored as bytes 01 80.
    for (float v : samples)
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767.0))));
}

// Folds each byte in by xor then multiply, so one name always yields one seed and a regenerated
// file repeats its noise exactly.
std::uint32_t seedOf(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return h;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: sfxgen <effects.txt> <output folder>\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error(std::string("cannot open ") + argv[1]);
        std::string name;
        std::vector<float> mix;
        int layer = 0;
        for (std::string line; std::getline(in, line);) {
            line = line.substr(0, line.find('#'));
            std::istringstream words(line);
            std::string kind;
            if (!(words >> kind)) continue;
            if (kind == "effect") {
                // The rest of the line, trailing spaces trimmed, is the file name, so names may
                // hold spaces.
                std::getline(words >> std::ws, name);
                while (!name.empty() && name.back() == ' ')
                    name.pop_back();
                mix.clear();
                layer = 0;
            } else if (kind == "end") {
                finishMix(mix, 0.85);
                writeWav(std::string(argv[2]) + "/" + name, mix);
            } else {
                Settings settings;
                for (std::string kv; words >> kv;) {
                    const auto eq = kv.find('=');
                    if (eq == std::string::npos)
                        throw std::runtime_error(name + ": expected key=value, got " + kv);
                    // std::stod throws on a value that is not a number, ending the run with exit
                    // code 1.
                    settings[kv.substr(0, eq)] = std::stod(kv.substr(eq + 1));
                }
                // The name's seed plus the layer's index: layers of one effect differ from each
                // other, yet each run repeats them.
                addLayer(mix, kind, settings, seedOf(name) + layer++);
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "sfxgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

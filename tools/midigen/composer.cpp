/*
 * Turns a Piece description into a five-track MIDI file: a conductor track with tempo and time
 * signature, then melody, harmony, bass and drums on their own channels. write repeats the form
 * until the music lasts at least a minute. plan builds each section letter's chord roots and tune
 * once, with melody shaping the tune through rhythm and nearestChordTone. section sends the tune
 * to the lead track and calls chordBar, bassBar and drumBar for each bar. Every random draw goes
 * through roll on seeded mt19937 streams, so the same piece yields the same file.
 */
#include "composer.h"

#include "midi_file.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <stdexcept>

namespace {

constexpr int kTicksPerQuarter = 480;
// A sixteenth (120 ticks) is the unit all bar positions and lengths are counted in: a 4/4 bar has
// 16 of them, a 3/4 or 6/8 bar 12.
constexpr int kSixteenth = kTicksPerQuarter / 4;
constexpr int kLead = 0, kHarmony = 1, kBass = 2, kDrums = 9;
// Far below the 6 to 17 range that melody clamps degrees to, so it never equals a sounding degree.
constexpr int kRest = -100;     // a tune note that is silent
constexpr int kTuneCentre = 11; // scale degree the tune moves around: the third above the upper tonic

// Semitones above the key for the seven scale degrees; harmonic is the minor scale with a raised
// seventh, which pitch lowers again except over the dominant.
const std::map<std::string, std::vector<int>> kModes{
    {"major", {0, 2, 4, 5, 7, 9, 11}},    {"minor", {0, 2, 3, 5, 7, 8, 10}},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}},   {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
    {"lydian", {0, 2, 4, 6, 7, 9, 11}},   {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
    {"harmonic", {0, 2, 3, 5, 7, 8, 11}},
};

// Chord roots as scale degrees (0 = tonic), one chord a bar.
const std::vector<std::vector<int>> kBrightProgressions{
    {0, 4, 5, 3}, {0, 3, 4, 0}, {0, 5, 1, 4}, {0, 3, 5, 4}, {0, 1, 3, 4}, {5, 3, 0, 4}, {3, 4, 2, 5}};
const std::vector<std::vector<int>> kDarkProgressions{{0, 5, 2, 6}, {0, 3, 4, 0}, {0, 6, 5, 4}, {0, 3, 6, 2},
                                                      {0, 1, 0, 6}, {5, 6, 0, 0}, {3, 4, 0, 5}};

struct DrumRow {
    int key;           // General MIDI percussion key
    std::string steps; // one character a sixteenth
};

bool isBright(const std::string& mode) {
    return mode == "major" || mode == "lydian" || mode == "mixolydian";
}

class Composer {
  public:
    Composer(const Piece& p) : p_(p), rng_(p.seed) {
        const auto it = kModes.find(p.mode);
        if (it == kModes.end()) throw std::runtime_error(p.file + ": unknown mode " + p.mode);
        scale_ = it->second;
        if (p.metre == "4/4")
            barUnits_ = 16;
        else if (p.metre == "3/4" || p.metre == "6/8")
            barUnits_ = 12;
        else
            throw std::runtime_error(p.file + ": unknown metre " + p.metre);
    }

    double write(const std::string& path) {
        // Tempo counts quarter notes a minute, and a bar holds barUnits_/4 quarters. Example: form
        // "AB" of 8 bars at tempo 140 in 4/4 gives 1.714 s a bar and 27.4 s a pass, so passes
        // climbs to 3 and the piece lasts 82.3 s.
        const double barSeconds = barUnits_ / 4.0 * 60.0 / p_.tempo;
        const int formBars = static_cast<int>(p_.form.size()) * p_.bars;
        int passes = 1;
        while (passes * formBars * barSeconds < 60)
            ++passes;
        const double seconds = passes * formBars * barSeconds;
        if (seconds > 118)
            throw std::runtime_error(p_.file + ": too long, " + std::to_string(seconds) + " s");

        setUp();
        int bar = 0;
        for (int pass = 0; pass < passes; ++pass)
            for (size_t s = 0; s < p_.form.size(); ++s) {
                const bool last = pass == passes - 1 && s + 1 == p_.form.size();
                section(p_.form[s], bar, last, pass);
                bar += p_.bars;
            }
        // End of the last bar in ticks: 32 bars of 4/4 end at 32 × 16 × 120 = 61440.
        const std::uint32_t end = static_cast<std::uint32_t>(bar) * barUnits_ * kSixteenth;
        writeMidiFile(path, kTicksPerQuarter, {conductor_, lead_, harmony_, bass_, drums_}, end);
        return seconds;
    }

  private:
    // mt19937 itself is the same everywhere; the standard distributions are not, so draw by hand.
    int roll(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
    std::uint32_t at(int bar, int unit) const {
        return static_cast<std::uint32_t>((bar * barUnits_ + unit) * kSixteenth);
    }

    // Pitch of a scale degree over the chord on `chordRoot`; degrees past 6 climb into
    // the next octave. Harmonic minor raises its seventh only over the dominant.
    int pitch(int degree, int octave, int chordRoot) const {
        // Floor division, so negative degrees fall into lower octaves: degree -1 gives o = -1 and
        // d = 6, the seventh an octave down; degree 9 gives o = 1 and d = 2.
        const int o = degree >= 0 ? degree / 7 : (degree - 6) / 7;
        const int d = degree - o * 7;
        const bool lowered = p_.mode == "harmonic" && d == 6 && chordRoot != 4;
        return 12 * (octave + o) + p_.key + scale_[d] - (lowered ? 1 : 0);
    }

    void setUp() {
        conductor_.name = p_.file;
        // The tempo meta event (0x51) holds microseconds a quarter as three big-endian bytes,
        // 500000 at tempo 120; the time signature (0x58) gives its denominator as a power of two,
        // so 6/8 writes 3.
        const std::uint32_t usPerQuarter = 60000000u / static_cast<std::uint32_t>(p_.tempo);
        conductor_.meta(
            0, 0x51,
            {std::uint8_t(usPerQuarter >> 16), std::uint8_t(usPerQuarter >> 8), std::uint8_t(usPerQuarter)});
        if (p_.metre == "6/8")
            conductor_.meta(0, 0x58, {6, 3, 24, 8});
        else if (p_.metre == "3/4")
            conductor_.meta(0, 0x58, {3, 2, 24, 8});
        else
            conductor_.meta(0, 0x58, {4, 2, 24, 8});
        lead_.name = "Melody";
        harmony_.name = "Harmony";
        bass_.name = "Bass";
        drums_.name = "Drums";
        // With energy 3, loud is 99: lead 104, bass 99, drums 89, harmony 81. Controllers 7, 10
        // and 91 set volume, pan (64 centre) and reverb depth at tick 0.
        const int loud = 84 + 5 * p_.energy;
        struct Part {
            MidiTrack& t;
            int ch;
            int prog;
            int vol;
            int pan;
        };
        for (Part part :
             {Part{lead_, kLead, p_.lead, loud + 5, 72}, Part{harmony_, kHarmony, p_.harmony, loud - 18, 44},
              Part{bass_, kBass, p_.bass, loud, 64}, Part{drums_, kDrums, 0, loud - 10, 64}}) {
            part.t.controller(0, part.ch, 7, part.vol);
            part.t.controller(0, part.ch, 10, part.pan);
            part.t.controller(0, part.ch, 91, 40);
            if (part.ch != kDrums) part.t.program(0, part.ch, part.prog);
        }
    }

    struct SectionPlan {
        std::vector<int> chords;               // one root a bar
        std::vector<std::pair<int, int>> tune; // (units, degree or kRest)
    };

    SectionPlan& plan(char letter) {
        auto it = plans_.find(letter);
        if (it != plans_.end()) return it->second;
        // Each letter draws from its own stream, so a section sounds the same each time it returns.
        std::mt19937 saved = rng_;
        // Seeding from the piece seed and the letter, then restoring the main stream, makes a plan
        // independent of when it is first asked for and leaves the main stream's later draws
        // unchanged.
        rng_.seed(p_.seed * 7919u + static_cast<unsigned>(letter));
        SectionPlan sp;
        const auto& table = isBright(p_.mode) ? kBrightProgressions : kDarkProgressions;
        std::vector<int> prog = table[roll(static_cast<int>(table.size()))];
        // The opening section must start on the tonic, so its progression is redrawn until the
        // first root is 0.
        if (letter == p_.form[0])
            while (prog[0] != 0)
                prog = table[roll(static_cast<int>(table.size()))];
        // The four roots repeat: 8 bars of {0, 4, 5, 3} in major become 0 4 5 3 0 4 4 0 after the
        // cadence below. A section needs at least two bars.
        for (int b = 0; b < p_.bars; ++b)
            sp.chords.push_back(prog[b % 4]);
        // The dominant (in the phrygian mode the chord a half step up) leads into...
        sp.chords[p_.bars - 2] = p_.mode == "phrygian" ? 1 : 4;
        sp.chords[p_.bars - 1] = 0; // ...the tonic at the end of every section
        sp.tune = melody(sp.chords);
        rng_ = saved;
        return plans_[letter] = sp;
    }

    // Picks one bar pattern in eighths summing to the bar (8 in 4/4, 6 otherwise) and returns it
    // in sixteenths; closing patterns end on a long note. At energy 4 or more a single eighth
    // splits into two sixteenths one time in three, keeping the total.
    std::vector<int> rhythm(bool closing) {
        const bool calm = p_.energy <= 2;
        std::vector<std::vector<int>> eighths; // in eighths
        if (barUnits_ == 16) {
            if (closing)
                eighths = {{2, 2, 4}, {4, 4}, {8}, {3, 5}};
            else if (calm)
                eighths = {{4, 4}, {2, 2, 4}, {3, 1, 4},    {2, 2, 2, 2},
                           {6, 2}, {4, 2, 2}, {2, 1, 1, 4}, {3, 1, 2, 2}};
            else
                eighths = {{2, 2, 2, 2},       {1, 1, 2, 2, 2}, {2, 1, 1, 2, 2},
                           {1, 1, 1, 1, 2, 2}, {3, 3, 2},       {2, 2, 1, 1, 2}};
        } else {
            if (closing)
                eighths = {{2, 4}, {6}, {4, 2}};
            else if (calm)
                eighths = {{4, 2}, {2, 2, 2}, {3, 3}, {3, 1, 2}};
            else
                eighths = {{2, 1, 1, 2}, {1, 1, 1, 1, 2}, {3, 1, 1, 1}, {2, 2, 1, 1}};
        }
        std::vector<int> units;
        for (int e : eighths[roll(static_cast<int>(eighths.size()))]) {
            if (p_.energy >= 4 && e == 1 && !closing && roll(3) == 0) {
                units.push_back(1); // a quick pair of sixteenths
                units.push_back(1);
            } else {
                units.push_back(2 * e);
            }
        }
        return units;
    }

    // The chord tone closest to `from`; between two equally close, the one nearer
    // the middle of the tune's range, so the tune does not sink or climb for good.
    int nearestChordTone(int from, int root) {
        // Tries every degree within four of from that lies 0, 2 or 4 steps above the root;
        // distance weighs ten times the pull to kTuneCentre. From 10 over root 0, both 9 and 11
        // are one away, scoring 12 and 10, so 11 wins.
        int best = from, bestScore = 999;
        for (int d = from - 4; d <= from + 4; ++d) {
            const int rel = ((d - root) % 7 + 7) % 7;
            const int score = 10 * std::abs(d - from) + std::abs(d - kTuneCentre);
            if ((rel == 0 || rel == 2 || rel == 4) && score < bestScore) {
                best = d;
                bestScore = score;
            }
        }
        return best;
    }

    // The tune of one section: two four-bar phrases, the second answering the first.
    std::vector<std::pair<int, int>> melody(const std::vector<int>& chords) {
        std::vector<std::pair<int, int>> tune;
        std::vector<std::vector<int>> phraseRhythm;
        // One rhythm for each bar of the phrase, the fourth closing; bars 4 on reuse them, so the
        // answer echoes the first phrase.
        for (int b = 0; b < 4; ++b)
            phraseRhythm.push_back(rhythm(b == 3));
        int degree = nearestChordTone(kTuneCentre, chords[0]);
        for (int b = 0; b < p_.bars; ++b) {
            const bool phraseEnd = b % 4 == 3;
            std::vector<int> units = phraseRhythm[b % 4];
            if (b >= 4 && !phraseEnd && roll(3) == 0) units = rhythm(false); // the answer varies a little
            int pos = 0;
            for (size_t i = 0; i < units.size(); ++i) {
                // Strong beats are the bar's first unit and its middle: unit 8 in 4/4, unit 6 in
                // 3/4 and 6/8.
                const bool strong = pos == 0 || pos * 2 == barUnits_;
                const bool lastNote = phraseEnd && i + 1 == units.size();
                if (lastNote) {
                    // Close on the chord: the tonic at the end of the section, else its third or fifth.
                    degree = b == p_.bars - 1 ? (degree > kTuneCentre ? 14 : 7)
                                              : nearestChordTone(degree, chords[b]);
                } else if (strong) {
                    const int before = degree;
                    // On strong beats the tune drifts by -1, 0 or +1 and snaps to a chord tone; if
                    // it stayed put, two times in three it moves two steps toward the centre
                    // instead.
                    degree = nearestChordTone(degree + roll(3) - 1, chords[b]);
                    if (degree == before && roll(3) != 0) // rather move to the next chord tone
                        degree = nearestChordTone(degree + (degree < kTuneCentre ? 2 : -2), chords[b]);
                } else {
                    // Mostly steps, now and then a skip, leaning back towards the middle.
                    const int r = roll(10);
                    // Weights over ten draws: at the centre 4 up, 4 down, one skip up, one skip
                    // down; below 8 it is 6 up and 2 down; above 14, 3 up and 5 down.
                    const int up = degree < kTuneCentre - 3 ? 6 : degree > kTuneCentre + 3 ? 3 : 4;
                    degree += r < up ? 1 : r < 8 ? -1 : r < 9 ? 2 : -2;
                }
                degree = std::clamp(degree, kTuneCentre - 5, kTuneCentre + 6);
                // Only calm music (energy 2 or less) rests, and only on a weak beat that does not
                // end a phrase, one time in eight.
                const bool rest = !strong && !lastNote && p_.energy <= 2 && roll(8) == 0;
                tune.emplace_back(units[i], rest ? kRest : degree);
                pos += units[i];
            }
        }
        return tune;
    }

    void section(char letter, int firstBar, bool last, int pass) {
        const SectionPlan& sp = plan(letter);
        const int velocity = 70 + 8 * p_.energy;
        // Melody
        int unit = firstBar * barUnits_;
        // The whole section's melody comes first, then the accompaniment bar by bar; this order of
        // roll draws is what fixes the output for a seed.
        for (const auto& [units, degree] : sp.tune) {
            if (degree != kRest) {
                const int len = units * kSixteenth * 9 / 10;
                // Degrees 7 and up climb one octave, so the tune around degree 11 sounds in
                // leadOctave itself. At energy 3 the velocity is 94 ± 4, plus 8 on a downbeat.
                lead_.note(static_cast<std::uint32_t>(unit * kSixteenth), static_cast<std::uint32_t>(len),
                           kLead, pitch(degree, p_.leadOctave - 1, sp.chords[unit / barUnits_ - firstBar]),
                           velocity + roll(9) - 4 + (unit % barUnits_ == 0 ? 8 : 0));
            }
            unit += units;
        }
        for (int b = 0; b < p_.bars; ++b) {
            const int bar = firstBar + b;
            const int root = sp.chords[b];
            chordBar(bar, root, pass);
            bassBar(bar, root, b == p_.bars - 1 && last);
            drumBar(bar, b == 0, b == p_.bars - 1);
        }
    }

    void chordBar(int bar, int root, int pass) {
        const int v = 50 + 6 * p_.energy;
        // Root, third and fifth in octave 4, built with the chord's own root, so harmonic minor's
        // dominant keeps its raised seventh as its third.
        const std::vector<int> tones{pitch(root, 4, root), pitch(root + 2, 4, root),
                                     pitch(root + 4, 4, root)};
        const int beat = barUnits_ == 16 ? 4 : (p_.metre == "6/8" ? 6 : 4);
        auto chord = [&](int unit, int len, int vel) {
            for (int t : tones)
                harmony_.note(at(bar, unit), static_cast<std::uint32_t>(len * kSixteenth - 10), kHarmony, t,
                              vel);
        };
        const std::string comp =
            (p_.comp == "pad" && pass > 0) ? "strum" : p_.comp; // the repeat moves a little more
        if (comp == "pad") {
            chord(0, barUnits_, v);
        } else if (comp == "strum") {
            for (int u = 0; u < barUnits_; u += barUnits_ / 2)
                chord(u, barUnits_ / 2, v + (u == 0 ? 6 : 0));
        } else if (comp == "waltz") {
            // Beats two and three only (units 4 and 8 of a 3/4 bar), leaving the downbeat to the
            // bass; in 4/4 it plays 4, 8 and 12.
            for (int u = 4; u < barUnits_; u += 4)
                chord(u, 3, v);
        } else if (comp == "stab") {
            for (int u = 2; u < barUnits_; u += 4)
                chord(u, 2, v + 6);
        } else if (comp == "arp") {
            const int order[] = {0, 1, 2, 1};
            for (int u = 0, i = 0; u < barUnits_; u += 2, ++i) {
                // Eighths cycle root, third, fifth, third; notes 4 to 7 of every eight are an
                // octave up, so a 4/4 bar climbs once.
                const int t = tones[order[i % 4]] + (i % 8 >= 4 ? 12 : 0);
                harmony_.note(at(bar, u), 2 * kSixteenth - 10, kHarmony, t, v + (u % beat == 0 ? 8 : 0));
            }
        } else {
            throw std::runtime_error(p_.file + ": unknown accompaniment " + p_.comp);
        }
    }

    void bassBar(int bar, int root, bool finalBar) {
        const int v = 80 + 6 * p_.energy;
        // The fifth is taken an octave down, so it always sits below the root.
        const int r = pitch(root, 3, root), fifth = pitch(root + 4, 3, root) - 12;
        auto n = [&](int unit, int len, int key, int vel) {
            bass_.note(at(bar, unit), static_cast<std::uint32_t>(len * kSixteenth - 10), kBass, key, vel);
        };
        // The last bar of the piece holds the root for the whole bar; a root line in 4/4 otherwise
        // plays root then fifth in halves.
        if (finalBar || p_.bassline == "root") {
            if (barUnits_ == 16 && !finalBar) {
                n(0, 8, r, v);
                n(8, 8, fifth, v - 8);
            } else {
                n(0, barUnits_, r, v);
            }
        } else if (p_.bassline == "pulse") {
            for (int u = 0; u < barUnits_; u += 2)
                n(u, 2, r, v - (u % 4 ? 12 : 0));
        } else if (p_.bassline == "octave") {
            for (int u = 0; u < barUnits_; u += 2)
                n(u, 2, (u / 2) % 2 ? r + 12 : r, v - (u % 4 ? 8 : 0));
        } else if (p_.bassline == "walk") {
            const int third = pitch(root + 2, 3, root);
            // Quarters on root, third, fifth (back above the root) and third, only the first at
            // full velocity; a 12-unit bar plays just root, third, fifth.
            const std::vector<int> steps{r, third, fifth + 12, third};
            for (int u = 0, i = 0; u < barUnits_; u += 4, ++i)
                n(u, 4, steps[i % 4], v - (i ? 10 : 0));
        } else if (p_.bassline == "gallop") {
            // Each beat is an eighth and two sixteenths, with the bar's very last sixteenth on the
            // fifth.
            for (int u = 0; u < barUnits_; u += 4) {
                n(u, 2, r, v);
                n(u + 2, 1, r, v - 15);
                n(u + 3, 1, u == barUnits_ - 4 ? fifth : r, v - 15);
            }
        } else {
            throw std::runtime_error(p_.file + ": unknown bass line " + p_.bassline);
        }
    }

    // One bar of a drum pattern: a row of steps per instrument, "x" loud, "o" soft.
    void drumBar(int bar, bool sectionStart, bool sectionEnd) {
        std::vector<DrumRow> rows = table();
        if (sectionEnd && p_.energy >= 2) {
            // A fill over the last beat (two beats when the music runs hot) leads back in.
            const int from = barUnits_ - (p_.energy >= 4 ? 8 : 4);
            for (DrumRow& row : rows)
                for (int u = from; u < barUnits_; ++u)
                    row.steps[u] = '.';
            const int toms[] = {50, 48, 47, 45, 43, 41};
            // At energy 3 or more there is a hit on every sixteenth, walking down the toms two
            // hits each (energy 4 in 4/4: 50 50 48 48 47 47 45 45); at energy 2 the hits are snare
            // eighths. Hits on odd units are soft.
            for (int u = from, i = 0; u < barUnits_; u += (p_.energy >= 3 ? 1 : 2), ++i) {
                DrumRow hit{p_.energy >= 3 ? toms[(i / 2) % 6] : 38, std::string(barUnits_, '.')};
                hit.steps[u] = u % 2 ? 'o' : 'x';
                rows.push_back(hit);
            }
        }
        const int v = 70 + 9 * p_.energy;
        for (const DrumRow& row : rows)
            for (int u = 0; u < barUnits_ && u < static_cast<int>(row.steps.size()); ++u)
                if (row.steps[u] != '.')
                    drums_.note(at(bar, u), kSixteenth / 2, kDrums, row.key,
                                (row.steps[u] == 'x' ? v : v - 25) + roll(7) - 3);
        if (sectionStart && p_.energy >= 3) drums_.note(at(bar, 0), kSixteenth, kDrums, 49, v);
    }

    // Patterns are looked up by name for the bar length: sixteen steps in 4/4, twelve otherwise. A
    // name missing for the metre, such as waltz in 4/4, throws.
    std::vector<DrumRow> table() const {
        const std::string& d = p_.drums;
        if (barUnits_ == 16) {
            if (d == "soft")
                return {{36, "x.......o......."}, {42, "o...o...o...o..."}, {37, "........o......."}};
            if (d == "folk")
                return {{36, "x.......x......."}, {54, "..o...o...o...o."}, {37, "....o.......o..."}};
            if (d == "march")
                return {{36, "x.......x......."}, {38, "....x.o.....x.oo"}, {42, "o.o.o.o.o.o.o.o."}};
            if (d == "rock")
                return {{36, "x.....o.x......."}, {38, "....x.......x..."}, {42, "x.o.x.o.x.o.x.o."}};
            if (d == "driving")
                return {{36, "x.o.x...x.o.x..."}, {38, "....x.......x..o"}, {42, "xoxoxoxoxoxoxoxo"}};
            if (d == "epic")
                return {{36, "x..ox..ox..ox..o"},
                        {38, "....x.......x.x."},
                        {46, "x.......x......."},
                        {47, "..........o...o."}};
            if (d == "sneak")
                return {{36, "x.......x..o...."}, {37, "...o.......o..o."}, {42, "o.o.o.o.o.o.o.o."}};
            if (d == "ritual")
                return {{36, "x.......x.....o."}, {45, "....o.......o..."}, {54, "o...o...o...o..."}};
            if (d == "gallop")
                return {{36, "x.oox.oox.oox.oo"}, {38, "....x.......x..."}, {51, "x.x.x.x.x.x.x.x."}};
        } else {
            if (d == "waltz") return {{36, "x..........."}, {42, "....o...o..."}, {37, "....o...o..."}};
            if (d == "jig") return {{36, "x.....x....."}, {54, "o.oo.oo.oo.o"}, {37, "......o....."}};
            if (d == "soft") return {{36, "x..........."}, {42, "o...o...o..."}};
            if (d == "ritual") return {{36, "x.....o....."}, {45, "......x....."}, {54, "o.....o....."}};
            if (d == "epic") return {{36, "x..ox..ox..o"}, {38, "......x....."}, {46, "x..........."}};
        }
        throw std::runtime_error(p_.file + ": no drum pattern " + d + " in " + p_.metre);
    }

    // Held by reference: the Piece must outlive the Composer, as it does in composePiece.
    const Piece& p_;
    std::mt19937 rng_;
    std::vector<int> scale_;
    int barUnits_ = 16;
    std::map<char, SectionPlan> plans_;
    MidiTrack conductor_, lead_, harmony_, bass_, drums_;
};

} // namespace

double composePiece(const Piece& piece, const std::string& path) {
    return Composer(piece).write(path);
}

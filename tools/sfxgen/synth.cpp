/*
 * Renders sound layers sample by sample into one shared float buffer, then normalizes it. addLayer
 * picks an oscillator, filtered noise, FM bell, crackle or ticks by kind, shapes it with wave,
 * glide, Filter or Random, multiplies by gain and an envelope, and adds it into the buffer at its
 * start time. Layers sum, so overlapping ones can exceed 1; finishMix runs once after every layer
 * of an effect, scaling the whole mix to a peak and fading its ends.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double kPi = 3.14159265358979323846;

double get(const Settings& s, const std::string& key, double fallback) {
    const auto it = s.find(key);
    return it == s.end() ? fallback : it->second;
}

// Exponential glide from a to b as t goes 0..1.
double glide(double a, double b, double t) {
    // Exponential, so equal steps of t multiply the value evenly: 440 to 880 gives about 622 at
    // t=0.5. b/a must be positive for a real result.
    return a * std::pow(b / a, t);
}

// x is the fraction of the layer elapsed. Held at x=0.9 gives 0.5; percussive reaches exactly 0
// only through the (1 - x) factor, as exp(-5) alone leaves about 0.007.
double envelope(int shape, double t, double dur) {
    const double x = t / dur;
    switch (shape) {
    case 1: // swell: rise to the middle, fall away
        return std::sin(kPi * x);
    case 2: { // held: quick rise, level, soft release over the last fifth
        const double rise = std::min(1.0, t / 0.01);
        return rise * (x > 0.8 ? (1 - x) / 0.2 : 1.0);
    }
    default: { // percussive: 3 ms rise, exponential fall
        const double rise = std::min(1.0, t / 0.003);
        return rise * std::exp(-5.0 * x) * (1 - x);
    }
    }
}

double wave(const std::string& shape, double phase) {
    const double p = phase - std::floor(phase);
    if (shape == "square") return p < 0.5 ? 0.6 : -0.6;
    if (shape == "saw") return 2 * p - 1;
    if (shape == "tri") return 1 - 4 * std::abs(p - 0.5);
    return std::sin(2 * kPi * p);
}

struct Random {
    std::uint32_t state;
    double next() // -1..1
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state / 4294967295.0) * 2 - 1;
    }
};

// State-variable filter: band-pass or low-pass output with a moving cutoff.
struct Filter {
    double low = 0, band = 0;
    double run(double in, double cutoff, double q) {
        // Capping the cutoff at a sixth of the rate caps f at 2·sin(pi/6) = 1. Only the band-pass
        // output is returned; low is kept as state for the next sample.
        const double f = 2 * std::sin(kPi * std::min(cutoff, kSampleRate / 6.0) / kSampleRate);
        low += f * band;
        const double high = in - low - q * band;
        band += f * high;
        return band;
    }
};

} // namespace

void addLayer(std::vector<float>& mix, const std::string& kind, const Settings& s, std::uint32_t seed) {
    const double at = get(s, "at", 0), dur = get(s, "dur", 0.3), gain = get(s, "gain", 0.5);
    const int env = static_cast<int>(get(s, "env", 0));
    const int first = static_cast<int>(at * kSampleRate);
    const int count = static_cast<int>(dur * kSampleRate);
    // With at=0.1 and dur=0.3 the layer starts at sample 4410 and spans 13230, so the mix grows to
    // 17640. It never shrinks, and overlapping layers add.
    if (first + count > static_cast<int>(mix.size())) mix.resize(first + count, 0.0f);
    Random random{seed * 2654435761u + 12345u};
    Filter filter;
    double phase = 0, phase2 = 0;
    const std::string shapes[] = {"sine", "square", "saw", "tri"};
    const std::string shape = shapes[static_cast<int>(get(s, "wave", 0)) % 4];
    // Settings read once, not per sample.
    const double f0 = get(s, "f0", 440), f1 = get(s, "f1", 440);
    const double vdepth = get(s, "vdepth", 0), vrate = get(s, "vrate", 0), detune = get(s, "detune", 0);
    // cm defaults to c1, so without it the cutoff glides c0 to c1 over the first half and holds c1
    // over the second.
    const double c0 = get(s, "c0", 1000), c1 = get(s, "c1", 1000), cm = get(s, "cm", c1),
                 q = get(s, "q", 0.7);
    const double bellF = get(s, "f", 1000), ratio = get(s, "ratio", 1.41), index = get(s, "index", 3);
    const double density = get(s, "density", 0.002), every = get(s, "every", 0.1), tickF = get(s, "f", 2000);
    const double trem = get(s, "trem", 0);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        const double x = t / dur;
        double v = 0;
        if (kind == "tone") {
            const double vib = 1 + vdepth * std::sin(2 * kPi * vrate * t);
            phase += glide(f0, f1, x) * vib / kSampleRate;
            v = wave(shape, phase);
            if (detune > 0) { // a second voice slightly apart, for beating
                // With detune 0.01 at 440 Hz the second voice runs at 444.4 Hz, beating 4.4 times
                // a second; averaging the two keeps the sum within -1..1.
                phase2 += glide(f0, f1, x) * (1 + detune) / kSampleRate;
                v = 0.5 * (v + wave(shape, phase2));
            }
        } else if (kind == "noise") {
            const double cutoff = x < 0.5 ? glide(c0, cm, x * 2) : glide(cm, c1, (x - 0.5) * 2);
            v = filter.run(random.next(), cutoff, q) * 1.5;
        } else if (kind == "bell") {
            // Two-operator FM: a metallic ring that mellows as it fades.
            phase2 += bellF * ratio / kSampleRate;
            // The modulation depth falls linearly to 0, so the ring ends as a pure sine.
            const double mod = index * (1 - x) * std::sin(2 * kPi * phase2);
            phase += bellF / kSampleRate;
            v = std::sin(2 * kPi * phase + mod);
        } else if (kind == "crackle") {
            // Here phase is a decaying pop amplitude: it jumps to 1 on a density fraction of
            // samples (about 88 a second at 0.002) and halves in about 139 samples.
            if ((random.next() + 1) / 2 < density) phase = 1;
            phase *= 0.995;
            v = phase * random.next();
        } else if (kind == "ticks") {
            const double local = std::fmod(t, every);
            // A 6 ms sine burst fading linearly to 0, repeated every `every` seconds.
            v = local < 0.006 ? std::sin(2 * kPi * tickF * local) * (1 - local / 0.006) : 0;
        } else {
            throw std::runtime_error("unknown layer kind: " + kind);
        }
        if (trem > 0) v *= 0.6 + 0.4 * std::sin(2 * kPi * trem * t);
        mix[first + i] += static_cast<float>(v * gain * envelope(env, t, dur));
    }
}

void finishMix(std::vector<float>& mix, double peak) {
    float top = 0;
    for (float v : mix)
        top = std::max(top, std::abs(v));
    const double scale = top > 0 ? peak / top : 0;
    const int fadeIn = kSampleRate * 10 / 1000, fadeOut = kSampleRate * 30 / 1000;
    const int n = static_cast<int>(mix.size());
    for (int i = 0; i < n; ++i) {
        double g = scale;
        // Soft (squared) ramps at both ends.
        if (i < fadeIn) g *= std::pow(double(i) / fadeIn, 2);
        if (i >= n - fadeOut) g *= std::pow(double(n - 1 - i) / fadeOut, 2);
        mix[i] = static_cast<float>(mix[i] * g);
    }
}

#include "art/synth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "art/args.h"

namespace art {

std::vector<int16_t> synthesise(const eng::Sound& s, int rate, int steps_per_second) {
    const size_t n = static_cast<size_t>(static_cast<double>(s.length) * rate / std::max(1, steps_per_second));
    std::vector<int16_t> out(n);
    if (n == 0) return out;
    // A small deterministic generator seeded by the name: the same sound each run.
    uint32_t seed = static_cast<uint32_t>(std::hash<std::string>{}(s.name)) | 1u;
    auto noise = [&seed] {
        seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
        return static_cast<double>(seed) / 2147483648.0 - 1.0;
    };
    const Args a(s.args);
    const double pitch = a.number("pitch", 110 + (seed % 220));
    const double dur = static_cast<double>(n) / rate;
    constexpr double kTau = 6.28318530718;
    double phase = 0, low = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate, u = t / dur;
        const double attack = std::min(1.0, t / 0.005);
        double v = 0;
        if (s.kind == "impact") {
            // Noise burst with a falling low tone.
            low += (noise() - low) * 0.25;
            phase += kTau * (pitch * 0.6 * (1 - 0.5 * u)) / rate;
            v = (0.7 * low + 0.5 * std::sin(phase)) * std::exp(-u * 6);
        } else if (s.kind == "voice") {
            // A vowel-like buzz gliding up then down, with a gentle vibrato.
            const double f = pitch * 1.6 * (1 + 0.25 * std::sin(u * 3.14159)) * (1 + 0.01 * std::sin(t * 30));
            phase += kTau * f / rate;
            const double saw = std::fmod(phase / kTau, 1.0) * 2 - 1;
            low += (saw - low) * 0.2;
            const double env = std::sin(std::min(1.0, u * 1.15) * 3.14159);
            v = low * 0.8 * env * (u < 0.87 ? 1 : 0);
        } else {
            // Whoosh: filtered noise swelling and fading over a soft tone.
            low += (noise() - low) * (0.05 + 0.2 * u);
            phase += kTau * pitch * (1.5 - u) / rate;
            v = (1.2 * low + 0.25 * std::sin(phase)) * std::sin(u * 3.14159);
        }
        out[i] = static_cast<int16_t>(std::clamp(v * attack * 0.5, -1.0, 1.0) * 32000);
    }
    return out;
}

}  // namespace art

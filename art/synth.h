#pragma once
// Placeholder sounds synthesised from the manifest: short tones and noise.
//
// The kind of a sound row picks the recipe (impact: a thud of noise; voice: a sung
// syllable that glides in pitch; effect: a whoosh of filtered noise over a tone), and the
// name seeds small variations so that two sounds of one kind are told apart. The sound
// lasts its length in steps at the step rate.
#include <cstdint>
#include <vector>

#include "engine/assets.h"

namespace art {

// Mono signed 16-bit samples.
std::vector<int16_t> synthesise(const eng::Sound& s, int sample_rate, int steps_per_second);

}  // namespace art

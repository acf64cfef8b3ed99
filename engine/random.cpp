/*
 * Produces the random numbers from four words of state, which seed_generator() expands from one
 * 64-bit seed with splitmix(). The integer and real draws each consume one next_u64(), so adding,
 * dropping or reordering draws changes what later ones return for the same seed.
 */
#include "engine/random.h"

#include <random>

namespace eng {

namespace {
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Random::Random() {
    std::random_device rd;
    seed((static_cast<uint64_t>(rd()) << 32) ^ rd());
}

uint64_t Random::splitmix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::seed(uint64_t s) {
    entropy_ = s ^ 0xA5A5A5A55A5A5A5Aull;
    seed_generator(s);
}

void Random::seed_generator(uint64_t s) {
    seed_ = s;
    uint64_t st = s;
    for (auto& v : s_) v = splitmix(st);
}

void Random::reseed_from_entropy() { seed_generator(splitmix(entropy_)); }

uint64_t Random::next_u64() {
    const uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::whole(int n) {
    if (n < 0) return -whole(-n);
    // Widened before adding one, so the largest int does not overflow. For n = 5 the span is 6 and
    // the remainder is 0 to 5.
    const uint64_t span = static_cast<uint64_t>(n) + 1;
    return static_cast<int>(next_u64() % span);
}

int Random::whole_range(int a, int b) {
    if (b < a) std::swap(a, b);
    return a + whole(b - a);
}

double Random::real(double n) {
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53.
    const double unit = static_cast<double>(next_u64() >> 11) * (1.0 / 9007199254740992.0);
    return unit * n;
}

double Random::real_range(double a, double b) { return a + real(b - a); }

}  // namespace eng

#pragma once
// The one random generator of the game.
//
// Every draw of the game comes from here, so that a seed makes a whole run repeat. The
// generator is our own (xoshiro256**) rather than a library distribution, so the same seed
// gives the same numbers with every compiler. Re-seeding "from an unpredictable source"
// takes its seed from a second generator, the entropy source, which the seed setting makes
// deterministic too.
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace eng {

class Random {
public:
    Random();

    // Seeds the generator and the entropy source (whole runs repeat with the same value).
    void seed(uint64_t s);
    // Seeds only the generator.
    void seed_generator(uint64_t s);
    // Re-seeds the generator from the entropy source.
    void reseed_from_entropy();

    // Whole number from 0 to n, both ends included (n < 0 gives a value from n to 0).
    int whole(int n);
    // Whole number from a to b, both ends included.
    int whole_range(int a, int b);
    // Real in [0, n).
    double real(double n);
    // Real in [a, b).
    double real_range(double a, double b);
    // Uniform pick from a list; repeated values weigh more.
    template <typename T>
    T pick(std::initializer_list<T> items) {
        const int i = whole(static_cast<int>(items.size()) - 1);
        return *(items.begin() + i);
    }
    template <typename T>
    T pick(const std::vector<T>& items) {
        return items[whole(static_cast<int>(items.size()) - 1)];
    }

    uint64_t next_u64();
    uint64_t current_seed() const { return seed_; }

private:
    static uint64_t splitmix(uint64_t& state);
    uint64_t s_[4];
    uint64_t seed_ = 0;
    uint64_t entropy_;  // state of the entropy source
};

}  // namespace eng

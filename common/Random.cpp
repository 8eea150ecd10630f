/*
 * Serves every random draw from an installed source or, while none is installed, from a 64-bit
 * Mersenne Twister that is first seeded from the system clock.
 */
#include "common/Random.h"

#include <chrono>
#include <random>

namespace {

class SeededRandom : public RandomSource {
public:
    SeededRandom()
        : engine_(static_cast<std::uint64_t>(
              std::chrono::system_clock::now().time_since_epoch().count())) {}
    // Randomize reaches only this fallback generator, so while a source is installed a new seed
    // has no effect on Rnd.
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // 53 random bits scaled into [0, 1): exactly representable, so never 1.
    double Next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

SeededRandom& Seeded() {
    static SeededRandom seeded;
    return seeded;
}

// Null means the seeded generator answers.
RandomSource* current = nullptr;

} // namespace

void SetRandomSource(RandomSource* source) {
    current = source;
}

void Randomize(std::uint64_t seed) {
    Seeded().Seed(seed);
}

double Rnd() {
    return current ? current->Next() : Seeded().Next();
}

int RndInt(int k) {
    const int value = static_cast<int>(Rnd() * k);
    // Rnd() is below 1, but the product may still round up to k; the clamp keeps the result within
    // 0..k-1.
    return value < k ? value : k - 1;
}

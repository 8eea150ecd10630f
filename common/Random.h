#pragma once

#include <cstdint>

// The one source of every random draw of the program, replaceable by tests.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number uniform in [0, 1), never 1.
    virtual double Next() = 0;
};

// The source in use (not owned); nullptr restores the seeded generator.
void SetRandomSource(RandomSource* source);
// Seeds the generator; it starts seeded from the clock.
void Randomize(std::uint64_t seed);
// A number in [0, 1).
double Rnd();
// Int(Rnd() × k): a whole number in 0..k-1 for k >= 1.
int RndInt(int k);

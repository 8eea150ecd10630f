#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// The faults found in self-played games: each is told on stderr with the game and the seed
// that replay it, and counted.
class Violations {
public:
    void Begin(int game, std::uint64_t seed) {
        game_ = game;
        seed_ = seed;
    }
    void Add(const std::string& what) {
        ++count_;
        std::fprintf(stderr, "violation game %d seed %llu: %s\n", game_,
                     static_cast<unsigned long long>(seed_), what.c_str());
    }
    int Count() const { return count_; }

private:
    int game_ = 0;
    std::uint64_t seed_ = 0;
    int count_ = 0;
};

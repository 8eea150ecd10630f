#pragma once

#include "common/Sounds.h"

#include <vector>

// Records the numbers of the sounds played, in order.
class RecordedSounds : public SoundPlayer {
public:
    void Play(int n) override { played.push_back(n); }
    std::vector<int> played;
};

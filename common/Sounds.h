#pragma once

#include <cstdint>

// What plays the game's six sounds. The window side installs one; tests record.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts sound n (1..6) at once and returns, cutting off any sound still playing. A sound
    // that cannot be played is left out without a word.
    virtual void Play(int n) = 0;
};

// Installs the player (not owned); without one the game is silent.
void SetSoundPlayer(SoundPlayer* player);

// Plays sound n when the sounds option is on and n is one of the six sounds; otherwise nothing.
void PlaySon(std::int16_t n);

#pragma once

#include <cstdint>

// The game's six sounds, by the number that plays them.
constexpr std::int16_t kSoundTileDropped = 1;
constexpr std::int16_t kSoundPlayersTurn = 2;
constexpr std::int16_t kSoundMessage = 3;
constexpr std::int16_t kSoundGameOver = 4;
constexpr std::int16_t kSoundSevenTiles = 5;
constexpr std::int16_t kSoundGameOverClose = 6;
constexpr std::int16_t kSoundCount = 6;

// What plays the game's six sounds. The window side installs one; tests record.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts sound n (1..kSoundCount) at once and returns, cutting off any sound still playing. A
    // sound that cannot be played is left out without a word.
    virtual void Play(int n) = 0;
};

// Installs the player (not owned); without one the game is silent.
void SetSoundPlayer(SoundPlayer* player);

// Plays sound n when the sounds option is on and n is one of the six sounds; otherwise nothing.
void PlaySon(std::int16_t n);

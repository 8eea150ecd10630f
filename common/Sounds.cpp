/*
 * Plays a sound only when the sounds option is on, the number is within 1..6 and a player is
 * installed.
 */
#include "common/Sounds.h"

#include "common/ProgramState.h"

namespace {
SoundPlayer* current = nullptr;
}

void SetSoundPlayer(SoundPlayer* player) {
    current = player;
}

void PlaySon(std::int16_t n) {
    if (!State().SonsOK || n < 1 || n > kSoundCount || !current) return;
    current->Play(n);
}

#pragma once

#include "common/Sounds.h"

#include <QPointer>
#include <array>

class QSoundEffect;

// Plays the sounds held in the resources ("SONS" 101..106, PCM WAV), one at a time. Without
// an audio output, or with a sound that does not load, it stays silent.
class QtSoundPlayer : public SoundPlayer {
public:
    void Play(int n) override;

private:
    // Made on first use and owned by the application, so that none outlives it.
    std::array<QPointer<QSoundEffect>, kSoundCount> effects_;
    QPointer<QSoundEffect> playing_;
};

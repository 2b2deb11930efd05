#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/ports/Speaker.h"

namespace tavo {

/// Plays through SDL_mixer, or stays silent when there is no sound device. Clips are decoded as they play, so
/// starting one costs no time and a melody no memory.
class MixerSpeaker : public Speaker {
public:
    MixerSpeaker();
    MixerSpeaker(const MixerSpeaker&) = delete;
    ~MixerSpeaker() override;

    std::unique_ptr<Voice> Play(const AudioClip& clip, float volume, bool loop) override;
    void SetSuspended(bool suspended) override;

private:
    struct Mixer;

    std::unique_ptr<Mixer> _mixer;
};

}  // namespace tavo

#pragma once

#include "engine/resources/Clip.h"
#include "engine/scene/Component.h"

namespace tavo {

/// Plays one clip at a time. Whether it is playing follows from the engine's clock, so a game takes the same
/// course with and without a sound device.
class AudioSource : public Component {
public:
    Clip clip;
    bool loop = false;

    ~AudioSource() override { Stop(); }

    /// Starts the clip from its beginning, in place of whatever was playing.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool isPlaying() const { return !_paused && _remaining > 0; }

    float volume() const { return _volume; }
    void SetVolume(float volume);

    void Describe(Fields& fields) override;

protected:
    void OnAnimate() override;

private:
    void SetPaused(bool paused);

    std::unique_ptr<Voice> _voice;
    float _volume = 1;
    float _remaining = 0;
    bool _paused = false;
};

/// Plays a clip to its end, with nothing to hold it by.
void PlayOneShot(const Clip& clip, float volume = 1);

}  // namespace tavo

#pragma once

#include <memory>
#include <string>

namespace tavo {

/// A sound as it is stored.
struct AudioClip {
    std::string name;  ///< the last part of its path, or what a scene's clip list calls it
    std::string id;    ///< its resource path, or its name in a scene's clip list
    float length = 0;
    std::shared_ptr<const std::string> opus;
};

/// One clip on its way out of the speaker. Dropping it lets a clip that does not loop ring out.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void Stop() = 0;
};

class Speaker {
public:
    virtual ~Speaker() = default;

    /// Nothing when the clip cannot be heard, as on a machine without a sound device.
    virtual std::unique_ptr<Voice> Play(const AudioClip& clip, float volume, bool loop) = 0;

    /// Holds all sound while the app is in the background.
    virtual void SetSuspended(bool suspended) = 0;
};

}  // namespace tavo

#pragma once

#include <map>

#include "shell/sound/AudioController.h"

namespace tavo {

/// Plays effects and voices, and unless asked to overlap, refuses a clip while one of its name still plays.
/// Each operation gives the play's id, or `notStarted`.
class SoundsPlayerCustom {
public:
    static constexpr int notStarted = -111;

    static int PlaySound(AudioController& audioPlayer, const Clip& clip, float volume = 1, bool loop = false) {
        return PlaySoundAlternate(audioPlayer, clip, false, volume, loop);
    }

    static int PlayVoice(AudioController& audioPlayer, const Clip& clip, float volume = 1, bool loop = false) {
        return PlaySound(audioPlayer, clip, volume, loop);
    }

    /// With `playInfinite` the clip may overlap itself.
    static int PlaySoundAlternate(AudioController& audioPlayer, const Clip& clip, bool playInfinite, float volume = 1,
                                  bool loop = false) {
        if (!clip) {
            return notStarted;
        }
        int& lastPlay = allPlayingSoundsDict[clip->name];
        if (!playInfinite && audioPlayer.IsAudioClipCodePlaying(lastPlay)) {
            return notStarted;
        }
        return lastPlay = audioPlayer.PlayAudioClip2D(clip, volume, loop);
    }

private:
    static inline std::map<std::string, int> allPlayingSoundsDict;
};

}  // namespace tavo

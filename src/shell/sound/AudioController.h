/*
 * Declares one controller behind three interfaces, so that settings, effects and music can each be
 * handed to callers separately. The ids from the effect and the music side come from one counter
 * and share one map, which is why the music calls for stopping and querying simply forward to the
 * general ones. The volumes and switches are `SavableValue`s: they load as the controller is
 * constructed and save at each assignment.
 */
#pragma once

#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "shell/sound/SavableValue.h"

namespace tavo::inline AppUtils::inline SoundManager::inline Audio {

// The settings side: changes made here also reach sources that are already playing.
class IAudioController {
public:
    virtual ~IAudioController() = default;
    virtual void SetMusicEnabled(bool isEnabled) = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool IsMusicEnabled() const = 0;
};

// The effects side. The caller keeps the returned id, the only handle by which a play can be
// stopped or queried.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;
    virtual int PlayAudioClip2D(const Clip& clip, float volumeProportion, bool looped) = 0;
    virtual void StopPlayingClip(int audioCode) = 0;
    virtual bool IsAudioClipCodePlaying(int audioCode) const = 0;
};

// The music side. `PlayMusicClip` takes no loop flag because music always loops, so it goes on
// until it is stopped or paused.
class IMusicPlayer {
public:
    virtual ~IMusicPlayer() = default;
    virtual int PlayMusicClip(const Clip& clip, float volumeProportion) = 0;
    virtual void StopPlayingMusicClip(int audioCode) = 0;
    virtual void PausePlayingClip(int audioCode) = 0;
    virtual void ResumeClipIfInPause(int audioCode) = 0;
    virtual bool IsMusicClipCodePlaying(int audioCode) const = 0;
};

/// Marks and keeps the object "AUDIO", which carries every source.
class AudioPresenter : public Component {
protected:
    // Without this the sources would go with the scene in which the controller was first made.
    void OnCreated() override { object().KeepAcrossScenes(); }
};

/// Plays all sound of the app at the user's stored volumes. Each play gets an id, counted from 1 and never used
/// again; an id that is not known is ignored.
class AudioController : public IAudioController, public IAudioPlayer, public IMusicPlayer {
public:
    static constexpr const char* objectName = "AUDIO";

    // Reuses an existing object of that name, and creates one only when none is found.
    AudioController();

    void SetMusicEnabled(bool isEnabled) override;
    void SetSoundVolume(float volume) override;
    void SetMusicVolume(float volume) override;
    bool IsMusicEnabled() const override { return _musicEnabled.Value(); }

    int PlayAudioClip2D(const Clip& clip, float volumeProportion, bool looped) override;
    void StopPlayingClip(int audioCode) override;
    bool IsAudioClipCodePlaying(int audioCode) const override;

    int PlayMusicClip(const Clip& clip, float volumeProportion) override;
    void StopPlayingMusicClip(int audioCode) override { StopPlayingClip(audioCode); }
    void PausePlayingClip(int audioCode) override;
    void ResumeClipIfInPause(int audioCode) override;
    bool IsMusicClipCodePlaying(int audioCode) const override { return IsAudioClipCodePlaying(audioCode); }

    // Forgets every play and destroys the shared object with its sources.
    void Dispose();

private:
    // What is remembered of one play. The controller destroys the source itself, when it is
    // stopped or swept.
    struct AudioSourceData {
        Ref<AudioSource> Source;
        bool IsMusic = false;
        // The caller's share from 0 to 1, kept apart from the user's setting so that the product
        // can be worked out anew when the setting changes.
        float RequestedVolume = 1;
        bool OnPause = false;
    };

    int Play(const Clip& clip, float volumeProportion, bool looped, bool isMusic);
    void SweepEndedSources();
    void ApplyVolume(const AudioSourceData& data) const;
    void ApplyVolumes() const;

    // The strings are storage keys: renaming one loses the users' stored value and brings back the
    // default.
    SavableValue<bool> _soundEnabled{"SoundManager.Audio.AudioController.soundEnabled", true};
    SavableValue<bool> _musicEnabled{"SoundManager.Audio.AudioController.musicEnabled", true};
    SavableValue<float> _soundVolume{"SoundManager.Audio.AudioController.soundVolume", 1};
    SavableValue<float> _musicVolume{"SoundManager.Audio.AudioController.musicVolume", 1};
    std::map<int, AudioSourceData> _sourceMedia;
    Ref<AudioPresenter> _presenter;
    // The last id given out. Ids must stay positive: `SoundsPlayerCustom` looks up 0 for a clip it
    // has never played, and `BackgroundMusic` uses a negative number for a melody not yet started.
    int _audioCodeIndex = 0;
};

}  // namespace tavo::inline AppUtils::inline SoundManager::inline Audio

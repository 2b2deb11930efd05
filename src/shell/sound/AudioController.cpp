/*
 * Gives each play its own `AudioSource` on the shared "AUDIO" object and files it in a map under a
 * rising id, by which callers later stop, pause or query it. Ended sources are not removed when
 * they end but at the start of the next play. A source's loudness is its requested volume times
 * the setting for music or for sound, and every change of a setting made here is applied to all
 * the sources in the map.
 */
#include "shell/sound/AudioController.h"

#include "engine/scene/Scenes.h"

namespace tavo::inline AppUtils::inline SoundManager::inline Audio {
namespace {

float Proportion(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

AudioController::AudioController() {
    Object* audio = Scenes::Find(objectName);
    if (!audio) {
        Log::Debug("AUDIO NOT FOUND");
        audio = &Object::Create(objectName);
    }
    _presenter = audio->GetOrAdd<AudioPresenter>();
}

void AudioController::SetMusicEnabled(bool isEnabled) {
    // An unchanged switch neither writes to the store nor raises the value's event.
    if (isEnabled != _musicEnabled.Value()) {
        _musicEnabled.SetValue(isEnabled);
        ApplyVolumes();
    }
}

void AudioController::SetSoundVolume(float volume) {
    _soundVolume.SetValue(Proportion(volume));
    ApplyVolumes();
}

void AudioController::SetMusicVolume(float volume) {
    _musicVolume.SetValue(Proportion(volume));
    ApplyVolumes();
}

int AudioController::PlayAudioClip2D(const Clip& clip, float volumeProportion, bool looped) {
    return Play(clip, volumeProportion, looped, false);
}

int AudioController::PlayMusicClip(const Clip& clip, float volumeProportion) {
    Log::Debug("musicVolume.Value: {}", _musicVolume.Value());
    return Play(clip, volumeProportion, true, true);
}

int AudioController::Play(const Clip& clip, float volumeProportion, bool looped, bool isMusic) {
    // Ended sources leave before a new one is added, so they do not pile up on the object.
    SweepEndedSources();
    AudioSource& source = _presenter->object().Add<AudioSource>();
    source.clip = clip;
    source.loop = looped;
    // The volume is set before `Play`, so the clip does not start at the wrong loudness.
    // Incrementing first makes the first id 1.
    ApplyVolume(_sourceMedia[++_audioCodeIndex] = {source, isMusic, Proportion(volumeProportion)});
    source.Play();
    return _audioCodeIndex;
}

void AudioController::StopPlayingClip(int audioCode) {
    // `extract` takes the entry out of the map, so stopping the same id twice does nothing the
    // second time.
    if (const auto entry = _sourceMedia.extract(audioCode)) {
        entry.mapped().Source->Stop();
        entry.mapped().Source->Destroy();
    }
}

bool AudioController::IsAudioClipCodePlaying(int audioCode) const {
    const auto found = _sourceMedia.find(audioCode);
    // The source has to be asked too, because an ended one stays in the map until the next sweep.
    return found != _sourceMedia.end() && found->second.Source->isPlaying();
}

void AudioController::PausePlayingClip(int audioCode) {
    if (const auto found = _sourceMedia.find(audioCode); found != _sourceMedia.end()) {
        found->second.Source->Pause();
        // Without this mark the next sweep would take the paused source for an ended one and
        // destroy it, and it could not be resumed.
        found->second.OnPause = true;
    }
}

void AudioController::ResumeClipIfInPause(int audioCode) {
    if (const auto found = _sourceMedia.find(audioCode); found != _sourceMedia.end()) {
        found->second.Source->Resume();
        found->second.OnPause = false;
    }
}

// No play may follow, since `Play` puts its source on the object destroyed here.
void AudioController::Dispose() {
    _sourceMedia.clear();
    _presenter->object().Destroy();
}

void AudioController::SweepEndedSources() {
    std::erase_if(_sourceMedia, [](const auto& entry) {
        const AudioSourceData& data = entry.second;
        const bool ended = !data.OnPause && !data.Source->isPlaying();
        if (ended) {
            data.Source->Destroy();
        }
        return ended;
    });
}

void AudioController::ApplyVolume(const AudioSourceData& data) const {
    const bool enabled = (data.IsMusic ? _musicEnabled : _soundEnabled).Value();
    // The setting is clamped again because a value loaded from the store need only be a finite
    // number. A play requested at 0.5 under a setting of 0.8 sounds at 0.4.
    const float setting = Proportion((data.IsMusic ? _musicVolume : _soundVolume).Value());
    // Switched-off music is silenced, not stopped, so it keeps its id and can be heard again as
    // soon as it is switched on.
    data.Source->SetVolume(enabled ? data.RequestedVolume * setting : 0);
}

void AudioController::ApplyVolumes() const {
    for (const auto& [code, data] : _sourceMedia) {
        ApplyVolume(data);
    }
}

}  // namespace tavo::inline AppUtils::inline SoundManager::inline Audio

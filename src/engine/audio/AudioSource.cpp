/*
 * Hands clips to the speaker and counts down their length on the engine's clock, so the countdown
 * and not the speaker decides when a clip is over.
 */
#include "engine/audio/AudioSource.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/ports/Platform.h"

namespace tavo {

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("loop", loop);
    fields("volume", _volume);
}

void AudioSource::Play() {
    Stop();
    if (clip) {
        _voice = Platform::speaker().Play(*clip, _volume, loop);
        // Infinity less any frame's time is still infinity, so a looping clip never runs out.
        _remaining = loop ? std::numeric_limits<float>::infinity() : clip->length;
    }
}

void AudioSource::Stop() {
    if (_voice) {
        _voice->Stop();
    }
    _voice.reset();
    _remaining = 0;
    // Play comes through here first, so a source that was paused starts its next clip unpaused.
    _paused = false;
}

void AudioSource::Pause() { SetPaused(true); }

void AudioSource::Resume() { SetPaused(false); }

void AudioSource::SetPaused(bool paused) {
    _paused = paused;
    if (_voice) {
        _voice->SetPaused(paused);
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    if (_voice) {
        _voice->SetVolume(volume);
    }
}

void AudioSource::OnAnimate() {
    // While paused, isPlaying() is false and the subtraction is skipped, which freezes the
    // countdown.
    if (isPlaying() && (_remaining -= Time::delta()) <= 0) {
        // The speaker runs a little behind the clock, so the tail is left to ring out.
        _voice.reset();
    }
}

void PlayOneShot(const Clip& clip, float volume) {
    if (clip) {
        Platform::speaker().Play(*clip, volume, false);
    }
}

}  // namespace tavo

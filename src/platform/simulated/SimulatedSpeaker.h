/*
 * Play adds a record to the history and returns a voice that shares it, so later changes of
 * volume, pause and stop show in the history and stay there after the voice has gone. Nothing
 * marks a clip as finished; that is worked out from the clock on asking.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ports/Speaker.h"

namespace tavo {

/// Makes no sound, and keeps a record of every clip that it was given.
class SimulatedSpeaker : public Speaker {
public:
    struct Playing {
        std::string id;
        double startTime;
        float length;
        float volume;
        bool loop;
        bool paused = false;
        bool stopped = false;

        // A clip of 2 seconds begun at 10 is audible until just before 12; a looping one has no
        // end of its own.
        bool audible() const { return !paused && !stopped && volume > 0 && (loop || Time::now() < startTime + length); }
    };

    std::vector<std::shared_ptr<Playing>> history;
    std::function<void(const Playing&)> onPlay;
    bool suspended = false;

    std::unique_ptr<Voice> Play(const AudioClip& clip, float volume, bool loop) override {
        history.push_back(std::make_shared<Playing>(clip.id, Time::now(), clip.length, volume, loop));
        // The record is in the history before the callback runs, so the callback can find it
        // there.
        if (onPlay) {
            onPlay(*history.back());
        }
        return std::make_unique<RecordedVoice>(history.back());
    }

    void SetSuspended(bool value) override { suspended = value; }

private:
    class RecordedVoice : public Voice {
    public:
        explicit RecordedVoice(std::shared_ptr<Playing> record) : _record(std::move(record)) {}

        void SetVolume(float volume) override { _record->volume = volume; }
        void SetPaused(bool paused) override { _record->paused = paused; }
        void Stop() override { _record->stopped = true; }

    private:
        std::shared_ptr<Playing> _record;
    };
};

}  // namespace tavo

#pragma once

#include <deque>
#include <map>

#include "engine/skeleton/Rig.h"

namespace tavo {

/// One playing of an animation on a track.
struct TrackEntry {
    const RigData::Animation* animation = nullptr;
    bool loop = false;
    float timeScale = 1;  ///< 0 holds the pose
    float time = 0;
    float delay = 0;  ///< while queued: the pause after the entry before it

    /// A finished entry holds its last pose until another follows.
    bool finished() const { return !loop && time >= animation->length; }
};

/// The tracks of one skeleton and the pose that they add up to. A higher track overrides a lower one in the
/// properties that it keys; a property that no track keys rests, or keeps what a script gave it.
class Animator {
public:
    /// What happened during one step.
    struct Report {
        std::vector<AnimationEvent> events;
        std::vector<std::string> completed;
    };

    explicit Animator(Rig rig) : _rig(std::move(rig)), _base(_rig->restPose) {}

    const Rig& rig() const { return _rig; }

    TrackEntry& Play(int track, const TrackEntry& entry);
    TrackEntry& Queue(int track, const TrackEntry& entry);
    void Clear(int track);
    const TrackEntry* current(int track) const;
    /// Goes on from where `other` is, with this rig's animations of the same names.
    void ContinueFrom(const Animator& other);

    void Advance(float seconds, Report& report);

    /// Sets a property until an animation keys it.
    void Set(int property, float value) { _base[property] = value; }
    std::vector<float> Pose() const;

private:
    /// A property easing over from the value that it had when its track changed animation.
    struct Fade {
        float from;
        float elapsed = 0;
    };

    void Begin(int track, const TrackEntry& entry);
    void FadeOut(const TrackEntry& outgoing, const RigData::Animation* incoming);
    static void Run(TrackEntry& entry, float until, Report& report);

    Rig _rig;
    std::vector<float> _base;
    std::map<int, TrackEntry> _playing;
    std::map<int, std::deque<TrackEntry>> _queued;
    std::map<int, Fade> _fades;
};

}  // namespace tavo

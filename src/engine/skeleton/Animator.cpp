/*
 * Plays animations on numbered tracks and mixes them into one pose. `Advance` moves each track's
 * time, hands over to queued entries through `Begin`, and reports the events and completions
 * passed on the way. `Pose` lays the playing curves over `_base` and then eases from the values in
 * `_fades`, which `FadeOut` took from the pose at the moment of a change. `FadeOut` must therefore
 * run before `_playing` or `_base` is altered.
 */
#include "engine/skeleton/Animator.h"

#include "engine/core/Ease.h"

namespace tavo {
namespace {

constexpr float crossFadeTime = 0.15f;
/// Lets an animation end on the frame nearest to its length, as a wait of that length does.
constexpr float timeTolerance = 1e-4f;

/// When an entry gives way to the next in its queue: a looping one at the end of the lap that it is in.
float HandOverTime(const TrackEntry& entry, const TrackEntry& next) {
    const float length = entry.animation->length;
    // The delay is part of the reckoning: at length 2, delay 0.5 and time 3, ceil(2.5 / 2) is 2
    // laps, so the change comes at 4.5. The lower bound of 1 lets an entry at time 0 play one full
    // lap.
    const float laps = entry.loop ? std::max(1.0f, std::ceil((entry.time - next.delay) / length)) : 1;
    return laps * length + next.delay;
}

}  // namespace

TrackEntry& Animator::Play(int track, const TrackEntry& entry) {
    _queued.erase(track);
    Begin(track, entry);
    return _playing[track];
}

// On an idle track the entry starts at once, without waiting out its delay.
TrackEntry& Animator::Queue(int track, const TrackEntry& entry) {
    return _playing.contains(track) ? _queued[track].emplace_back(entry) : Play(track, entry);
}

void Animator::Clear(int track) {
    if (const TrackEntry* playing = current(track)) {
        // Comes before the erasing, while the pose still includes this track.
        FadeOut(*playing, nullptr);
    }
    _playing.erase(track);
    _queued.erase(track);
}

const TrackEntry* Animator::current(int track) const {
    const auto found = _playing.find(track);
    return found == _playing.end() ? nullptr : &found->second;
}

void Animator::ContinueFrom(const Animator& other) {
    const auto carryOver = [this](int track, TrackEntry entry) {
        // Looked up by name, because the other animator's pointer leads into its own rig. An
        // animation that this rig lacks is skipped. The copied entry keeps its time, so on an idle
        // track it goes on from where it was.
        if (const auto same = _rig->animations.find(entry.animation->name); same != _rig->animations.end()) {
            entry.animation = &same->second;
            Queue(track, entry);
        }
    };
    for (const auto& [track, entry] : other._playing) {
        carryOver(track, entry);
    }
    for (const auto& [track, queue] : other._queued) {
        for (const TrackEntry& entry : queue) {
            carryOver(track, entry);
        }
    }
}

void Animator::Begin(int track, const TrackEntry& entry) {
    // A cut drops the fades of all tracks, not just this one's.
    if (entry.animation->cut || entry.timeScale == 0) {
        _fades.clear();
    } else if (const TrackEntry* outgoing = current(track); outgoing && outgoing->time > 0) {
        FadeOut(*outgoing, entry.animation);
    }
    // The base shows through once no playing curve drives a property, so what this animation
    // touches will then fall back to the rest pose.
    for (const RigData::Curve& curve : entry.animation->curves) {
        _base[curve.property] = _rig->restPose[curve.property];
    }
    _playing[track] = entry;
}

void Animator::FadeOut(const TrackEntry& outgoing, const RigData::Animation* incoming) {
    const std::vector<float> pose = Pose();
    // Covers both animations: what only the outgoing one drove eases back to the base, and what
    // the incoming one drives eases in. With none incoming, the outgoing one is gone through twice
    // and writes the same values again. Stepped curves are left to jump.
    for (const RigData::Animation* animation : {outgoing.animation, incoming ? incoming : outgoing.animation}) {
        for (const RigData::Curve& curve : animation->curves) {
            if (!curve.stepped) {
                _fades[curve.property] = {pose[curve.property]};
            }
        }
    }
}

void Animator::Advance(float seconds, Report& report) {
    // Fades run in plain seconds, untouched by any time scale. Aged before the tracks move, one
    // that starts during this call begins at its full strength.
    for (auto& [property, fade] : _fades) {
        fade.elapsed += seconds;
    }
    std::erase_if(_fades, [](const auto& fade) { return fade.second.elapsed >= crossFadeTime; });

    for (auto& [track, entry] : _playing) {
        float until = entry.time + seconds * entry.timeScale;
        for (auto& queue = _queued[track]; !queue.empty(); queue.pop_front()) {
            // Never earlier than the time already reached, as a looping entry may be past the end
            // reckoned for it.
            const float handOver = std::max(HandOverTime(entry, queue.front()), entry.time);
            if (until + timeTolerance < handOver) {
                break;
            }
            // The outgoing entry is run up to the change first, so that its last events and
            // completion are reported ahead of its successor's.
            Run(entry, handOver, report);
            // Overwrites the very element that `entry` refers to, so from here on `entry` is the
            // new animation. The queue's front is popped only after it was copied.
            Begin(track, queue.front());
            until = std::max(0.0f, until - handOver) * entry.timeScale;
        }
        Run(entry, until, report);
    }
}

void Animator::Run(TrackEntry& entry, float until, Report& report) {
    const float length = entry.animation->length;
    const float from = entry.time;
    if (until <= from) {
        return;
    }
    const float firstLap = entry.loop ? std::floor(from / length) : 0;
    const float lapEnd = (firstLap + 1) * length;
    // Snaps to the lap's end when within the tolerance, so that rounding does not put off the
    // completion by a frame: at length 1, 0.99995 becomes 1.
    entry.time = std::abs(until - lapEnd) < timeTolerance ? lapEnd : until;

    // Looping with length 1 from 0.8 to 2.3 gives 3 laps, starting at 0, 1 and 2; the ends at 1
    // and 2 are reported as completions, the one at 3 is not yet reached.
    const int laps = entry.loop ? static_cast<int>(entry.time / length - firstLap) + 1 : 1;
    for (int lap = 0; lap < laps; ++lap) {
        const float start = (firstLap + static_cast<float>(lap)) * length;
        for (const AnimationEvent& event : entry.animation->events) {
            // An event at the very end is drawn in just before it, so that it belongs to its own
            // lap. The range includes `from` and excludes the new time, so successive calls report
            // an event once.
            const float due = start + std::min(event.time, length - timeTolerance);
            if (due >= from && due < entry.time) {
                report.events.push_back(event);
            }
        }
        if (from < start + length && entry.time >= start + length) {
            report.completed.push_back(entry.animation->name);
        }
    }
}

std::vector<float> Animator::Pose() const {
    std::vector<float> pose = _base;
    for (const auto& [track, entry] : _playing) {
        const float length = entry.animation->length;
        // An entry that does not loop holds its last frame, though its time runs on.
        const float time = entry.loop ? std::fmod(entry.time, length) : std::min(entry.time, length);
        for (const RigData::Curve& curve : entry.animation->curves) {
            pose[curve.property] = curve.At(time);
        }
    }
    for (const auto& [property, fade] : _fades) {
        // Angles fade the short way round. From 170 to -170 the difference of 340 wraps to -20, so
        // the fade starts at -190 and turns by 20 degrees.
        const bool isAngle =
            property < _rig->PlaceOf(0, RigData::Shown) && property % RigData::BonePropertyCount == RigData::Rotation;
        const float from = isAngle ? pose[property] + WrapDegrees(fade.from - pose[property]) : fade.from;
        // The goal is the live pose, so the incoming animation keeps moving during the fade.
        pose[property] = Lerp(from, pose[property], Evaluate(Ease::OutSine, fade.elapsed / crossFadeTime));
    }
    return pose;
}

}  // namespace tavo

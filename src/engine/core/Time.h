#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Ambient.h"

namespace tavo {

/// The time of the frame loop, in seconds. It stands still within a frame and while the app is paused.
class Time : public Ambient<Time> {
public:
    /// A longer frame counts as this long, so that a stall never skips a piece of an animation.
    static constexpr float longestFrame = 0.1f;

    Time() = default;

    static double now() { return Get()._now; }
    static float delta() { return Get()._delta; }
    static std::uint64_t frame() { return Get()._frame; }

    /// True from the frame nearest to `moment` on, however the frame times were rounded on the way.
    static bool HasReached(double moment) { return now() + 1e-4 >= moment; }

    void Advance(float seconds) {
        _delta = std::clamp(seconds, 0.0f, longestFrame);
        _now += _delta;
        ++_frame;
    }

private:
    double _now = 0;
    float _delta = 0;
    std::uint64_t _frame = 0;
};

}  // namespace tavo

/*
 * Plays steps one after another behind a single handle. Play returns an endless delay, and
 * PlayFrom runs steps until one takes time, then continues from that step's completion.
 */
#include "engine/tween/Sequence.h"

#include <limits>

#include "engine/tween/TweenState.h"

namespace tavo {

Sequence& Sequence::Then(std::function<Tween()> step) {
    _steps.push_back(std::move(step));
    return *this;
}

Sequence& Sequence::Wait(float seconds) {
    return Then([owner = _owner, seconds] { return Tweens::Delay(*owner, seconds); });
}

Sequence& Sequence::Call(std::function<void()> callback) {
    return Then([callback = std::move(callback)] {
        callback();
        return Tween();
    });
}

Tween Sequence::Play() {
    // No time reaches this infinite duration, so the handle runs until PlayFrom completes it or it
    // is killed.
    const Tween whole = Tweens::Delay(*_owner, std::numeric_limits<float>::infinity());
    PlayFrom(whole, std::make_shared<const Steps>(std::move(_steps)), 0);
    return whole;
}

void Sequence::PlayFrom(const Tween& whole, const std::shared_ptr<const Steps>& steps, std::size_t next) {
    const auto state = whole._state.lock();
    while (whole.running() && next < steps->size()) {
        const Tween step = (*steps)[next++]();
        if (step.running()) {
            // Ties the step to the whole: once the whole is killed, the step no longer counts as
            // running.
            step._state.lock()->sequence = whole;
            step.OnComplete(*state->target, [=] { PlayFrom(whole, steps, next); });
            return;
        }
    }
    if (whole.running()) {
        state->Complete();
    }
}

}  // namespace tavo

/*
 * Keeps the running tweens in one list and moves them forward a frame at a time. Tween handles
 * hold weak references, so calls on a tween that is gone do nothing. Advance first begins the
 * tweens that are due, each silencing running ones whose channels it covers, then steps those that
 * have begun, and finally drops the ones that ended.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/TweenState.h"

namespace tavo {

Tween Tween::With(Ease curve) const {
    if (const auto state = _state.lock()) {
        state->curve = curve;
    }
    return *this;
}

// Delays add up: After(1) followed by After(2) starts the tween 3 seconds later than it was made
// to.
Tween Tween::After(float delay) const {
    if (const auto state = _state.lock()) {
        state->startTime += delay;
    }
    return *this;
}

Tween Tween::Id(int id) const {
    if (const auto state = _state.lock()) {
        state->id = id;
    }
    return *this;
}

Tween Tween::OnComplete(const Tracked& owner, std::function<void()> callback) const {
    if (const auto state = _state.lock()) {
        state->completed.Subscribe(owner, std::move(callback));
    }
    return *this;
}

bool Tween::running() const {
    const auto state = _state.lock();
    return state && state->running();
}

// Only sets the flag, so the completion event is not raised. The state stays in the list until
// Advance erases it.
void Tween::Kill() const {
    if (const auto state = _state.lock()) {
        state->ended = true;
    }
}

WaitUntil Tween::operator co_await() const {
    return WaitUntil([tween = *this] { return !tween.running(); });
}

Tween Tweens::Start(const Tracked& target, unsigned channels, float duration, Begin begin) {
    const auto state =
        std::make_shared<TweenState>(target, channels, duration, Time::now(), Time::frame(), std::move(begin));
    Get()._tweens.push_back(state);
    return Tween(state);
}

Tween Tweens::Delay(const Tracked& owner, float duration) {
    return Start(owner, Channel::additive, duration, []() -> Apply { return [](float) {}; });
}

void Tweens::Kill(const Tracked& target) {
    for (const auto& tween : Get()._tweens) {
        tween->ended |= tween->target.get() == &target;
    }
}

void Tweens::Kill(const Tracked& target, int id) {
    for (const auto& tween : Get()._tweens) {
        tween->ended |= tween->target.get() == &target && tween->id == id;
    }
}

bool Tweens::IsTweening(const Tracked& target) {
    return std::ranges::any_of(Get()._tweens,
                               [&](const auto& tween) { return tween->target.get() == &target && tween->running(); });
}

void Tweens::Advance() {
    // Those that start do so first, or they would read what the tweens that they take over from write once more.
    for (const auto pass : {&Tweens::BeginIfDue, &Tweens::Step}) {
        // The count is fixed before the loop because callbacks may make tweens. Those are appended
        // and wait for a later pass, and indexing survives the reallocation that an append can
        // cause.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
            TweenState& tween = *_tweens[i];
            try {
                (this->*pass)(tween);
            } catch (const std::exception& error) {
                tween.ended = true;
                Log::Fault("a tween was abandoned: {}", error.what());
            }
        }
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->running(); });
}

void Tweens::BeginIfDue(TweenState& tween) {
    // One that is due in this very frame has no way to go yet, and leaves the frame to those before it.
    constexpr double moment = 1e-3;
    // A tween of 0.5 seconds due at 10 begins at 10.001, while one shorter than the moment begins
    // at its own end.
    if (tween.running() && !tween.apply && tween.madeInFrame < Time::frame() &&
        Time::HasReached(tween.startTime + std::min<double>(moment, tween.duration))) {
        // Comes before apply is set, so that the tween, which is in the list too, does not take
        // over itself.
        TakeOverChannels(tween);
        tween.apply = tween.begin();
    }
}

void Tweens::Step(TweenState& tween) {
    if (!tween.running() || !tween.apply) {
        return;
    }
    const bool finished = Time::HasReached(tween.startTime + tween.duration);
    if (!tween.takenOver) {
        const auto elapsed = static_cast<float>(Time::now() - tween.startTime);
        // The last step passes exactly 1 whatever the curve, which also keeps a duration of 0 out
        // of the division. A tween taken over stops writing but still completes on time.
        tween.apply(finished ? 1 : Evaluate(tween.curve, elapsed / tween.duration));
    }
    if (finished) {
        tween.Complete();
    }
}

void Tweens::TakeOverChannels(const TweenState& tween) {
    for (const auto& earlier : _tweens) {
        // An earlier tween yields only if all its channels are covered: x and y give way to x, y
        // and rotation, but not to x alone.
        const bool covered = earlier->channels != Channel::additive && (earlier->channels & ~tween.channels) == 0;
        earlier->takenOver |= earlier->apply && covered && earlier->target == tween.target;
    }
}

}  // namespace tavo

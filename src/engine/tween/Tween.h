#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/core/Ease.h"
#include "engine/routine/Routine.h"

namespace tavo {

struct TweenState;

/// A handle on a change over time. Awaiting it waits until the change has completed or was killed.
class Tween {
public:
    Tween() = default;

    Tween With(Ease curve) const;
    Tween After(float delay) const;
    Tween Id(int id) const;
    /// Skipped when the tween is killed, or when `owner` is gone by then.
    Tween OnComplete(const Tracked& owner, std::function<void()> callback) const;

    bool running() const;
    void Kill() const;
    WaitUntil operator co_await() const;

private:
    friend class Tweens;
    friend class Sequence;

    explicit Tween(const std::shared_ptr<TweenState>& state) : _state(state) {}

    std::weak_ptr<TweenState> _state;
};

/// The properties that a tween writes, as bits. A tween that starts takes them over from those before it.
namespace Channel {
constexpr unsigned additive = 0;  ///< takes over nothing, and is never taken over
constexpr unsigned x = 1 << 0;
constexpr unsigned y = 1 << 1;
constexpr unsigned rotation = 1 << 2;
constexpr unsigned scale = 1 << 3;
constexpr unsigned tint = 1 << 4;
constexpr unsigned alpha = 1 << 5;
constexpr unsigned value = 1 << 6;  ///< the one other number that a component may tween
}  // namespace Channel

/// Runs the tweens, in the order in which they were made.
class Tweens : public Ambient<Tweens> {
public:
    /// Writes the property for a progress from 0 to 1, which some curves overshoot.
    using Apply = std::function<void(float)>;
    /// Reads the start value, at the moment when the tween starts.
    using Begin = std::function<Apply()>;

    Tweens() = default;

    /// Starts a tween that ends with `target`. Its curve is out-quad until `Tween::With` names another.
    static Tween Start(const Tracked& target, unsigned channels, float duration, Begin begin);

    /// Tweens what `get` reads and `set` writes to the value `to`.
    template <class T, class Get, class Set>
    static Tween To(const Tracked& target, unsigned channels, T to, float duration, Get get, Set set) {
        return Start(target, channels, duration,
                     [=]() -> Apply { return [=, from = get()](float t) { set(Lerp(from, to, t)); }; });
    }

    /// Hands `add` the amount `by` a piece at a time, so that it sums with any other change.
    template <class T, class Add>
    static Tween By(const Tracked& target, T by, float duration, Add add) {
        return Start(target, Channel::additive, duration, [=]() -> Apply {
            return [=, done = 0.0f](float t) mutable { add(by * (t - std::exchange(done, t))); };
        });
    }

    /// A tween that changes nothing and only takes its time.
    static Tween Delay(const Tracked& owner, float duration);

    static void Kill(const Tracked& target);
    static void Kill(const Tracked& target, int id);
    static bool IsTweening(const Tracked& target);

    void Advance();

private:
    void BeginIfDue(TweenState& tween);
    void Step(TweenState& tween);
    void TakeOverChannels(const TweenState& tween);

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace tavo

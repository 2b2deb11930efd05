#pragma once

#include "engine/tween/Tween.h"

namespace tavo {

/// Tweens, pauses and calls that follow one another, and that can be killed as one.
class [[nodiscard]] Sequence {
public:
    explicit Sequence(const Tracked& owner) : _owner(owner) {}

    /// A step that makes its tween when its turn comes.
    Sequence& Then(std::function<Tween()> step);
    Sequence& Wait(float seconds);
    Sequence& Call(std::function<void()> callback);

    /// Runs the steps up to the first that takes time. The tween stands for the whole sequence.
    Tween Play();

private:
    using Steps = std::vector<std::function<Tween()>>;

    static void PlayFrom(const Tween& whole, const std::shared_ptr<const Steps>& steps, std::size_t next);

    Ref<const Tracked> _owner;
    Steps _steps;
};

}  // namespace tavo

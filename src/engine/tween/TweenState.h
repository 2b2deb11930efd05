#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace tavo {

/// What a `Tween` is a handle on. Private to this folder.
struct TweenState {
    Ref<const Tracked> target;
    unsigned channels = 0;
    float duration = 0;
    double startTime = 0;
    std::uint64_t madeInFrame = 0;
    Tweens::Begin begin;
    Tweens::Apply apply;
    Ease curve = Ease::OutQuad;
    std::optional<int> id;
    std::optional<Tween> sequence;  ///< the sequence that it is a step of, and dies with
    Event<> completed;
    bool takenOver = false;
    bool ended = false;

    bool running() const { return !ended && target && (!sequence || sequence->running()); }

    void Complete() {
        ended = true;
        completed.Raise();
    }
};

}  // namespace tavo

#pragma once

#include "engine/render/Renderer.h"

namespace tavo {

/// Fades everything below it together, and can make it all deaf to touches.
class CanvasGroup : public Component, public DrawScope {
public:
    float alpha = 1;
    bool takesTouches = true;

    Tween FadeTo(float target, float duration) {
        return Tweens::To(
            *this, Channel::alpha, target, duration, [this] { return alpha; }, [this](float value) { alpha = value; });
    }

    void Narrow(DrawState& state) const override {
        state.alpha *= alpha;
        state.takesTouches &= takesTouches;
    }

    void Describe(Fields& fields) override {
        fields("alpha", alpha);
        fields("takesTouches", takesTouches);
    }
};

}  // namespace tavo

/*
 * Turns a fraction of elapsed time into progress along a named curve, and finds curves by the
 * names that content uses.
 */
#include "engine/core/Ease.h"

#include <utility>

#include "engine/core/Math.h"

namespace tavo {
namespace {

float InBack(float t) {
    constexpr float overshoot = 1.70158f;  // swings a tenth of the way past the start
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// One fall and three ever smaller hops, all parabolas of the same gravity.
float OutBounce(float t) {
    // Stretches time to 0..2.75, where the first fall ends at 1 and the hops land at 2, 2.5 and
    // 2.75. Each hop's height is the square of half its width, so neighbouring arcs meet at
    // exactly 1: at u = 1 the second gives 0.25 + 1 - 0.25.
    const float u = t * 2.75f;
    const auto arc = [u](float apex, float height) { return (u - apex) * (u - apex) + 1 - height; };
    if (u < 1) {
        return arc(0, 1);
    }
    if (u < 2) {
        return arc(1.5f, 1.0f / 4);
    }
    return u < 2.5f ? arc(2.25f, 1.0f / 16) : arc(2.625f, 1.0f / 64);
}

}  // namespace

float Evaluate(Ease curve, float t) {
    // Fixes the ends, which rounding in the formulas could miss, and holds times outside 0..1 at
    // the nearer end.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0.0f : 1.0f;
    }
    switch (curve) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * pi)) / 2;
        case Ease::InBack: return InBack(t);
        // InBack turned about the middle, so it overshoots the end by a tenth instead.
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return 1 - std::exp2(-8 * t) * std::cos(t * 5.5f * pi);
    }
    return t;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Ease> curves[] = {
        {"linear", Ease::Linear},          {"in-quad", Ease::InQuad},   {"out-quad", Ease::OutQuad},
        {"in-sine", Ease::InSine},         {"out-sine", Ease::OutSine}, {"in-out-sine", Ease::InOutSine},
        {"in-back", Ease::InBack},         {"out-back", Ease::OutBack}, {"out-bounce", Ease::OutBounce},
        {"out-elastic", Ease::OutElastic},
    };
    for (const auto& [curveName, curve] : curves) {
        // The match is exact, including case and hyphens.
        if (curveName == name) {
            return curve;
        }
    }
    return std::nullopt;
}

}  // namespace tavo

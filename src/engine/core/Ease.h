#pragma once

#include <optional>
#include <string_view>

namespace tavo {

enum class Ease { Linear, InQuad, OutQuad, InSine, OutSine, InOutSine, InBack, OutBack, OutBounce, OutElastic };

/// The progress along `curve` after the fraction `t` of its time: exactly 0 at 0 and exactly 1 at 1.
float Evaluate(Ease curve, float t);

/// The curve that content calls "out-back", "in-out-sine" and so on.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace tavo

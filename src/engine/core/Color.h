/*
 * A colour value with the tinting and blending that drawing code needs.
 */
#pragma once

#include "engine/core/Math.h"

namespace tavo {

/// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Color {
    // The defaults make Color{} opaque white, the neutral factor for operator*.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
        // Maps 0 to 0, 51 to 0.2 and 255 to 1; values outside that range are not clamped.
        const auto fraction = [](int value) { return static_cast<float>(value) / 255; };
        return {fraction(red), fraction(green), fraction(blue), fraction(alpha)};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Opacity multiplies too: two halves give a quarter.
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace tavo

#pragma once

#include "engine/core/Screen.h"

namespace tavo::inline AppUtils {

enum class ScreenType { Tablet, Phone, LongPhone };

/// The screen's size in pixels, in canvas units and in world units. Fractions count from its bottom-left corner.
namespace ScreenUtils {

inline Vec2 ScreenSizeInPixels() { return Screen::size(); }
inline float ScreenWidthInPixels() { return Screen::size().x; }
inline float ScreenHeightInPixels() { return Screen::size().y; }

inline Vec2 ScreenSizeUI(float canvasHeight) { return Screen::size() * (canvasHeight / Screen::size().y); }
inline float ScreenWidthUI(float multiplier, float canvasHeight) { return ScreenSizeUI(canvasHeight).x * multiplier; }
inline float ScreenHeightUI(float multiplier, float canvasHeight) { return ScreenSizeUI(canvasHeight).y * multiplier; }

inline Vec2 ScreenSize() { return Screen::worldSize(); }
inline float ScreenWidth(float multiplier) { return ScreenSize().x * multiplier; }
inline float ScreenHeight(float multiplier) { return ScreenSize().y * multiplier; }

inline Vec2 GetScreenInWorldPoint(float x, float y) { return Vec2{x - 0.5f, y - 0.5f} * ScreenSize(); }
inline Vec2 GetUIScreenPosition(float x, float y) { return Vec2{x, y} * Screen::size(); }

/// The long side over the short one. Screens that lie on a threshold fall by this single-precision quotient.
inline float Elongation() {
    const Vec2 size = Screen::size();
    return std::max(size.x, size.y) / std::min(size.x, size.y);
}

inline ScreenType GetScreenType() {
    const double ratio = Elongation();
    if (ratio < 1.55) {
        return ScreenType::Tablet;
    }
    return ratio > 1.9 ? ScreenType::LongPhone : ScreenType::Phone;
}

inline bool IsTablet() { return GetScreenType() == ScreenType::Tablet; }

}  // namespace ScreenUtils
}  // namespace tavo::inline AppUtils

#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Math.h"

namespace tavo {

/// Pixels of art, and units of a canvas at its usual scale, to one world unit.
constexpr float pixelsPerUnit = 100;

/// The logical screen, fixed at start. Its pixels count from the bottom-left corner; the world is centred on it.
class Screen : public Ambient<Screen> {
public:
    static constexpr float worldHeight = 10.8f;

    explicit Screen(Vec2 sizeInPixels) : _size(sizeInPixels) {}

    static Vec2 size() { return Get()._size; }
    static Vec2 worldSize() { return size() * unitsPerPixel(); }
    static float unitsPerPixel() { return worldHeight / size().y; }

    static Vec2 ToWorld(Vec2 pixel) { return (pixel - size() / 2) * unitsPerPixel(); }
    static Vec2 ToPixels(Vec2 point) { return point / unitsPerPixel() + size() / 2; }

private:
    Vec2 _size;
};

}  // namespace tavo

#pragma once

#include <cstdint>

#include "bake/pictures/Drawing.h"

namespace tavo::bake {

/// Some elements of a drawing as pixels, trimmed to their ink and a clear margin.
struct Cutout {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  ///< premultiplied ARGB, from the top down
    Rect area;                          ///< what they cover, in the drawing's coordinates

    bool blank() const { return pixels.empty(); }
    std::uint32_t At(int x, int y) const { return pixels[y * width + x]; }
};

/// Renders at the first element's `data-density`: pixels to one unit of the drawing, 1 unless it says more.
Cutout Cut(const Drawing& drawing, const std::vector<pugi::xml_node>& elements,
           const std::vector<pugi::xml_node>& omitted = {});

/// A point or an offset of a drawing in world units.
inline Vec2 ToWorld(Vec2 art) { return Vec2{art.x, -art.y} / 100; }
inline Rect ToWorld(const Rect& art) { return {ToWorld(art.At({0, 1})), ToWorld(art.At({1, 0}))}; }

}  // namespace tavo::bake

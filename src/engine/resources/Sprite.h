#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ports/Display.h"

namespace tavo {

/// One picture of a sheet.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect uv;           ///< `min` is the top-left corner in the texture
    Rect bounds;       ///< in world units around the sprite's pivot
    float border = 0;  ///< the width of the edges that keep their size when an image stretches, in world units
    Color centreColor;

    /// Where there is ink, as a coarse grid over `bounds`, row by row from the top.
    int outlineColumns = 0;
    std::vector<bool> outline;

    /// Whether a point, relative to the pivot, lies on the picture and not merely in its rectangle.
    bool Covers(Vec2 point) const;
};

using Sprite = std::shared_ptr<const SpriteFrame>;

/// The sprite at a sheet's path + "/" + its name, or none.
Sprite FindSprite(const std::string& path);
/// The same, where none is a fault.
Sprite LoadSprite(const std::string& path);
/// A sprite of a whole picture that comes from outside the package, with its pivot in the middle.
Sprite MakeSprite(std::string name, Bitmap bitmap);

}  // namespace tavo

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ports/Display.h"
#include "engine/resources/PageLoader.h"

namespace tavo {

/// A page of a sheet. Its picture is decoded and handed to the display only when a sprite on it is first drawn (in
/// view, or out of view; in the very first frame, once it is shown), since a scene often names many sprites of a sheet
/// (every number's, say) and shows a few of them.
class SheetPage {
public:
    /// A picture of the package, read when first drawn.
    explicit SheetPage(std::string file) : _file(std::move(file)) {}
    /// A picture that is already the display's.
    explicit SheetPage(std::shared_ptr<Texture> texture) : _texture(std::move(texture)), _ready(true) {}

    /// Starts readying the picture out of the way, unless that has begun.
    void Request();
    /// Whether the picture is ready to draw.
    bool loaded();
    /// Whether it is ready or on its way.
    bool requested() const { return _ready || _job; }
    /// The picture, which this readies at once, or waits for, when it is not ready.
    Texture* texture();

private:
    std::string _file;
    std::shared_ptr<PageLoader::Job> _job;
    std::shared_ptr<Texture> _texture;
    bool _ready = false;
};

/// One picture of a sheet.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<SheetPage> page;
    Rect uv;           ///< `min` is the top-left corner in the texture
    Rect bounds;       ///< in world units around the sprite's pivot
    float border = 0;  ///< the width of the edges that keep their size when an image stretches, in world units
    Color centreColor;

    /// Where there is ink, as a coarse grid over `bounds`, row by row from the top.
    int outlineColumns = 0;
    std::vector<bool> outline;

    /// Whether a point, relative to the pivot, lies on the picture and not merely in its rectangle.
    bool Covers(Vec2 point) const;

    /// The picture of its page, which this loads when it is the first to ask.
    Texture* texture() const { return page ? page->texture() : nullptr; }
};

using Sprite = std::shared_ptr<const SpriteFrame>;

/// The sprite at a sheet's path + "/" + its name, or none.
Sprite FindSprite(const std::string& path);
/// The same, where none is a fault.
Sprite LoadSprite(const std::string& path);
/// A sprite of a whole picture that comes from outside the package, with its pivot in the middle.
Sprite MakeSprite(std::string name, Bitmap bitmap);
/// Starts readying the picture of a sprite that is to be drawn soon, so that the frame that first shows it need not
/// wait for it.
void Prefetch(const Sprite& sprite);

}  // namespace tavo

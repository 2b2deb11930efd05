#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/Display.h"
#include "engine/resources/PageLoader.h"

namespace tavo {

struct SpriteFrame;

/// A page of a sheet. Its picture is decoded and handed to the display only when a sprite on it is first drawn (in
/// view, or out of view; in the very first frame, once it is shown), since a scene often names many sprites of a sheet
/// (every number's, say) and shows a few of them.
class SheetPage {
public:
    /// A picture of the package, read when first drawn, of `size` pixels if the sheet tells it. Its texture has
    /// smaller copies to draw it small from, which cost a third more memory, only if its sheet is `drawnSmall` or the
    /// screen draws every picture small.
    SheetPage(std::string file, Vec2 size, bool drawnSmall)
        : _file(std::move(file)), _size(size), _drawnSmall(drawnSmall) {}
    /// A picture that is already the display's.
    explicit SheetPage(std::shared_ptr<Texture> texture) : _texture(std::move(texture)), _ready(true), _halved(true) {}

    /// Starts readying the picture out of the way, unless that has begun.
    void Request();
    /// The same, ahead of any asked for before, since a frame is about to wait for it.
    void Hurry();
    /// Whether the picture is ready to draw.
    bool loaded();
    /// Whether it is ready or on its way.
    bool requested() const { return _ready || _job; }
    /// The picture, which this readies at once, or waits for, when it is not ready.
    Texture* texture();

    /// Whether `Drawn` is to be told how its sprites are drawn.
    bool watched() const { return !_halved && !_reported && _size.x > 0 && requested(); }
    /// Notes a quad of `sprite` drawn from `uv` to a quad whose sides, in pixels of the display, are `across` and
    /// `down`. A sprite of a page without smaller copies that rests drawn small, past a moment such as growing into
    /// view, has ragged edges: that is the fault of its sheet, which should say that it is drawn small.
    void Drawn(const SpriteFrame& sprite, const Rect& uv, float across, float down);

private:
    std::string _file;
    Vec2 _size;
    bool _drawnSmall = false;
    std::shared_ptr<PageLoader::Job> _job;
    std::shared_ptr<Texture> _texture;
    bool _ready = false;
    bool _halved = false;
    bool _reported = false;

    /// How a sprite has been drawn small of late.
    struct Watch {
        std::uint64_t frame = 0;
        /// Its sizes, as texels to a pixel, in that frame and in the frame before.
        std::vector<float> sizes;
        std::vector<float> before;
        bool resting = false;   ///< drawn in that frame at a size of the frame before
        int restingFrames = 0;  ///< in a row, up to the one before that
    };
    std::map<const SpriteFrame*, Watch> _watches;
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

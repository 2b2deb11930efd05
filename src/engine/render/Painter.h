#pragma once

#include "engine/ports/Display.h"
#include "engine/resources/Sprite.h"

namespace tavo {

/// The pictures that a frame waits for, all at once: those of things in view, whose quads are drawn ahead of their
/// texture, and on the frame that shows a new scene those of things near the view as well.
struct AwaitedPages {
    std::vector<std::shared_ptr<SheetPage>> pages;
    /// Each batch drawn ahead of its texture, with the page that gives it.
    std::vector<std::pair<std::size_t, std::shared_ptr<SheetPage>>> batches;

    /// Waits for every page, decoding them side by side, and gives each batch its texture.
    void Fill(DrawList& list) const;
};

/// Adds quads in world space to a draw list, batching those that can share a draw call.
class Painter {
public:
    /// A sprite in view whose page is not ready has its page readied at once, unless `awaited` is given: then its
    /// quads are drawn ahead of their texture, for the caller to wait for every such page at once and fill them in.
    /// The pages of things near the view, or clear, are readied out of the way, or awaited as well when `withNear`.
    explicit Painter(DrawList& list, AwaitedPages* awaited = nullptr, bool withNear = false)
        : _list(list), _awaited(awaited), _withNear(withNear) {}

    /// Whether a rectangle is so far from the view that nothing drawn within it would be seen or readied.
    bool OutOfReach(const Rect& rect, const Affine& toWorld) const;

    /// Limits what follows to a rectangle of the world, or lifts the limit.
    void SetClip(const std::optional<Rect>& clip);

    /// Without a texture the quad is plain `color`.
    void Quad(Texture* texture, const Rect& uv, const Rect& rect, const Affine& toWorld, Color color);

    /// The `part` of a sprite, in fractions from its bottom-left corner, stretched over `rect`.
    void Part(const SpriteFrame& sprite, const Rect& part, const Rect& rect, const Affine& toWorld, Color color);

    void Whole(const SpriteFrame& sprite, const Affine& toWorld, Color color) {
        Add(&sprite, nullptr, sprite.uv, sprite.bounds, toWorld, color);
    }

private:
    /// A quad of `sprite`'s picture, or else of `texture`.
    void Add(const SpriteFrame* sprite, Texture* texture, const Rect& uv, const Rect& rect, const Affine& toWorld,
             Color color);

    DrawList& _list;
    AwaitedPages* _awaited;
    bool _withNear;
    std::optional<Rect> _clip;
    /// The page whose texture the last batch awaits, if any.
    const SheetPage* _batchAwaits = nullptr;
};

}  // namespace tavo

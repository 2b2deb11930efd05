#pragma once

#include "engine/ports/Display.h"
#include "engine/resources/Sprite.h"

namespace tavo {

/// Adds quads in world space to a draw list, batching those that can share a draw call.
class Painter {
public:
    /// A sprite in view whose page is not ready is left out, and its page goes to `missing`, when given, for the
    /// caller to wait for them all at once and paint again; without it, each page is readied as it comes. The pages
    /// of things near the view, or clear, are readied out of the way, or go to `missing` as well when `withNear`.
    explicit Painter(DrawList& list, std::vector<std::shared_ptr<SheetPage>>* missing = nullptr, bool withNear = false)
        : _list(list), _missing(missing), _withNear(withNear) {}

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
    std::vector<std::shared_ptr<SheetPage>>* _missing;
    bool _withNear;
    std::optional<Rect> _clip;
};

}  // namespace tavo

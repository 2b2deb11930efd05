#pragma once

#include "engine/ports/Display.h"
#include "engine/resources/Sprite.h"

namespace tavo {

/// Adds quads in world space to a draw list, batching those that can share a draw call.
class Painter {
public:
    /// The pages of sprites out of view that are not loaded yet go to `unseen`, when given, for the caller to load
    /// once the frame is shown; without it they load at once.
    explicit Painter(DrawList& list, std::vector<std::weak_ptr<SheetPage>>* unseen = nullptr)
        : _list(list), _unseen(unseen) {}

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
    std::vector<std::weak_ptr<SheetPage>>* _unseen;
    std::optional<Rect> _clip;
};

}  // namespace tavo

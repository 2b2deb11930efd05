#include "engine/render/Painter.h"

#include "engine/core/Screen.h"

namespace tavo {
namespace {

Affine WorldToDisplay() {
    const float pixels = 1 / Screen::unitsPerPixel();
    return {{pixels, 0}, {0, -pixels}, Screen::size() / 2};
}

}  // namespace

void Painter::SetClip(const std::optional<Rect>& clip) {
    _clip = clip ? std::optional(WorldToDisplay().Bounds(*clip)) : std::nullopt;
}

void Painter::Quad(Texture* texture, const Rect& uv, const Rect& rect, const Affine& toWorld, Color color) {
    Add(nullptr, texture, uv, rect, toWorld, color);
}

void Painter::Add(const SpriteFrame* sprite, Texture* texture, const Rect& uv, const Rect& rect, const Affine& toWorld,
                  Color color) {
    const Affine toDisplay = WorldToDisplay() * toWorld;
    const bool unseen =
        color.a <= 0 || Intersection(toDisplay.Bounds(rect), _clip.value_or(Rect{{}, Screen::size()})).empty();
    // A sprite out of view loads its picture all the same, so that a thing that scrolls or slides into view later
    // does not halt the frame in which it does; but it need not hold up the frame that does not show it.
    if (unseen && sprite && sprite->page && _unseen && !sprite->page->loaded()) {
        _unseen->push_back(sprite->page);
        return;
    }
    if (sprite) {
        texture = sprite->texture();
    }
    if (unseen) {
        return;
    }
    if (_list.batches.empty() || _list.batches.back().texture != texture || _list.batches.back().clip != _clip) {
        _list.batches.push_back({texture, _clip, 0});
    }
    ++_list.batches.back().quads;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        _list.vertices.push_back({toDisplay.Point(rect.At(corner)), uv.At({corner.x, 1 - corner.y}), color});
    }
}

void Painter::Part(const SpriteFrame& sprite, const Rect& part, const Rect& rect, const Affine& toWorld, Color color) {
    const Rect uv{sprite.uv.At({part.min.x, 1 - part.max.y}), sprite.uv.At({part.max.x, 1 - part.min.y})};
    Add(&sprite, nullptr, uv, rect, toWorld, color);
}

}  // namespace tavo

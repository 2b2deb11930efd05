#include "engine/render/Painter.h"

#include "engine/core/Screen.h"

namespace tavo {
namespace {

/// How far around the screen, in screens, a thing counts as near it.
constexpr float nearness = 1;

Affine WorldToDisplay() {
    const float pixels = 1 / Screen::unitsPerPixel();
    return {{pixels, 0}, {0, -pixels}, Screen::size() / 2};
}

/// Whether a rectangle of the display is within `nearness` of the screen.
bool NearView(const Rect& bounds) {
    const Vec2 screen = Screen::size();
    return !Intersection(bounds, Rect{screen * -nearness, screen * (1 + nearness)}).empty();
}

}  // namespace

void AwaitedPages::Fill(DrawList& list) const {
    for (const auto& page : pages) {
        page->Hurry();
    }
    for (const auto& page : pages) {
        page->texture();
    }
    for (const auto& [batch, page] : batches) {
        list.batches[batch].texture = page->texture();
    }
}

bool Painter::OutOfReach(const Rect& rect, const Affine& toWorld) const {
    return !NearView((WorldToDisplay() * toWorld).Bounds(rect));
}

void Painter::SetClip(const std::optional<Rect>& clip) {
    _clip = clip ? std::optional(WorldToDisplay().Bounds(*clip)) : std::nullopt;
}

void Painter::Quad(Texture* texture, const Rect& uv, const Rect& rect, const Affine& toWorld, Color color) {
    Add(nullptr, texture, uv, rect, toWorld, color);
}

void Painter::Add(const SpriteFrame* sprite, Texture* texture, const Rect& uv, const Rect& rect, const Affine& toWorld,
                  Color color) {
    const Affine toDisplay = WorldToDisplay() * toWorld;
    const Rect bounds = toDisplay.Bounds(rect);
    const bool unseen = color.a <= 0 || Intersection(bounds, _clip.value_or(Rect{{}, Screen::size()})).empty();
    const SheetPage* awaits = nullptr;
    if (sprite && sprite->page && !sprite->page->loaded()) {
        if (unseen) {
            // What is near the view, or clear, may soon be seen: its picture is readied out of the way, so that
            // the frame in which it comes into view need not wait. What is far off waits until it comes near.
            if (NearView(bounds)) {
                sprite->page->Request();
                if (_withNear && _awaited) {
                    _awaited->pages.push_back(sprite->page);
                }
            }
            return;
        }
        if (_awaited) {
            sprite->page->Request();
            _awaited->pages.push_back(sprite->page);
            awaits = sprite->page.get();
        }
    }
    if (sprite && !awaits) {
        texture = sprite->texture();
    }
    if (unseen) {
        return;
    }
    if (_list.batches.empty() || _list.batches.back().texture != texture || _list.batches.back().clip != _clip ||
        _batchAwaits != awaits) {
        _list.batches.push_back({texture, _clip, 0});
        _batchAwaits = awaits;
        if (awaits) {
            _awaited->batches.emplace_back(_list.batches.size() - 1, sprite->page);
        }
    }
    ++_list.batches.back().quads;
    if (sprite && sprite->page && sprite->page->watched()) {
        sprite->page->Drawn(*sprite, uv, Length(toDisplay.Vector({rect.size().x, 0})),
                            Length(toDisplay.Vector({0, rect.size().y})));
    }
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        _list.vertices.push_back({toDisplay.Point(rect.At(corner)), uv.At({corner.x, 1 - corner.y}), color});
    }
}

void Painter::Part(const SpriteFrame& sprite, const Rect& part, const Rect& rect, const Affine& toWorld, Color color) {
    const Rect uv{sprite.uv.At({part.min.x, 1 - part.max.y}), sprite.uv.At({part.max.x, 1 - part.min.y})};
    Add(&sprite, nullptr, uv, rect, toWorld, color);
}

}  // namespace tavo

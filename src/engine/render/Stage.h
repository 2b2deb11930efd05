#pragma once

#include <compare>
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

/// What is on show in all loaded scenes together.
namespace tavo::Stage {

/// Of two things, the one with the greater depth is in front; between equals, the one later in the tree.
struct Depth {
    bool onCanvas = false;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    friend auto operator<=>(const Depth&, const Depth&) = default;
};

struct Item {
    Renderer* renderer;
    DrawState state;
    Depth depth;
};

/// Every live renderer, from back to front.
std::vector<Item> Collect();

/// Fills `list` with the picture of this moment. Sprites in view whose pages are not ready are drawn ahead of their
/// texture and their pages go to `awaited`, when given, with those of things near the view or clear as well when
/// `withNear`; without it they are readied at once.
void Draw(DrawList& list, AwaitedPages* awaited = nullptr, bool withNear = false);

}  // namespace tavo::Stage

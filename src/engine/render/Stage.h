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

/// Fills `list` with the picture of this moment. The pages that only sprites out of view need go to `unseen`, when
/// given, to be loaded after the frame is shown; without it they load at once.
void Draw(DrawList& list, std::vector<std::weak_ptr<SheetPage>>* unseen = nullptr);

}  // namespace tavo::Stage

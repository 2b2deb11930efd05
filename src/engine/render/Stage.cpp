#include "engine/render/Stage.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace tavo::Stage {
namespace {

void CollectTree(const Object& object, DrawState state, std::vector<Item>& items) {
    if (!object.active()) {
        return;
    }
    state.toWorld = state.toWorld * object.localToParent();
    for (const auto& component : object.components()) {
        if (const auto* scope = dynamic_cast<const DrawScope*>(component.get()); scope && component->enabled()) {
            scope->Narrow(state);
        }
    }
    for (const auto& component : object.components()) {
        if (auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && renderer->enabled()) {
            const Depth depth = state.canvasOrder ? Depth{true, SortingLayer::Default, *state.canvasOrder}
                                                  : Depth{false, renderer->layer, renderer->order};
            items.push_back({renderer, state, depth});
        }
    }
    for (const auto& child : object.ownedChildren()) {
        CollectTree(*child, state, items);
    }
}

}  // namespace

std::vector<Item> Collect() {
    std::vector<Item> items;
    for (const Object* root : Scenes::roots()) {
        CollectTree(*root, {}, items);
    }
    std::ranges::stable_sort(items, {}, &Item::depth);
    return items;
}

void Draw(DrawList& list) {
    const Camera* camera = Camera::Main();
    list.background = camera ? camera->background : Color::White();
    list.vertices.clear();
    list.batches.clear();
    Painter painter(list);
    for (const Item& item : Collect()) {
        if (item.state.alpha > 0 && item.renderer->color.a > 0 && !(item.state.clip && item.state.clip->empty())) {
            painter.SetClip(item.state.clip);
            item.renderer->Draw(painter, item.state);
        }
    }
}

}  // namespace tavo::Stage

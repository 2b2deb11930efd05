#include "engine/render/Stage.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace tavo::Stage {
namespace {

/// What a component is to drawing. A dynamic_cast compares the names of types here, and drawing would ask it of every
/// component in every frame, so the answer is kept on the component.
enum Role : std::uint8_t { known = 1, renderer = 2, scope = 4 };

bool Is(const Component& component, Role role) {
    if (component.drawingRoles == 0) {
        component.drawingRoles = known | (dynamic_cast<const Renderer*>(&component) ? renderer : 0) |
                                 (dynamic_cast<const DrawScope*>(&component) ? scope : 0);
    }
    return (component.drawingRoles & role) != 0;
}

void CollectTree(const Object& object, DrawState state, std::vector<Item>& items) {
    if (!object.active()) {
        return;
    }
    state.toWorld = state.toWorld * object.localToParent();
    for (const auto& component : object.components()) {
        if (component->enabled() && Is(*component, scope)) {
            dynamic_cast<const DrawScope&>(*component).Narrow(state);
        }
    }
    for (const auto& component : object.components()) {
        if (component->enabled() && Is(*component, renderer)) {
            auto* renderer = static_cast<Renderer*>(component.get());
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

void Draw(DrawList& list, AwaitedPages* awaited, bool withNear) {
    const Camera* camera = Camera::Main();
    list.background = camera ? camera->background : Color::White();
    list.vertices.clear();
    list.batches.clear();
    Painter painter(list, awaited, withNear);
    for (const Item& item : Collect()) {
        // A clear thing is passed over by the painter, which readies its pictures for when it shows.
        if (!(item.state.clip && item.state.clip->empty())) {
            painter.SetClip(item.state.clip);
            item.renderer->Draw(painter, item.state);
        }
    }
}

}  // namespace tavo::Stage

/*
 * Finds the colliders under a world point and gives the box and outline kinds their shapes. At
 * gathers hits from the tree of each scene root, testing them in the object's own space, then
 * orders them by the depth of the picture they go with.
 */
#include "engine/input/Collider.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Stage.h"
#include "engine/scene/Scenes.h"

namespace tavo {
namespace {

/// An object without a picture of its own lies as deep as the first sprite below it, or else the nearest picture above.
Stage::Depth DepthOf(const Ref<Collider>& collider) {
    Object& object = collider->object();
    const Renderer* renderer = object.Get<Renderer>();
    if (!renderer) {
        const Renderer* below = object.GetInTree<SpriteRenderer>();
        renderer = below ? below : object.GetInParents<Renderer>();
    }
    return renderer ? Stage::Depth{false, renderer->layer, renderer->order} : Stage::Depth();
}

}  // namespace

std::vector<Ref<Collider>> Collider::At(Vec2 point) {
    std::vector<Ref<Collider>> hits;
    for (Object* root : Scenes::roots()) {
        std::ranges::copy_if(root->GetAllInTree<Collider>(), std::back_inserter(hits),
                             [&](const Ref<Collider>& c) { return c->enabled() && c->Contains(point); });
    }
    // Ascending and then reversed, so of two colliders at equal depth the one found later comes
    // first.
    std::ranges::stable_sort(hits, {}, DepthOf);
    std::ranges::reverse(hits);
    return hits;
}

bool Collider::Contains(Vec2 point) const {
    // When the point has no local counterpart, the collider counts as missed.
    const auto local = object().ToLocal(point);
    return local && ContainsLocal(*local);
}

void BoxCollider::Describe(Fields& fields) {
    fields("box", box);
    fields("enlarge", _pictureFactor);
}

void BoxCollider::OnCreated() {
    // A box that was given is kept as it is, and the factor is not applied to it.
    if (const Renderer* picture = object().Get<Renderer>(); picture && box.empty()) {
        box = picture->localBounds();
        Enlarge(_pictureFactor);
    }
}

const SpriteFrame* OutlineCollider::shape() const {
    const SpriteRenderer* picture = object().Get<SpriteRenderer>();
    // With neither a sprite nor a picture this is null, which gives empty bounds and catches no
    // point.
    return _sprite || !picture ? _sprite.get() : picture->sprite.get();
}

Rect OutlineCollider::localBounds() const { return shape() ? shape()->bounds : Rect(); }

bool OutlineCollider::ContainsLocal(Vec2 point) const { return shape() && shape()->Covers(point); }

}  // namespace tavo

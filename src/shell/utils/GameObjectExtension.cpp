/*
 * Applies one small write function to a chosen set of renderers. The setters pick the write, and
 * the ForEach helpers decide which components get it: the object's own one of a kind, and on
 * request those found in its tree. Skeletons are told apart by whether a canvas stands above them,
 * because colour, opacity and skeleton opacity each reach a different set.
 */
#include "shell/utils/GameObjectExtension.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace tavo::inline AppUtils::inline CustomGameObjectExtension::GameObjectExtension {
namespace {

using Write = std::function<void(Renderer&)>;

template <class Kind>
void ForEach(Object& object, bool recursively, const Write& write) {
    if (Kind* own = object.Get<Kind>()) {
        write(*own);
    }
    if (recursively) {
        // Should this search meet the object's own component again, nothing changes, as the writes
        // only set fixed values.
        for (const Ref<Kind>& renderer : object.GetAllInTree<Kind>()) {
            write(*renderer);
        }
    }
}

void ForEachSkeleton(Object& object, bool recursively, bool onCanvas, const Write& write) {
    ForEach<Skeleton>(object, recursively, [&](Renderer& skeleton) {
        // Asked for each skeleton, not once for the root, since a tree can hold a canvas further
        // down.
        if ((skeleton.object().GetInParents<Canvas>() != nullptr) == onCanvas) {
            write(skeleton);
        }
    });
}

/// Images, sprites and skeletons on a canvas, and with `inTheWorld` the skeletons off a canvas as well.
void ForEachDrawn(Object& object, bool recursively, bool inTheWorld, const Write& write) {
    ForEach<Image>(object, recursively, write);
    ForEach<SpriteRenderer>(object, recursively, write);
    ForEachSkeleton(object, recursively, true, write);
    if (inTheWorld) {
        ForEachSkeleton(object, recursively, false, write);
    }
}

Write Colouring(Color color) {
    // Replaces the alpha too, whereas Fading leaves the other channels alone.
    return [color](Renderer& renderer) { renderer.color = color; };
}

Write Fading(float opacity) {
    return [opacity](Renderer& renderer) { renderer.color.a = opacity; };
}

}  // namespace

void SetColor(Object& object, Color color, bool recursively) {
    ForEachDrawn(object, recursively, false, Colouring(color));
}

void SetOpacity(Object& object, float opacity, bool recursively) {
    ForEachDrawn(object, recursively, true, Fading(opacity));
}

void SetSkeletonAnimationOpacity(Object& object, float opacity, bool recursively) {
    ForEachSkeleton(object, recursively, false, Fading(opacity));
}

void SetSortingLayer(Object& object, std::string_view layerName, bool recursively) {
    if (const auto layer = SortingLayerNamed(layerName)) {
        // Goes by the base type, so it is not limited to the kinds that ForEachDrawn lists.
        ForEach<Renderer>(object, recursively, [&](Renderer& renderer) { renderer.layer = *layer; });
    }
}

void SetOrderInLayer(Object& object, int zOrder, bool recursively) {
    ForEach<Renderer>(object, recursively, [zOrder](Renderer& renderer) { renderer.order = zOrder; });
}

bool IsSortingLayerValid(std::string_view layerName) { return SortingLayerNamed(layerName).has_value(); }

}  // namespace tavo::inline AppUtils::inline CustomGameObjectExtension::GameObjectExtension

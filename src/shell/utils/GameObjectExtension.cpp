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
        for (const Ref<Kind>& renderer : object.GetAllInTree<Kind>()) {
            write(*renderer);
        }
    }
}

void ForEachSkeleton(Object& object, bool recursively, bool onCanvas, const Write& write) {
    ForEach<Skeleton>(object, recursively, [&](Renderer& skeleton) {
        if ((skeleton.object().GetInParents<Canvas>() != nullptr) == onCanvas) {
            write(skeleton);
        }
    });
}

Write Colouring(Color color) {
    return [color](Renderer& renderer) { renderer.color = color; };
}

Write Fading(float opacity) {
    return [opacity](Renderer& renderer) { renderer.color.a = opacity; };
}

}  // namespace

void SetColor(Object& object, Color color, bool recursively) {
    SetImageColor(object, color, recursively);
    SetSpriteRendererColor(object, color, recursively);
    SetSkeletonGraphicColor(object, color, recursively);
}

void SetImageColor(Object& object, Color color, bool recursively) {
    ForEach<Image>(object, recursively, Colouring(color));
}

void SetSpriteRendererColor(Object& object, Color color, bool recursively) {
    ForEach<SpriteRenderer>(object, recursively, Colouring(color));
}

void SetSkeletonGraphicColor(Object& object, Color color, bool recursively) {
    ForEachSkeleton(object, recursively, true, Colouring(color));
}

void SetOpacity(Object& object, float opacity, bool recursively) {
    SetImageOpacity(object, opacity, recursively);
    SetSpriteRendererOpacity(object, opacity, recursively);
    SetSkeletonGraphicOpacity(object, opacity, recursively);
    SetSkeletonAnimationOpacity(object, opacity, recursively);
}

void SetImageOpacity(Object& object, float opacity, bool recursively) {
    ForEach<Image>(object, recursively, Fading(opacity));
}

void SetSpriteRendererOpacity(Object& object, float opacity, bool recursively) {
    ForEach<SpriteRenderer>(object, recursively, Fading(opacity));
}

void SetSkeletonGraphicOpacity(Object& object, float opacity, bool recursively) {
    ForEachSkeleton(object, recursively, true, Fading(opacity));
}

void SetSkeletonAnimationOpacity(Object& object, float opacity, bool recursively) {
    ForEachSkeleton(object, recursively, false, Fading(opacity));
}

void SetSortingLayer(Object& object, std::string_view layerName, bool recursively) {
    if (const auto layer = SortingLayerNamed(layerName)) {
        ForEach<Renderer>(object, recursively, [&](Renderer& renderer) { renderer.layer = *layer; });
    }
}

void SetOrderInLayer(Object& object, int zOrder, bool recursively) {
    ForEach<Renderer>(object, recursively, [zOrder](Renderer& renderer) { renderer.order = zOrder; });
}

bool IsSortingLayerValid(std::string_view layerName) { return SortingLayerNamed(layerName).has_value(); }

}  // namespace tavo::inline AppUtils::inline CustomGameObjectExtension::GameObjectExtension

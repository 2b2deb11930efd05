#pragma once

#include "engine/scene/Object.h"

/// Setters for what an object draws. Each writes to the object's own component of its kind, active or not, and
/// with `recursively` to all those of its active subtree as well.
namespace tavo::inline AppUtils::inline CustomGameObjectExtension::GameObjectExtension {

/// Images, sprites and skeletons on a canvas, but not skeletons in the world.
void SetColor(Object& object, Color color, bool recursively);

/// Images, sprites and all skeletons. Red, green and blue stay.
void SetOpacity(Object& object, float opacity, bool recursively);
/// Only the skeletons in the world.
void SetSkeletonAnimationOpacity(Object& object, float opacity, bool recursively);

/// Does nothing for a name that is not a layer's.
void SetSortingLayer(Object& object, std::string_view layerName, bool recursively);
void SetOrderInLayer(Object& object, int zOrder, bool recursively);
bool IsSortingLayerValid(std::string_view layerName);

}  // namespace tavo::inline AppUtils::inline CustomGameObjectExtension::GameObjectExtension

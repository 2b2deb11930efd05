#pragma once

#include "engine/core/Random.h"
#include "engine/input/Collider.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"

/// Small operations that all lessons and games share. Pointer positions are in pixels; other points in the world.
namespace tavo::GameHelper {

/// The tag of a piece that is solved and of a place that is taken.
inline constexpr const char* installedTag = "installed";

bool IsObjectInstalled(const Object& object, std::string_view tag = installedTag);
void InstallObject(Object& object);
/// The number that an answer is named after; nothing for a name that is not a whole number.
std::optional<int> NumberOf(const Object& object);

// Skeletons

Routine FadeSkeleton(Ref<Skeleton> spine, float fadeTo, float duration);
/// Parks the skeleton on the first frame of an animation.
void SetAnimationToSetup(Skeleton& spine, std::string_view appearAnim);
TrackEntry& SetAnimation(Skeleton& spine, int track, std::string_view animation, bool loop);
void AddAnimation(Skeleton& spine, int track, std::string_view animation, bool loop, float delay = 0);
float SpineAnimationDuration(const Skeleton& spine, std::string_view animationName);
void SetAttachmentToSlot(Skeleton& spine, std::string_view slotName, std::string_view attachmentName);

/// Plays an animation on the main track and holds its last pose. Gives its length.
float PlayOnce(Skeleton& spine, std::string_view animation);
/// Plays an animation on the main track and then loops `idle`. Gives the length of the first.
float PlayThenIdle(Skeleton& spine, std::string_view animation, std::string_view idle = "idle");
/// Animations on the main track one after another, lasting as long as all of them; the last holds its pose.
Routine PlayInTurn(Ref<Skeleton> spine, std::vector<std::string> animations);
/// A character's reaction to a tap, during which it takes no other.
Routine Tap(Ref<Skeleton> spine, std::string tapName = "tap", std::string idle = "idle");

// Objects

/// Before the object's scale; (0, 0) without a sprite.
Vec2 SizeOfSpriteRenderer(const Object& object);
/// Twice that.
Vec2 DoubledSizeOfSpriteRenderer(const Object& object);
/// Fades a sprite's alpha to `alpha`; a later fade of the same sprite takes over from it.
Tween FadeSprite(SpriteRenderer& sprite, float alpha, float duration);
void SetSortingOrder(const Ref<Object>& go, int order);
void SetSortingLayer(const Ref<Object>& go, std::string_view layerName);
std::vector<Ref<Object>> GetChildren(const Object& parent);

/// The wiggle of a wrong answer. Killing the object's tweens ends it without the callback.
void ActionWrong(Object& tr, std::function<void(Object&)> actionOnComplete = nullptr);
/// The bounce of a thing that is picked up, which settles at `scale` and `rotation`.
void OnObjectTap(Object& touchTransform, float scale, float rotation);

// The pointer and the screen

std::vector<Ref<Collider>> GetColliders(const PointerEvent& event);
Vec2 ConvertScreenToWorld(Vec2 position);
/// From the finger to the object, taken when a drag starts and handed to `MoveToPosition`.
Vec2 GetTouchDeltaPosition(const Object& touchedTransform, Vec2 pointerPosition);
void MoveToPosition(Object& touchedTransform, Vec2 pointerPosition, Vec2 deltaPosition);
Vec2 GetScreenWorldPosition(float x, float y);
Vec2 GetScreenWorldSize(float x, float y);
/// `speed` is in tenths of a world unit a second.
float GetAnimationTime(Vec2 startPoint, Vec2 endPoint, float speed);

// Chance

/// The generator of `Shuffle` alone, seeded by the engine on first use.
RandomGenerator& rng();

template <class T>
void Shuffle(std::vector<T>& list) {
    for (auto n = static_cast<int>(list.size()); n > 1; --n) {
        std::swap(list[rng().Range(0, n)], list[n - 1]);
    }
}

}  // namespace tavo::GameHelper

namespace tavo::inline CustomizedExtensions::CustomExtensions {

inline void SetOpacity(SpriteRenderer& sp, float opacity) { sp.color.a = opacity; }

}  // namespace tavo::inline CustomizedExtensions::CustomExtensions

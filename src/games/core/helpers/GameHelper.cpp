/*
 * Implements stateless operations on the objects, skeletons and sprites that callers pass in; the
 * one thing kept between calls is the random generator. Solved state lives in an object's tag and
 * its value in its name, so scenes carry both. Timed effects come in two kinds: coroutines that
 * the caller must run, and tweens that belong to the object and end when its tweens are killed.
 */
#include "games/core/helpers/GameHelper.h"

#include <charconv>

#include "engine/core/Time.h"
#include "shell/utils/GameObjectExtension.h"
#include "shell/utils/ScreenUtils.h"

namespace tavo::GameHelper {
namespace {

constexpr float wiggleAngle = 10;
constexpr float bounceGrowth = 0.05f;

}  // namespace

bool IsObjectInstalled(const Object& object, std::string_view tag) { return object.tag == tag; }

// Overwrites whatever tag the object had, since it holds just one.
void InstallObject(Object& object) { object.tag = installedTag; }

std::optional<int> NumberOf(const Object& object) {
    const std::string_view name = object.name;
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name must be consumed: "12" gives 12, while "12b" stops early and gives nothing.
    // An empty name or a number too large for `int` reports an error.
    if (error != std::errc() || end != name.data() + name.size()) {
        return std::nullopt;
    }
    return number;
}

Routine FadeSkeleton(Ref<Skeleton> spine, float fadeTo, float duration) {
    const float start = spine->color.a;
    // A duration of 0 skips the loop, and with it the division. Frames rarely land exactly on the
    // end, so the last line sets the final value.
    for (float t = 0; t < duration; t += Time::delta()) {
        spine->color.a = Lerp(start, fadeTo, t / duration);
        co_await NextFrame();
    }
    spine->color.a = fadeTo;
}

void SetAnimationToSetup(Skeleton& spine, std::string_view appearAnim) {
    spine.FreezeAtStart(Skeleton::mainTrack, appearAnim);
}

TrackEntry& SetAnimation(Skeleton& spine, int track, std::string_view animation, bool loop) {
    return spine.SetAnimation(track, animation, loop);
}

void AddAnimation(Skeleton& spine, int track, std::string_view animation, bool loop, float delay) {
    spine.AddAnimation(track, animation, loop, delay);
}

float SpineAnimationDuration(const Skeleton& spine, std::string_view animationName) {
    return spine.Duration(animationName);
}

void SetAttachmentToSlot(Skeleton& spine, std::string_view slotName, std::string_view attachmentName) {
    spine.SetAttachment(slotName, attachmentName);
}

float PlayOnce(Skeleton& spine, std::string_view animation) {
    spine.SetAnimation(Skeleton::mainTrack, animation, false);
    return spine.Duration(animation);
}

float PlayThenIdle(Skeleton& spine, std::string_view animation, std::string_view idle) {
    const float length = PlayOnce(spine, animation);
    spine.AddAnimation(Skeleton::mainTrack, idle, true);
    return length;
}

Routine PlayInTurn(Ref<Skeleton> spine, std::vector<std::string> animations) {
    float length = 0;
    for (const std::string& animation : animations) {
        // A zero length marks the first animation, which replaces what is playing; the others
        // queue behind it. Lengths of 1 s and 0.5 s give a wait of 1.5 s.
        if (length == 0) {
            spine->SetAnimation(Skeleton::mainTrack, animation, false);
        } else {
            spine->AddAnimation(Skeleton::mainTrack, animation, false);
        }
        length += spine->Duration(animation);
    }
    co_await Wait(length);
}

Routine Tap(Ref<Skeleton> spine, std::string tapName, std::string idle) {
    const Ref<Collider> collider = spine->object().Require<Collider>();
    collider->SetEnabled(false);
    co_await Wait(PlayThenIdle(*spine, tapName, idle));
    // Checked again because the object may have gone during the wait.
    if (collider) {
        collider->SetEnabled(true);
    }
}

Vec2 SizeOfSpriteRenderer(const Object& object) {
    const SpriteRenderer* renderer = object.Get<SpriteRenderer>();
    return renderer ? renderer->size() : Vec2();
}

Vec2 DoubledSizeOfSpriteRenderer(const Object& object) { return SizeOfSpriteRenderer(object) * 2; }

Tween FadeSprite(SpriteRenderer& sprite, float alpha, float duration) {
    // Both callbacks hold the sprite by reference, so it must outlive the tween.
    return Tweens::To(
        sprite, Channel::alpha, alpha, duration, [&sprite] { return sprite.color.a; },
        [&sprite](float value) { sprite.color.a = value; });
}

void SetSortingOrder(const Ref<Object>& go, int order) {
    if (go) {
        GameObjectExtension::SetOrderInLayer(*go, order, false);
    }
}

void SetSortingLayer(const Ref<Object>& go, std::string_view layerName) {
    if (go) {
        GameObjectExtension::SetSortingLayer(*go, layerName, false);
    }
}

std::vector<Ref<Object>> GetChildren(const Object& parent) { return parent.children(); }

void ActionWrong(Object& tr, std::function<void(Object&)> actionOnComplete) {
    // Three turns back to back: 0 to 0.15 s, 0.15 to 0.45 s and 0.45 to 0.6 s. The middle one
    // covers 20 degrees, twice the others, and so gets twice the time. A change to one length must
    // also shift the delays after it.
    tr.RotateTo(-wiggleAngle, 0.15f).With(Ease::Linear);
    tr.RotateTo(wiggleAngle, 0.3f).With(Ease::Linear).After(0.15f);
    const Tween last = tr.RotateTo(0, 0.15f).With(Ease::Linear).After(0.45f);
    if (actionOnComplete) {
        last.OnComplete(tr, [&tr, action = std::move(actionOnComplete)] { action(tr); });
    }
}

void OnObjectTap(Object& touchTransform, float scale, float rotation) {
    // Clears a wiggle or an earlier bounce that would otherwise compete for the same rotation and
    // scale.
    touchTransform.KillTweens();
    touchTransform.RotateTo(rotation, 0.1f);
    // The growth is added, not multiplied: a scale of 1 peaks at 1.05 and one of 0.5 at 0.55, each
    // settling after 0.2 s.
    touchTransform.ScaleTo(scale + bounceGrowth, 0.1f).OnComplete(touchTransform, [&touchTransform, scale] {
        touchTransform.ScaleTo(scale, 0.1f);
    });
}

std::vector<Ref<Collider>> GetColliders(const PointerEvent& event) { return Collider::At(event.worldPosition()); }

Vec2 ConvertScreenToWorld(Vec2 position) { return Screen::ToWorld(position); }

Vec2 GetTouchDeltaPosition(const Object& touchedTransform, Vec2 pointerPosition) {
    // Keeps the grip point: an object at (3, 1) held at (2, 1) gives (1, 0), and a finger moved to
    // (4, 2) puts it at (5, 2).
    return touchedTransform.position() - Screen::ToWorld(pointerPosition);
}

void MoveToPosition(Object& touchedTransform, Vec2 pointerPosition, Vec2 deltaPosition) {
    touchedTransform.SetPosition(Screen::ToWorld(pointerPosition) + deltaPosition);
}

Vec2 GetScreenWorldPosition(float x, float y) { return ScreenUtils::GetScreenInWorldPoint(x, y); }

Vec2 GetScreenWorldSize(float x, float y) { return Vec2{x, y} * ScreenUtils::ScreenSize(); }

float GetAnimationTime(Vec2 startPoint, Vec2 endPoint, float speed) {
    // A `speed` of 50 is 5 units a second, so 10 units take 2 s. It must not be 0.
    return Distance(startPoint, endPoint) / (speed / 10);
}

RandomGenerator& rng() {
    // Built once, on the first call, and shared by all later ones, so successive shuffles continue
    // one sequence.
    static RandomGenerator generator(Random::Seed());
    return generator;
}

}  // namespace tavo::GameHelper

/*
 * Builds the tweens of an object's placement out of a way to read the start and a way to write
 * each value. Those towards a goal name the channels they drive, while the additive ones name none
 * and add steps to whatever the placement is by then. World-space ones write through `SetPosition`
 * and `SetRotation`, so a parent that moves meanwhile is reckoned with at each write; local ones
 * write the fields directly. The callbacks hold a bare `this`.
 */
#include "engine/scene/Object.h"

namespace tavo {

Tween Object::MoveTo(Vec2 position, float duration) {
    return Tweens::To(
        *this, Channel::x | Channel::y, position, duration, [this] { return this->position(); },
        [this](Vec2 value) { SetPosition(value); });
}

// `SetX` reads the current world y at each write, so another tween can drive y at the same time.
Tween Object::MoveXTo(float x, float duration) {
    return Tweens::To(
        *this, Channel::x, x, duration, [this] { return position().x; }, [this](float value) { SetX(value); });
}

Tween Object::MoveYTo(float y, float duration) {
    return Tweens::To(
        *this, Channel::y, y, duration, [this] { return position().y; }, [this](float value) { SetY(value); });
}

Tween Object::MoveLocalTo(Vec2 position, float duration) {
    return Tweens::To(
        *this, Channel::x | Channel::y, position, duration, [this] { return _position; },
        [this](Vec2 value) { _position = value; });
}

Tween Object::MoveBy(Vec2 offset, float duration) {
    return Tweens::By(*this, offset, duration, [this](Vec2 step) { Translate(step); });
}

Tween Object::MoveLocalBy(Vec2 offset, float duration) {
    return Tweens::By(*this, offset, duration, [this](Vec2 step) { _position += step; });
}

Tween Object::JumpTo(Vec2 position, float height, float duration, int jumps) {
    // The start is read when `begin` is called, not when `JumpTo` is. With 2 jumps, t = 0.25 gives
    // arcs 0.5 and along 0.5, so 4 * height * 0.25 is the full height; at t = 1 along is 0 and the
    // object lands exactly on `position`.
    const auto begin = [=, this]() -> Tweens::Apply {
        return [=, this, from = this->position()](float t) {
            const float arcs = t * static_cast<float>(jumps);
            const float along = arcs - std::floor(arcs);
            SetPosition(Lerp(from, position, t) + Vec2{0, 4 * height * along * (1 - along)});
        };
    };
    return Tweens::Start(*this, Channel::x | Channel::y, duration, begin).With(Ease::Linear);
}

// Shifts the start by whole circles instead of the goal. From 350 to 10 the difference of 340
// wraps to -20, so the tween runs from -10 up to 10.
Tween Object::RotateTo(float degrees, float duration) {
    return Tweens::To(
        *this, Channel::rotation, degrees, duration, [=, this] { return degrees + WrapDegrees(rotation() - degrees); },
        [this](float value) { SetRotation(value); });
}

Tween Object::SpinTo(float degrees, float duration) {
    return Tweens::To(
        *this, Channel::rotation, degrees, duration, [this] { return rotation(); },
        [this](float value) { SetRotation(value); });
}

// Turns the local angle, whereas `RotateTo` and `SpinTo` work on the world's; under a mirrored
// parent the turn looks reversed.
Tween Object::RotateBy(float degrees, float duration) {
    return Tweens::By(*this, degrees, duration, [this](float step) { _rotation += step; });
}

Tween Object::ScaleTo(Vec2 scale, float duration) {
    return Tweens::To(
        *this, Channel::scale, scale, duration, [this] { return _scale; }, [this](Vec2 value) { _scale = value; });
}

}  // namespace tavo

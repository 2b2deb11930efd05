/*
 * Turns raw input events into handler calls. Handle keeps the pointer's position and at most one
 * gesture: Press picks its target and receivers, Move may turn it into a drag, and Release ends it
 * and decides about the click. Hits are looked up afresh for drags and at the release, while the
 * receivers stay those of the press. BeginFrame has to run before a frame's events, since it
 * clears the flags that last one frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/Collider.h"
#include "engine/render/Stage.h"
#include "engine/scene/Scenes.h"

namespace tavo {
namespace {

/// In screen heights: how far a finger goes before a drag begins, and how far it may slide off a thing and
/// still click it.
constexpr float dragThreshold = 0.015f;
constexpr float smearAllowance = 0.15f;

// Climbs from the object through its parents and takes the first live component that also derives
// from Handler. A null object gives an empty handle.
template <class Handler>
Ref<Component> ReceiverFor(const Object* object) {
    for (; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            if (component->isLive() && dynamic_cast<Handler*>(component.get())) {
                return *component;
            }
        }
    }
    return nullptr;
}

// Checks again that the receiver is live, since it may have been disabled or destroyed since the
// press chose it.
template <class Handler>
void Send(const Ref<Component>& receiver, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event) {
    if (receiver && receiver->isLive()) {
        Log::Guarded([&] { (dynamic_cast<Handler&>(*receiver).*handle)(event); });
    }
}

// Goes through the collected items from the last to the first and takes the first on a canvas that
// accepts touches, is not clipped away at the point and catches it.
Object* InterfaceHitAt(Vec2 point) {
    const auto items = Stage::Collect();
    const auto hit = std::find_if(items.rbegin(), items.rend(), [point](const Stage::Item& item) {
        const DrawState& state = item.state;
        if (!state.canvasOrder || !state.takesTouches || (state.clip && !state.clip->Contains(point))) {
            return false;
        }
        const auto toLocal = state.toWorld.Inverse();
        return toLocal && item.renderer->Catches(toLocal->Point(point));
    });
    return hit == items.rend() ? nullptr : &hit->renderer->object();
}

Object* WorldHitAt(Vec2 point) {
    if (std::ranges::none_of(Scenes::FindAll<Raycaster>(), [](const auto& caster) { return caster->enabled(); })) {
        return nullptr;
    }
    const auto hits = Collider::At(point);
    return hits.empty() ? nullptr : &hits.front()->object();
}

}  // namespace

// With dispatch off there is no hit at all. A gesture already under way still gets its drag and up
// events, but no click, as its target matches nothing.
Object* Input::HitAt(Vec2 position) {
    if (!dispatchEnabled()) {
        return nullptr;
    }
    Object* hit = InterfaceHitAt(Screen::ToWorld(position));
    return hit ? hit : WorldHitAt(Screen::ToWorld(position));
}

void Input::BeginFrame() {
    _pointerWentUp = false;
    _backKeyWentDown = false;
}

void Input::Handle(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Press:
            // Ends a gesture still open, without a click, before the position changes, so that its
            // up event carries the old one.
            Release(false);
            _position = event.position;
            Press();
            break;
        case InputEvent::Kind::Move:
            _position = event.position;
            Move();
            break;
        case InputEvent::Kind::Release:
            _position = event.position;
            // Read before Release clears the gesture, and added to the flag so that a second
            // release in the frame does not erase the first.
            _pointerWentUp |= pointerIsDown();
            Release(true);
            break;
        case InputEvent::Kind::BackKey: _backKeyWentDown = true; break;
        case InputEvent::Kind::Pause: Release(false); break;
        case InputEvent::Kind::Resume: break;
    }
}

void Input::Press() {
    Object* hit = HitAt(_position);
    // Stored even when nothing was hit, so that the pointer still counts as down.
    _gesture = {_position, hit, ReceiverFor<DragHandler>(hit), ReceiverFor<PointerUpHandler>(hit),
                ReceiverFor<PointerClickHandler>(hit)};
    Send(ReceiverFor<PointerDownHandler>(hit), &PointerDownHandler::OnPointerDown, {_position, hit});
}

void Input::Move() {
    if (!_gesture || !_gesture->dragReceiver) {
        return;
    }
    // On a screen 1080 pixels high a drag begins beyond 16.2 pixels. Once begun it stays one, even
    // if the finger returns to its start.
    _gesture->dragging |= Distance(_position, _gesture->start) > dragThreshold * Screen::size().y;
    if (_gesture->dragging) {
        Send(_gesture->dragReceiver, &DragHandler::OnDrag, {_position, HitAt(_position)});
    }
}

void Input::Release(bool mayClick) {
    // Emptied first, so that handlers called below already see the pointer as up. A press on
    // nothing, or on an object destroyed since, ends without events.
    const std::optional<Gesture> gesture = std::exchange(_gesture, std::nullopt);
    if (!gesture || !gesture->pressed) {
        return;
    }
    // Both are looked up first: what the release handler changes must not decide about the click.
    const Ref<Object> hit = HitAt(_position);
    const bool smeared = Distance(_position, gesture->start) < smearAllowance * Screen::size().y &&
                         gesture->pressed == HitAt(gesture->start);
    const bool stayed = hit == gesture->pressed;

    Send(gesture->upReceiver, &PointerUpHandler::OnPointerUp, {_position, hit});
    if (mayClick && !gesture->dragging && (stayed || smeared)) {
        // A smeared click reports where the press began, as the finger now lies off the thing that
        // was pressed.
        Send(gesture->clickReceiver, &PointerClickHandler::OnPointerClick,
             {stayed ? _position : gesture->start, gesture->pressed});
    }
}

}  // namespace tavo

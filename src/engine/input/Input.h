#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/ports/InputEvent.h"

namespace tavo {

/// The one pointer and the back key: delivers pointer events to their handlers, and answers those that poll.
class Input : public Ambient<Input> {
public:
    Input() = default;

    /// The top-most thing that takes touches at a point in pixels, the interface before the world; or none.
    static Object* HitAt(Vec2 position);

    /// While this is off no new press reaches anything.
    static bool dispatchEnabled() { return Get()._dispatchEnabled; }
    static void SetDispatchEnabled(bool enabled) { Get()._dispatchEnabled = enabled; }

    static Vec2 pointerPosition() { return Get()._position; }
    static bool pointerIsDown() { return Get()._gesture.has_value(); }
    /// Where the finger that is down now came down, in pixels.
    static std::optional<Vec2> pressPosition() {
        return Get()._gesture ? std::optional(Get()._gesture->start) : std::nullopt;
    }
    /// Whether the finger was lifted, or the back key pressed, in this frame.
    static bool pointerWentUp() { return Get()._pointerWentUp; }
    static bool backKeyWentDown() { return Get()._backKeyWentDown; }

    void BeginFrame();
    void Handle(const InputEvent& event);

private:
    /// One touch from press to release. The receivers are chosen at the press.
    struct Gesture {
        Vec2 start;
        Ref<Object> pressed;
        Ref<Component> dragReceiver;
        Ref<Component> upReceiver;
        Ref<Component> clickReceiver;
        bool dragging = false;
    };

    void Press();
    void Move();
    void Release(bool mayClick);

    Vec2 _position;
    std::optional<Gesture> _gesture;
    bool _dispatchEnabled = true;
    bool _pointerWentUp = false;
    bool _backKeyWentDown = false;
};

}  // namespace tavo

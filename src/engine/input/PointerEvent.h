#pragma once

#include "engine/core/Screen.h"
#include "engine/scene/Object.h"

namespace tavo {

struct PointerEvent {
    Vec2 position;    ///< in pixels from the bottom-left corner
    Ref<Object> hit;  ///< what is under the pointer. A press and a click always have one

    Vec2 worldPosition() const { return Screen::ToWorld(position); }
};

// A component takes a kind of pointer event by deriving from its handler. The event goes to the nearest enabled
// handler on the object that was pressed or above it.

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A click is a press and a release with no drag between them. Its hit is what was pressed.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

}  // namespace tavo

#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerEvent.h"

namespace tavo {

/// Turns a click on its object, or on an image below it, into an event, and gives way under the finger.
class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    Event<> onClick;
    bool interactable = true;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    /// What shrinks under the finger: the button's own object unless the scene names another.
    Ref<Object> _face;
    float _pressedScale = 0.92f;
    Vec2 _restScale;
};

}  // namespace tavo

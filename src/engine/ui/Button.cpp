/*
 * Shrinks the face while the button is pressed, and raises onClick for a click while interactable.
 */
#include "engine/ui/Button.h"

namespace tavo {

void Button::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("face", _face);
    fields("pressedScale", _pressedScale);
}

void Button::OnCreated() {
    if (!_face) {
        _face = object();
    }
    // Read once, so that a press during the return animation still scales from the resting size.
    _restScale = _face->scale();
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    if (interactable && _pressedScale != 1) {
        _face->ScaleTo(_restScale * _pressedScale, 0.08f);
    }
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    // Does not ask for interactable: a button disabled during the press must still grow back.
    if (_pressedScale != 1) {
        _face->ScaleTo(_restScale, 0.2f).With(Ease::OutBack);
    }
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (interactable) {
        onClick.Raise();
    }
}

}  // namespace tavo

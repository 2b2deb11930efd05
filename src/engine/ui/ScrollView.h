#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"

namespace tavo {

/// A window onto a column taller than itself. What lies outside the window is neither drawn nor touched; the
/// finger drags the column, a flick glides on and slows down, and the column never leaves a gap at either end.
/// A drag that starts on a button inside the column scrolls it, and that button is not clicked.
class ScrollView : public Component, public DrawScope, public DragHandler {
public:
    /// The column: a child with a rectangle of its own, as high as what it holds, hung from the window's top.
    Ref<UiRect> content;
    /// How much of its speed a glide keeps after a second.
    float keepAfterASecond = 0.05f;

    void OnDrag(const PointerEvent& event) override;
    void Narrow(DrawState& state) const override;
    void Describe(Fields& fields) override;

    /// How far the column is scrolled down, from 0 at its top to `Overflow()` at its bottom, in canvas units.
    float scrolled() const { return _scrolled; }
    /// How much of the column does not fit in the window.
    float Overflow() const;
    void ScrollTo(float scrolled);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Rect WindowInTheWorld() const;
    /// A world-space vector in the column's own units.
    float ToColumn(Vec2 worldDelta) const;

    std::optional<Vec2> _lastDrag;  ///< in the world, while a finger drags
    double _lastDragTime = 0;
    float _scrolled = 0;
    float _speed = 0;  ///< canvas units a second, while it glides
    Vec2 _restPosition;
};

}  // namespace tavo

/*
 * Places a rectangle by anchors that are fractions of its parent's. Each setter stores its value
 * and runs LayOut, which works out the anchor point and span anew and passes the change on to the
 * child rectangles. The tweens move the object through its anchored position.
 */
#include "engine/ui/UiRect.h"

namespace tavo {

void UiRect::Describe(Fields& fields) {
    fields("anchors", _anchors);
    fields("pivot", _pivot);
    fields("size", _sizeDelta);
    // A copy's position already includes this.
    fields("anchorPoint", _anchorPoint);
}

void UiRect::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    LayOut();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    _anchors = {min, max};
    LayOut();
}

void UiRect::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    LayOut();
}

Tween UiRect::AnchoredMoveTo(Vec2 position, float duration) {
    return Tweens::To(
        object(), Channel::x | Channel::y, position, duration, [self = Ref(this)] { return self->anchoredPosition(); },
        [self = Ref(this)](Vec2 value) { self->SetAnchoredPosition(value); });
}

Tween UiRect::AnchoredMoveYTo(float y, float duration) {
    // x is read again at each step, so a sideways move made meanwhile is kept.
    return Tweens::To(
        object(), Channel::y, y, duration, [self = Ref(this)] { return self->anchoredPosition().y; },
        [self = Ref(this)](float value) { self->SetAnchoredPosition({self->anchoredPosition().x, value}); });
}

void UiRect::LayOut() {
    const UiRect* parent = object().parent()->Get<UiRect>();
    const Rect frame = parent ? parent->rect() : Rect();
    const Rect span{frame.At(_anchors.min), frame.At(_anchors.max)};
    // Read before _anchorPoint changes and set again after, so the offset from the anchor
    // survives: a child 10 left of its parent's right edge goes from 190 to 290 when that edge
    // moves from 200 to 300.
    const Vec2 position = anchoredPosition();
    _anchorPoint = span.At(_pivot);
    _anchorSpan = span.size();
    SetAnchoredPosition(position);

    for (const auto& child : object().ownedChildren()) {
        if (UiRect* rect = child->Get<UiRect>()) {
            rect->LayOut();
        }
    }
}

}  // namespace tavo

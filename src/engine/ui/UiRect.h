#pragma once

#include "engine/scene/Object.h"

namespace tavo {

/// The rectangle of an object on a canvas, in the canvas's units with y up. It hangs between two anchors, which
/// are fractions of its parent's rectangle; the object's position is its pivot.
class UiRect : public Component {
public:
    /// In the object's own space.
    Rect rect() const { return {-_pivot * size(), (Vec2{1, 1} - _pivot) * size()}; }
    Vec2 size() const { return _anchorSpan + _sizeDelta; }

    /// How much larger it is than the space between its anchors: its whole size where they coincide.
    Vec2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);

    /// The pivot's offset from the anchors.
    Vec2 anchoredPosition() const { return object().localPosition() - _anchorPoint; }
    void SetAnchoredPosition(Vec2 position) { object().SetLocalPosition(position + _anchorPoint); }

    // These are tweens of the object, like its other moves.
    Tween AnchoredMoveTo(Vec2 position, float duration);
    Tween AnchoredMoveYTo(float y, float duration);

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override { LayOut(); }
    void OnParentChanged() override { LayOut(); }

private:
    void LayOut();

    Rect _anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta;
    Vec2 _anchorPoint;
    Vec2 _anchorSpan;
};

}  // namespace tavo

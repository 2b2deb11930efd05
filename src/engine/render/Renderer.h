#pragma once

#include "engine/core/Screen.h"
#include "engine/render/Painter.h"
#include "engine/scene/Object.h"

namespace tavo {

/// From back to front.
enum class SortingLayer { Default, Middle, Top, Scroll };

/// The layer called "default", "middle", "top" or "scroll".
std::optional<SortingLayer> SortingLayerNamed(std::string_view name);
void Decode(const FieldValue& value, SortingLayer& field);

/// What an object inherits from those above it when it is drawn or touched.
struct DrawState {
    Affine toWorld;
    float alpha = 1;
    /// Set on a canvas. The interface is drawn over the world, by this order and then as the tree goes.
    std::optional<int> canvasOrder;
    bool takesTouches = true;
    std::optional<Rect> clip;  ///< in the world

    /// For art measured in world units, which on a canvas is measured in its pixels.
    Affine artToWorld() const { return canvasOrder ? toWorld * Affine::Scaling(pixelsPerUnit) : toWorld; }
};

/// A component that changes the draw state of its own object and of everything below it.
class DrawScope {
public:
    virtual ~DrawScope() = default;
    virtual void Narrow(DrawState& state) const = 0;
};

/// A component that draws. In the world, the layer decides what is in front, then the order, then the tree.
class Renderer : public Component {
public:
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    Color color;

    /// The picture's rectangle in its object's own space, and in the world.
    virtual Rect localBounds() const = 0;
    Rect bounds() const { return object().localToWorld().Bounds(localBounds()); }

    Tween FadeTo(float alpha, float duration);
    Tween ColorTo(Color target, float duration);
    void KillTweens() const { Tweens::Kill(*this); }

    virtual void Draw(Painter& painter, const DrawState& state) = 0;
    /// On a canvas: whether a touch at this point of its object's own space stops here.
    virtual bool Catches(Vec2 /*point*/) const { return false; }

    void Describe(Fields& fields) override;

protected:
    Color ColorIn(const DrawState& state) const { return color.WithAlpha(color.a * state.alpha); }
};

}  // namespace tavo

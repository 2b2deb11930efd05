#pragma once

#include "engine/render/Renderer.h"

namespace tavo {

/// Fills its object's rectangle with a sprite, or with plain colour. A rectangle without a size takes the sprite's.
class Image : public Renderer {
public:
    Sprite sprite;
    /// The share that shows, from the left.
    float fillAmount = 1;
    /// Shrinks the sprite to fit inside the rectangle in place of stretching it.
    bool preserveAspect = false;
    /// It does so even while it is transparent.
    bool takesTouches = true;

    void SetNativeSize();
    Tween FillTo(float amount, float duration);

    Rect localBounds() const override;
    bool Catches(Vec2 point) const override { return takesTouches && localBounds().Contains(point); }
    void Draw(Painter& painter, const DrawState& state) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    Rect pictureRect() const;
};

}  // namespace tavo

#pragma once

#include "engine/render/Renderer.h"

namespace tavo {

/// Makes all below it interface: drawn over the world, and touched before it. An outermost canvas covers the
/// screen and scales with it; one inside another only gives its part an order of its own.
class Canvas : public Component, public DrawScope {
public:
    int sortingOrder = 0;

    /// `matchHeight` 1 makes the canvas as high as `reference`, 0 as wide, and values between blend the two.
    void SetScaler(Vec2 reference, float matchHeight);
    Vec2 referenceResolution() const { return _reference; }
    float matchHeight() const { return _matchHeight; }

    /// Screen pixels to one unit of the outermost canvas around `object`.
    static float PixelsPerUnitAt(const Object& object);

    void Narrow(DrawState& state) const override { state.canvasOrder = sortingOrder; }
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override { FitToScreen(); }

private:
    const Canvas* outer() const { return object().parent()->GetInParents<Canvas>(); }
    float scaleFactor() const;
    void FitToScreen();

    Vec2 _reference{1080, 1080};
    float _matchHeight = 1;
};

}  // namespace tavo

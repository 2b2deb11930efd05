#pragma once

#include "engine/render/Renderer.h"

namespace tavo {

/// Draws one sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    /// The part that shows, in fractions of the picture from its bottom-left corner.
    Rect visiblePart{{0, 0}, {1, 1}};

    /// In world units, before the object's scale.
    Vec2 size() const { return localBounds().size(); }

    Rect localBounds() const override { return sprite ? sprite->bounds : Rect(); }

    void Draw(Painter& painter, const DrawState& state) override {
        if (sprite) {
            const Rect shown{sprite->bounds.At(visiblePart.min), sprite->bounds.At(visiblePart.max)};
            painter.Part(*sprite, visiblePart, shown, state.artToWorld(), ColorIn(state));
        }
    }

    void Describe(Fields& fields) override {
        Renderer::Describe(fields);
        fields("sprite", sprite);
        fields("visiblePart", visiblePart);
    }
};

}  // namespace tavo

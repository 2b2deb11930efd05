/*
 * Draws a sprite or a plain quad into the object's rectangle, cut off at the right by fillAmount.
 * Draw takes the rectangle from pictureRect, which may shrink it to keep the sprite's proportions,
 * and splits it into nine patches so that borders keep their thickness while the middle stretches.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/ui/UiRect.h"

namespace tavo {

void Image::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("fillAmount", fillAmount);
    fields("preserveAspect", preserveAspect);
    fields("takesTouches", takesTouches);
}

void Image::OnCreated() {
    // A size set beforehand wins; only a rectangle of zero size takes the sprite's.
    if (object().GetOrAdd<UiRect>().size() == Vec2()) {
        SetNativeSize();
    }
}

void Image::SetNativeSize() {
    if (sprite) {
        object().GetOrAdd<UiRect>().SetSizeDelta(sprite->bounds.size() * pixelsPerUnit);
    }
}

Tween Image::FillTo(float amount, float duration) {
    return Tweens::To(
        *this, Channel::value, amount, duration, [this] { return fillAmount; },
        [this](float value) { fillAmount = value; });
}

Rect Image::localBounds() const {
    const UiRect* rect = object().Get<UiRect>();
    return rect ? rect->rect() : Rect();
}

Rect Image::pictureRect() const {
    const Rect rect = localBounds();
    if (!sprite || !preserveAspect) {
        return rect;
    }
    // The smaller ratio fits both sides: a 50 by 50 sprite in a 200 by 100 rectangle has ratios 4
    // and 2, and is drawn 100 by 100 in the centre.
    const Vec2 fit = rect.size() / sprite->bounds.size();
    return Rect::Around(rect.centre(), sprite->bounds.size() * std::min(fit.x, fit.y));
}

void Image::Draw(Painter& painter, const DrawState& state) {
    const Rect rect = pictureRect();
    const Rect filled{rect.min, rect.At({std::clamp(fillAmount, 0.0f, 1.0f), 1})};
    if (!sprite) {
        painter.Quad(nullptr, {}, filled, state.toWorld, ColorIn(state));
        return;
    }
    // Nine patches, of which a sprite without a border has only the middle one.
    const float edge = std::min({sprite->border * pixelsPerUnit, rect.size().x / 2, rect.size().y / 2});
    const Vec2 inset = Vec2{sprite->border, sprite->border} / sprite->bounds.size();
    const std::array<Vec2, 4> corners{rect.min, rect.min + Vec2{edge, edge}, rect.max - Vec2{edge, edge}, rect.max};
    // The same four cuts as in corners, as fractions of the sprite.
    const std::array<Vec2, 4> fractions{Vec2{0, 0}, inset, Vec2{1, 1} - inset, Vec2{1, 1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect patch{{corners[column].x, corners[row].y}, {corners[column + 1].x, corners[row + 1].y}};
            const Rect shown = Intersection(patch, filled);
            if (!shown.empty()) {
                const Rect part{{fractions[column].x, fractions[row].y},
                                {fractions[column + 1].x, fractions[row + 1].y}};
                // The fill cuts only from the right, so the shown part starts at the patch's own
                // corner. If 10 of 40 units show, the first quarter of the patch's texture is
                // drawn, unsqueezed.
                painter.Part(*sprite, {part.min, part.At(shown.size() / patch.size())}, shown, state.toWorld,
                             ColorIn(state));
            }
        }
    }
}

}  // namespace tavo

/*
 * Gives renderers their shared described fields, the decoding of sorting layers from text, and
 * tweens that read and write `color` in place.
 */
#include "engine/render/Renderer.h"

namespace tavo {

std::optional<SortingLayer> SortingLayerNamed(std::string_view name) {
    constexpr std::string_view names[] = {"default", "middle", "top", "scroll"};
    const auto* found = std::ranges::find(names, name);
    // The index in `names` becomes the enum value, so the list must keep the enum's order: "top",
    // at index 2, gives the layer of value 2.
    return found == std::end(names) ? std::nullopt : std::optional(static_cast<SortingLayer>(found - names));
}

void Decode(const FieldValue& value, SortingLayer& field) {
    const auto layer = SortingLayerNamed(value.AsText());
    // An unknown name throws before `field` is written, so it keeps its old value.
    if (!layer) {
        throw std::runtime_error(fmt::format("no sorting layer \"{}\"", value.AsText()));
    }
    field = *layer;
}

Tween Renderer::FadeTo(float alpha, float duration) {
    return Tweens::To(
        *this, Channel::alpha, alpha, duration, [this] { return color.a; }, [this](float value) { color.a = value; });
}

Tween Renderer::ColorTo(Color target, float duration) {
    return Tweens::To(
        *this, Channel::tint | Channel::alpha, target, duration, [this] { return color; },
        [this](Color value) { color = value; });
}

void Renderer::Describe(Fields& fields) {
    fields("layer", layer);
    fields("order", order);
    fields("color", color);
}

}  // namespace tavo

/*
 * Sizes an outermost canvas to cover the screen and works out its scale from the reference
 * resolution.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/UiRect.h"

namespace tavo {

void Canvas::Describe(Fields& fields) {
    fields("order", sortingOrder);
    fields("reference", _reference);
    fields("matchHeight", _matchHeight);
}

void Canvas::SetScaler(Vec2 reference, float matchHeight) {
    _reference = reference;
    _matchHeight = matchHeight;
    FitToScreen();
}

float Canvas::scaleFactor() const {
    // A side that is not matched may have a reference of 0.
    const auto share = [](float pixels, float units, float weight) {
        // A weight of 0 counts as 1, leaving the product to the other side. With equal weights,
        // ratios of 2 and 1 give about 1.41.
        return weight > 0 ? std::pow(pixels / units, weight) : 1;
    };
    return share(Screen::size().x, _reference.x, 1 - _matchHeight) *
           share(Screen::size().y, _reference.y, _matchHeight);
}

float Canvas::PixelsPerUnitAt(const Object& object) {
    const Canvas* canvas = object.GetInParents<Canvas>();
    while (canvas && canvas->outer()) {
        canvas = canvas->outer();
    }
    return canvas ? canvas->scaleFactor() : 1;
}

void Canvas::FitToScreen() {
    if (!outer()) {
        object().SetScale(scaleFactor() * Screen::unitsPerPixel());
        // Dividing by the factor cancels the scale: 540 pixels at a factor of 0.5 make 1080 units.
        object().GetOrAdd<UiRect>().SetSizeDelta(Screen::size() / scaleFactor());
    }
}

}  // namespace tavo

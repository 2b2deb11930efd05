/*
 * Renders chosen elements of a drawing to pixels and crops them to what was drawn. The elements
 * are first isolated as an SVG of their own, whose ink is measured to size a buffer with room to
 * spare; that is rendered and then trimmed by its actual pixels. The area is carried along in
 * drawing units throughout, so that a cutout can be put back where it came from.
 */
#include "bake/pictures/Cutout.h"

#include <librsvg/rsvg.h>

namespace tavo::bake {
namespace {

/// Clear pixels all round, so that an edge stays smooth when the sprite turns.
constexpr int margin = 2;
constexpr int longestSide = 4000;

// Finds the box around all pixels that are not clear, and widens it by the margin. A single pixel
// at x 10 gives left 8 and right 13, so 5 columns. Skipping the outermost margin in the scan keeps
// the widened box inside the buffer.
Cutout Trimmed(const Cutout& wide, float density) {
    int left = wide.width;
    int top = wide.height;
    int right = -1;
    int bottom = -1;
    for (int y = margin; y < wide.height - margin; ++y) {
        for (int x = margin; x < wide.width - margin; ++x) {
            if (wide.At(x, y) != 0) {
                left = std::min(left, x - margin);
                top = std::min(top, y - margin);
                right = std::max(right, x + margin + 1);
                bottom = std::max(bottom, y + margin + 1);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    // From pixels back to drawing units: at density 2, with the buffer starting at -30, pixel 8
    // lies at -26.
    const auto corner = [&](float x, float y) { return wide.area.min + Vec2{x, y} / density; };
    Cutout cutout{right - left, bottom - top, {}, {corner(left, top), corner(right, bottom)}};
    for (int y = top; y < bottom; ++y) {
        const auto row = wide.pixels.begin() + y * wide.width;
        cutout.pixels.insert(cutout.pixels.end(), row + left, row + right);
    }
    return cutout;
}

}  // namespace

Cutout Cut(const Drawing& drawing, const std::vector<pugi::xml_node>& elements,
           const std::vector<pugi::xml_node>& omitted) {
    const Location where = LocationOf(elements.front());
    const float density = Inherited(elements.front(), "data-density").as_float(1);
    const std::string svg = drawing.Isolate(elements, omitted);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), &g_object_unref);
    // The drawing's origin is the middle of the canvas. Ink is measured with the canvas corner at
    // 0, so `canvas.x` and `canvas.y` are added to it later to get drawing coordinates.
    const RsvgRectangle canvas{-canvasSide / 2.0, -canvasSide / 2.0, canvasSide, canvasSide};
    const RsvgRectangle measured{0, 0, canvasSide, canvasSide};
    RsvgRectangle ink{};
    if (!handle || !rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &measured, &ink, nullptr, &error)) {
        throw SourceError(where, error->message);
    }
    if (ink.width <= 0 || ink.height <= 0) {
        return {};
    }

    // Every cutout lies on the same grid of pixels, so neighbours meet without a seam.
    constexpr int slack = 2 * margin;
    // Ink from 10.3 at density 2 is at pixel 20.6, which goes down to 20 and, less the slack of 4,
    // to 16.
    const double left = std::floor((ink.x + canvas.x) * density) - slack;
    const double top = std::floor((ink.y + canvas.y) * density) - slack;
    // The 2 extra pixels make up for the fractions lost by rounding the start and the size down.
    Cutout wide{static_cast<int>(ink.width * density) + 2 * slack + 2,
                static_cast<int>(ink.height * density) + 2 * slack + 2};
    if (std::max(wide.width, wide.height) > longestSide) {
        throw SourceError(where, fmt::format("{} by {} pixels is too large for a sprite", wide.width, wide.height));
    }
    wide.area.min = Vec2{static_cast<float>(left), static_cast<float>(top)} / density;
    wide.pixels.resize(static_cast<std::size_t>(wide.width) * wide.height);

    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(wide.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            wide.width, wide.height, wide.width * 4);
    cairo_t* cairo = cairo_create(surface);
    // Cairo applies the later call first, so a point is scaled and then shifted by whole pixels.
    // In the other order the shift would be scaled too.
    cairo_translate(cairo, -left, -top);
    cairo_scale(cairo, density, density);
    const bool rendered = rsvg_handle_render_document(handle.get(), cairo, &canvas, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (!rendered) {
        throw SourceError(where, error->message);
    }
    return Trimmed(wide, density);
}

}  // namespace tavo::bake

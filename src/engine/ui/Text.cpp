/*
 * Breaks plain text into lines at a size that fits the rectangle and draws each line from a
 * texture of its own. LayOut runs anew only when the text, style or box size changes, and calls
 * TryLayOut with smaller and smaller sizes until one fits. The last try leaves its lines and
 * _pixelStyle behind, and Draw uses them even when nothing fitted.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ports/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LineBreaking.h"
#include "engine/ui/UiRect.h"

namespace tavo {
namespace {

constexpr float lineSpacing = 1.3f;     // ems
constexpr float baselineDrop = 0.35f;   // ems below the middle of a line
constexpr float smallestShare = 0.45f;  // of the size asked for
constexpr float shrinkStep = 0.94f;

}  // namespace

void Decode(const FieldValue& value, Text::Alignment& field) {
    // The names stand in the order of the enum, whose numbers Draw uses to share out the free
    // width.
    field = static_cast<Text::Alignment>(value.AsChoice({"left", "centre", "right"}));
}

void Text::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("text", text);
    fields("size", style.size);
    fields("bold", style.bold);
    fields("font", style.font);
    fields("alignment", alignment);
}

Rect Text::localBounds() const {
    const UiRect* rect = object().Get<UiRect>();
    return rect ? rect->rect() : Rect();
}

bool Text::Fits() {
    LayOut();
    return _fits;
}

void Text::LayOut() {
    Request request{text, style, localBounds().size()};
    if (request == _laidOut) {
        return;
    }
    _laidOut = std::move(request);
    _fits = false;
    // The shares run 1, 0.94, 0.8836 and so on; the thirteenth, about 0.476, is the last, as the
    // next would fall below 0.45.
    for (float share = 1; !_fits && share >= smallestShare; share *= shrinkStep) {
        _fits = TryLayOut(style.size * share);
    }
}

bool Text::TryLayOut(float size) {
    const float pixels = Canvas::PixelsPerUnitAt(object());
    const Vec2 box = _laidOut.box * pixels;
    _pixelStyle = style;
    _pixelStyle.size = std::max(1.0f, std::round(size * pixels));
    const auto measure = [this](std::string_view line) { return Platform::typesetter().Measure(line, _pixelStyle); };

    const auto lines = style.visualOrder ? std::vector{text} : BreakIntoLines(text, box.x, measure);
    _lines.clear();
    for (const std::string& line : lines) {
        _lines.push_back({.text = line});
    }
    // A single word can be wider than the box, so the widths are checked as well as the height.
    // Three lines at 40 pixels need 3 * 1.3 * 40 = 156 pixels of height.
    return static_cast<float>(lines.size()) * lineSpacing * _pixelStyle.size <= box.y &&
           std::ranges::all_of(lines, [&](const std::string& line) { return measure(line) <= box.x; });
}

void Text::Draw(Painter& painter, const DrawState& state) {
    LayOut();
    const float pixels = Canvas::PixelsPerUnitAt(object());
    const float em = _pixelStyle.size / pixels;
    const Rect box = localBounds();
    // The middle of the first line: with three lines it is 1.3 em above the box's centre, and the
    // last line's is as far below.
    float middle = box.centre().y + (static_cast<float>(_lines.size()) - 1) * lineSpacing * em / 2;

    for (Line& line : _lines) {
        if (!line.texture && !line.text.empty()) {
            Bitmap bitmap = Platform::typesetter().Render(line.text, _pixelStyle);
            line.size = Vec2{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)} / pixels;
            line.texture = Platform::display().MakeTexture(std::move(bitmap));
        }
        if (line.texture) {
            const float left = box.min.x + (box.size().x - line.size.x) * static_cast<float>(alignment) / 2;
            const float top = middle + (Typesetter::baseline - baselineDrop) * em;
            painter.Quad(line.texture.get(), {{0, 0}, {1, 1}}, {{left, top - line.size.y}, {left + line.size.x, top}},
                         state.toWorld, ColorIn(state));
        }
        middle -= lineSpacing * em;
    }
}

}  // namespace tavo

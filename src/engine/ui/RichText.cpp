/*
 * Turns marked-up text into pieces, each the part of one span that falls on one line, and draws
 * each piece from a texture of its own. LayOut parses the text, breaks it into lines and fills
 * _pieces, _height, _em and _fits. Height, Fits, LinkAt and Draw call it first, and it returns at
 * once while its request is unchanged. Catches is const and goes by the pieces of the last layout.
 * Boxes are in canvas units in the object's own space, while text is measured and rendered in
 * pixels.
 */
#include "engine/ui/RichText.h"

#include "engine/core/Utf8.h"
#include "engine/ports/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LineBreaking.h"
#include "engine/ui/RichMarkup.h"
#include "engine/ui/UiRect.h"

namespace tavo {
namespace {

constexpr float lineSpacing = 1.3f;    // ems
constexpr float baselineDrop = 0.35f;  // ems below the middle of a line
constexpr float underlineDrop = 0.12f;
constexpr float underlineWeight = 0.06f;

/// A run of characters that all belong to one span.
struct Run {
    std::size_t span;
    LineRange range;
};

}  // namespace

void RichText::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("text", text);
    fields("size", style.size);
    fields("bold", style.bold);
    fields("font", style.font);
    fields("alignment", alignment);
    fields("rightToLeft", rightToLeft);
    fields("linkColor", linkColor);
}

Rect RichText::localBounds() const {
    const UiRect* rect = object().Get<UiRect>();
    return rect ? rect->rect() : Rect();
}

float RichText::Height() {
    LayOut();
    return _height;
}

bool RichText::Fits() {
    LayOut();
    return _fits;
}

void RichText::LayOut() {
    Request request{text, style, alignment, rightToLeft, localBounds(), Canvas::PixelsPerUnitAt(object())};
    // The colours are not part of the request: Draw reads them afresh, so changing one needs no
    // new layout and keeps the textures.
    if (request == _laidOut) {
        return;
    }
    _laidOut = std::move(request);
    _pieces.clear();
    _fits = true;

    const float pixels = _laidOut.pixels;
    const Rect box = _laidOut.box;
    TextStyle plain = style;
    // The font size is a whole number of pixels, at least 1, and em is that size back in canvas
    // units. With size 15 at 1.5 pixels a unit, 22.5 rounds to 23 and em is about 15.33.
    plain.size = std::max(1.0f, std::round(style.size * pixels));
    const float em = plain.size / pixels;
    _em = em;

    const std::vector<RichSpan> spans = ParseRichText(text);
    // From here on the marks are gone: characters holds the whole text and spanOf the span of each
    // character, index for index, so a line can break without regard to where spans meet.
    std::u32string characters;
    std::vector<std::size_t> spanOf;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        characters += spans[s].text;
        spanOf.insert(spanOf.end(), spans[s].text.size(), s);
    }
    const auto styleOf = [&](std::size_t span) {
        TextStyle look = plain;
        look.bold |= spans[span].bold;
        return look;
    };
    const auto runs = [&](LineRange line) {
        std::vector<Run> found;
        for (std::size_t i = line.from; i < line.to; ++i) {
            if (found.empty() || found.back().span != spanOf[i]) {
                found.push_back({spanOf[i], {i, i}});
            }
            found.back().range.to = i + 1;
        }
        return found;
    };
    const auto textOf = [&](LineRange range) {
        return Utf8::Encode(std::u32string_view(characters).substr(range.from, range.to - range.from));
    };
    const auto measure = [&](const Run& run) {
        return Platform::typesetter().Measure(textOf(run.range), styleOf(run.span)) / pixels;
    };
    const auto lineWidth = [&](LineRange line) {
        float width = 0;
        for (const Run& run : runs(line)) {
            width += measure(run);
        }
        return width;
    };

    const std::vector<LineRange> lines = BreakIntoLineRanges(characters, box.size().x, lineWidth);
    const auto mirrored = rightToLeft ? 2 - static_cast<int>(alignment) : static_cast<int>(alignment);
    float top = box.max.y;
    for (const LineRange line : lines) {
        const float width = lineWidth(line);
        _fits &= width <= box.size().x + 0.5f;
        const float start = box.min.x + (box.size().x - width) * static_cast<float>(mirrored) / 2;
        // From right to left the first run ends at the line's right edge, and each later one goes
        // to its left.
        float x = rightToLeft ? start + width : start;
        for (const Run& run : runs(line)) {
            const float runWidth = measure(run);
            const RichSpan& span = spans[run.span];
            const float left = rightToLeft ? x - runWidth : x;
            x = rightToLeft ? x - runWidth : x + runWidth;
            _pieces.push_back({
                .text = textOf(run.range),
                .style = styleOf(run.span),
                .color = span.color,
                .link = span.link,
                .box = {{left, top - lineSpacing * em}, {left + runWidth, top}},
            });
        }
        top -= lineSpacing * em;
    }
    _height = box.max.y - top;
}

std::optional<std::string> RichText::LinkAt(Vec2 worldPoint) {
    LayOut();
    const auto toLocal = object().localToWorld().Inverse();
    if (!toLocal) {
        return std::nullopt;
    }
    const Vec2 point = toLocal->Point(worldPoint);
    for (const Piece& piece : _pieces) {
        if (piece.link && piece.box.Contains(point)) {
            return piece.link;
        }
    }
    return std::nullopt;
}

bool RichText::Catches(Vec2 point) const {
    return std::ranges::any_of(_pieces,
                               [point](const Piece& piece) { return piece.link && piece.box.Contains(point); });
}

void RichText::Draw(Painter& painter, const DrawState& state) {
    LayOut();
    const float pixels = _laidOut.pixels;
    const float em = _em;
    for (Piece& piece : _pieces) {
        // A texture is made at the first Draw after a layout and kept until LayOut clears the
        // pieces.
        if (!piece.texture && !piece.text.empty()) {
            Bitmap bitmap = Platform::typesetter().Render(piece.text, piece.style);
            piece.textureSize = Vec2{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)} / pixels;
            piece.texture = Platform::display().MakeTexture(std::move(bitmap));
        }
        if (!piece.texture) {
            continue;
        }
        const Vec2 size = piece.textureSize;
        const float baselineY = piece.box.centre().y - baselineDrop * em;
        const float top = baselineY + Typesetter::baseline * em;
        const Color ink = piece.color.value_or(piece.link ? linkColor : color);
        const Color shade = ink.WithAlpha(ink.a * state.alpha);
        painter.Quad(piece.texture.get(), {{0, 0}, {1, 1}},
                     {{piece.box.min.x, top - size.y}, {piece.box.min.x + size.x, top}}, state.toWorld, shade);
        if (piece.link && !piece.text.empty()) {
            // The underline ends 0.35 + 0.12 + 0.06 = 0.53 em below the middle of the line, within
            // the 0.65 em that the box reaches down, so it lies inside the area that takes
            // touches.
            const float y = baselineY - underlineDrop * em;
            painter.Quad(nullptr, {}, {{piece.box.min.x, y - underlineWeight * em}, {piece.box.max.x, y}},
                         state.toWorld, shade);
        }
    }
}

}  // namespace tavo

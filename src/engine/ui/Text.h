#pragma once

#include <string>
#include <vector>

#include "engine/ports/Typesetter.h"
#include "engine/render/Renderer.h"

namespace tavo {

/// Text in its object's rectangle, centred from top to bottom. It wraps, and then shrinks until it fits.
class Text : public Renderer {
public:
    enum class Alignment { Left, Centre, Right };

    std::string text;
    /// Its size is in the canvas's units. Text in visual order stays on one line.
    TextStyle style;
    Alignment alignment = Alignment::Centre;

    /// False when it runs out of its rectangle even at the smallest size that it shrinks to.
    bool Fits();

    Rect localBounds() const override;
    void Draw(Painter& painter, const DrawState& state) override;
    void Describe(Fields& fields) override;

private:
    struct Line {
        std::string text;
        std::shared_ptr<Texture> texture;
        Vec2 size;
    };
    /// What the lines were laid out for.
    struct Request {
        std::string text;
        TextStyle style;
        Vec2 box;

        friend bool operator==(const Request&, const Request&) = default;
    };

    void LayOut();
    bool TryLayOut(float size);

    Request _laidOut;
    std::vector<Line> _lines;
    TextStyle _pixelStyle;
    bool _fits = true;
};

void Decode(const FieldValue& value, Text::Alignment& field);

}  // namespace tavo

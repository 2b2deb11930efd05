#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ports/Typesetter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"

namespace tavo {

/// Wrapped text in which stretches are bold, coloured or links (see `ParseRichText`), set from the top of its
/// object's rectangle down. It never shrinks: a page that holds it grows with it, by `Height`.
class RichText : public Renderer {
public:
    std::string text;
    /// Its size is in the canvas's units.
    TextStyle style;
    Text::Alignment alignment = Text::Alignment::Left;
    /// Lines that run from right to left, as Arabic and Hebrew do; their alignment is mirrored.
    bool rightToLeft = false;
    /// Links that are not coloured by their mark are this colour, and underlined.
    Color linkColor = Color::Bytes(74, 118, 201);

    /// The id of the link at a point of the world, if one is there.
    std::optional<std::string> LinkAt(Vec2 worldPoint);
    /// How high its lines stand, in the canvas's units.
    float Height();
    /// False when a word is wider than the rectangle by itself.
    bool Fits();

    Rect localBounds() const override;
    void Draw(Painter& painter, const DrawState& state) override;
    /// Only its links take touches; a tap beside them falls through to what lies behind.
    bool Catches(Vec2 point) const override;
    void Describe(Fields& fields) override;

private:
    /// A stretch of one line that looks one way, in the object's own space.
    struct Piece {
        std::string text;
        TextStyle style;
        std::optional<Color> color;  ///< of its mark, if it has one
        std::optional<std::string> link;
        Rect box;
        std::shared_ptr<Texture> texture;
        Vec2 textureSize;
    };
    struct Request {
        std::string text;
        TextStyle style;
        Text::Alignment alignment;
        bool rightToLeft;
        Rect box;
        float pixels;

        friend bool operator==(const Request&, const Request&) = default;
    };

    void LayOut();

    Request _laidOut;
    std::vector<Piece> _pieces;
    float _height = 0;
    float _em = 0;
    bool _fits = true;
};

}  // namespace tavo

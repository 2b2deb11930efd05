#pragma once

#include <string>
#include <string_view>

#include "engine/ports/Display.h"

namespace tavo {

struct TextStyle {
    float size = 40;  ///< the height of an em, in pixels
    bool bold = false;
    /// The characters are already in the order in which they stand from left to right.
    bool visualOrder = false;
    /// A font to try before the usual ones: any part of its file's name.
    std::string font;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// Shapes single lines of UTF-8 text in any script and direction, falling back from font to font.
class Typesetter {
public:
    /// A rendered line is this many ems high, with its baseline this many ems below its top.
    static constexpr float lineHeight = 1.8f;
    static constexpr float baseline = 1.25f;

    virtual ~Typesetter() = default;

    virtual float Measure(std::string_view line, const TextStyle& style) = 0;
    /// The line in white on nothing.
    virtual Bitmap Render(std::string_view line, const TextStyle& style) = 0;
    virtual bool HasGlyphsFor(std::string_view text) = 0;
};

}  // namespace tavo

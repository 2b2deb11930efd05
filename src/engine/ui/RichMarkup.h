#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace tavo {

/// A stretch of text that looks one way throughout.
struct RichSpan {
    std::u32string text;
    bool bold = false;
    std::optional<Color> color;
    std::optional<std::string> link;  ///< the id of the link that it belongs to

    bool LooksLike(const RichSpan& other) const {
        return bold == other.bold && color == other.color && link == other.link;
    }
};

/// Reads the marks `<b>…</b>`, `<color=#RRGGBB>…</color>` (or #RRGGBBAA) and `<link=id>…</link>` (the id may be
/// quoted); they nest. Anything else that looks like a mark, and a mark that closes none, is left as text.
std::vector<RichSpan> ParseRichText(std::string_view text);

/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace tavo
